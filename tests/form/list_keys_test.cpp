/*
 * Checks the keyboard rules for the two quiz lists as plain functions over a ListState of cursor,
 * entry count and page height, with no window involved. key_move and cursor_on_keyboard_focus are
 * driven by tables of hand-built states of 31 entries. TypeAhead is run over the real answer key
 * loaded into two in-memory lists, and each letter's returned entry is fed back as the cursor for
 * the next letter. A cursor of -1 stands for none throughout, and an empty optional means the key
 * changes nothing.
 */
#include "form/list_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doubles/memory_controls.h"
#include "quiz/cave_rows.h"

namespace {

using form::ListKey;
using form::ListMove;
using form::ListState;

// One row of the key table: `what` labels a failing expectation, and an empty `expected` means the
// key must change nothing.
struct KeyCase {
  std::string_view what;
  ListKey key;
  bool ctrl;
  ListState list;
  std::optional<ListMove> expected;
};

// Shorthands for the two kinds of result: pick moves the cursor and selects the entry, while move
// only moves the cursor.
constexpr ListMove pick(int entry) { return {.entry = entry, .pick = true}; }
constexpr ListMove move(int entry) { return {.entry = entry, .pick = false}; }

TEST(ListKeys, EachKeyMovesTheCursorAndPicksUnlessCtrlIsHeld) {
  // A page of 6 steps 5 entries, so Page Down from 10 lands on 15 and Page Up on 5; a page of 1
  // still steps one entry, from 3 to 4.
  constexpr ListState middle{.cursor = 10, .count = 31, .page = 6};
  constexpr ListState top{.cursor = 0, .count = 31, .page = 6};
  constexpr ListState bottom{.cursor = 30, .count = 31, .page = 6};
  constexpr ListState nowhere{.cursor = -1, .count = 31, .page = 6};
  // Ctrl turns each pick into a plain move, except for Space, which picks with or without it. A
  // cursor outside 0..count-1, such as 31 in a list of 31, is treated like -1.
  const KeyCase cases[] = {
      {"Down", ListKey::down, false, middle, pick(11)},
      {"Ctrl+Down", ListKey::down, true, middle, move(11)},
      {"Up", ListKey::up, false, middle, pick(9)},
      {"Ctrl+Up", ListKey::up, true, middle, move(9)},
      {"Up at the top stays", ListKey::up, false, top, pick(0)},
      {"Down at the bottom stays", ListKey::down, false, bottom, pick(30)},
      {"Home", ListKey::home, false, middle, pick(0)},
      {"Ctrl+End", ListKey::end, true, middle, move(30)},
      {"Page Down goes a page less one", ListKey::page_down, false, middle, pick(15)},
      {"Page Up goes a page less one", ListKey::page_up, false, middle, pick(5)},
      {"Page Down stops at the bottom", ListKey::page_down, false, bottom, pick(30)},
      {"Page Up stops at the top", ListKey::page_up, true, top, move(0)},
      {"a page of one entry still moves",
       ListKey::page_down,
       false,
       {.cursor = 3, .count = 31, .page = 1},
       pick(4)},
      {"Space picks the entry under the cursor", ListKey::space, false, middle, pick(10)},
      {"Ctrl+Space picks it too", ListKey::space, true, middle, pick(10)},
      {"Space with no cursor picks nothing", ListKey::space, false, nowhere, std::nullopt},
      {"Down from no cursor starts at the top", ListKey::down, false, nowhere, pick(0)},
      {"Up from no cursor starts at the top", ListKey::up, true, nowhere, move(0)},
      {"End from no cursor goes to the bottom", ListKey::end, false, nowhere, pick(30)},
      {"a cursor past the end counts as none",
       ListKey::down,
       false,
       {.cursor = 31, .count = 31, .page = 6},
       pick(0)},
      {"an empty list has nowhere to go",
       ListKey::down,
       false,
       {.cursor = -1, .count = 0, .page = 6},
       std::nullopt},
  };
  // EXPECT_EQ does not stop the loop, so every row is checked even after one fails.
  for (const KeyCase& c : cases)
    EXPECT_EQ(form::key_move(c.key, c.ctrl, c.list), c.expected) << c.what;
}

// Focus puts the cursor on entry 0 only when there is no cursor and the list has entries; a cursor
// already set, or an empty list, leaves it alone.
TEST(ListKeys, TheKeyboardsFocusPutsTheCursorOnTheFirstEntryWhenItIsOnNone) {
  EXPECT_EQ(form::cursor_on_keyboard_focus({.cursor = -1, .count = 31, .page = 6}), 0);
  EXPECT_EQ(form::cursor_on_keyboard_focus({.cursor = 7, .count = 31, .page = 6}), std::nullopt);
  EXPECT_EQ(form::cursor_on_keyboard_focus({.cursor = -1, .count = 0, .page = 6}), std::nullopt);
}

// One letter typed into a list, at a time in milliseconds.
struct Typed {
  std::string_view letter;
  // The moment of the key press, compared with the letter before it to decide whether the two join
  // into one prefix.
  int time;
  bool ctrl = false;
};

struct TypeAheadCase {
  std::string_view what;
  bool settlements;  // the settlement list, else the name list
  int cursor;
  std::vector<Typed> letters;
  // Where the cursor stands after each letter, by the entry's text; empty where it stays.
  std::vector<std::string_view> reached;
  // The pick flag expected on every move of the case; false in the Ctrl case.
  bool picks = true;
};

class TypeAheadTest : public ::testing::Test {
 protected:
  quiz::BulgarianCollation collation;
  quiz::MemoryList names{collation};
  quiz::MemoryList settlements{collation};

