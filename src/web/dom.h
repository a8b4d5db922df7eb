#pragma once

// The page's elements as the quiz's controls need them, by id. Each call either does what it
// says or throws std::runtime_error: the page may have lost or changed an element.
#include <string_view>

namespace web::dom {

// A list box in the WAI-ARIA listbox pattern; entries are numbered from 0.
void list_clear(std::string_view list);
void list_insert(std::string_view list, int position, std::string_view text);
void list_remove(std::string_view list, int position);
// Marks the picked entry and the entry under the cursor (-1: none), and brings the cursor's
// entry into view.
void list_mark(std::string_view list, int picked, int cursor);
// Whole entries in view, at least 1.
int list_page(std::string_view list);

// A read-only text box: keeps `text` exactly, CR LF included, shows it with plain line breaks and
// puts the caret at the start, where a screen reader begins to read.
void text_box_set(std::string_view box, std::string_view text);
void set_text(std::string_view element, std::string_view text);
// Whether the page scrolls to bring what takes the focus into view.
enum class Scroll { into_view, keep };
void focus(std::string_view element, Scroll scroll);

// Shows `message` in the failure dialog over the page; the page plays on once it is closed.
// Never throws: it tells of the failures of the others.
void show_failure(std::string_view message);
// The quiz is ready: the form replaces the loading message.
void show_form();
// The quiz cannot start: the loading message gives way to `message`, and no form is shown.
void show_start_failure(std::string_view message);

}  // namespace web::dom
