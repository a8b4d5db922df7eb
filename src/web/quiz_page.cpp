#include "web/quiz_page.h"

#include <emscripten.h>

#include <utility>

#include "form/form_design.h"
#include "form/form_texts.h"
#include "form/run_guarded.h"
#include "quiz/settlement_order.h"
#include "web/dom.h"
#include "web/page_ids.h"

namespace web {

namespace {

// Hands the page's events to `page`. A list is known by its number in QuizPage::List. Tab is the
// browser's: a page does not hold the keyboard, so Tab from «Чисти» goes on to the browser's own
// controls, where a desktop window's focus would go round to the result box.
EM_JS(void, listen_to_page,
      (void* page, const char* names_id, int names_id_size, const char* settlements_id,
       int settlements_id_size, const char* clear_id, int clear_id_size),
      {
        const lists = [
          document.getElementById(UTF8ToString(names_id, names_id_size)),
          document.getElementById(UTF8ToString(settlements_id, settlements_id_size))
        ];
        let pressed = null;
        let focusFromPointer = false;
        lists.forEach(function(list, number) {
          list.addEventListener(
              'keydown', function(event) {
                if (event.altKey || event.metaKey || event.isComposing) return;
                const taken =
                    ccall('quiz_page_list_key', 'number',
                          [ 'number', 'number', 'string', 'number', 'number' ],
                          [ page, number, event.key, event.ctrlKey ? 1 : 0, event.timeStamp ]);
                if (taken) event.preventDefault();
              });
          // The list takes the focus on the press, as a desktop list does. The browser's own
          // focus would come, after a touch, only once the release had picked and the verdict
          // had moved the focus to the result box, and would take it away again.
          list.addEventListener(
              'pointerdown', function(event) {
                if (event.target != list) event.preventDefault();
                focusFromPointer = true;
                list.focus();
                focusFromPointer = false;
                // A press on the list's scroll bar, right of its entries, scrolls and picks
                // nothing.
                if (event.button == 0 && (event.target != list || event.offsetX < list.clientWidth))
                  pressed = list;
              });
          list.addEventListener(
              'focus', function() {
                Module['_quiz_page_list_focused'](page, number, focusFromPointer ? 1 : 0);
                focusFromPointer = false;
              });
        });
        // The entry under the pointer where it is let go, wherever it went while pressed.
        document.addEventListener(
            'pointerup', function(event) {
              const list = pressed;
              pressed = null;
              if (!list) return;
              const under = document.elementFromPoint(event.clientX, event.clientY);
              const entry = under && under.parentElement == list
                                ? Array.prototype.indexOf.call(list.children, under)
                                : -1;
              Module['_quiz_page_list_released'](page, lists.indexOf(list), entry);
            });
        // A touch that scrolls the list is the browser's, and picks nothing.
        document.addEventListener(
            'pointercancel', function() { pressed = null; });
        document.getElementById(UTF8ToString(clear_id, clear_id_size))
            .addEventListener(
                'click', function() { Module['_quiz_page_clear_clicked'](page); });
        // Closing or leaving the page in the middle of a game asks first: a browser keeps Ctrl
        // with some keys for itself (Ctrl+W closes the tab), and on a Bulgarian keyboard those
        // keys are letters that a pupil types with Ctrl to move through a list.
        window.addEventListener(
            'beforeunload', function(event) {
              if (Module['_quiz_page_game_under_way'](page)) {
                event.preventDefault();
                event.returnValue = true;
              }
            });
      });

}  // namespace

QuizPage::QuizPage()
    : names_(element_id(form::Role::name_list), collation_),
      settlements_(element_id(form::Role::settlement_list), collation_),
      result_(element_id(form::Role::result_box)),
      correct_(element_id(form::Role::correct_label)),
      wrong_(element_id(form::Role::wrong_label)),
      presenter_({names_, settlements_, result_, correct_, wrong_}, *this) {
  // Each browser brings its own collation data: a list in another order is never shown.
  quiz::check_settlement_order(collation_);
}

void QuizPage::start() {
  const std::string_view names = element_id(form::Role::name_list);
  const std::string_view settlements = element_id(form::Role::settlement_list);
  const std::string_view clear = element_id(form::Role::clear_button);
  listen_to_page(this, names.data(), static_cast<int>(names.size()), settlements.data(),
                 static_cast<int>(settlements.size()), clear.data(),
                 static_cast<int>(clear.size()));
  dom::show_form();
  presenter_.load();
  started_ = true;
}

bool QuizPage::list_key(List list, std::string_view key, bool ctrl, double time) {
  bool taken = false;
  guarded([&] {
    const PickList::KeyResult result = pick_list(list).key(key, ctrl, time);
    taken = result.handled;
    after_pick(pick_list(list), result.picked);
  });
  return taken;
}

void QuizPage::list_focused(List list, bool by_pointer) {
  if (by_pointer) return;
  guarded([&] { pick_list(list).focused_by_keyboard(); });
}

void QuizPage::list_released(List list, int entry) {
  guarded([&] { after_pick(pick_list(list), pick_list(list).released_on(entry)); });
}

void QuizPage::clear_clicked() { presenter_.clear_clicked(); }

PickList& QuizPage::pick_list(List list) { return list == List::names ? names_ : settlements_; }

// A pick that completes a pair is judged before the list shows it: the list would otherwise
// send a screen reader to an entry that the verdict takes away at once, and Orca then reads
// whatever stands where the list was.
void QuizPage::after_pick(PickList& list, bool picked) {
  if (picked) presenter_.selection_changed();
  list.show();
}

// The lists' own work on a key or a pointer is part of the pick it makes, and fails as the
// check of a pair does: reported, and the quiz goes on.
template <typename Handler>
void QuizPage::guarded(Handler&& handler) {
  form::run_guarded(std::forward<Handler>(handler), [this](std::string_view reason) {
    report_failure(form::failure_message(form::checking_pair, reason));
  });
}

// In one column the result box comes last: the page opens at its title all the same, and
// scrolls to the box when it takes the focus for a verdict.
void QuizPage::focus_result_box() {
  dom::focus(element_id(form::Role::result_box),
             started_ ? dom::Scroll::into_view : dom::Scroll::keep);
}

void QuizPage::focus_name_list() {
  dom::focus(element_id(form::Role::name_list), dom::Scroll::into_view);
}

void QuizPage::describe_result_box(std::string_view description) {
  dom::set_text(result_description_id, description);
}

void QuizPage::report_failure(std::string_view message) { dom::show_failure(message); }

bool QuizPage::game_under_way() const {
  const quiz::MatchingQuiz& quiz = presenter_.quiz();
  return quiz.correct_count() > 0 || quiz.wrong_count() > 0;
}

}  // namespace web

// The page's events, from listen_to_page.
extern "C" {

EMSCRIPTEN_KEEPALIVE int quiz_page_list_key(web::QuizPage* page, int list, const char* key,
                                            int ctrl, double time) {
  return page->list_key(static_cast<web::QuizPage::List>(list), key, ctrl != 0, time) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void quiz_page_list_focused(web::QuizPage* page, int list, int by_pointer) {
  page->list_focused(static_cast<web::QuizPage::List>(list), by_pointer != 0);
}

EMSCRIPTEN_KEEPALIVE void quiz_page_list_released(web::QuizPage* page, int list, int entry) {
  page->list_released(static_cast<web::QuizPage::List>(list), entry);
}

EMSCRIPTEN_KEEPALIVE void quiz_page_clear_clicked(web::QuizPage* page) { page->clear_clicked(); }

EMSCRIPTEN_KEEPALIVE int quiz_page_game_under_way(const web::QuizPage* page) {
  return page->game_under_way() ? 1 : 0;
}
}
