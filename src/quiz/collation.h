#pragma once

#include <memory>
#include <string_view>

#include "quiz/list_index.h"

namespace quiz {

// Where `text` goes among `count` entries that are already in the order `less` gives, after any
// equal ones; `text_at(i)` gives entry i. A plain binary search: clang 14 cannot compile
// ranges::upper_bound over views::iota with the libstdc++ of Debian 12.
template <typename TextAt, typename Less>
ListIndex insert_position(std::string_view text, ListIndex count, TextAt text_at, Less less) {
  ListIndex low = 0;
  ListIndex high = count;
  while (low < high) {
    const auto middle = static_cast<ListIndex>(low + (high - low) / 2);
    if (less(text, text_at(middle))) {
      high = middle;
    } else {
      low = static_cast<ListIndex>(middle + 1);
    }
  }
  return low;
}

// The one sorting rule of every list in the program: Bulgarian alphabetical order, case
// ignored, spaces and punctuation counted. Built once by its owner and shared by the lists.
// The comparison is the platform's own: ICU on Linux, CompareStringEx on Windows, Intl.Collator
// in the browser. They agree on Bulgarian text; Windows puts Latin letters before Cyrillic ones,
// ICU and the browser after them.
class BulgarianCollation {
 public:
  // Throws std::runtime_error when the platform has no Bulgarian collation.
  BulgarianCollation();
  ~BulgarianCollation();
  BulgarianCollation(const BulgarianCollation&) = delete;
  BulgarianCollation& operator=(const BulgarianCollation&) = delete;

  // Both texts are UTF-8.
  bool less(std::string_view a, std::string_view b) const;

  // Whether `text` begins with `prefix` in this order: its first characters, as many as
  // `prefix` has, sort equal to `prefix`. Case does not count, as in the order itself.
  bool starts_with(std::string_view text, std::string_view prefix) const;

  // Where `text` goes among `count` entries that are already in order, after any equal ones;
  // `text_at(i)` gives entry i.
  template <typename TextAt>
  ListIndex insert_position(std::string_view text, ListIndex count, TextAt text_at) const {
    return quiz::insert_position(
        text, count, text_at,
        [this](std::string_view a, std::string_view b) { return less(a, b); });
  }

 private:
  struct Platform;
  std::unique_ptr<Platform> platform_;
};

}  // namespace quiz
