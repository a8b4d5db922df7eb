/*
 * Adapts Windows' LISTBOX, EDIT and STATIC windows to the quiz's list, text box and label by
 * sending them messages, turning the quiz's UTF-8 into UTF-16 and back. Each failure Windows
 * reports becomes a std::runtime_error naming the control, what failed and GetLastError's code.
 * WinList finds the place of each new entry through the collation, which reads the entries already
 * there back through item_text.
 */
#include "win32/win_controls.h"

#include <stdexcept>

#include "quiz/list_index.h"
#include "quiz/utf16.h"

namespace win32 {

namespace {

constexpr std::string_view result_box_name = "Текстово поле";
constexpr std::string_view label_name = "Надпис";

// GetLastError is read while the message is built, so fail has to follow the failed call before
// another Windows call can change the code.
[[noreturn]] void fail(std::string_view what, std::string_view doing) {
  throw std::runtime_error(std::string(what) + ": " + std::string(doing) + " (Windows: грешка " +
                           std::to_string(GetLastError()) + ")");
}

}  // namespace

std::string window_text(HWND window) {
  // One more than the length leaves room for the terminating null that GetWindowTextW writes; the
  // string is then cut to the characters it copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return quiz::to_utf8(text);
}

void set_window_text(HWND window, std::string_view text, std::string_view what) {
  if (!SetWindowTextW(window, quiz::to_utf16(text).c_str())) fail(what, "текстът не се промени");
}

std::size_t WinList::count() const {
  const LRESULT items = SendMessageW(list_, LB_GETCOUNT, 0, 0);
  if (items == LB_ERR) fail(quiz::list_name, "броят на елементите не се прочете");
  return static_cast<std::size_t>(items);
}

void WinList::clear() { SendMessageW(list_, LB_RESETCONTENT, 0, 0); }

// The list box keeps its entries where they are put: the quiz's own order decides the place,
// as on every other platform.
void WinList::add_item(std::string_view text) {
  // count + 1 goes through to_list_index, so the index the new entry may take is the one checked;
  // one less is the number of entries already there.
  const quiz::ListIndex count_before =
      static_cast<quiz::ListIndex>(quiz::to_list_index(count() + 1, quiz::list_name) - 1);
  // The collation searches those `count_before` entries, read back as UTF-8 through item_text, for
  // the place `text` takes in the quiz's order.
  const quiz::ListIndex position = collation_.insert_position(
      text, count_before, [this](quiz::ListIndex i) { return item_text(i); });
  const std::wstring wide = quiz::to_utf16(text);
  const LRESULT inserted = SendMessageW(list_, LB_INSERTSTRING, static_cast<WPARAM>(position),
                                        reinterpret_cast<LPARAM>(wide.c_str()));
  // LB_INSERTSTRING answers LB_ERR or LB_ERRSPACE when the entry could not go in; either one is a
  // failure.
  if (inserted == LB_ERR || inserted == LB_ERRSPACE)
    fail(quiz::list_name, "елементът не се добави");
}

std::string WinList::item_text(quiz::ListIndex index) const {
  quiz::check_index(index, count(), quiz::list_name);
  const auto entry = static_cast<WPARAM>(index);
  const LRESULT length = SendMessageW(list_, LB_GETTEXTLEN, entry, 0);
  if (length == LB_ERR) fail(quiz::list_name, "елементът не се прочете");
  // The extra character holds the terminating null; the text is then cut to the length LB_GETTEXT
  // says it copied.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(list_, LB_GETTEXT, entry, reinterpret_cast<LPARAM>(text.data()));
  if (copied == LB_ERR) fail(quiz::list_name, "елементът не се прочете");
  text.resize(static_cast<std::size_t>(copied));
  return quiz::to_utf8(text);
}

// The list keeps at most one entry selected (see PickList).
quiz::ListIndex WinList::selected_index() const {
  // With nothing selected the answer is quiz::no_selection; otherwise LB_GETSELITEMS is asked for
  // one index only, which is enough because PickList keeps at most one entry selected.
  if (SendMessageW(list_, LB_GETSELCOUNT, 0, 0) <= 0) return quiz::no_selection;
  int selected = 0;
  if (SendMessageW(list_, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&selected)) != 1) {
    fail(quiz::list_name, "изборът не се прочете");
  }
  return quiz::to_list_index(static_cast<std::size_t>(selected), quiz::list_name);
}

// The pick and the cursor do not stay behind on a neighbour of the entry (see PickList).
void WinList::remove_item(quiz::ListIndex index) {
  quiz::check_index(index, count(), quiz::list_name);
  // LB_DELETESTRING passes through PickList's procedure, which leaves the list with no cursor when
  // the entry held the cursor or the pick.
  if (SendMessageW(list_, LB_DELETESTRING, static_cast<WPARAM>(index), 0) == LB_ERR) {
    fail(quiz::list_name, "елементът не се премахна");
  }
}

std::string WinTextBox::text() const { return window_text(edit_); }

// The caret goes to the start, where a screen reader begins to read.
void WinTextBox::set_text(std::string_view text) {
  set_window_text(edit_, text, result_box_name);
  // A selection from 0 to 0 puts the caret at the start and selects nothing.
  SendMessageW(edit_, EM_SETSEL, 0, 0);
}

void WinLabel::set_caption(std::string_view caption) {
  set_window_text(label_, caption, label_name);
}

}  // namespace win32
