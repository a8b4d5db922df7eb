/*
 * Tests a prefix in collation order by cutting the text to the prefix's character count and
 * checking that neither sorts before the other.
 */
#include "quiz/collation.h"

#include "quiz/utf8.h"

namespace quiz {

bool BulgarianCollation::starts_with(std::string_view text, std::string_view prefix) const {
  const std::string_view head = utf8::first_characters(text, utf8::character_count(prefix));
  return !less(head, prefix) && !less(prefix, head);
}

}  // namespace quiz
