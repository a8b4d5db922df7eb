/*
 * Plays input into a real window through SendInput and reads list, edit and static controls back
 * through their own messages. Every input batch goes through send, which appends a sentinel F24
 * key-up and runs the thread's queue through win32::dispatch until that key-up comes out, so a
 * helper returns only after the window has handled all it was sent. OpenWindow and bring_to_front
 * use the same pumping to wait for the foreground, which SendInput needs. SelectionChanges
 * subclasses a parent window to count LBN_SELCHANGE notifications until it is destroyed.
 */
#include "window_driver.h"

#include <commctrl.h>

#include <utility>

#include "quiz/utf16.h"
#include "win32/message_loop.h"

namespace test {

namespace {

// The last input of every batch: once its key-up comes out of the queue, everything sent before
// it has been handled, since input arrives in the order it was sent.
constexpr WORD sentinel_key = VK_F24;
// Rounds of waiting for the queue, 100 ms each: only a window that has stopped answering uses
// them up.
constexpr int patience = 100;

// Only the sentinel's key-up is ever sent, so this matches the end of the batch and nothing else.
bool is_sentinel(const MSG& message) {
  return message.message == WM_KEYUP && message.wParam == sentinel_key;
}

// A time of 0 lets Windows stamp the event when it arrives.
INPUT key_input(WORD virtual_key, bool up, DWORD time = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  input.ki.time = time;
  return input;
}

// With KEYEVENTF_UNICODE the character travels in wScan and wVk stays 0, so the keyboard layout
// plays no part.
INPUT character_input(wchar_t character, bool up, DWORD time) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  input.ki.time = time;
  return input;
}

constexpr DWORD pointer_move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;

INPUT mouse_input(DWORD flags, POINT point = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates are scaled to 0..65535 across the primary screen; on a 1920-pixel-wide
  // screen, x = 959 becomes MulDiv(959, 65535, 1919) = 32750.
  input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags;
  return input;
}

// Sends the input and runs messages until it has all been handled.
bool send(HWND window, std::vector<INPUT> inputs) {
  inputs.push_back(key_input(sentinel_key, true));
  const auto sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // SendInput returns how many events it queued; if any were not queued, the sentinel may never
  // arrive, so waiting for it would be useless.
  if (sent != inputs.size()) return false;
  for (int round = 0; round < patience; ++round) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (is_sentinel(message)) {
        // The sentinel itself is not dispatched; the pump handles whatever the earlier input
        // posted while it was being handled.
        pump(window);
        return true;
      }
      win32::dispatch(window, message);
    }
    // Each round waits up to 100 ms for new input, so an unresponsive window fails after about 10
    // seconds in all.
    MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  return false;
}

}  // namespace

OpenWindow::OpenWindow(win32::WindowOptions options)
    : window_(std::make_unique<win32::QuizWindow>(GetModuleHandleW(nullptr), std::move(options))) {
  ShowWindow(handle(), SW_SHOW);
  UpdateWindow(handle());
  // The result is discarded here; tests check it through in_foreground.
  static_cast<void>(bring_to_front(handle(), handle()));
}

bool OpenWindow::in_foreground() const { return GetForegroundWindow() == handle(); }

bool bring_to_front(HWND quiz, HWND window) {
  SetForegroundWindow(window);
  // SetForegroundWindow may take effect only after the quiz's thread has handled its messages,
  // hence pumping between checks.
  for (int round = 0; round < patience && GetForegroundWindow() != window; ++round) {
    pump(quiz);
    MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  pump(quiz);
  return GetForegroundWindow() == window;
}

void pump(HWND window) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) win32::dispatch(window, message);
}

bool press(HWND window, const std::vector<Key>& keys) {
  std::vector<INPUT> inputs;
  for (const Key& key : keys) {
    // Modifiers wrap each key on its own and are let go in reverse order, so Ctrl and Shift never
    // carry over to the next key.
    if (key.ctrl) inputs.push_back(key_input(VK_CONTROL, false));
    if (key.shift) inputs.push_back(key_input(VK_SHIFT, false));
    if (key.character) {
      inputs.push_back(character_input(key.character, false, key.time));
      inputs.push_back(character_input(key.character, true, key.time));
    } else {
      inputs.push_back(key_input(key.virtual_key, false, key.time));
      inputs.push_back(key_input(key.virtual_key, true, key.time));
    }
    if (key.shift) inputs.push_back(key_input(VK_SHIFT, true));
    if (key.ctrl) inputs.push_back(key_input(VK_CONTROL, true));
  }
  return send(window, std::move(inputs));
}

