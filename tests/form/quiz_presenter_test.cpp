#include "form/quiz_presenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "doubles/memory_controls.h"
#include "form/form_design.h"

namespace {

// Writes down what the event rules ask of the window, in order, with what the result box held
// at that moment: the focus must reach the box before the verdict does.
class RecordingView final : public form::QuizView {
 public:
  explicit RecordingView(const quiz::MemoryTextBox& result) : result_(result) {}

  std::vector<std::string> calls;

  // Logs the box's first line as it stands when the focus arrives, so a test can tell whether the
  // verdict was written before or after the focus moved.
  void focus_result_box() override { calls.push_back("focus result box over: " + first_line()); }
  void focus_name_list() override { calls.push_back("focus name list"); }
  void describe_result_box(std::string_view description) override {
    calls.push_back("describe: " + std::string(description));
  }
  void report_failure(std::string_view message) override {
    calls.push_back("failure: " + std::string(message));
  }

 private:
  // Keeps the text up to the first carriage return; with none, find gives npos and the whole text
  // is kept.
  std::string first_line() const { return result_.text().substr(0, result_.text().find('\r')); }
  const quiz::MemoryTextBox& result_;
};

// A list that fails when told to clear, as a list box out of memory would.
class FailingList final : public quiz::VisibleList {
 public:
  // Only clear throws; the other members accept calls and do nothing, so the failure comes from
  // clearing the list.
  void clear() override { throw std::runtime_error("Списък: няма памет"); }
  void add_item(std::string_view) override {}
  std::string item_text(quiz::ListIndex) const override { return {}; }
  quiz::ListIndex selected_index() const override { return quiz::no_selection; }
  void remove_item(quiz::ListIndex) override {}
};

// A result box that cannot take any text.
class FailingTextBox final : public quiz::TextBox {
 public:
  std::string text() const override { return {}; }
  void set_text(std::string_view) override { throw std::runtime_error("Текстово поле: грешка"); }
};

// The result box's description, given on load and on each new game.
constexpr std::string_view hint =
    "Стрелките и буквите избират веднага. С Ctrl те само местят курсора, а интервалът избира.";
constexpr std::string_view intro_first_line =
    "Спелеологията е наука, екстремен спорт изискващ здрави нерви и специална екипировка, "
    "понякога просто приятна почивка. Част от пещерите са благоустроени, електрифицирани и "
    "достъпни, но някои крият доста опасности за любителя на природата.";

class QuizPresenterTest : public ::testing::Test {
 protected:
  quiz::BulgarianCollation collation;
  quiz::MemoryList names{collation};
  quiz::MemoryList settlements{collation};
  quiz::MemoryTextBox result;
  quiz::MemoryLabel correct;
  quiz::MemoryLabel wrong;
  RecordingView view{result};
  // Declared after every control and the view, so all of them exist before the presenter that
  // refers to them and outlive it.
  form::QuizPresenter presenter{{names, settlements, result, correct, wrong}, view};

  // Selects the entry with exactly this text and reports the change as a list's selection notice
  // would. An unknown text fails the test before anything is selected, although ASSERT returns
  // only from this helper.
  void pick(quiz::MemoryList& list, std::string_view text) {
    const auto& items = list.items();
    const auto found = std::find(items.begin(), items.end(), text);
    ASSERT_NE(found, items.end()) << text;
    list.select(static_cast<quiz::ListIndex>(found - items.begin()));
    presenter.selection_changed();
  }
};

TEST_F(QuizPresenterTest, LoadingShowsTheIntroWithTheHintAndFillsBothLists) {
  presenter.load();
  EXPECT_EQ(result.text(), form::intro_text);
  // The description comes before the focus, and the box already holds the intro when the focus
  // arrives.
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "describe: " + std::string(hint),
                            "focus result box over: " + std::string(intro_first_line),
                        }));
  EXPECT_EQ(names.count(), 31);
  EXPECT_EQ(settlements.count(), 31);
}

