#pragma once
// Counting and cutting UTF-8 text by characters rather than bytes, for the few places that
// look at typed letters: a Cyrillic letter is two bytes.
#include <cstddef>
#include <string_view>

namespace quiz::utf8 {

// A byte that starts a character, not one that continues it.
constexpr bool starts_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

constexpr std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if (starts_character(byte)) ++count;
  }
  return count;
}

// The first `count` characters of `text`, or all of it when it is shorter.
constexpr std::string_view first_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if (starts_character(text[end]) && seen++ == count) break;
  }
  return text.substr(0, end);
}

}  // namespace quiz::utf8
