// The shared table of pupil actions, played on the Win32 window with real input (SendInput):
// keys with the time stamps a keyboard gives them, and mouse presses, moves and releases. The
// outcome is read back through the controls' own messages.
#include "form/pupil_actions.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "quiz/utf16.h"
#include "window_driver.h"

namespace pupil {
// Plays each case of pupil::cases() as real input on a newly opened quiz window, then checks that
// the window ends in the state the case's outcome describes. play() turns each step into Tab or
// Shift+Tab, a mapped key, letters stamped by a clock that rises as they are typed, a pause that
// only moves that clock on, a click on a list entry or the Clear button, or a mouse drag between
// two entries. After the steps, the test reads the focus, the pick and cursor of both lists, the
// two scores, the names left and the result box's first line. Every failure the window reported
// through report_failure is also checked. PrintTo lets gtest show a case by its name.
void PrintTo(const Case& pupil_case, std::ostream* out) { *out << pupil_case.name; }
}  // namespace pupil

namespace {

// Maps the table's keys to virtual-key codes; a value outside the listed ones gives 0.
WORD virtual_key(pupil::Key key) {
  switch (key) {
    case pupil::Key::up:
      return VK_UP;
    case pupil::Key::down:
      return VK_DOWN;
    case pupil::Key::home:
      return VK_HOME;
    case pupil::Key::end:
      return VK_END;
    case pupil::Key::page_up:
      return VK_PRIOR;
    case pupil::Key::page_down:
      return VK_NEXT;
    case pupil::Key::space:
      return VK_SPACE;
    case pupil::Key::escape:
      return VK_ESCAPE;
  }
  return 0;
}

// A negative index, as the list messages give when nothing is picked, becomes the empty string, so
// it compares equal to an outcome that names no entry.
std::string entry_or_none(HWND list, int index) {
  return index < 0 ? std::string() : test::entry_of(list, index);
}

// The count in a score's caption: «Вярно: 3» gives 3, «Вярно: » and «Вярно:» give 0.
int score_of(HWND label) {
  const std::string caption = test::text_of(label);
  const std::size_t colon = caption.find(':');
  // Everything after the first colon is taken as the digits; with no colon the caption counts as
  // 0.
  const std::string digits = colon == std::string::npos ? "" : caption.substr(colon + 1);
  // stoi skips the leading space, so " 3" gives 3; a text with no digit at all is 0 instead of
  // letting stoi throw.
  return digits.find_first_of("0123456789") == std::string::npos ? 0 : std::stoi(digits);
}

// Cuts at the first CR LF; with none, find gives npos and substr keeps the whole text.
std::string first_line(const std::string& text) { return text.substr(0, text.find("\r\n")); }

class PupilActions : public ::testing::TestWithParam<pupil::Case> {
 protected:
  // Messages the window hands to report_failure during the test; the test ends by requiring none.
  std::vector<std::string> failures;
  test::OpenWindow ui{{.report_failure = [this](HWND, std::string_view message) {
    failures.emplace_back(message);
  }}};
  // Letters carry their time, as a keyboard's do; the clock moves a little with each.
  DWORD clock = GetTickCount();

  // Turns a place named in the table into the control's handle; Place::none gives nullptr, so an
  // expected focus of none means no control of this thread has the focus.
  HWND place(pupil::Place where) const {
    switch (where) {
      case pupil::Place::result_box:
        return ui.result();
      case pupil::Place::name_list:
        return ui.names();
      case pupil::Place::settlement_list:
        return ui.settlements();
      case pupil::Place::clear_button:
        return ui.clear_button();
      case pupil::Place::none:
        break;
    }
    return nullptr;
  }

