#include "web/pick_list.h"

#include <chrono>
#include <optional>

#include "quiz/utf8.h"
#include "web/dom.h"

namespace web {

namespace {

// The browser has no setting of its own for the time between the letters of one search.
constexpr std::chrono::milliseconds type_ahead_interval{500};

std::optional<form::ListKey> list_key(std::string_view key) {
  if (key == "ArrowUp") return form::ListKey::up;
  if (key == "ArrowDown") return form::ListKey::down;
  if (key == "Home") return form::ListKey::home;
  if (key == "End") return form::ListKey::end;
  if (key == "PageUp") return form::ListKey::page_up;
  if (key == "PageDown") return form::ListKey::page_down;
  if (key == " ") return form::ListKey::space;
  return std::nullopt;
}

// A key that types one character, which is not a space: the browser names every other key.
bool types_a_letter(std::string_view key) {
  return key != " " && quiz::utf8::character_count(key) == 1;
}

}  // namespace

PickList::PickList(std::string_view element_id, const quiz::BulgarianCollation& collation)
    : element_id_(element_id), collation_(collation), type_ahead_(collation, type_ahead_interval) {}

void PickList::clear() {
  dom::list_clear(element_id_);
  entries_.clear();
  picked_ = quiz::no_selection;
  cursor_ = -1;
  show();
}

void PickList::add_item(std::string_view text) {
  const quiz::ListIndex count = quiz::to_list_index(entries_.size() + 1, quiz::list_name);
  const quiz::ListIndex position =
      collation_.insert_position(text, static_cast<quiz::ListIndex>(count - 1),
                                 [this](quiz::ListIndex i) { return item_text(i); });
  dom::list_insert(element_id_, position, text);
  entries_.insert(entries_.begin() + position, std::string(text));
  // The marks stand on the entries' elements and move with them.
  if (picked_ >= position) ++picked_;
  if (cursor_ >= position) ++cursor_;
}

std::string PickList::item_text(quiz::ListIndex index) const {
  quiz::check_index(index, entries_.size(), quiz::list_name);
  return entries_[static_cast<std::size_t>(index)];
}

// Removing the entry under the cursor would put the cursor on a neighbour, and a screen reader
// would name an entry the pupil never chose: the list is left with no cursor instead, and the
// next pick is the pupil's own.
void PickList::remove_item(quiz::ListIndex index) {
  quiz::check_index(index, entries_.size(), quiz::list_name);
  dom::list_remove(element_id_, index);
  entries_.erase(entries_.begin() + index);
  if (picked_ == index) {
    picked_ = quiz::no_selection;
    cursor_ = -1;
  } else if (picked_ > index) {
    --picked_;
  }
  if (cursor_ == index) {
    cursor_ = -1;
  } else if (cursor_ > index) {
    --cursor_;
  }
  show();
}

PickList::KeyResult PickList::key(std::string_view key, bool ctrl, double time) {
  if (const auto list_move = list_key(key)) {
    const auto move = form::key_move(*list_move, ctrl, state());
    return {.handled = true, .picked = move && go(*move)};
  }
  if (!types_a_letter(key)) return {.handled = false, .picked = false};
  const auto text_at = [this](int entry) { return entries_[static_cast<std::size_t>(entry)]; };
  const auto move = type_ahead_.type(key, std::chrono::milliseconds(static_cast<long long>(time)),
                                     ctrl, state(), text_at);
  // A character that finds no entry is left to the browser: Ctrl with +, - or 0 zooms, Ctrl+C
  // copies.
  return {.handled = move.has_value(), .picked = move && go(*move)};
}

void PickList::focused_by_keyboard() {
  if (const auto entry = form::cursor_on_keyboard_focus(state())) {
    cursor_ = *entry;
    show();
  }
}

bool PickList::released_on(int entry) {
  if (entry < 0 || entry >= static_cast<int>(entries_.size())) return false;
  return go({.entry = entry, .pick = true});
}

form::ListState PickList::state() const {
  return {.cursor = cursor_,
          .count = static_cast<int>(entries_.size()),
          .page = dom::list_page(element_id_)};
}

bool PickList::go(const form::ListMove& move) {
  const int picked_before = picked_;
  cursor_ = move.entry;
  if (move.pick) picked_ = move.entry;
  return picked_ != picked_before;
}

void PickList::show() const { dom::list_mark(element_id_, picked_, cursor_); }

}  // namespace web
