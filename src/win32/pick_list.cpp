#include "win32/pick_list.h"

#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "quiz/utf16.h"

namespace win32 {

namespace {

bool key_down(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// Ctrl alone: Ctrl with Alt is AltGr on many keyboards, and types letters.
bool ctrl_held() { return key_down(VK_CONTROL) && !key_down(VK_MENU); }

std::optional<form::ListKey> list_key(UINT virtual_key) {
  switch (virtual_key) {
    case VK_UP:
      return form::ListKey::up;
    case VK_DOWN:
      return form::ListKey::down;
    case VK_HOME:
      return form::ListKey::home;
    case VK_END:
      return form::ListKey::end;
    case VK_PRIOR:
      return form::ListKey::page_up;
    case VK_NEXT:
      return form::ListKey::page_down;
    case VK_SPACE:
      return form::ListKey::space;
    default:
      return std::nullopt;
  }
}

// Letters, digits and punctuation: what an entry can be found by. Spaces and control characters
// are not typed into the search, nor are halves of a character beyond UTF-16's first plane.
bool searchable(wchar_t character) {
  if (character >= 0xD800 && character <= 0xDFFF) return false;
  WORD type = 0;
  if (!GetStringTypeW(CT_CTYPE1, &character, 1, &type)) return false;
  return type != 0 && !(type & (C1_CNTRL | C1_SPACE | C1_BLANK));
}

// The letter on a key as typed without Ctrl, in the keyboard layout in use: with Ctrl, Windows
// turns the letters of many layouts into control characters.
wchar_t letter_on_key(UINT virtual_key) {
  const UINT mapped = MapVirtualKeyExW(virtual_key, MAPVK_VK_TO_CHAR, GetKeyboardLayout(0));
  constexpr UINT dead_key = 0x80000000;
  if (mapped & dead_key) return L'\0';
  const auto letter = static_cast<wchar_t>(mapped & 0xFFFF);
  return IsCharAlphaW(letter) ? letter : L'\0';
}

// Letters typed within this time of each other form a prefix. Windows has no setting of its own
// for it; twice the double-click time is the least that WPF's own lists wait.
std::chrono::milliseconds key_interval() {
  return std::chrono::milliseconds(2 * GetDoubleClickTime());
}

}  // namespace

PickList::PickList(HWND list, const quiz::BulgarianCollation& collation)
    : ControlProcedure(list), type_ahead_(collation, key_interval()) {
  take_over("Списък: клавиатурата и мишката му");
}

LRESULT PickList::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // Every key the list gets ends here, so that the list box's own keyboard never runs; the
    // dialog keys (Tab, Enter, Escape) are the dialog manager's and never reach it.
    case WM_KEYDOWN:
      key_time_ = GetMessageTime();
      key_pressed(static_cast<UINT>(wparam));
      return 0;
    case WM_CHAR:
      character_typed(static_cast<wchar_t>(wparam));
      return 0;
    // The second press of a double click is a press like any other.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      button_down();
      return 0;
    case WM_MOUSEMOVE:
      return 0;
    case WM_LBUTTONUP:
      button_up({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return call_own(message, wparam, lparam);
    case WM_SETFOCUS:
      focused();
      return call_own(message, wparam, lparam);
    case LB_GETCARETINDEX:
      return has_cursor_ ? call_own(message, wparam, lparam) : LB_ERR;
    case LB_SETCARETINDEX: {
      const LRESULT result = call_own(message, wparam, lparam);
      if (result != LB_ERR) has_cursor_ = true;
      return result;
    }
    case LB_RESETCONTENT:
      has_cursor_ = false;
      return call_own(message, wparam, lparam);
    // An entry that leaves with the cursor or the pick on it leaves the list with neither: the
    // list box would put its cursor on a neighbour, and a screen reader would name an entry the
    // pupil never chose. The next pick is the pupil's own.
    case LB_DELETESTRING:
      if ((has_cursor_ && call_own(LB_GETCARETINDEX, 0, 0) == static_cast<LRESULT>(wparam)) ||
          call_own(LB_GETSEL, wparam, 0) > 0) {
        has_cursor_ = false;
      }
      return call_own(message, wparam, lparam);
    default:
      return call_own(message, wparam, lparam);
  }
}

void PickList::key_pressed(UINT virtual_key) {
  const bool ctrl = ctrl_held();
  if (const std::optional<form::ListKey> key = list_key(virtual_key)) {
    go(form::key_move(*key, ctrl, state()));
  } else if (ctrl) {
    // A letter typed with Ctrl: the character Windows makes of it is a control character.
    if (const wchar_t letter = letter_on_key(virtual_key)) type(letter);
  }
  // Left and Right have nowhere to go in a list of one column.
}

void PickList::character_typed(wchar_t character) {
  if (searchable(character)) type(character);
}

void PickList::type(wchar_t character) {
  const std::string typed = quiz::to_utf8(std::wstring_view(&character, 1));
  const auto time = std::chrono::milliseconds(static_cast<DWORD>(key_time_));
  const auto text_at = [this](int entry) {
    const auto length = static_cast<int>(call_own(LB_GETTEXTLEN, static_cast<WPARAM>(entry), 0));
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const auto copied = static_cast<int>(
        call_own(LB_GETTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return quiz::to_utf8(text);
  };
  go(type_ahead_.type(typed, time, ctrl_held(), state(), text_at));
}

// The press gives the list the focus and the mouse until it is let go; it picks nothing.
void PickList::button_down() {
  pressed_ = true;
  focused_by_mouse_ = true;
  SetFocus(handle());
  focused_by_mouse_ = false;
  SetCapture(handle());
}

void PickList::button_up(POINT point) {
  if (!pressed_) return;
  pressed_ = false;
  ReleaseCapture();
  RECT client{};
  GetClientRect(handle(), &client);
  if (!PtInRect(&client, point)) return;
  const LRESULT found = call_own(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  const int entry = LOWORD(found);
  RECT item{};
  if (HIWORD(found) != 0 || entry >= count() ||
      call_own(LB_GETITEMRECT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(&item)) ==
          LB_ERR ||
      !PtInRect(&item, point)) {
    return;
  }
  pick(entry);
}

// Before the list box itself hears of the focus, so that it draws its cursor, and tells screen
// readers of the entry under it, where the cursor stands from now on.
void PickList::focused() {
  if (focused_by_mouse_) return;
  if (const std::optional<int> entry = form::cursor_on_keyboard_focus(state())) {
    move_cursor(*entry);
  }
}

form::ListState PickList::state() const {
  RECT client{};
  GetClientRect(handle(), &client);
  const auto height = static_cast<int>(call_own(LB_GETITEMHEIGHT, 0, 0));
  return {.cursor = has_cursor_ ? static_cast<int>(call_own(LB_GETCARETINDEX, 0, 0)) : -1,
          .count = count(),
          .page = height > 0 ? std::max(1, static_cast<int>(client.bottom) / height) : 1};
}

int PickList::count() const {
  const LRESULT entries = call_own(LB_GETCOUNT, 0, 0);
  return entries == LB_ERR ? 0 : static_cast<int>(entries);
}

void PickList::go(const std::optional<form::ListMove>& move) {
  if (!move) return;
  if (move->pick) {
    pick(move->entry);
  } else {
    move_cursor(move->entry);
  }
}

// The entry becomes the only one selected, under the cursor; the parent hears of it when the
// pick changed.
void PickList::pick(int entry) {
  const bool changes = call_own(LB_GETSELCOUNT, 0, 0) != 1 ||
                       call_own(LB_GETSEL, static_cast<WPARAM>(entry), 0) <= 0;
  if (changes) {
    call_own(LB_SETSEL, FALSE, -1);
    call_own(LB_SETSEL, TRUE, entry);
  }
  move_cursor(entry);
  if (!changes) return;
  SendMessageW(GetParent(handle()), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(handle())), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(handle()));
}

// The list scrolls until the entry is in full view.
void PickList::move_cursor(int entry) {
  if (call_own(LB_SETCARETINDEX, static_cast<WPARAM>(entry), FALSE) != LB_ERR) has_cursor_ = true;
}

}  // namespace win32
