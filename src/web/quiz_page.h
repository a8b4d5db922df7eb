#pragma once

#include <string_view>

#include "form/quiz_presenter.h"
#include "form/quiz_view.h"
#include "quiz/collation.h"
#include "web/pick_list.h"
#include "web/web_controls.h"

namespace web {

// The quiz's page: the window's controls as elements, played through the shared event rules,
// which come back through the view for the focus, the result box's description and failures.
class QuizPage final : private form::QuizView {
 public:
  enum class List { names, settlements };

  // Throws when the browser's collation does not give the program's order.
  QuizPage();
  QuizPage(const QuizPage&) = delete;
  QuizPage& operator=(const QuizPage&) = delete;

  // Shows the form with its lists filled and the focus in the result box, and listens to the
  // pupil. Throws when the result box cannot take its text: the quiz cannot start then.
  void start();

  // The pupil's input, as the page's events give it. A key returns whether the list took it.
  bool list_key(List list, std::string_view key, bool ctrl, double time);
  void list_focused(List list, bool by_pointer);
  void list_released(List list, int entry);
  void clear_clicked();
  // At least one pair judged since the game began: leaving the page would lose it.
  bool game_under_way() const;

 private:
  PickList& pick_list(List list);
  void after_pick(PickList& list, bool picked);
  template <typename Handler>
  void guarded(Handler&& handler);

  void focus_result_box() override;
  void focus_name_list() override;
  void describe_result_box(std::string_view description) override;
  void report_failure(std::string_view message) override;

  quiz::BulgarianCollation collation_;
  PickList names_;
  PickList settlements_;
  WebTextBox result_;
  WebLabel correct_;
  WebLabel wrong_;
  form::QuizPresenter presenter_;
  bool started_ = false;
};

}  // namespace web
