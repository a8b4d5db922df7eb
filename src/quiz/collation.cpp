#include "quiz/collation.h"

#include <cstddef>

namespace quiz {

namespace {

// A byte that starts a UTF-8 character, not one that continues it.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if (starts_character(byte)) ++count;
  }
  return count;
}

// The first `count` characters of `text`, or all of it when it is shorter.
std::string_view first_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if (starts_character(text[end]) && seen++ == count) break;
  }
  return text.substr(0, end);
}

}  // namespace

bool BulgarianCollation::starts_with(std::string_view text, std::string_view prefix) const {
  const std::string_view head = first_characters(text, character_count(prefix));
  return !less(head, prefix) && !less(prefix, head);
}

}  // namespace quiz
