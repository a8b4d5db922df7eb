// The Win32 window, opened in the test's process and played with real mouse clicks and keys.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/publisher.h"
#include "quiz/cave_rows.h"
#include "win32/handles.h"
#include "win32/start_up.h"
#include "window_driver.h"

namespace {

using form::Role;

// Drives the quiz window opened in this process with real clicks and keys and checks what it
// shows: its captions, style, icons, layout at 96 and 144 dpi, fonts, tab order and focus. Most
// tests go through the QuizWindowTest fixture, whose ui opens the window and collects every
// message the window reports through report_failure. Pairs are judged by clicking one entry in
// each list in either order, after which both entries leave their lists and one of the scores goes
// up; PairTest runs that four ways. The other tests cover a whole game, a restart, the read-only
// result box, keys with no meaning and a failure the window survives. intro_text is the exact text
// the result box shows when the window opens.
constexpr std::string_view intro_text =
    "Спелеологията е наука, екстремен спорт изискващ здрави нерви и специална екипировка, "
    "понякога просто приятна почивка. Част от пещерите са благоустроени, електрифицирани и "
    "достъпни, но някои крият доста опасности за любителя на природата.\r\n"
    "Да се реализира проект представящ междупредметна връзка География и Информатика.\r\n"
    "Тема на проекта: География - пещери в България\r\n"
    "Да се използват набор от списъчни менюта съдържащи информация за пещера и близко селище.\r\n"
    "Прочетете допълнителен материал за пещерите в България и техните забележителности.\r\n";

// Each test gets a new fixture and so a new window; failures collects what the window reported.
class QuizWindowTest : public ::testing::Test {
 protected:
  std::vector<std::string> failures;
  test::OpenWindow ui{{.report_failure = [this](HWND, std::string_view message) {
    failures.emplace_back(message);
  }}};

  // Clicks and keys go to the foreground window, so a window that is not in front stops the test
  // at once.
  void SetUp() override { ASSERT_TRUE(ui.in_foreground()); }

  // Pairs checked since the last restart.
  int checks() const { return 31 - test::count_of(ui.names()); }
  // LB_ERR is what a list returns for its selection when no entry is picked.
  bool no_selection_left() const {
    return test::selection_of(ui.names()) == LB_ERR &&
           test::selection_of(ui.settlements()) == LB_ERR;
  }
};

TEST_F(QuizWindowTest, OpensReadyToPlay) {
  EXPECT_EQ(test::text_of(ui.handle()),
            std::string(form::publisher) + "   География - известни български пещери");
  EXPECT_EQ(test::count_of(ui.names()), 31);
  // The name list shows the key's names in the key's own row order.
  const quiz::AnswerKey key = quiz::cave_key();
  for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
    EXPECT_EQ(test::entry_of(ui.names(), row), key.name(row));
  }
  EXPECT_EQ(test::entry_of(ui.names(), 0), "Балабанова дупка");
  // The settlement list is checked at its first, eleventh and last entries.
  EXPECT_EQ(test::count_of(ui.settlements()), 31);
  EXPECT_EQ(test::entry_of(ui.settlements(), 0), "гара Лакатник");
  EXPECT_EQ(test::entry_of(ui.settlements(), 10), "с. Брестница");
  EXPECT_EQ(test::entry_of(ui.settlements(), 30), "с.Ягодина");
  EXPECT_TRUE(no_selection_left());
  EXPECT_EQ(test::text_of(ui.result()), intro_text);
  // The window length is counted in UTF-16 units, so this counts each Cyrillic letter once and
  // each CR LF as two.
  EXPECT_EQ(GetWindowTextLengthW(ui.result()), 543);
  // The window opens with the focus in the result box.
  EXPECT_EQ(GetFocus(), ui.result());
}

TEST_F(QuizWindowTest, ShowsItsCaptions) {
  // The score captions keep a space after the colon at start; after a restart they lose it.
  const std::pair<Role, std::string_view> captions[] = {
      {Role::title, "География - пещери в България"},
      {Role::name_heading, "Име на пещера"},
      {Role::settlement_heading, "Местонахождение- село,град"},
      {Role::correct_label, "Вярно: "},
      {Role::wrong_label, "Невярно: "},
      {Role::clear_button, "Чисти"},
  };
  for (const auto& [role, caption] : captions) {
    EXPECT_EQ(test::text_of(ui.control(role)), caption);
  }
}