TEST_F(QuizPresenterTest, AJudgedPairTakesTheFocusBeforeItsVerdictAndThenGivesTheScore) {
  presenter.load();
  view.calls.clear();

  pick(names, "Каците");
  EXPECT_TRUE(view.calls.empty()) << "one pick alone judges nothing";

  // The pair is judged once both lists have a pick. The focus reaches the box while it still shows
  // the intro, and only then does the score follow, here one wrong.
  pick(settlements, "с.Церово");
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "focus result box over: " + std::string(intro_first_line),
                            "describe: Вярно: 0, Невярно: 1",
                        }));

  view.calls.clear();
  // Picking the settlement first also judges the pair, and the box now begins with the verdict on
  // the earlier wrong pair.
  pick(settlements, "с.Гинци");
  pick(names, "Тизоин");
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "focus result box over: Грешка: Каците - с.Церово",
                            "describe: Вярно: 1, Невярно: 1",
                        }));
}

TEST_F(QuizPresenterTest, ANewGameStartsInTheNameListWithTheHintAgain) {
  presenter.load();
  pick(names, "Каците");
  pick(settlements, "с.Церово");
  view.calls.clear();

  // A new game describes the hint again but sends the focus to the name list. It also refills the
  // list, empties the box and resets the wrong score's caption to its bare label.
  presenter.clear_clicked();
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "describe: " + std::string(hint),
                            "focus name list",
                        }));
  EXPECT_EQ(names.count(), 31);
  EXPECT_EQ(result.text(), "");
  EXPECT_EQ(wrong.caption(), "Невярно:");
}

// A failure is told to the pupil, naming what failed and why, and the game goes on.
TEST_F(QuizPresenterTest, AFailedCheckIsReportedAndTheGameGoesOn) {
  presenter.load();
  // A name with no row in the answer key makes the check fail inside the presenter.
  names.add_item("Непозната пещера");
  pick(settlements, "с.Емен");
  view.calls.clear();

  pick(names, "Непозната пещера");
  // Only the second call is checked: the failure, headed by what failed, then the reason, a blank
  // line and the advice to press the clear button.
  ASSERT_EQ(view.calls.size(), 2u);
  EXPECT_EQ(view.calls[1],
            "failure: Проверката на избраната двойка не успя.\n"
            "Пещерата Непозната пещера липсва в ключа с отговорите\n\n"
            "Бутонът „Чисти“ започва нова игра.");

  view.calls.clear();
  // After clearing, a correct pair is scored as usual, which shows the failure did not stop the
  // game.
  presenter.clear_clicked();
  pick(names, "Еменска пещера");
  pick(settlements, "с.Емен");
  EXPECT_EQ(correct.caption(), "Вярно: 1");
  EXPECT_EQ(view.calls.back(), "describe: Вярно: 1, Невярно: 0");
}

TEST(QuizPresenterFailures, AListThatCannotBeFilledIsReportedOnLoadAndOnANewGame) {
  const quiz::BulgarianCollation collation;
  FailingList names;
  quiz::MemoryList settlements{collation};
  quiz::MemoryTextBox result;
  quiz::MemoryLabel correct;
  quiz::MemoryLabel wrong;
  RecordingView view{result};
  form::QuizPresenter presenter{{names, settlements, result, correct, wrong}, view};

  // Clearing the list fails both on load and in clear_clicked; each failure is reported under its
  // own heading rather than thrown.
  presenter.load();
  EXPECT_EQ(view.calls.back(),
            "failure: Зареждането на списъците не успя.\nСписък: няма памет\n\n"
            "Бутонът „Чисти“ започва нова игра.");
  presenter.clear_clicked();
  EXPECT_EQ(view.calls.back(),
            "failure: Новата игра не успя.\nСписък: няма памет\n\n"
            "Бутонът „Чисти“ започва нова игра.");
}

// Without the intro text the window cannot open: that is a failure to start, not one to play on.
TEST(QuizPresenterFailures, AResultBoxThatTakesNoTextStopsTheLoad) {
  const quiz::BulgarianCollation collation;
  quiz::MemoryList names{collation};
  quiz::MemoryList settlements{collation};
  FailingTextBox result;
  quiz::MemoryLabel correct;
  quiz::MemoryLabel wrong;
  quiz::MemoryTextBox unused;
  // The view watches a separate box, because the failing box is not a MemoryTextBox.
  RecordingView view{unused};
  form::QuizPresenter presenter{{names, settlements, result, correct, wrong}, view};
  // Here the failure leaves load as an exception before any description or focus is asked of the
  // view.
  EXPECT_THROW(presenter.load(), std::runtime_error);
  EXPECT_TRUE(view.calls.empty());
}

}  // namespace
