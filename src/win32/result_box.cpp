#include "win32/result_box.h"

#include <windowsx.h>

#include <string_view>

#include "quiz/utf16.h"
#include "win32/handles.h"

namespace win32 {

namespace {

// The box's own menu, in the words the Qt window's Bulgarian translation gives the same menu:
// Windows would give its own in the language of Windows, with editing commands the box refuses.
constexpr std::string_view copy_text = "&Копиране";
constexpr std::string_view select_all_text = "Избиране на всичко";
enum MenuCommand : UINT { copy = 1, select_all };

}  // namespace

ResultBox::ResultBox(HWND edit) : ControlProcedure(edit) { take_over("Текстово поле"); }

LRESULT ResultBox::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // A box to read, not to type in: the dialog keys are the window's, so Tab moves on and
    // Escape and Enter do what they do elsewhere in the window, nothing. (A multi-line EDIT
    // would take Escape and close the window.) Nor does the focus arriving select the text: the
    // caret stays where a screen reader begins to read.
    case WM_GETDLGCODE:
      return call_own(message, wparam, lparam) & ~(DLGC_WANTALLKEYS | DLGC_HASSETSEL);
    case WM_CONTEXTMENU:
      show_menu(lparam);
      return 0;
    default:
      return call_own(message, wparam, lparam);
  }
}

// At the pointer, or at the caret when the menu is asked for from the keyboard.
void ResultBox::show_menu(LPARAM where) const {
  POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  if (where == -1) {
    at = {};
    if (GetFocus() == handle()) GetCaretPos(&at);
    ClientToScreen(handle(), &at);
  }
  const UniqueMenu menu(CreatePopupMenu());
  if (!menu) return;
  DWORD start = 0;
  DWORD end = 0;
  call_own(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  AppendMenuW(menu.get(), MF_STRING | (start == end ? MF_GRAYED : 0), copy,
              quiz::to_utf16(copy_text).c_str());
  AppendMenuW(menu.get(), MF_STRING, select_all, quiz::to_utf16(select_all_text).c_str());
  const auto chosen = static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                       at.x, at.y, 0, handle(), nullptr));
  if (chosen == copy) call_own(WM_COPY, 0, 0);
  if (chosen == select_all) call_own(EM_SETSEL, 0, -1);
}

}  // namespace win32
