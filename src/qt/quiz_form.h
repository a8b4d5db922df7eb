#pragma once

#include <QMainWindow>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "form/form_design.h"
#include "form/quiz_view.h"
#include "quiz/collation.h"

class QLabel;
class QPushButton;

namespace qt {

class PickList;
class ResultBox;

// The quiz's only window: two lists to pair up, the scores, the clear button and the result box.
// A main window, so that assistive technology sees a window with a title. The game's events are
// handed to the shared event rules, which come back through the view for the focus, the result
// box's description and failures.
class QuizForm final : public QMainWindow, private form::QuizView {
  Q_OBJECT

 public:
  explicit QuizForm(QWidget* parent = nullptr);
  ~QuizForm() override;

 private:
  struct Game;

  // The controls the window works with, each as what it is, filled once from the form design.
  struct Controls {
    PickList* names = nullptr;
    PickList* settlements = nullptr;
    ResultBox* result = nullptr;
    QLabel* correct = nullptr;
    QLabel* wrong = nullptr;
    QPushButton* clear = nullptr;
  };
  using TabStop = std::pair<int, QWidget*>;  // a control that takes the focus, by tab index

  void create_controls();
  QWidget* create_control(const form::FormControl& entry);
  void set_tab_order(std::vector<TabStop> stops);
  void connect_events();

  void focus_result_box() override;
  void focus_name_list() override;
  void describe_result_box(std::string_view description) override;
  void report_failure(std::string_view message) override;

  quiz::BulgarianCollation collation_;
  Controls controls_;
  std::unique_ptr<Game> game_;
};

}  // namespace qt
