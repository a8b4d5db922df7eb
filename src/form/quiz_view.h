#pragma once

#include <string_view>

namespace form {

// What the game's event rules ask of a window beyond the quiz's own controls: where the
// keyboard focus goes, what screen readers are told about the result box, and how a failure
// reaches the pupil. Each front end implements it on its own toolkit.
class QuizView {
 public:
  virtual ~QuizView() = default;
  virtual void focus_result_box() = 0;
  virtual void focus_name_list() = 0;
  // The result box's description, read by screen readers with the box.
  virtual void describe_result_box(std::string_view description) = 0;
  // Shows `message` to the pupil over the window; the window plays on. A failure met before
  // the window is shown waits for it.
  virtual void report_failure(std::string_view message) = 0;
};

}  // namespace form