// Fixed size, with a caption and the close box only, and the program's icon in both sizes.
TEST_F(QuizWindowTest, IsAFixedWindowWithItsIcon) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(ui.handle(), GWL_STYLE));
  // Caption and system menu must both be set, giving a title bar with a close box.
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_CAPTION | WS_SYSMENU));
  // No sizing frame and no minimize or maximize box: the window cannot be resized.
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
  // ICON_BIG is expected at 32 pixels and ICON_SMALL at 16.
  for (const auto& [which, pixels] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(ui.handle(), WM_GETICON, which, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, pixels);
    EXPECT_EQ(bitmap.bmHeight, pixels);
    // GetIconInfo creates both bitmaps for the caller, so each pass deletes them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

TEST_F(QuizWindowTest, LaysOutTheControlsAt96Dpi) {
  RECT client{};
  GetClientRect(ui.handle(), &client);
  // Client size at 96 dpi is 477 by 350 pixels.
  EXPECT_EQ(client.right, 477);
  EXPECT_EQ(client.bottom, 350);
  // Rectangles are in the parent's client coordinates: left, top, right, bottom.
  const std::pair<Role, RECT> layout[] = {
      {Role::title, {88, 0, 393, 25}},
      {Role::name_heading, {8, 32, 233, 57}},
      {Role::settlement_heading, {240, 32, 465, 57}},
      {Role::name_list, {8, 56, 233, 174}},
      {Role::settlement_list, {240, 56, 465, 174}},
      {Role::correct_label, {8, 184, 121, 209}},
      {Role::clear_button, {176, 184, 305, 209}},
      {Role::wrong_label, {352, 184, 465, 209}},
      {Role::result_box, {8, 216, 465, 345}},
  };
  for (const auto& [role, expected] : layout) {
    const RECT actual = test::rect_in_parent(ui.control(role));
    EXPECT_TRUE(EqualRect(&actual, &expected))
        << test::text_of(ui.control(role)) << " at " << actual.left << "," << actual.top << " "
        << actual.right << "," << actual.bottom;
  }
}

// On the monitor Windows puts a new window on, the one the program was started from.
TEST_F(QuizWindowTest, OpensCentredOnTheWorkAreaOfItsMonitor) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(ui.handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  RECT outer{};
  GetWindowRect(ui.handle(), &outer);
  // The gap on the left minus the gap on the right must be at most 1, leaving room for an odd
  // pixel left over by the centering. The next line checks the same for top and bottom.
  EXPECT_LE(std::abs((outer.left - monitor.rcWork.left) - (monitor.rcWork.right - outer.right)), 1);
  EXPECT_LE(std::abs((outer.top - monitor.rcWork.top) - (monitor.rcWork.bottom - outer.bottom)), 1);
}

TEST_F(QuizWindowTest, WritesEverythingInTimesNewRoman12PtCyrillic) {
  // Every control listed in form::form_controls, not only those the other tests name.
  for (const form::FormControl& entry : form::form_controls) {
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(ui.control(entry.role), WM_GETFONT, 0, 0));
    LOGFONTW requested{};
    ASSERT_TRUE(GetObjectW(font, sizeof(requested), &requested)) << entry.object_name;
    EXPECT_STREQ(requested.lfFaceName, L"Times New Roman") << entry.object_name;
    // 400 is normal weight; italic must be off.
    EXPECT_EQ(requested.lfHeight, -16) << entry.object_name;  // 12 pt at 96 dpi
    EXPECT_EQ(requested.lfWeight, 400) << entry.object_name;
    // 204 is the Cyrillic character set, so Bulgarian text is drawn with that set's glyphs.
    EXPECT_EQ(requested.lfCharSet, 204) << entry.object_name;
    EXPECT_FALSE(requested.lfItalic) << entry.object_name;
  }
}

