// What the lists do on Windows beyond the shared table of pupil actions: the keys and letters
// that reach a list box only there, how far a page goes in the list as drawn, what the parent is
// told, and presses that are not clicks on an entry.
#include "win32/pick_list.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <vector>

#include "window_driver.h"

namespace {

using test::Key;

// The name list holds the 31 names in the key's order; entry 10 is «Духлата», 13 «Каците»,
// 30 «Ягодинска пещера». Each case starts with the cursor on entry 10 and nothing picked.
struct KeyCase {
  const char* label;
  std::vector<Key> keys;
  int selected;  // -1: nothing picked
  int caret;
  // Page Up and Page Down move by the whole entries in view, less one.
  int pages = 0;
  std::vector<const wchar_t*> added_entries = {};
};

void PrintTo(const KeyCase& key_case, std::ostream* out) { *out << key_case.label; }

class PickListKeys : public ::testing::TestWithParam<KeyCase> {
 protected:
  test::OpenWindow ui;
};

TEST_P(PickListKeys, PickOrMoveTheCursorAsTheKeyMeans) {
  const KeyCase& key_case = GetParam();
  ASSERT_TRUE(ui.in_foreground());
  HWND list = ui.names();
  for (const wchar_t* entry : key_case.added_entries) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  }
  SendMessageW(list, LB_SETCARETINDEX, 10, FALSE);
  SetFocus(list);
  ASSERT_EQ(test::caret_of(list), 10);

  RECT client{};
  GetClientRect(list, &client);
  const int rows = client.bottom / static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  const int shift = key_case.pages * (rows - 1);

  ASSERT_TRUE(test::press(ui.handle(), key_case.keys));
  EXPECT_EQ(test::selection_of(list), key_case.selected < 0 ? -1 : key_case.selected + shift);
  EXPECT_EQ(test::caret_of(list), key_case.caret + shift);
  EXPECT_EQ(GetFocus(), list);
  // A pick in one list alone judges nothing.
  EXPECT_EQ(test::count_of(ui.settlements()), 31);
}

INSTANTIATE_TEST_SUITE_P(
    NameList, PickListKeys,
    ::testing::Values(
        KeyCase{"PageDown", {{VK_NEXT}}, 10, 10, 1}, KeyCase{"PageUp", {{VK_PRIOR}}, 10, 10, -1},
        KeyCase{"CtrlPageDown", {{VK_NEXT, true}}, -1, 10, 1}, KeyCase{"Left", {{VK_LEFT}}, -1, 10},
        KeyCase{"Right", {{VK_RIGHT}}, -1, 10}, KeyCase{"CtrlLeft", {{VK_LEFT, true}}, -1, 10},
        KeyCase{"CtrlRight", {{VK_RIGHT, true}}, -1, 10},
        // The search goes on past the end: the first entry with Б, before the cursor.
        KeyCase{"LetterOfAnEntryBeforeTheCursor", {{.character = L'б'}}, 0, 0},
        KeyCase{"LetterThatStartsNoEntry", {{.character = L'ф'}}, -1, 10},
        KeyCase{"Digit", {{.character = L'7'}}, -1, 10},
        // A letter key of the keyboard layout, which with Ctrl types a control character.
        KeyCase{"LetterKey", {{'Z'}}, 31, 31, 0, {L"zebra"}},
        KeyCase{"CtrlLetterKey", {{'Z', true}}, -1, 31, 0, {L"zebra"}}),
    [](const ::testing::TestParamInfo<KeyCase>& case_info) { return case_info.param.label; });

class PickListPicks : public ::testing::Test {
 protected:
  test::OpenWindow ui;
  test::SelectionChanges changes{ui.handle()};

  void SetUp() override { ASSERT_TRUE(ui.in_foreground()); }
};

// The window hears of a pick that changes the selection, once, and of nothing else.
TEST_F(PickListPicks, TellTheWindowOfEachChangeOfPick) {
  ASSERT_TRUE(test::press(ui.handle(), {{VK_TAB}, {VK_DOWN}}));
  EXPECT_EQ(changes.count(), 1);
  ASSERT_TRUE(test::press(ui.handle(), {{VK_SPACE}, {VK_SPACE, true}, {VK_DOWN, true}}));
  EXPECT_EQ(changes.count(), 1);
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Банковица"));
  EXPECT_EQ(changes.count(), 1);
  ASSERT_TRUE(test::click_entry(ui.handle(), ui.names(), "Каците"));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(test::selection_of(ui.names()), 13);
}

// Only a click on an entry picks: not a press let go outside the list, nor the right button,
// nor a click below the last entry.
TEST_F(PickListPicks, NothingButAClickOnAnEntryPicks) {
  HWND list = ui.names();
  const POINT on_entry = test::entry_point(list, "Каците");
  RECT outside{};
  GetWindowRect(ui.wrong(), &outside);
  ASSERT_TRUE(test::press_at(ui.handle(), on_entry));
  ASSERT_TRUE(test::release_at(ui.handle(), {outside.left + 5, outside.top + 5}));
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(test::selection_of(list), -1);
  EXPECT_EQ(test::caret_of(list), -1);

  INPUT right[2] = {};
  for (INPUT& input : right) input.type = INPUT_MOUSE;
  right[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  right[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  ASSERT_TRUE(test::move_to(ui.handle(), on_entry));
  ASSERT_EQ(SendInput(2, right, sizeof(INPUT)), 2u);
  ASSERT_TRUE(test::press(ui.handle(), {}));
  EXPECT_EQ(test::selection_of(list), -1);

  while (test::count_of(list) > 2) SendMessageW(list, LB_DELETESTRING, 0, 0);
  RECT client{};
  GetClientRect(list, &client);
  POINT below_the_entries{10, client.bottom - 5};
  ClientToScreen(list, &below_the_entries);
  ASSERT_TRUE(test::click_at(ui.handle(), below_the_entries));
  EXPECT_EQ(test::selection_of(list), -1);
  EXPECT_EQ(changes.count(), 0);
}

}  // namespace
