/*
 * Builds the window through form::run_guarded, which hands the reason for any failure in the build
 * to `report` as a start-up message; a window that was built is then shown and its message loop
 * runs until it ends.
 */
#include "win32/start_up.h"

#include <cstdlib>

#include "form/form_design.h"
#include "form/form_texts.h"
#include "form/run_guarded.h"
#include "win32/failure_box.h"
#include "win32/message_loop.h"

namespace win32 {

// The box has no owner: at start-up there is no window yet for it to sit over.
void show_start_failure(std::string_view message) {
  show_failure_box(nullptr, form::form_title, message);
}

int run_window(const WindowBuilder& build, int show_command, const StartFailureReporter& report) {
  std::unique_ptr<QuizWindow> window;
  form::run_guarded([&] { window = build(); },
                    [&](std::string_view reason) { report(form::start_failure_message(reason)); });
  // A failed build leaves `window` null, so nothing is shown and the program ends with
  // EXIT_FAILURE once the report is made.
  if (!window) return EXIT_FAILURE;
  ShowWindow(window->handle(), show_command);
  UpdateWindow(window->handle());
  return run_message_loop(window->handle());
}

}  // namespace win32
