#pragma once

// The form design turned into Windows' terms: the window's class and style, each control's
// class and style, the order the controls are created in, and rectangles at a monitor's dots
// per inch.
#include <windows.h>

#include <array>
#include <vector>

#include "form/form_design.h"
#include "win32/handles.h"

namespace win32 {

// The installer finds a running program by this class.
inline constexpr wchar_t window_class_name[] = L"CavesQuizWindow";
// Fixed size, a caption and the close box only; the controls paint themselves over the window's
// background.
inline constexpr DWORD window_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
inline constexpr DWORD window_ex_style = 0;

// Registers the window's class once: a dialog's, whose procedure hands on to DefDlgProc, so that
// the dialog manager keeps the focus and moves it with the keys. Throws std::runtime_error.
void register_window_class(HINSTANCE instance, WNDPROC procedure);

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};
ControlClass class_of(form::ControlKind kind);

// Control ids stay clear of IDOK and IDCANCEL, which the dialog keys send to the window.
int control_id(form::Role role);
const form::FormControl* entry_of_id(int id);

// Windows moves the focus through the controls in their z-order, which is the order they are
// created in, so they are created by tab index. A list comes right after the heading that labels
// it: Windows names a control by the label just before it.
std::vector<const form::FormControl*> creation_order();

using Controls = std::array<HWND, form::role_count>;
// Every control of the design, in creation order, without size until the window is placed.
// Throws std::runtime_error, naming the control, when Windows does not create one.
Controls create_controls(HWND window, HINSTANCE instance);

// A rectangle of the design, in twips, in pixels at `dpi`.
RECT scaled_rect(int left, int top, int width, int height, UINT dpi);
RECT scaled_rect(const form::FormControl& entry, UINT dpi);

// The design's font at `dpi`; empty when Windows cannot make it.
UniqueFont font_for(UINT dpi);

}  // namespace win32
