#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "quiz/collation.h"

namespace quiz {

// The order in which the settlement list shows the key's 31 settlements: the program's promise,
// whatever collation sorts them. A collation that a platform brings along, as a browser does,
// is checked against it before the lists are filled.
extern const std::array<std::string_view, 31> settlement_order;

using TextLess = std::function<bool(std::string_view, std::string_view)>;

// Throws std::runtime_error, naming the first settlement out of place, unless `less` sorts the
// key's settlements, added one by one as the lists add them, into settlement_order.
void check_settlement_order(const TextLess& less);
void check_settlement_order(const BulgarianCollation& collation);

}  // namespace quiz
