#pragma once

// Opens the quiz window in the test's own process and plays it as a pupil does: real mouse
// clicks and key presses through SendInput, which go to the window in the foreground. Helpers
// that can fail return false, so that a test stops at the step that did not work.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_design.h"
#include "win32/win_window.h"

namespace test {

// The window, shown and in the foreground, with its controls.
class OpenWindow {
 public:
  explicit OpenWindow(win32::WindowOptions options = {});

  HWND handle() const { return window_->handle(); }
  HWND control(form::Role role) const { return window_->control(role); }
  HWND names() const { return control(form::Role::name_list); }
  HWND settlements() const { return control(form::Role::settlement_list); }
  HWND result() const { return control(form::Role::result_box); }
  HWND correct() const { return control(form::Role::correct_label); }
  HWND wrong() const { return control(form::Role::wrong_label); }
  HWND clear_button() const { return control(form::Role::clear_button); }
  bool in_foreground() const;

 private:
  std::unique_ptr<win32::QuizWindow> window_;
};

// Runs the thread's messages as the program does, until every message queued so far has been
// handled.
void pump(HWND window);

// Asks Windows to bring `window` to the foreground and runs `quiz`'s thread's messages until it
// is there; whether it came.
[[nodiscard]] bool bring_to_front(HWND quiz, HWND window);

// One key of a keyboard, pressed and let go, with Ctrl or Shift held or not; a character key when
// `character` is set (typed as Unicode input, whatever the keyboard layout). A `time` other than
// 0 is the press's time stamp, in milliseconds, as a keyboard gives it; otherwise Windows stamps
// it when it comes.
struct Key {
  WORD virtual_key = 0;
  bool ctrl = false;
  wchar_t character = L'\0';
  bool shift = false;
  DWORD time = 0;
};
// Presses the keys one after another, then runs messages until all of them were handled.
[[nodiscard]] bool press(HWND window, const std::vector<Key>& keys);
// A left click at `point` on the screen, with Ctrl held or not.
[[nodiscard]] bool click_at(HWND window, POINT point, bool ctrl = false);
// The left button pressed at `point`, the pointer moved there with the button held, or the button
// let go there.
[[nodiscard]] bool press_at(HWND window, POINT point);
[[nodiscard]] bool move_to(HWND window, POINT point);
[[nodiscard]] bool release_at(HWND window, POINT point);
// Scrolls `list` to the entry and gives its centre on the screen; {-1, -1} when there is no such
// single entry.
POINT entry_point(HWND list, std::string_view text);
// Scrolls `list` to the entry and clicks it; false when there is no such single entry.
[[nodiscard]] bool click_entry(HWND window, HWND list, std::string_view text, bool ctrl = false);
[[nodiscard]] bool click_control(HWND window, HWND control);

// Reading the controls back; texts are UTF-8.
std::string text_of(HWND control);
int count_of(HWND list);
// The entry picked in the list, -1 for none; the list keeps at most one selected.
int selection_of(HWND list);
// The entry under the list's cursor, -1 for none.
int caret_of(HWND list);
std::string entry_of(HWND list, int index);
std::vector<std::string> entries_of(HWND list);
int index_of(HWND list, std::string_view text);  // -1 when missing
// The control's rectangle in its parent's client area.
RECT rect_in_parent(HWND control);

// Counts the selection changes (LBN_SELCHANGE) that lists tell `parent`, for as long as it lives.
class SelectionChanges {
 public:
  explicit SelectionChanges(HWND parent);
  ~SelectionChanges();
  SelectionChanges(const SelectionChanges&) = delete;
  SelectionChanges& operator=(const SelectionChanges&) = delete;

  int count() const { return count_; }

 private:
  static LRESULT CALLBACK count_change(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR, DWORD_PTR data);
  HWND parent_;
  int count_ = 0;
};

}  // namespace test