bool click_at(HWND window, POINT point, bool ctrl) {
  std::vector<INPUT> inputs;
  if (ctrl) inputs.push_back(key_input(VK_CONTROL, false));
  // Moving first makes the button-down land on the point even if the pointer was elsewhere.
  inputs.push_back(mouse_input(pointer_move, point));
  inputs.push_back(mouse_input(pointer_move | MOUSEEVENTF_LEFTDOWN, point));
  inputs.push_back(mouse_input(pointer_move | MOUSEEVENTF_LEFTUP, point));
  if (ctrl) inputs.push_back(key_input(VK_CONTROL, true));
  return send(window, std::move(inputs));
}

bool press_at(HWND window, POINT point) {
  return send(window, {mouse_input(pointer_move, point),
                       mouse_input(pointer_move | MOUSEEVENTF_LEFTDOWN, point)});
}

bool move_to(HWND window, POINT point) { return send(window, {mouse_input(pointer_move, point)}); }

bool release_at(HWND window, POINT point) {
  return send(window, {mouse_input(pointer_move | MOUSEEVENTF_LEFTUP, point)});
}

POINT entry_point(HWND list, std::string_view text) {
  const int index = index_of(list, text);
  if (index < 0) return {-1, -1};
  RECT client{};
  GetClientRect(list, &client);
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  // An entry only partly inside the client area is scrolled to the top and its rectangle read
  // again, so the click cannot fall outside the list.
  if (item.top < client.top || item.bottom > client.bottom) {
    SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }
  POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &centre);
  return centre;
}

bool click_entry(HWND window, HWND list, std::string_view text, bool ctrl) {
  const POINT centre = entry_point(list, text);
  // The {-1, -1} result for a missing entry is caught by the x check before any input is sent.
  return centre.x >= 0 && click_at(window, centre, ctrl);
}

bool click_control(HWND window, HWND control) {
  RECT area{};
  GetWindowRect(control, &area);
  return click_at(window, {(area.left + area.right) / 2, (area.top + area.bottom) / 2});
}

std::string text_of(HWND control) {
  // One extra character leaves room for the terminator; the string is then cut to the count
  // actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return quiz::to_utf8(text);
}

int count_of(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

int selection_of(HWND list) {
  int selected = -1;
  // Two or more selected entries also give -1, as does none.
  if (SendMessageW(list, LB_GETSELCOUNT, 0, 0) != 1 ||
      SendMessageW(list, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&selected)) != 1) {
    return -1;
  }
  return selected;
}

int caret_of(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCARETINDEX, 0, 0)); }

std::string entry_of(HWND list, int index) {
  const auto entry = static_cast<WPARAM>(index);
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, entry, 0);
  // An index out of range gives LB_ERR and so an empty string.
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(list, LB_GETTEXT, entry, reinterpret_cast<LPARAM>(text.data()))));
  return quiz::to_utf8(text);
}

std::vector<std::string> entries_of(HWND list) {
  std::vector<std::string> entries;
  // The count is read again on each round, so the loop follows the list's current size.
  for (int index = 0; index < count_of(list); ++index) entries.push_back(entry_of(list, index));
  return entries;
}

int index_of(HWND list, std::string_view text) {
  for (int index = 0; index < count_of(list); ++index) {
    if (entry_of(list, index) == text) return index;
  }
  return -1;
}

RECT rect_in_parent(HWND control) {
  RECT area{};
  GetWindowRect(control, &area);
  // The RECT is mapped as its two corner POINTs, from screen to the parent's client coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

SelectionChanges::SelectionChanges(HWND parent) : parent_(parent) {
  // The object's address is the subclass's reference data, which is why copying is deleted and the
  // destructor removes the subclass before the object goes away.
  SetWindowSubclass(parent_, count_change, 1, reinterpret_cast<DWORD_PTR>(this));
}

SelectionChanges::~SelectionChanges() { RemoveWindowSubclass(parent_, count_change, 1); }

LRESULT CALLBACK SelectionChanges::count_change(HWND window, UINT message, WPARAM wparam,
                                                LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  if (message == WM_COMMAND && HIWORD(wparam) == LBN_SELCHANGE) {
    ++reinterpret_cast<SelectionChanges*>(data)->count_;
  }
  // Every message is passed on, so the parent still handles the notifications it counts.
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace test