  // Fills both lists from the answer key, one name and one settlement per row. The cases refer to
  // entries by their text, so positions come from whatever order MemoryList keeps.
  void SetUp() override {
    const quiz::AnswerKey key = quiz::cave_key();
    for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
      names.add_item(key.name(row));
      settlements.add_item(key.settlement(row));
    }
  }
};

TEST_F(TypeAheadTest, LettersTypedTogetherFormAPrefixAndAPauseStartsAnew) {
  // Gaps up to and including 400 ms join a prefix: an "е" at 400 ms stays on the entry that fits
  // "ле", while at 401 ms it searches on its own. The same letter repeated steps through the
  // entries that start with it rather than forming a doubled prefix.
  constexpr int interval = 400;
  const TypeAheadCase cases[] = {
      {"a letter goes to the next entry that starts with it", false, 0, {{"м", 0}}, {"Магура"}},
      {"from no cursor the search starts at the top", false, -1, {{"б", 0}}, {"Балабанова дупка"}},
      {"the entry under the cursor is passed over", false, 0, {{"б", 0}}, {"Банковица"}},
      {"the search goes round past the end", false, 30, {{"б", 0}}, {"Балабанова дупка"}},
      {"case does not count", false, 0, {{"М", 0}}, {"Магура"}},
      {"the same letter again steps on",
       false,
       0,
       {{"м", 0}, {"м", 100}, {"м", 200}},
       {"Магура", "Мандрата", "Маноилова дупка"}},
      {"the same letter in the other case steps on too",
       false,
       0,
       {{"м", 0}, {"М", 100}},
       {"Магура", "Мандрата"}},
      {"a prefix stays on an entry that still fits it",
       false,
       0,
       {{"л", 0}, {"е", 100}},
       {"Леденика", "Леденика"}},
      {"a prefix goes on to the entry it fits",
       false,
       0,
       {{"л", 0}, {"е", 100}, {"п", 200}},
       {"Леденика", "Леденика", "Лепеница"}},
      {"a letter after the interval starts a prefix of its own",
       false,
       0,
       {{"л", 0}, {"е", 401}},
       {"Леденика", "Еменска пещера"}},
      {"exactly the interval still joins",
       false,
       0,
       {{"л", 0}, {"е", 400}},
       {"Леденика", "Леденика"}},
      {"a clock that went back starts anew",
       false,
       0,
       {{"л", 500}, {"е", 100}},
       {"Леденика", "Еменска пещера"}},
      {"no entry starts with it: the cursor stays", false, 0, {{"ж", 0}}, {""}},
      {"a prefix no entry fits moves nothing", false, 0, {{"м", 0}, {"ж", 50}}, {"Магура", ""}},
      {"a space and a full stop count as typed",
       true,
       0,
       {{"с", 0}, {".", 50}, {"б", 100}},
       {"с. Брестница", "с. Брестница", "с.Боснек"}},
      {"with Ctrl it only moves", false, 0, {{"т", 0, true}}, {"Темната дупка"}, false},
  };
  for (const TypeAheadCase& c : cases) {
    const quiz::MemoryList& list = c.settlements ? settlements : names;
    // A fresh TypeAhead for each case, so no prefix or timestamp carries over between cases.
    form::TypeAhead type_ahead(collation, std::chrono::milliseconds(interval));
    const auto text_at = [&list](int entry) {
      return list.items()[static_cast<std::size_t>(entry)];
    };
    // The cursor follows each returned entry and stays put when a letter returns nothing.
    int cursor = c.cursor;
    // Stops the test when a case lists a different number of expectations than letters, before
    // `reached` is indexed out of range.
    ASSERT_EQ(c.letters.size(), c.reached.size()) << c.what;
    for (std::size_t i = 0; i < c.letters.size(); ++i) {
      const Typed& typed = c.letters[i];
      const std::optional<ListMove> move =
          type_ahead.type(typed.letter, std::chrono::milliseconds(typed.time), typed.ctrl,
                          {.cursor = cursor, .count = list.count(), .page = 6}, text_at);
      if (c.reached[i].empty()) {
        EXPECT_EQ(move, std::nullopt) << c.what << ", letter " << i;
        continue;
      }
      ASSERT_TRUE(move) << c.what << ", letter " << i;
      EXPECT_EQ(text_at(move->entry), c.reached[i]) << c.what << ", letter " << i;
      EXPECT_EQ(move->pick, c.picks) << c.what;
      cursor = move->entry;
    }
  }
}

TEST_F(TypeAheadTest, AnEmptyListHasNothingToFind) {
  form::TypeAhead type_ahead(collation, std::chrono::milliseconds(400));
  // The reader throws if it is called, so the test also proves that an empty list is answered
  // without reading any entry text.
  const auto nothing = [](int) -> std::string { throw std::logic_error("no entry to read"); };
  EXPECT_EQ(type_ahead.type("м", std::chrono::milliseconds(0), false,
                            {.cursor = -1, .count = 0, .page = 6}, nothing),
            std::nullopt);
}

}  // namespace
