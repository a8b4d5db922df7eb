#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_design.h"
#include "form/quiz_view.h"
#include "quiz/collation.h"
#include "win32/accessibility.h"
#include "win32/colours.h"
#include "win32/handles.h"
#include "win32/win_layout.h"

namespace win32 {

class PickList;
class ResultBox;

// Tells the pupil, over the window, that an action failed; the window plays on.
using FailureReporter = std::function<void(HWND owner, std::string_view message)>;
void show_failure(HWND owner, std::string_view message);

struct WindowOptions {
  FailureReporter report_failure = show_failure;
  // Called once a fully built window has been destroyed, by the pupil or by its owner.
  std::function<void()> closed = {};
  // Whether Windows' high-contrast setting is on: asked when the window is built and whenever
  // Windows says that a setting or the system colours changed.
  std::function<bool()> high_contrast = high_contrast_on;
  // Where the window tells screen readers its names, roles and descriptions.
  std::unique_ptr<Annotations> annotations = std::make_unique<AccPropAnnotations>();
};

// The quiz's only window: two lists to pair up, the scores, the clear button and the result
// box, laid out from the form design at the monitor's dots per inch. A dialog in all but its
// template, so that the dialog manager keeps and moves the focus. The game's events go to the
// shared event rules (form::QuizPresenter), which come back through this window as their view.
// Built hidden; throws std::runtime_error when it cannot be built.
class QuizWindow final : public form::QuizView {
 public:
  explicit QuizWindow(HINSTANCE instance, WindowOptions options = {});
  ~QuizWindow() override;
  QuizWindow(const QuizWindow&) = delete;
  QuizWindow& operator=(const QuizWindow&) = delete;

  HWND handle() const { return window_.get(); }
  HWND control(form::Role role) const { return controls_[static_cast<std::size_t>(role)]; }

  void focus_result_box() override;
  void focus_name_list() override;
  void describe_result_box(std::string_view description) override;
  // A failure met before the window is shown waits for it.
  void report_failure(std::string_view message) override;

 private:
  struct Game;

  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam,
                                      LPARAM lparam) noexcept;
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);

  void annotate();
  // Font, icons, control rectangles and window size for dpi_; the window's top-left corner
  // goes to `origin`, or the window is centred on its monitor's work area.
  void apply_dpi(const POINT* origin);
  void set_icons();
  void place_window(const POINT* origin);
  void take_colours();

  void command(WORD id, WORD code);
  HBRUSH static_colours(HDC dc, HWND target) const;
  bool draw_item(const DRAWITEMSTRUCT& item) const;
  void show_pending_failures();

  WindowOptions options_;
  HINSTANCE instance_;
  quiz::BulgarianCollation collation_;
  Palette palette_;
  UniqueFont font_;
  UniqueIcon big_icon_;
  UniqueIcon small_icon_;
  UINT dpi_ = 96;
  Controls controls_{};
  std::unique_ptr<PickList> names_;
  std::unique_ptr<PickList> settlements_;
  std::unique_ptr<ResultBox> result_box_;
  std::unique_ptr<Game> game_;
  std::vector<std::string> pending_failures_;
  bool built_ = false;
  UniqueWindow window_;
};

}  // namespace win32
