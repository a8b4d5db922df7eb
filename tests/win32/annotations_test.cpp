// What the window tells screen readers beyond what Windows reads from its controls: recorded
// where the window writes it, since Wine's annotation service is only stubs. On Windows the
// same goes to IAccPropServices (see accessibility_test.cpp for what a screen reader reads).
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "win32/accessibility.h"
#include "window_driver.h"

namespace {

using form::Role;

// Everything the window has told and not taken back.
struct Told {
  std::map<HWND, std::string> names;
  std::map<HWND, std::string> descriptions;
  std::map<HWND, long> roles;
  std::map<HWND, std::string> window_names;
  int description_changes = 0;
};

class Recorder final : public win32::Annotations {
 public:
  explicit Recorder(Told& told) : told_(told) {}
  void set_name(HWND control, std::string_view name) override { told_.names[control] = name; }
  void set_description(HWND control, std::string_view description) override {
    told_.descriptions[control] = description;
    ++told_.description_changes;
  }
  void set_role(HWND control, long role) override { told_.roles[control] = role; }
  void set_window_name(HWND window, std::string_view name) override {
    told_.window_names[window] = name;
  }
  void clear() override { told_ = {}; }

 private:
  Told& told_;
};

constexpr std::string_view hint =
    "Стрелките и буквите избират веднага. С Ctrl те само местят курсора, а интервалът избира.";

class Annotations : public ::testing::Test {
 protected:
  Told told;
  test::OpenWindow ui{{.annotations = std::make_unique<Recorder>(told)}};

  void SetUp() override { ASSERT_TRUE(ui.in_foreground()); }
};

// The lists by the headings over them, the result box and the button by names of their own,
// the button as a push button, the window by its subject; how to pick from the keyboard, on the
// lists and the result box. Labels are read by their captions and need no name.
TEST_F(Annotations, NameDescribeAndGiveARoleToWhatItsTextDoesNotTell) {
  EXPECT_EQ(told.window_names,
            (std::map<HWND, std::string>{{ui.handle(), "География - известни български пещери"}}));
  EXPECT_EQ(told.names, (std::map<HWND, std::string>{
                            {ui.names(), "Име на пещера"},
                            {ui.settlements(), "Местонахождение- село,град"},
                            {ui.result(), "Резултат"},
                            {ui.clear_button(), "Чисти: нова игра"},
                        }));
  EXPECT_EQ(told.descriptions, (std::map<HWND, std::string>{
                                   {ui.names(), std::string(hint)},
                                   {ui.settlements(), std::string(hint)},
                                   {ui.result(), std::string(hint)},
                               }));
  EXPECT_EQ(told.roles, (std::map<HWND, long>{{ui.clear_button(), ROLE_SYSTEM_PUSHBUTTON}}));
}

// After each pair the result box, which has the focus, is described by the score, so that a
// screen reader says it with the verdict; a new game brings the hint back.
TEST_F(Annotations, DescribeTheResultBoxByTheScoreAfterEachPair) {
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Бачо Киро"));
  EXPECT_EQ(told.descriptions[ui.result()], hint);
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "гр.Дряново"));
  EXPECT_EQ(told.descriptions[ui.result()], "Вярно: 1, Невярно: 0");
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Каците"));
  const int changes = told.description_changes;
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "с.Церово"));
  EXPECT_EQ(told.descriptions[ui.result()], "Вярно: 1, Невярно: 1");
  EXPECT_EQ(told.description_changes, changes + 1);
  ASSERT_TRUE(test::click_control(ui.handle(), ui.clear_button()));
  EXPECT_EQ(told.descriptions[ui.result()], hint);
}

// A window that goes takes back what it told: the annotation service would keep it for the
// window handle, which Windows gives to another window later.
TEST(AnnotationsOfAClosedWindow, AreTakenBack) {
  Told told;
  {
    test::OpenWindow ui({.annotations = std::make_unique<Recorder>(told)});
    ASSERT_FALSE(told.names.empty());
  }
  EXPECT_TRUE(told.names.empty());
  EXPECT_TRUE(told.descriptions.empty());
  EXPECT_TRUE(told.window_names.empty());
}

}  // namespace