// Moving to a monitor of 144 dots per inch scales the client area, every control and the font
// by one and a half, and the window goes where Windows suggests, under the pointer that drags it.
TEST_F(QuizWindowTest, FollowsTheMonitorsDotsPerInch) {
  // Windows would suggest a 740 by 560 rectangle at 100, 80; the window must take it as it is.
  RECT suggested{100, 80, 100 + 740, 80 + 560};
  SendMessageW(ui.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  RECT outer{};
  GetWindowRect(ui.handle(), &outer);
  EXPECT_EQ(outer.left, 100);
  EXPECT_EQ(outer.top, 80);
  RECT client{};
  GetClientRect(ui.handle(), &client);
  // 477 × 1.5 = 715.5 and 350 × 1.5 = 525, so the client area is 716 by 525: halves are rounded
  // up.
  EXPECT_EQ(client.right, 716);
  EXPECT_EQ(client.bottom, 525);
  // Each 96 dpi rectangle times 1.5: the name list's right edge 233 gives 349.5 and then 350, and
  // the Clear button's 305, 209 give 458, 314.
  const std::pair<Role, RECT> layout[] = {
      {Role::name_list, {12, 84, 350, 261}},
      {Role::clear_button, {264, 276, 458, 314}},
      {Role::result_box, {12, 324, 698, 518}},
  };
  for (const auto& [role, expected] : layout) {
    const RECT actual = test::rect_in_parent(ui.control(role));
    EXPECT_TRUE(EqualRect(&actual, &expected))
        << actual.left << "," << actual.top << " " << actual.right << "," << actual.bottom;
  }
  LOGFONTW requested{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ui.names(), WM_GETFONT, 0, 0)), sizeof(requested),
             &requested);
  // The 96 dpi height of -16 times 1.5 gives -24.
  EXPECT_EQ(requested.lfHeight, -24);
}

// One pair clicked with the mouse: label names the test, settlement_first says which list is
// clicked first, and right says whether the pair matches the answer key.
struct PairCase {
  const char* label;
  const char* name;
  const char* settlement;
  bool settlement_first;
  bool right;
};

void PrintTo(const PairCase& pair, std::ostream* out) { *out << pair.label; }

// Has the same window fixture as the other tests, with a PairCase for each run.
class PairTest : public QuizWindowTest, public ::testing::WithParamInterface<PairCase> {};

// Remembers, for every text the result box was given, whether it had the focus by then.
LRESULT CALLBACK record_focus_at_text(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR data) {
  if (message == WM_SETTEXT)
    reinterpret_cast<std::vector<bool>*>(data)->push_back(GetFocus() == box);
  return DefSubclassProc(box, message, wparam, lparam);
}

TEST_P(PairTest, JudgesAPairPickedWithTheMouse) {
  const PairCase& pair = GetParam();
  HWND first = pair.settlement_first ? ui.settlements() : ui.names();
  HWND second = pair.settlement_first ? ui.names() : ui.settlements();
  std::vector<bool> focused_at_text;
  // Installed before the first click, so every text the box gets during the pair is recorded.
  SetWindowSubclass(ui.result(), record_focus_at_text, 1,
                    reinterpret_cast<DWORD_PTR>(&focused_at_text));

  ASSERT_TRUE(
      test::click_entry(ui.handle(), first, pair.settlement_first ? pair.settlement : pair.name));
  // One click alone judges nothing: the result box still shows the intro and no pair is counted.
  EXPECT_EQ(test::text_of(ui.result()), intro_text);
  EXPECT_EQ(checks(), 0);
  ASSERT_TRUE(
      test::click_entry(ui.handle(), second, pair.settlement_first ? pair.name : pair.settlement));
  // Removed before the checks below, so reading the box's text adds nothing to the vector.
  RemoveWindowSubclass(ui.result(), record_focus_at_text, 1);

  // The exact verdict: the right one puts a space after CR LF before the key's description, and
  // the wrong one names the cave's region.
  const std::string expected =
      pair.right ? "Вярно: Пещерата Бачо Киро е близо до гр.Дряново\r\n " +
                       std::string(quiz::cave_key().description(2))
                 : "Грешка: Каците - с.Церово\r\nпещерата Каците се намира в общ. Своге - област  "
                   "София\r\n";
  EXPECT_EQ(test::text_of(ui.result()), expected);
  EXPECT_EQ(test::text_of(ui.correct()), pair.right ? "Вярно: 1" : "Вярно: ");
  EXPECT_EQ(test::text_of(ui.wrong()), pair.right ? "Невярно: " : "Невярно: 1");
  // Both entries of the judged pair leave their lists, right or wrong.
  EXPECT_EQ(test::count_of(ui.names()), 30);
  EXPECT_EQ(test::count_of(ui.settlements()), 30);
  EXPECT_EQ(test::index_of(ui.names(), pair.name), -1);
  EXPECT_EQ(test::index_of(ui.settlements(), pair.settlement), -1);
  EXPECT_TRUE(no_selection_left());
  // After a verdict the focus is in the result box and no entry is picked in either list.
  EXPECT_EQ(GetFocus(), ui.result());
  // The verdict is written once the box has the focus, for a screen reader to read it.
  EXPECT_EQ(focused_at_text, (std::vector<bool>{true, true}));
  EXPECT_TRUE(failures.empty());
}

