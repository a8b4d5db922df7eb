/*
 * Drives the page's DOM for the web build. Each C++ function passes element ids and UTF-8 texts as
 * pointer-and-length pairs to a small JavaScript function, which returns 0 when the page would not
 * do the work, and check turns that 0 into a std::runtime_error naming the action and the id. List
 * entries are role=option elements, and list_mark keeps aria-selected, the cursor class and
 * aria-activedescendant in step with the picked and cursor positions. The two failure reporters do
 * not check what the page did.
 */
#include "web/dom.h"

#include <emscripten.h>

#include <stdexcept>
#include <string>

#include "web/page_ids.h"

namespace web::dom {

namespace {

// Each function returns 0 when the page did not let it do its work, instead of throwing through
// the module.
EM_JS(int, js_list_clear, (const char* id, int id_size), {
  try {
    // replaceChildren with no arguments removes every entry, but the entry counter stays on the
    // list element, so ids stay unique after a clear.
    document.getElementById(UTF8ToString(id, id_size)).replaceChildren();
    return 1;
  } catch (failure) {
    return 0;
  }
});

// Every entry gets an id of its own, never reused, for aria-activedescendant.
EM_JS(int, js_list_insert,
      (const char* id, int id_size, int position, const char* text, int text_size), {
        try {
          const list = document.getElementById(UTF8ToString(id, id_size));
          const entry = document.createElement('div');
          // The counter only grows: after three inserts and one removal, the next entry gets the
          // suffix -4, not -3.
          list.entries = (list.entries || 0) + 1;
          entry.id = list.id + '-' + list.entries;
          entry.setAttribute('role', 'option');
          entry.setAttribute('aria-selected', 'false');
          entry.textContent = UTF8ToString(text, text_size);
          // children[position] is undefined when position equals the entry count, and || null
          // turns that into an append at the end.
          list.insertBefore(entry, list.children[position] || null);
          return 1;
        } catch (failure) {
          return 0;
        }
      });

EM_JS(int, js_list_remove, (const char* id, int id_size, int position), {
  try {
    // A position past the end makes children[position] undefined, so the remove throws and the
    // call returns 0.
    document.getElementById(UTF8ToString(id, id_size)).children[position].remove();
    return 1;
  } catch (failure) {
    return 0;
  }
});

EM_JS(int, js_list_mark, (const char* id, int id_size, int picked, int cursor), {
  try {
    const list = document.getElementById(UTF8ToString(id, id_size));
    const entries = list.children;
    for (let i = 0; i < entries.length; ++i) {
      // A negative picked or cursor matches no index, so it leaves every entry unselected or
      // without the cursor class.
      entries[i].setAttribute('aria-selected', i == picked ? 'true' : 'false');
      entries[i].classList.toggle('cursor', i == cursor);
    }
    if (cursor >= 0) {
      list.setAttribute('aria-activedescendant', entries[cursor].id);
      // With block nearest, the list scrolls only when the entry is out of view, and only as far
      // as needed.
      entries[cursor].scrollIntoView({block : 'nearest'});
    } else {
      list.removeAttribute('aria-activedescendant');
    }
    return 1;
  } catch (failure) {
    return 0;
  }
});

EM_JS(int, js_list_page, (const char* id, int id_size), {
  try {
    const list = document.getElementById(UTF8ToString(id, id_size));
    const entry = list.firstElementChild;
    // Rows per page are the visible height divided by the first entry's height, at least 1, for
    // example 200 px over 22 px rows gives 9; an empty list also gives 1, so 0 only ever means
    // failure.
    return entry ? Math.max(1, Math.floor(list.clientHeight / entry.offsetHeight)) : 1;
  } catch (failure) {
    return 0;
  }
});

// The DOM keeps a text area's own text as given, CR LF included, and shows it with LF.
EM_JS(int, js_text_box_set, (const char* id, int id_size, const char* text, int text_size), {
  try {
    const box = document.getElementById(UTF8ToString(id, id_size));
    box.textContent = UTF8ToString(text, text_size);
    // The caret and the scroll go back to the start, so a new result is read from its first line.
    box.setSelectionRange(0, 0);
    box.scrollTop = 0;
    return 1;
  } catch (failure) {
    return 0;
  }
});

EM_JS(int, js_set_text, (const char* id, int id_size, const char* text, int text_size), {
  try {
    document.getElementById(UTF8ToString(id, id_size)).textContent = UTF8ToString(text, text_size);
    return 1;
  } catch (failure) {
    return 0;
  }
});

EM_JS(int, js_focus, (const char* id, int id_size, int into_view), {
  try {
    // preventScroll is true unless into_view is 1.
    document.getElementById(UTF8ToString(id, id_size)).focus({preventScroll : !into_view});
    return 1;
  } catch (failure) {
    return 0;
  }
});

// The focus goes back where it was when the dialog closes. Where the page's dialog cannot be
// shown, the browser's own alert tells the failure: nothing is left to report a failure of this
// one to.
EM_JS(void, js_show_failure,
      (const char* dialog_id, int dialog_id_size, const char* message_id, int message_id_size,
       const char* message, int message_size),
      {
        try {
          const dialog = document.getElementById(UTF8ToString(dialog_id, dialog_id_size));
          document.getElementById(UTF8ToString(message_id, message_id_size)).textContent =
              UTF8ToString(message, message_size);
          // When the dialog is already open, only its message is replaced, so a second failure
          // neither reopens it nor overwrites the focus saved the first time.
          if (!dialog.open) {
            const before = document.activeElement;
            // once: true drops the listener after the first close, so listeners do not pile up
            // over repeated failures.
            dialog.addEventListener('close',
                                    function() {
                                      if (before) before.focus();
                                    },
                                    {once : true});
            dialog.showModal();
          }
        } catch (failure) {
          window.alert(UTF8ToString(message, message_size));
        }
      });

EM_JS(int, js_show_form,
      (const char* form_id, int form_id_size, const char* status_id, int status_id_size), {
        try {
          document.getElementById(UTF8ToString(status_id, status_id_size)).hidden = true;
          document.getElementById(UTF8ToString(form_id, form_id_size)).hidden = false;
          return 1;
        } catch (failure) {
          return 0;
        }
      });

EM_JS(void, js_show_start_failure,
      (const char* form_id, int form_id_size, const char* status_id, int status_id_size,
       const char* message, int message_size),
      {
        try {
          const status = document.getElementById(UTF8ToString(status_id, status_id_size));
          status.textContent = UTF8ToString(message, message_size);
          status.hidden = false;
          document.getElementById(UTF8ToString(form_id, form_id_size)).hidden = true;
        } catch (failure) {
        }
      });

// Lengths cross to JavaScript as int, so a text above 0x7FFFFFFF bytes is refused with
// std::length_error before any page call.
int size_of(std::string_view text) {
  if (text.size() > 0x7FFFFFFF) throw std::length_error("Текстът е твърде дълъг за страницата");
  return static_cast<int>(text.size());
}

void check(int done, std::string_view what, std::string_view id) {
  if (done == 0) {
    throw std::runtime_error("Страницата не позволи " + std::string(what) + " (" + std::string(id) +
                             ")");
  }
}

}  // namespace

void list_clear(std::string_view list) {
  check(js_list_clear(list.data(), size_of(list)), "изчистването на списък", list);
}

void list_insert(std::string_view list, int position, std::string_view text) {
  check(js_list_insert(list.data(), size_of(list), position, text.data(), size_of(text)),
        "добавянето в списък", list);
}

void list_remove(std::string_view list, int position) {
  check(js_list_remove(list.data(), size_of(list), position), "махането от списък", list);
}

void list_mark(std::string_view list, int picked, int cursor) {
  check(js_list_mark(list.data(), size_of(list), picked, cursor), "избора в списък", list);
}

int list_page(std::string_view list) {
  const int page = js_list_page(list.data(), size_of(list));
  // On success the page returns at least 1, so only a failure gives the 0 that check rejects.
  check(page, "мерането на списък", list);
  return page;
}

void text_box_set(std::string_view box, std::string_view text) {
  check(js_text_box_set(box.data(), size_of(box), text.data(), size_of(text)), "смяната на текста",
        box);
}

void set_text(std::string_view element, std::string_view text) {
  check(js_set_text(element.data(), size_of(element), text.data(), size_of(text)),
        "смяната на надпис", element);
}

void focus(std::string_view element, Scroll scroll) {
  check(js_focus(element.data(), size_of(element), scroll == Scroll::into_view ? 1 : 0),
        "преместването на фокуса", element);
}

void show_failure(std::string_view message) {
  js_show_failure(failure_dialog_id.data(), size_of(failure_dialog_id), failure_message_id.data(),
                  size_of(failure_message_id), message.data(), size_of(message));
}

// Hides the status element and then shows the form; if either is missing, the throw names the form
// id.
void show_form() {
  check(js_show_form(form_id.data(), size_of(form_id), status_id.data(), size_of(status_id)),
        "показването на викторината", form_id);
}

void show_start_failure(std::string_view message) {
  // Nothing is left to report a failure of this one to: the page's own message stays.
  js_show_start_failure(form_id.data(), size_of(form_id), status_id.data(), size_of(status_id),
                        message.data(), size_of(message));
}

}  // namespace web::dom
