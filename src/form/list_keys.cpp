#include "form/list_keys.h"

#include <algorithm>

#include "quiz/utf8.h"

namespace form {

namespace {

// Page Up and Page Down move as a list box does: to the far edge of the view, one entry short
// of a whole page.
int move_target(ListKey key, int cursor, int last, int page) {
  const int page_step = std::max(page - 1, 1);
  switch (key) {
    case ListKey::up:
      return std::max(cursor - 1, 0);
    case ListKey::down:
      return std::min(cursor + 1, last);
    case ListKey::home:
      return 0;
    case ListKey::end:
      return last;
    case ListKey::page_up:
      return std::max(cursor - page_step, 0);
    case ListKey::page_down:
      return std::min(cursor + page_step, last);
    case ListKey::space:
      break;
  }
  return cursor;
}

bool on_an_entry(const ListState& list) { return list.cursor >= 0 && list.cursor < list.count; }

// Whether every character of `text` is `letter` in the Bulgarian order, where case does not
// count: Б and б typed one after the other step on as a letter pressed twice does.
bool one_letter_repeated(std::string_view text, std::string_view letter,
                         const quiz::BulgarianCollation& collation) {
  if (text.empty()) return false;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view character = quiz::utf8::first_characters(rest, 1);
    if (collation.less(character, letter) || collation.less(letter, character)) return false;
    rest.remove_prefix(character.size());
  }
  return true;
}

}  // namespace

std::optional<ListMove> key_move(ListKey key, bool ctrl, ListState list) {
  if (list.count <= 0) return std::nullopt;
  if (key == ListKey::space) {
    if (!on_an_entry(list)) return std::nullopt;
    return ListMove{.entry = list.cursor, .pick = true};
  }
  const int last = list.count - 1;
  const int target = on_an_entry(list) ? move_target(key, list.cursor, last, list.page)
                                       : (key == ListKey::end ? last : 0);
  return ListMove{.entry = target, .pick = !ctrl};
}

std::optional<int> cursor_on_keyboard_focus(ListState list) {
  if (list.count <= 0 || on_an_entry(list)) return std::nullopt;
  return 0;
}

std::optional<ListMove> TypeAhead::type(std::string_view typed, Clock time, bool ctrl,
                                        ListState list, const TextAt& text_at) {
  const bool within_interval = last_time_ && time >= *last_time_ && time - *last_time_ <= interval_;
  last_time_ = time;
  if (!within_interval) prefix_.clear();
  prefix_ += typed;
  if (list.count <= 0) return std::nullopt;

  // A new or repeated letter looks for that one letter from the entry after the cursor; a
  // longer prefix looks from the cursor itself, which may already be the entry wanted.
  const bool stepping = one_letter_repeated(prefix_, typed, collation_);
  const std::string_view wanted = stepping ? typed : std::string_view(prefix_);
  const int start = on_an_entry(list) ? (stepping ? list.cursor + 1 : list.cursor) : 0;
  for (int step = 0; step < list.count; ++step) {
    const int entry = (start + step) % list.count;
    if (collation_.starts_with(text_at(entry), wanted)) {
      return ListMove{.entry = entry, .pick = !ctrl};
    }
  }
  return std::nullopt;
}

}  // namespace form
