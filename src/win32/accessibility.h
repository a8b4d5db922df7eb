#pragma once

// What screen readers are told beyond what Windows reads from the controls themselves: names
// for the controls whose text does not name them, roles, and descriptions.
#include <oleacc.h>
#include <windows.h>

#include <string_view>
#include <vector>

#include "win32/handles.h"

namespace win32 {

// Where the window writes what screen readers are told.
class Annotations {
 public:
  virtual ~Annotations() = default;
  virtual void set_name(HWND control, std::string_view name) = 0;
  // Screen readers hear of the change when `control` has the focus.
  virtual void set_description(HWND control, std::string_view description) = 0;
  virtual void set_role(HWND control, long role) = 0;
  // The name of a top-level window as a whole, not of its client area.
  virtual void set_window_name(HWND window, std::string_view name) = 0;
  // Takes every annotation back; windows about to be destroyed must not keep them.
  virtual void clear() = 0;
};

// Annotations kept by Windows' annotation service (IAccPropServices), where every screen reader
// finds them. It needs COM on the thread; without COM or the service (Wine has only stubs),
// screen readers read the controls as they are and nothing fails.
class AccPropAnnotations final : public Annotations {
 public:
  AccPropAnnotations();
  ~AccPropAnnotations() override;
  AccPropAnnotations(const AccPropAnnotations&) = delete;
  AccPropAnnotations& operator=(const AccPropAnnotations&) = delete;

  void set_name(HWND control, std::string_view name) override;
  void set_description(HWND control, std::string_view description) override;
  void set_role(HWND control, long role) override;
  void set_window_name(HWND window, std::string_view name) override;
  void clear() override;

 private:
  struct Annotated {
    HWND window;
    DWORD object;
    MSAAPROPID property;
  };

  void set_text(HWND window, DWORD object, const MSAAPROPID& property, std::string_view text);
  void remember(HWND window, DWORD object, const MSAAPROPID& property);

  ComPtr<IAccPropServices> services_;
  std::vector<Annotated> annotated_;
};

}  // namespace win32
