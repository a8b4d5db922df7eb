/*
 * Sets up the application, then runs the quiz window that the factory builds.
 */
#include <QApplication>
#include <memory>

#include "qt/quiz_form.h"
#include "qt/start_up.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qt::set_up_application(app);
  return qt::run_window([] { return std::make_unique<qt::QuizForm>(); });
}