// Four runs: a right and a wrong pair, each clicked name first and settlement first.
INSTANTIATE_TEST_SUITE_P(
    RightAndWrongInEitherOrder, PairTest,
    ::testing::Values(PairCase{"RightNameFirst", "Бачо Киро", "гр.Дряново", false, true},
                      PairCase{"RightSettlementFirst", "Бачо Киро", "гр.Дряново", true, true},
                      PairCase{"WrongNameFirst", "Каците", "с.Церово", false, false},
                      PairCase{"WrongSettlementFirst", "Каците", "с.Церово", true, false}),
    [](const ::testing::TestParamInfo<PairCase>& case_info) { return case_info.param.label; });

// Every pair of a game, every other one wrong on purpose: the bottom settlement instead of the
// right one. A wrong pair names the picked cave's own region, wherever the cave now stands.
TEST_F(QuizWindowTest, PlaysAWholeGameWithTheMouse) {
  // Odd rows pair the cave with the last settlement still listed, which may by chance be the right
  // one, so is_right asks the key.
  const quiz::AnswerKey key = quiz::cave_key();
  int right = 0;
  int wrong = 0;
  const auto play = [&](const std::string& name, const std::string& settlement,
                        const std::string& region) {
    const bool is_right = std::ranges::any_of(
        std::views::iota(quiz::ListIndex{0}, key.row_count()), [&](quiz::ListIndex row) {
          return key.name(row) == name && key.settlement(row) == settlement;
        });
    ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), name));
    ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), settlement));
    if (is_right) {
      EXPECT_EQ(test::text_of(ui.correct()), "Вярно: " + std::to_string(++right));
    } else {
      EXPECT_EQ(test::text_of(ui.result()), "Грешка: " + name + " - " + settlement +
                                                "\r\nпещерата " + name + " се намира в " + region +
                                                "\r\n");
      EXPECT_EQ(test::text_of(ui.wrong()), "Невярно: " + std::to_string(++wrong));
    }
    // Both lists lose one entry per judged pair, so they stay the same length.
    ASSERT_EQ(test::count_of(ui.names()), test::count_of(ui.settlements()));
    ASSERT_TRUE(no_selection_left());
  };
  // The region comes from the key's row for the name, since list positions shift as entries leave;
  // an unknown name gives the empty string.
  const auto region_of = [&](const std::string& name) {
    for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
      if (key.name(row) == name) return std::string(key.region(row));
    }
    return std::string();
  };
  for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
    const std::string settlement =
        row % 2 ? test::entry_of(ui.settlements(), test::count_of(ui.settlements()) - 1)
                : std::string(key.settlement(row));
    // A settlement taken earlier by a wrong pick is gone, so that row is skipped and its cave is
    // paired in the loop below.
    if (test::index_of(ui.settlements(), settlement) < 0) continue;
    ASSERT_NO_FATAL_FAILURE(
        play(std::string(key.name(row)), settlement, region_of(std::string(key.name(row)))));
  }
  // Pairs left over when a wrong pick took their settlement away.
  while (test::count_of(ui.names()) > 0) {
    const std::string name = test::entry_of(ui.names(), 0);
    ASSERT_NO_FATAL_FAILURE(play(name, test::entry_of(ui.settlements(), 0), region_of(name)));
  }
  // Every one of the 31 names ends up judged, right or wrong, and both lists end up empty.
  EXPECT_EQ(right + wrong, 31);
  EXPECT_EQ(test::count_of(ui.settlements()), 0);
  EXPECT_TRUE(failures.empty());
}

