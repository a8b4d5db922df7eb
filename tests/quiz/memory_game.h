/*
 * Test harness that builds a MatchingQuiz on in-memory lists, a text box and two labels, and plays
 * it the way the window does: each selection is set on a list and then reported to the quiz
 * through selection_changed. index_of turns entry text into a list index, so tests can pick by
 * name, and pick selects a name and a settlement in either order. The controls are public so tests
 * can read what the quiz wrote to them.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "doubles/memory_controls.h"
#include "quiz/cave_rows.h"
#include "quiz/matching_quiz.h"

namespace test {

using quiz::ListIndex;
using quiz::MemoryList;

// Searches the list's entries in order; an absent text throws instead of yielding an index, so a
// misspelt pick fails the test at once.
inline ListIndex index_of(const MemoryList& list, std::string_view text) {
  const auto& items = list.items();
  const auto found = std::find(items.begin(), items.end(), text);
  if (found == items.end()) throw std::invalid_argument("not in the list: " + std::string(text));
  return static_cast<ListIndex>(found - items.begin());
}

// One game on in-memory controls, played the way the window plays it.
class Game {
 public:
  explicit Game(quiz::AnswerKey key = quiz::cave_key())
      : quiz_(key, {names, settlements, result, correct, wrong}) {
    // The lists start empty until refill_lists fills both from the key.
    quiz_.refill_lists();
  }

  enum class Order { name_first, settlement_first };

  void pick(std::string_view name, std::string_view settlement, Order order = Order::name_first) {
    if (order == Order::name_first) {
      select(names, name);
      select(settlements, settlement);
    } else {
      select(settlements, settlement);
      select(names, name);
    }
  }

  void select(MemoryList& list, std::string_view text) { select(list, index_of(list, text)); }
  // Setting the selection and then reporting it mirrors a window event; no_selection is passed
  // through the same way.
  void select(MemoryList& list, ListIndex index) {
    list.select(index);
    quiz_.selection_changed();
  }

  quiz::BulgarianCollation collation;
  MemoryList names{collation};
  MemoryList settlements{collation};
  quiz::MemoryTextBox result;
  quiz::MemoryLabel correct;
  quiz::MemoryLabel wrong;
  quiz::MatchingQuiz& quiz() { return quiz_; }

 private:
  // Declared after the controls, so they are already constructed when quiz_'s constructor receives
  // them.
  quiz::MatchingQuiz quiz_;
};

}  // namespace test
