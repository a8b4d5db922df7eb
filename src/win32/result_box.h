#pragma once

// The box that shows the verdict: the pupil reads it, moves a caret through it, selects and
// copies, but cannot change it (a read-only EDIT, multi-line with a vertical scroll bar).
#include <windows.h>

#include "win32/control_proc.h"

namespace win32 {

class ResultBox final : public ControlProcedure {
 public:
  // Takes over `edit`; throws std::runtime_error when it cannot.
  explicit ResultBox(HWND edit);

 private:
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
  void show_menu(LPARAM where) const;
};

}  // namespace win32