TEST_F(QuizWindowTest, RestartsMidGame) {
  // One right pair, one wrong pair, then a name picked without a settlement before Clear.
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Бачо Киро"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "гр.Дряново"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Каците"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "с.Церово"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Магура"));
  ASSERT_TRUE(test::click_control(ui.handle(), ui.clear_button()));

  // Clear brings back all 31 entries in each list and drops the half-made pick.
  EXPECT_EQ(test::count_of(ui.names()), 31);
  EXPECT_EQ(test::count_of(ui.settlements()), 31);
  EXPECT_TRUE(no_selection_left());
  // The new game starts in the name list, the cursor on its first entry.
  EXPECT_EQ(GetFocus(), ui.names());
  EXPECT_EQ(test::caret_of(ui.names()), 0);
  // The result box is emptied and the captions come back without the space after the colon.
  EXPECT_EQ(test::text_of(ui.result()), "");
  EXPECT_EQ(test::text_of(ui.correct()), "Вярно:");
  EXPECT_EQ(test::text_of(ui.wrong()), "Невярно:");

  // After the restart the counts start again from zero: one wrong pair gives 1, and the right
  // count stays empty.
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Каците"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "с.Церово"));
  EXPECT_EQ(test::text_of(ui.wrong()), "Невярно: 1");
  EXPECT_EQ(test::text_of(ui.correct()), "Вярно:");
}

TEST_F(QuizWindowTest, TabMovesThroughTheControlsInOrder) {
  // The focus starts in the result box, so Tab goes names, settlements, Clear, then back to the
  // box.
  const HWND forward[] = {ui.names(), ui.settlements(), ui.clear_button(), ui.result()};
  for (HWND next : forward) {
    ASSERT_TRUE(test::press(ui.handle(), {{VK_TAB}}));
    EXPECT_EQ(GetFocus(), next) << test::text_of(next);
  }
  // Shift+Tab from the box goes the same cycle in reverse.
  const HWND backward[] = {ui.clear_button(), ui.settlements(), ui.names(), ui.result()};
  for (HWND next : backward) {
    ASSERT_TRUE(test::press(ui.handle(), {{.virtual_key = VK_TAB, .shift = true}}));
    EXPECT_EQ(GetFocus(), next) << test::text_of(next);
  }
}

// Windows names a control that has no name of its own by the label just before it, so each
// list comes right after the heading over it.
TEST_F(QuizWindowTest, CreatesEachListRightAfterItsHeading) {
  EXPECT_EQ(test::text_of(GetWindow(ui.names(), GW_HWNDPREV)), "Име на пещера");
  EXPECT_EQ(test::text_of(GetWindow(ui.settlements(), GW_HWNDPREV)), "Местонахождение- село,град");
}

