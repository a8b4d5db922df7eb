#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/list_keys.h"
#include "quiz/collation.h"
#include "quiz/controls.h"

namespace web {

// A list box of the page for picking one entry, with the keys every window of the quiz shares
// (form/list_keys.h): the arrow keys, Home, End, Page Up, Page Down and letters pick, with Ctrl
// they only move the cursor, and Space picks the entry under it. A pointer picks the entry it is
// let go on. The list keeps its entries, pick and cursor itself and shows them in its element;
// changes the quiz makes are no pick of the pupil's.
class PickList final : public quiz::VisibleList {
 public:
  PickList(std::string_view element_id, const quiz::BulgarianCollation& collation);

  void clear() override;
  void add_item(std::string_view text) override;
  std::string item_text(quiz::ListIndex index) const override;
  // Entries are never more than a list index counts (add_item checks).
  quiz::ListIndex selected_index() const override { return static_cast<quiz::ListIndex>(picked_); }
  void remove_item(quiz::ListIndex index) override;

  // The pupil's input. Each returns whether the pick changed, and leaves the page to be shown
  // the new pick and cursor by show(), once the pair the pick completes has been judged.
  struct KeyResult {
    bool handled;  // the key belongs to the list, not to the browser
    bool picked;
  };
  // `key` as the browser names it (KeyboardEvent.key), pressed at `time` milliseconds.
  KeyResult key(std::string_view key, bool ctrl, double time);
  void focused_by_keyboard();
  bool released_on(int entry);
  // Marks the pick and the cursor in the page.
  void show() const;

 private:
  form::ListState state() const;
  bool go(const form::ListMove& move);

  std::string_view element_id_;
  const quiz::BulgarianCollation& collation_;
  form::TypeAhead type_ahead_;
  std::vector<std::string> entries_;
  int picked_ = quiz::no_selection;
  int cursor_ = -1;
};

}  // namespace web
