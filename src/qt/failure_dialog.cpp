#include "qt/failure_dialog.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "form/form_design.h"
#include "qt/qt_helpers.h"

namespace qt {

namespace {

// Opens a dialog once its window is shown. Owned by the dialog, so it goes when the dialog does.
class OpenWhenShown final : public QObject {
 public:
  explicit OpenWhenShown(QMessageBox& box) : QObject(&box), box_(box) {
    box.parentWidget()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      // Once the window has finished showing, so that the dialog comes up over it.
      QTimer::singleShot(0, &box_, [this] { box_.open(); });
    }
    return false;
  }

 private:
  QMessageBox& box_;
};

}  // namespace

void show_failure(QWidget& window, std::string_view message) {
  auto* box = new QMessageBox(QMessageBox::Critical, to_qstring(form::failure_title),
                              to_qstring(message), QMessageBox::Ok, &window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (window.isVisible()) {
    box->open();
  } else {
    new OpenWhenShown(*box);
  }
}

}  // namespace qt
