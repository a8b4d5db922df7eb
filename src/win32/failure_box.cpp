#include "win32/failure_box.h"

#include <commctrl.h>

#include <string>

#include "quiz/utf16.h"

namespace win32 {

namespace {

constexpr std::string_view ok_text = "Добре";

}  // namespace

void show_failure_box(HWND owner, std::string_view title, std::string_view message) {
  const std::wstring wide_title = quiz::to_utf16(title);
  const std::wstring wide_message = quiz::to_utf16(message);
  const std::wstring ok = quiz::to_utf16(ok_text);
  const TASKDIALOG_BUTTON button{.nButtonID = IDOK, .pszButtonText = ok.c_str()};
  TASKDIALOGCONFIG box{};
  box.cbSize = sizeof(box);
  box.hwndParent = owner;
  // Escape and the close box close it, as they do any message box.
  box.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  box.pszWindowTitle = wide_title.c_str();
  box.pszMainIcon = TD_ERROR_ICON;
  box.pszContent = wide_message.c_str();
  box.cButtons = 1;
  box.pButtons = &button;
  box.nDefaultButton = IDOK;
  // Should Windows fail to show the task dialog, a message box still tells.
  if (FAILED(TaskDialogIndirect(&box, nullptr, nullptr, nullptr))) {
    MessageBoxW(owner, wide_message.c_str(), wide_title.c_str(), MB_OK | MB_ICONERROR);
  }
}

}  // namespace win32
