#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// A standard control with a window procedure of ours in front of its own: the object handles
// the messages it wants and hands the rest to the control's own procedure.
//
// The object is found from the control's GWLP_USERDATA, which every standard control leaves to
// the application. Comctl32's SetWindowSubclass, the usual way and cheap on Windows, is not
// used because of Wine, the platform the tests run on: it looks its data up as a window
// property on every message, which Wine asks its server for, and filling the two lists then
// took 60-75 ms of a start-up of about 250 ms.
class ControlProcedure {
 public:
  ControlProcedure(const ControlProcedure&) = delete;
  ControlProcedure& operator=(const ControlProcedure&) = delete;

  HWND handle() const { return control_; }

 protected:
  explicit ControlProcedure(HWND control) : control_(control) {}
  // Gives the control its own procedure back, if it still exists.
  ~ControlProcedure();

  // Puts the procedure in front of the control's own; called last in a derived constructor, so
  // that no message reaches an object still being built. Throws std::runtime_error, naming
  // `what`, when the control cannot be changed.
  void take_over(std::string_view what);

  virtual LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // The control's own procedure, for every message ours leaves to it.
  LRESULT call_own(UINT message, WPARAM wparam, LPARAM lparam) const;

 private:
  static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept;
  void give_back();

  HWND control_;
  WNDPROC own_ = nullptr;
};

}  // namespace win32
