#include "form/quiz_presenter.h"

#include <utility>

#include "form/form_design.h"
#include "form/form_texts.h"
#include "form/run_guarded.h"

namespace form {

QuizPresenter::QuizPresenter(quiz::QuizControls controls, QuizView& view, quiz::AnswerKey key)
    : result_(controls.result), view_(view), quiz_(key, controls) {}

void QuizPresenter::load() {
  result_.set_text(intro_text);
  describe_result_box();
  view_.focus_result_box();
  run_event(loading_lists, [this] { quiz_.refill_lists(); });
}

// A screen reader reads what gets the focus, so the verdict is heard at once: when a pair is
// judged, the result box takes the focus and is read with its first line, the verdict, and the
// score as its description. It takes the focus before the verdict is written: a screen reader
// that saw the box change while it had the focus would take the box as already read, and say
// nothing.
void QuizPresenter::selection_changed() {
  run_event(checking_pair, [this] {
    const bool judging = quiz_.pair_picked();
    if (judging) view_.focus_result_box();
    quiz_.selection_changed();
    if (judging) describe_result_box();
  });
}

void QuizPresenter::clear_clicked() {
  run_event(new_game, [this] {
    quiz_.restart();
    describe_result_box();
    view_.focus_name_list();
  });
}

// Until the first pair of a game the result box tells how to pick from the keyboard; from then
// on it gives the score.
void QuizPresenter::describe_result_box() {
  const int correct = quiz_.correct_count();
  const int wrong = quiz_.wrong_count();
  view_.describe_result_box(result_box_description(correct, wrong));
}

template <typename Handler>
void QuizPresenter::run_event(std::string_view action, Handler&& handler) {
  run_guarded(std::forward<Handler>(handler), [this, action](std::string_view reason) {
    view_.report_failure(failure_message(action, reason));
  });
}

}  // namespace form
