#pragma once

#include <functional>
#include <string_view>

#include "quiz/collation.h"

namespace quiz {

using TextLess = std::function<bool(std::string_view, std::string_view)>;

// The settlement list shows the key's 31 settlements in one order, the program's promise,
// whatever collation sorts them. A collation that a platform brings along, as a browser does,
// is checked against it before the lists are filled.
// Throws std::runtime_error, naming the first settlement out of place, unless `less` sorts the
// key's settlements, added one by one as the lists add them, into that order.
void check_settlement_order(const TextLess& less);
void check_settlement_order(const BulgarianCollation& collation);

}  // namespace quiz
