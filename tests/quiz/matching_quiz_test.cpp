/*
 * Tests the matching quiz through the in-memory Game from memory_game.h, choosing entries in the
 * name and settlement lists the way a pupil clicks them. Once both lists have a selection the quiz
 * judges the pair: it writes the result text, updates the correct or wrong caption, and removes
 * both entries from their lists. The tests cover judging in either order of selection, the
 * starting state, waiting for the second selection, lookups after earlier removals, whole games,
 * restart, keys with repeated rows, and checks that fail without changing the game.
 */
#include "quiz/matching_quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "memory_game.h"

namespace {

using quiz::ListIndex;
using quiz::no_selection;
using test::Game;
using test::index_of;

// One pair to pick and what the result box must show afterwards; the test compares described_row
// against no_selection to tell a correct pair from a wrong one.
struct PairCase {
  std::string_view name;
  std::string_view settlement;
  std::string_view expected_result;  // for a correct pair: the line before the description
  ListIndex described_row;           // the key row whose description follows; -1 for a wrong pair
};

// A correct pair's text ends in CR LF, and the test then adds a space and the key row's
// description; a wrong pair gives two CR LF lines, the pair as picked and the cave's region,
// matched character for character including its spacing.
const PairCase pair_cases[] = {
    {"Бачо Киро", "гр.Дряново", "Вярно: Пещерата Бачо Киро е близо до гр.Дряново\r\n", 2},
    {"Бъндерица", "м. \"Бъндерица\"", "Вярно: Пещерата Бъндерица е близо до м. \"Бъндерица\"\r\n",
     5},
    {"Каците", "с.Церово",
     "Грешка: Каците - с.Церово\r\nпещерата Каците се намира в общ. Своге - област  София\r\n", -1},
    {"Врелото", "гр.Враца",
     "Грешка: Врелото - гр.Враца\r\nпещерата Врелото се намира в гр. Перник - общ. Перник\r\n", -1},
    {"Бачо Киро", "с.Карлуково",
     "Грешка: Бачо Киро - с.Карлуково\r\nпещерата Бачо Киро се намира в общ. Дряново - област "
     "Габрово\r\n",
     -1},
};

TEST(MatchingQuiz, JudgesAPairTheSameInEitherOrderOfSelection) {
  for (const PairCase& c : pair_cases) {
    // Each order gets a fresh Game, so the second run inherits neither removed entries nor scores
    // from the first.
    for (const auto order : {Game::Order::name_first, Game::Order::settlement_first}) {
      SCOPED_TRACE(std::string(c.name) + " / " + std::string(c.settlement));
      Game game;
      game.pick(c.name, c.settlement, order);

      if (c.described_row != no_selection) {
        EXPECT_EQ(game.result.text(),
                  std::string(c.expected_result) + " " +
                      std::string(quiz::cave_key().description(c.described_row)));
        // A fresh game's captions are empty, so the caption of the side that did not score stays
        // "".
        EXPECT_EQ(game.correct.caption(), "Вярно: 1");
        EXPECT_EQ(game.wrong.caption(), "");
      } else {
        EXPECT_EQ(game.result.text(), c.expected_result);
        EXPECT_EQ(game.wrong.caption(), "Невярно: 1");
        EXPECT_EQ(game.correct.caption(), "");
      }
      EXPECT_EQ(game.quiz().correct_count() + game.quiz().wrong_count(), 1);
      // Both lists start with 31 entries and one judged pair takes one entry from each.
      EXPECT_EQ(game.names.count(), 30);
      EXPECT_EQ(game.settlements.count(), 30);
      EXPECT_EQ(std::count(game.names.items().begin(), game.names.items().end(), c.name), 0);
      EXPECT_EQ(std::count(game.settlements.items().begin(), game.settlements.items().end(),
                           c.settlement),
                0);
      // Judging a pair also clears both selections, ready for the next pair.
      EXPECT_EQ(game.names.selected_index(), no_selection);
      EXPECT_EQ(game.settlements.selected_index(), no_selection);
    }
  }
}

TEST(MatchingQuiz, StartsWithBothListsFullAndNothingSelected) {
  Game game;
  EXPECT_EQ(game.names.count(), 31);
  EXPECT_EQ(game.names.item_text(0), "Балабанова дупка");
  EXPECT_EQ(game.settlements.count(), 31);
  EXPECT_EQ(game.settlements.item_text(0), "гара Лакатник");
  EXPECT_EQ(game.names.selected_index(), no_selection);
  EXPECT_EQ(game.settlements.selected_index(), no_selection);
}

TEST(MatchingQuiz, WaitsUntilBothListsHaveASelection) {
  Game game;
  game.result.set_text("въведение");
  game.select(game.names, "Бачо Киро");
  // Both selections are on the name list, so the settlement list still has nothing and no pair is
  // checked.
  game.select(game.names, "Каците");  // changing the pick on one side alone checks nothing
  // Deselecting a list that has no selection still sends the change event, and it must still check
  // nothing.
  game.select(game.settlements, no_selection);
  EXPECT_EQ(game.result.text(), "въведение");
  EXPECT_EQ(game.names.count(), 31);
  EXPECT_EQ(game.quiz().correct_count() + game.quiz().wrong_count(), 0);

  // Only the latest name pick counts: Каците with с.Зимевица scores as correct.
  game.select(game.settlements, "с.Зимевица");
  EXPECT_EQ(game.quiz().correct_count(), 1);
}

TEST(MatchingQuiz, ShowsTheRegionOfThePickedCavesOwnRowAfterEarlierRemovals) {
  Game game;
  // A correct pair, then a wrong one, so the third pick below brings the wrong count to 2.
  game.pick("Балабанова дупка", "с.Комщица");
  game.pick("Банковица", "гара Лакатник");
  // Тизоин now stands two places higher in the name list than its row in the key.
  game.pick("Тизоин", "с.Емен");
  // The region shown belongs to Тизоин; using the key row at Тизоин's new list position would show
  // another cave's region.
  EXPECT_EQ(
      game.result.text(),
      "Грешка: Тизоин - с.Емен\r\nпещерата Тизоин се намира в общ. Годеч - област  София\r\n");
  EXPECT_EQ(game.wrong.caption(), "Невярно: 2");
  EXPECT_EQ(game.correct.caption(), "Вярно: 1");
}

TEST(MatchingQuiz, AWholeGameEmptiesBothListsAndScoresEveryCheck) {
  Game game;
  // Always the top entry of each list: some pairs right, most wrong.
  for (int check = 1; check <= 31; ++check) {
    game.select(game.names, 0);
    game.select(game.settlements, 0);
    ASSERT_EQ(game.names.count(), 31 - check);
    ASSERT_EQ(game.settlements.count(), 31 - check);
  }
  const auto correct = game.quiz().correct_count();
  const auto wrong = game.quiz().wrong_count();
  EXPECT_EQ(correct + wrong, 31);
  EXPECT_GT(wrong, 0);
  EXPECT_EQ(game.wrong.caption(), "Невярно: " + std::to_string(wrong));
}

TEST(MatchingQuiz, APerfectGameScoresThirtyOneCorrect) {
  Game game;
  const quiz::AnswerKey key = quiz::cave_key();
  // Played from the last key row to the first, settlement first, so the result left on screen is
  // row 0's.
  for (ListIndex row = key.row_count() - 1; row >= 0; --row) {
    game.pick(key.name(row), key.settlement(row), Game::Order::settlement_first);
  }
  EXPECT_EQ(game.quiz().correct_count(), 31);
  EXPECT_EQ(game.correct.caption(), "Вярно: 31");
  EXPECT_EQ(game.wrong.caption(), "");
  EXPECT_EQ(game.result.text(), "Вярно: Пещерата Балабанова дупка е близо до с.Комщица\r\n " +
                                    std::string(key.description(0)));
}

TEST(MatchingQuiz, RestartMidGameBringsAFullGameBack) {
  Game game;
  game.pick("Бачо Киро", "гр.Дряново");
  game.pick("Каците", "с.Церово");
  // A name is still selected when restart comes, and restart must clear that selection too.
  game.select(game.names, "Магура");
  game.quiz().restart();

  EXPECT_EQ(game.names.count(), 31);
  EXPECT_EQ(game.settlements.count(), 31);
  EXPECT_EQ(game.names.selected_index(), no_selection);
  EXPECT_EQ(game.result.text(), "");
  // After restart the captions read "Вярно:" and "Невярно:" with no count, unlike the empty
  // captions of a game that has just been built.
  EXPECT_EQ(game.correct.caption(), "Вярно:");
  EXPECT_EQ(game.wrong.caption(), "Невярно:");
  EXPECT_EQ(game.quiz().correct_count(), 0);
  EXPECT_EQ(game.quiz().wrong_count(), 0);

  // The pair is back in the lists and scoring starts again from 1.
  game.pick("Каците", "с.Церово");
  EXPECT_EQ(game.wrong.caption(), "Невярно: 1");
}

TEST(MatchingQuiz, TheLastMatchingRowOfTheKeyWins) {
  // Two rows share a name and settlement; the correct result carries the second row's description
  // and the wrong result its region, so both lookups take the last matching row.
  static constexpr std::array<quiz::CaveRow, 3> rows{{
      {"Пещера", "с.Село", "първо описание", "общ. Първа"},
      {"Друга", "с.Друго", "друго описание", "общ. Друга"},
      {"Пещера", "с.Село", "второ описание", "общ. Втора"},
  }};
  Game right(quiz::AnswerKey{rows});
  right.pick("Пещера", "с.Село");
  EXPECT_EQ(right.result.text(), "Вярно: Пещерата Пещера е близо до с.Село\r\n второ описание");

  Game wrong(quiz::AnswerKey{rows});
  wrong.pick("Пещера", "с.Друго");
  EXPECT_EQ(wrong.result.text(),
            "Грешка: Пещера - с.Друго\r\nпещерата Пещера се намира в общ. Втора\r\n");
}

TEST(MatchingQuiz, FailsWithoutTouchingTheGameWhenThePairCannotBeRead) {
  Game game;
  game.result.set_text("въведение");
  // Selecting straight on the list skips selection_changed, so check_pair is only reached by
  // calling it directly.
  game.names.select(0);
  EXPECT_THROW(game.quiz().check_pair(), std::out_of_range);  // no settlement selected

  // The list inserts the new name in alphabetical order, so index_of has to look up where it
  // landed.
  game.names.add_item("Непозната пещера");
  game.names.select(index_of(game.names, "Непозната пещера"));
  game.settlements.select(0);
  EXPECT_THROW(game.quiz().check_pair(), std::logic_error);

  // Both failed checks left the result text, the lists (32 names with the added one, 31
  // settlements) and the scores as they were.
  EXPECT_EQ(game.result.text(), "въведение");
  EXPECT_EQ(game.names.count(), 32);
  EXPECT_EQ(game.settlements.count(), 31);
  EXPECT_EQ(game.quiz().correct_count() + game.quiz().wrong_count(), 0);
}

}  // namespace
