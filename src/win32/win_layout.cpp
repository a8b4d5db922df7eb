/*
 * Turns the form design into Windows objects: the dialog-like window class, a class and style for
 * each kind of control, ids made from roles, the controls created in tab order with each label
 * just before the control it labels, and rectangles and a font scaled from the design's twips and
 * points to a monitor's dots per inch. create_controls goes through creation_order and class_of,
 * and entry_of_id maps an id back to its design entry by the same offset control_id adds.
 */
#include "win32/win_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "quiz/utf16.h"

namespace win32 {

namespace {

// Roles count up from here, so ids stay clear of IDOK (1) and IDCANCEL (2).
constexpr int first_control_id = 100;

// font_for passes these design values straight to CreateFontW, so they have to agree with Windows'
// own constants.
static_assert(form::font_charset == RUSSIAN_CHARSET);
static_assert(form::font_weight == FW_NORMAL);

}  // namespace

void register_window_class(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW info{};
  // A class already registered for this instance is kept as it is, with the procedure it was
  // registered with.
  if (GetClassInfoExW(instance, window_class_name, &info)) return;
  info = {};
  info.cbSize = sizeof(WNDCLASSEXW);
  info.lpfnWndProc = procedure;
  // DefDlgProc needs DLGWINDOWEXTRA bytes of extra window memory in a window of a class other than
  // the system's dialog class.
  info.cbWndExtra = DLGWINDOWEXTRA;
  info.hInstance = instance;
  info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  info.lpszClassName = window_class_name;
  if (!RegisterClassExW(&info)) {
    throw std::runtime_error("Windows не регистрира класа на прозореца (грешка " +
                             std::to_string(GetLastError()) + ")");
  }
}

ControlClass class_of(form::ControlKind kind) {
  constexpr DWORD child = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case form::ControlKind::list:
      // Unsorted: entries go where the quiz's own order puts them. Extended selection, of
      // which the list keeps one entry, so that its cursor can move apart from its pick.
      return {
          L"LISTBOX",
          child | WS_TABSTOP | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
          WS_EX_CLIENTEDGE};
    case form::ControlKind::text_box:
      return {L"EDIT",
              child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
              WS_EX_CLIENTEDGE};
    case form::ControlKind::label:
      return {L"STATIC", child | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 0};
    case form::ControlKind::button:
      // Drawn by the window: a themed push button would ignore the design's colour.
      return {L"BUTTON", child | WS_TABSTOP | BS_OWNERDRAW, 0};
  }
  // Reached only for a kind outside the enumeration: a class with no name and no style.
  return {};
}

int control_id(form::Role role) { return first_control_id + static_cast<int>(role); }

const form::FormControl* entry_of_id(int id) {
  for (const form::FormControl& entry : form::form_controls) {
    if (control_id(entry.role) == id) return &entry;
  }
  return nullptr;
}

std::vector<const form::FormControl*> creation_order() {
  std::vector<const form::FormControl*> by_tab_index;
  for (const form::FormControl& entry : form::form_controls) by_tab_index.push_back(&entry);
  // The stable sort keeps the design's own order among controls with the same tab index.
  std::ranges::stable_sort(by_tab_index, {}, &form::FormControl::tab_index);
  std::vector<const form::FormControl*> order;
  for (const form::FormControl* entry : by_tab_index) {
    // A control that labels another is skipped in its own place and created just before the
    // control it labels, so it is created once.
    if (form::labels_a_control(*entry)) continue;
    if (entry->labelled_by) order.push_back(&form::control_of(*entry->labelled_by));
    order.push_back(entry);
  }
  return order;
}

Controls create_controls(HWND window, HINSTANCE instance) {
  Controls controls{};
  for (const form::FormControl* entry : creation_order()) {
    const ControlClass kind = class_of(entry->kind);
    const std::wstring caption = quiz::to_utf16(entry->caption);
    HWND created = CreateWindowExW(
        kind.ex_style, kind.name, caption.c_str(), kind.style, 0, 0, 0, 0, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(entry->role))), instance, nullptr);
    if (!created) {
      throw std::runtime_error("Windows не създаде " + std::string(entry->object_name) +
                               " (грешка " + std::to_string(GetLastError()) + ")");
    }
    // Stored by role, so each control is found by its role whatever order it was created in.
    controls[static_cast<std::size_t>(entry->role)] = created;
  }
  return controls;
}

RECT scaled_rect(int left, int top, int width, int height, UINT dpi) {
  const auto pixels = [dpi](int twips) {
    // MulDiv rounds twips · dpi / (twips_per_pixel · pixels_per_inch); if those are 15 and 96,
    // 1440 twips at 144 dpi come to 144 pixels.
    return MulDiv(twips, static_cast<int>(dpi), form::twips_per_pixel * form::pixels_per_inch);
  };
  // Each edge is scaled from its own position in twips rather than adding a scaled width, so
  // controls that share an edge in the design still share it after rounding.
  return {pixels(left), pixels(top), pixels(left + width), pixels(top + height)};
}

RECT scaled_rect(const form::FormControl& entry, UINT dpi) {
  return scaled_rect(entry.left, entry.top, entry.width, entry.height, dpi);
}

UniqueFont font_for(UINT dpi) {
  const std::wstring face = quiz::to_utf16(form::font_family);
  // A negative height asks for the character height: points · dpi / 72 pixels, so 12 points at 96
  // dpi give 16. When CreateFontW fails it returns null and the font is empty.
  return UniqueFont(CreateFontW(-MulDiv(form::font_point_size, static_cast<int>(dpi), 72), 0, 0, 0,
                                form::font_weight, FALSE, FALSE, FALSE, form::font_charset,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_ROMAN, face.c_str()));
}

}  // namespace win32
