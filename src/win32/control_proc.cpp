/*
 * Puts a window procedure in front of a standard control's own and later removes it. The object's
 * address is kept in GWLP_USERDATA, where the static procedure finds it. take_over saves the old
 * procedure before replacing it. Each message goes to handle_message, except WM_NCDESTROY, which
 * goes to the old procedure and ends the object's hold. give_back, run from the destructor,
 * restores both fields if the control still exists.
 */
#include "win32/control_proc.h"

#include <stdexcept>
#include <string>

namespace win32 {

namespace {

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(std::string(what) + ": не се настрои (Windows: грешка " +
                           std::to_string(GetLastError()) + ")");
}

}  // namespace

ControlProcedure::~ControlProcedure() { give_back(); }

void ControlProcedure::take_over(std::string_view what) {
  const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control_, GWLP_WNDPROC));
  // A null old procedure here means the read failed, and nothing has been changed yet.
  if (!own) fail(what);
  own_ = own;
  // Both calls return the value before, 0 the first time: only the error code tells a failure.
  SetLastError(0);
  if (SetWindowLongPtrW(control_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this)) == 0 &&
      GetLastError() != 0) {
    fail(what);
  }
  if (SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)) == 0) {
    // The user data is reset so that the control is not left pointing at an object that failed to
    // attach.
    SetWindowLongPtrW(control_, GWLP_USERDATA, 0);
    fail(what);
  }
}

void ControlProcedure::give_back() {
  if (!own_ || !IsWindow(control_)) return;
  SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own_));
  SetWindowLongPtrW(control_, GWLP_USERDATA, 0);
  own_ = nullptr;
}

LRESULT ControlProcedure::call_own(UINT message, WPARAM wparam, LPARAM lparam) const {
  return CallWindowProcW(own_, control_, message, wparam, lparam);
}

LRESULT CALLBACK ControlProcedure::procedure(HWND control, UINT message, WPARAM wparam,
                                             LPARAM lparam) noexcept {
  auto* self = reinterpret_cast<ControlProcedure*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  if (!self) return DefWindowProcW(control, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The control's last message: it goes without us.
    const LRESULT result = self->call_own(message, wparam, lparam);
    // With own_ null, give_back in the destructor does nothing for a control that is already gone.
    self->own_ = nullptr;
    return result;
  }
  return self->handle_message(message, wparam, lparam);
}

}  // namespace win32
