#include <string_view>

#include "form/form_texts.h"
#include "form/run_guarded.h"
#include "web/dom.h"
#include "web/quiz_page.h"

// The page lives as long as the browser shows it: the module's runtime stays after main returns,
// and the page's events come back to it.
int main() {
  form::run_guarded(
      [] {
        static web::QuizPage page;
        page.start();
      },
      [](std::string_view reason) {
        web::dom::show_start_failure(form::start_failure_message(reason));
      });
  return 0;
}