// The window keeps its focused control while another window is active, as a dialog does.
TEST_F(QuizWindowTest, KeepsItsFocusedControlWhileAnotherWindowIsActive) {
  // Two Tabs from the result box reach the settlement list.
  ASSERT_TRUE(test::press(ui.handle(), {{VK_TAB}, {VK_TAB}}));
  ASSERT_EQ(GetFocus(), ui.settlements());
  const win32::UniqueWindow other(CreateWindowExW(0, L"STATIC", L"друг прозорец",
                                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                                  100, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(other);
  ASSERT_TRUE(test::bring_to_front(ui.handle(), other.get()));
  // The other window takes the focus while it is in front.
  EXPECT_NE(GetFocus(), ui.settlements());
  ASSERT_TRUE(test::bring_to_front(ui.handle(), ui.handle()));
  // Coming back to the front, the window gives the focus back to the settlement list.
  EXPECT_EQ(GetFocus(), ui.settlements());
}

// Read-only to the keyboard, to the clipboard and to edit messages alike.
TEST_F(QuizWindowTest, TheResultBoxCannotBeEdited) {
  HWND box = ui.result();
  SetFocus(box);
  // Typed letters, Backspace, Delete, Enter, Ctrl+X and Ctrl+V, all as real keys.
  ASSERT_TRUE(test::press(
      ui.handle(),
      {{'A'}, {.character = L'я'}, {VK_BACK}, {VK_DELETE}, {VK_RETURN}, {'X', true}, {'V', true}}));
  // The rest come as messages with the whole text selected, so any edit that got through would
  // change the text.
  SendMessageW(box, EM_SETSEL, 0, -1);
  SendMessageW(box, WM_CHAR, 'a', 0);
  SendMessageW(box, WM_KEYDOWN, VK_DELETE, 0);
  SendMessageW(box, WM_CLEAR, 0, 0);
  SendMessageW(box, WM_CUT, 0, 0);
  // The clipboard gets text first so that WM_PASTE has something to paste; on success
  // SetClipboardData takes over the memory.
  if (OpenClipboard(ui.handle())) {
    EmptyClipboard();
    const wchar_t pasted[] = L"поставен текст";
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(pasted))) {
      CopyMemory(GlobalLock(memory), pasted, sizeof(pasted));
      GlobalUnlock(memory);
      SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
  }
  SendMessageW(box, WM_PASTE, 0, 0);
  // Lets queued messages run before the text is read back.
  test::pump(ui.handle());
  EXPECT_EQ(test::text_of(box), intro_text);
  // None of these inputs may close the window.
  EXPECT_TRUE(IsWindow(ui.handle()));
}

// Escape, Enter and a letter that starts no entry, in every control the focus can reach.
TEST_F(QuizWindowTest, KeysWithoutAMeaningLeaveTheWindowAsItIs) {
  const WORD keys[] = {VK_ESCAPE, VK_RETURN, 'X'};
  const Role focusable[] = {Role::result_box, Role::name_list, Role::settlement_list,
                            Role::clear_button};
  // Four controls times three keys, with the focus set again before each key.
  for (const Role role : focusable) {
    for (const WORD key : keys) {
      SetFocus(ui.control(role));
      ASSERT_TRUE(test::press(ui.handle(), {{key}}));
      ASSERT_TRUE(IsWindow(ui.handle()))
          << "key " << key << " closed the window in " << test::text_of(ui.control(role));
      EXPECT_TRUE(IsWindowVisible(ui.handle()));
      EXPECT_EQ(test::text_of(ui.result()), intro_text);
      EXPECT_EQ(test::count_of(ui.names()), 31);
      EXPECT_TRUE(no_selection_left());
      EXPECT_EQ(test::text_of(ui.correct()), "Вярно: ");
      // The key must leave the focus where it was put.
      EXPECT_EQ(GetFocus(), ui.control(role));
    }
  }
  EXPECT_TRUE(failures.empty());
}

TEST_F(QuizWindowTest, AFailureIsReportedAndTheWindowPlaysOn) {
  // An entry that is not in the answer key cannot be judged.
  SendMessageW(ui.names(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Непозната пещера"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Непозната пещера"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "с.Емен"));

  // One pair judged gives exactly one report; the result box keeps the intro.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].starts_with("Проверката на избраната двойка не успя.\n")) << failures[0];
  EXPECT_NE(failures[0].find("Непозната пещера"), std::string::npos) << failures[0];
  // The report ends by telling the pupil that the Clear button starts a new game.
  EXPECT_TRUE(failures[0].ends_with("\n\nБутонът „Чисти“ започва нова игра.")) << failures[0];
  EXPECT_EQ(test::text_of(ui.result()), intro_text);

  // Clear starts over with the 31 entries of the key, without the added one.
  ASSERT_TRUE(test::click_control(ui.handle(), ui.clear_button()));
  EXPECT_EQ(test::count_of(ui.names()), 31);
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Бачо Киро"));
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.settlements(), "гр.Дряново"));
  EXPECT_EQ(test::text_of(ui.correct()), "Вярно: 1");
  // A right pair after the restart is judged normally and adds no new report.
  EXPECT_EQ(failures.size(), 1u);
}

}  // namespace
