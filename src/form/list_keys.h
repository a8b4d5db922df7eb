#pragma once

// What each key and each typed letter does in the two lists, the same in every window. The
// arrow keys, Home, End, Page Up and Page Down move the cursor and pick the entry they reach;
// with Ctrl held they only move the cursor, so that a pupil at the keyboard can look through a
// list first. Space, with Ctrl or without, picks the entry under the cursor. A typed letter goes
// to the next entry that starts with it, picked or, with Ctrl, only moved to. Nothing un-picks:
// picking the entry that is already picked leaves it so, and picking another moves the pick.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quiz/collation.h"

namespace form {

enum class ListKey { up, down, home, end, page_up, page_down, space };

// A list as the keys see it. Entries are numbered from 0; a cursor of -1 stands on no entry.
struct ListState {
  int cursor;
  int count;
  int page;  // whole entries in view
};

// Where a key or a letter takes the cursor, and whether it picks the entry there.
struct ListMove {
  int entry;
  bool pick;

  friend bool operator==(const ListMove&, const ListMove&) = default;
};

// The move a key makes, or nothing (an empty list, Space with no entry under the cursor).
// From no cursor, every key but End starts at the top.
std::optional<ListMove> key_move(ListKey key, bool ctrl, ListState list);

// Where the cursor goes when the list gets the focus from the keyboard: onto the first entry
// when it stands on none, so that Space picks the entry a screen reader has just named.
std::optional<int> cursor_on_keyboard_focus(ListState list);

// The letters typed into one list. Letters typed within `interval` of each other form a prefix,
// as in every list box: the cursor goes to the first entry from the cursor on that starts with
// it. A letter that begins a prefix, or repeats the only letter typed so far, goes on to the
// next entry after the cursor, so that pressing one letter again and again steps through the
// entries that start with it. "Starts with" is judged by the Bulgarian order itself, so case
// does not count.
class TypeAhead {
 public:
  using Clock = std::chrono::milliseconds;  // the time of a key press, as its event gives it
  using TextAt = std::function<std::string(int entry)>;

  TypeAhead(const quiz::BulgarianCollation& collation, Clock interval)
      : collation_(collation), interval_(interval) {}

  // `typed` is one character, UTF-8, typed at `time`; nothing when no entry starts with the
  // letters typed so far.
  std::optional<ListMove> type(std::string_view typed, Clock time, bool ctrl, ListState list,
                               const TextAt& text_at);

 private:
  const quiz::BulgarianCollation& collation_;
  Clock interval_;
  std::string prefix_;
  std::optional<Clock> last_time_;
};

}  // namespace form
