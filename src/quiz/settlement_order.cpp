/*
 * Checks that a comparison sorts the answer key's settlements into the fixed 31-entry table. Each
 * settlement is inserted one at a time with the same insert_position binary search the lists use,
 * so equal entries land after earlier ones exactly as on screen. The result is then compared with
 * the table position by position, and the BulgarianCollation overload only wraps its less in a
 * TextLess.
 */
#include "quiz/settlement_order.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "quiz/cave_rows.h"

namespace quiz {

namespace {

constexpr std::array<std::string_view, 31> settlement_order = {
    "гара Лакатник", "гара Орешец",     "гр.Враца",    "гр.Дряново",   "гр.Котел",
    "гр.Перник",     "гр.Ракитово",     "гр.Твърдица", "гр.Шумен",     "м. \"Бъндерица\"",
    "с. Брестница",  "с.Боснек",        "с.Гела",      "с.Генчовци",   "с.Гинци",
    "с.Гложене",     "с.Горно Озирово", "с.Деветаки",  "с.Емен",       "с.Зимевица",
    "с.Карлуково",   "с.Комщица",       "с.Крушуна",   "с.Микре",      "с.Пепелина",
    "с.Рабиша",      "с.Рибново",       "с.Церово",    "с.Черни Осъм", "с.Чирен",
    "с.Ягодина"};

}  // namespace

void check_settlement_order(const TextLess& less) {
  // Each settlement goes where a list inserts it.
  const AnswerKey key = cave_key();
  std::vector<std::string_view> sorted;
  for (ListIndex row = 0; row < key.row_count(); ++row) {
    const std::string_view settlement = key.settlement(row);
    const ListIndex position = insert_position(
        settlement, static_cast<ListIndex>(sorted.size()),
        [&sorted](ListIndex i) { return sorted[static_cast<std::size_t>(i)]; }, less);
    // insert_position returns a value from 0 to sorted.size(), so this insert always stays within
    // the vector.
    sorted.insert(sorted.begin() + position, settlement);
  }
  for (std::size_t i = 0; i < settlement_order.size(); ++i) {
    // A key with fewer settlements fails at the first missing position, with an empty name in the
    // message; settlements beyond the table's 31 are not compared.
    if (i >= sorted.size() || sorted[i] != settlement_order[i]) {
      throw std::runtime_error(
          "Азбучната подредба на тази среда не е българската: на мястото на „" +
          std::string(settlement_order[i]) + "“ излиза „" +
          (i < sorted.size() ? std::string(sorted[i]) : std::string()) + "“.");
    }
  }
}

void check_settlement_order(const BulgarianCollation& collation) {
  check_settlement_order(
      [&collation](std::string_view a, std::string_view b) { return collation.less(a, b); });
}

}  // namespace quiz
