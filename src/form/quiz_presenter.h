#pragma once

#include <string_view>

#include "form/quiz_view.h"
#include "quiz/cave_rows.h"
#include "quiz/matching_quiz.h"

namespace form {

// The game's event rules, the same in every window: what the window's load, a pick in either
// list and the clear button do, where the focus goes after each, what the result box says to
// screen readers, and how a failure is reported. Every event runs to its end or reports its
// failure; none lets one escape to the toolkit.
class QuizPresenter {
 public:
  QuizPresenter(quiz::QuizControls controls, QuizView& view,
                quiz::AnswerKey key = quiz::cave_key());

  // The window is built: the intro text in the result box, which has the focus, and both lists
  // filled. Throws when the result box cannot take its text: the window cannot start then.
  void load();
  // The pupil changed the pick in either list; a pair is judged once both lists hold one.
  void selection_changed();
  // The clear button: a new game, started in the name list.
  void clear_clicked();

  const quiz::MatchingQuiz& quiz() const { return quiz_; }

 private:
  template <typename Handler>
  void run_event(std::string_view action, Handler&& handler);
  void describe_result_box();

  quiz::TextBox& result_;
  QuizView& view_;
  quiz::MatchingQuiz quiz_;
};

}  // namespace form