  void play(const pupil::Step& step) {
    switch (step.act) {
      case pupil::Act::tab:
        ASSERT_TRUE(test::press(ui.handle(), {{VK_TAB}}));
        break;
      case pupil::Act::back_tab:
        ASSERT_TRUE(test::press(ui.handle(), {{.virtual_key = VK_TAB, .shift = true}}));
        break;
      case pupil::Act::key:
        ASSERT_TRUE(test::press(ui.handle(), {{virtual_key(step.key), step.ctrl}}));
        break;
      case pupil::Act::type:
        for (const wchar_t letter : quiz::to_utf16(step.text)) {
          // Each letter is 20 ms after the one before it, as quick typing would be.
          clock += 20;
          ASSERT_TRUE(
              test::press(ui.handle(), {{.ctrl = step.ctrl, .character = letter, .time = clock}}));
        }
        break;
      case pupil::Act::pause:
        // More than two double-click times pass before the next stamped letter, so letters typed
        // after a pause are far apart in time from those typed before it.
        clock += 2 * GetDoubleClickTime() + 100;
        break;
      case pupil::Act::click:
        // The Clear button has no entries, so it is clicked on the control itself; other places
        // are clicked on the entry named by the step's text.
        if (step.place == pupil::Place::clear_button) {
          ASSERT_TRUE(test::click_control(ui.handle(), ui.clear_button()));
        } else {
          ASSERT_TRUE(test::click_entry(ui.handle(), place(step.place), step.text, step.ctrl))
              << step.text;
        }
        break;
      case pupil::Act::drag: {
        HWND list = place(step.place);
        const POINT from = test::entry_point(list, step.text);
        const POINT to = test::entry_point(list, step.to);
        // A negative x means entry_point did not find the entry; both ends must be on the list
        // before the button is pressed.
        ASSERT_TRUE(from.x >= 0 && to.x >= 0) << step.text << " " << step.to;
        ASSERT_TRUE(test::press_at(ui.handle(), from));
        // The pointer passes through the midpoint, so the list sees a move before the pointer
        // reaches the target entry.
        ASSERT_TRUE(test::move_to(ui.handle(), {(from.x + to.x) / 2, (from.y + to.y) / 2}));
        ASSERT_TRUE(test::move_to(ui.handle(), to));
        // Nothing is picked or judged while the button is down.
        EXPECT_EQ(test::selection_of(list), -1);
        EXPECT_EQ(test::count_of(ui.names()), 31);
        // The button is released only after the checks above, which look at the list while it is
        // still held down.
        ASSERT_TRUE(test::release_at(ui.handle(), to));
        break;
      }
    }
  }
};

TEST_P(PupilActions, LeaveTheWindowAsTheTableSays) {
  const pupil::Case& pupil_case = GetParam();
  ASSERT_TRUE(ui.in_foreground());
  for (const pupil::Step& step : pupil_case.steps) {
    ASSERT_NO_FATAL_FAILURE(play(step));
  }
  const pupil::Outcome& expected = pupil_case.outcome;
  // Compared with place(), so the expected focus goes through the same Place mapping the steps
  // use.
  EXPECT_EQ(GetFocus(), place(expected.focus));
  EXPECT_EQ(entry_or_none(ui.names(), test::selection_of(ui.names())), expected.name_pick);
  EXPECT_EQ(entry_or_none(ui.names(), test::caret_of(ui.names())), expected.name_cursor);
  EXPECT_EQ(entry_or_none(ui.settlements(), test::selection_of(ui.settlements())),
            expected.settlement_pick);
  EXPECT_EQ(entry_or_none(ui.settlements(), test::caret_of(ui.settlements())),
            expected.settlement_cursor);
  // Each judged pair adds to one of the two scores, so their sum is the number of pairs played.
  EXPECT_EQ(score_of(ui.correct()) + score_of(ui.wrong()), expected.pairs);
  // Each judged pair takes its name out of the list, so 31 names less the pairs must remain.
  EXPECT_EQ(test::count_of(ui.names()), 31 - expected.pairs);
  EXPECT_EQ(first_line(test::text_of(ui.result())), expected.result_line);
  if (expected.focus == pupil::Place::result_box) {
    // Both start at 1, so EM_GETSEL must write 0 into each for the check to pass: the caret sits
    // at the start of the box with nothing selected.
    DWORD start = 1;
    DWORD end = 1;
    SendMessageW(ui.result(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 0u);
  }
  // The streamed message is evaluated only when the check fails, so front() is reached only when
  // failures holds at least one entry.
  EXPECT_TRUE(failures.empty()) << failures.front();
}

// Each case by its number and the words of its name that test names can hold.
std::string test_name(const ::testing::TestParamInfo<pupil::Case>& info) {
  // Starts with the index, which keeps names unique when two case names have the same ASCII words.
  std::string name = "Case" + std::to_string(info.index);
  bool gap = true;
  for (const char character : info.param.name) {
    const auto byte = static_cast<unsigned char>(character);
    // Only ASCII letters and digits are kept; every byte of a UTF-8 Cyrillic letter is 0x80 or
    // above and counts as a gap. Example: index 3 and name "Tab, then Down" give
    // Case3_Tab_then_Down.
    if (byte < 0x80 && std::isalnum(byte)) {
      if (gap) name += '_';
      name += character;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

// One test per entry of pupil::cases(), named by test_name.
INSTANTIATE_TEST_SUITE_P(Table, PupilActions, ::testing::ValuesIn(pupil::cases()), test_name);

}  // namespace
