/*
 * Builds a window with the quiz window's size, colours, font and controls, all taken from the form
 * design, but with none of the game's behaviour. The lists are filled from the answer key and
 * sorted, the intro text goes into a read-only box, and the labels and the button show their
 * captions. The start-up benchmark measures this window against the quiz window.
 */
#include "plain_window.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "form/form_design.h"
#include "form/form_texts.h"
#include "qt/qt_helpers.h"
#include "quiz/cave_rows.h"

PlainWindow::PlainWindow() {
  using namespace qt;
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(to_qstring(form::window_caption()));
  setWindowIcon(QIcon(QStringLiteral(":/icons/caves-quiz.png")));
  setFont(QFont(to_qstring(form::font_family), form::font_point_size));
  setCentralWidget(new QWidget(this));
  QWidget* board = centralWidget();  // holds the controls, as in the quiz window
  set_colours(*board, QPalette::Window, form::form_background);
  // Twips become pixels by integer division, so the client area is 7155 / 15 = 477 by 5250 / 15 =
  // 350 pixels.
  setFixedSize(form::to_pixels(form::client_width), form::to_pixels(form::client_height));

  const quiz::AnswerKey key = quiz::cave_key();
  QPlainTextEdit* result = nullptr;
  for (const form::FormControl& entry : form::form_controls) {
    QWidget* widget = nullptr;
    switch (entry.kind) {
      case form::ControlKind::list: {
        auto* list = new QListWidget(board);
        for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
          // The name list gets the key's names, and any other list gets its settlements.
          list->addItem(to_qstring(entry.role == form::Role::name_list ? key.name(row)
                                                                       : key.settlement(row)));
        }
        list->sortItems();
        widget = list;
        break;
      }
      case form::ControlKind::text_box:
        // The intro text ends each line with CR LF, and only LF is kept here.
        result = new QPlainTextEdit(
            to_qstring(form::intro_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
            board);
        result->setReadOnly(true);
        result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        widget = result;
        break;
      case form::ControlKind::label: {
        auto* label = new QLabel(to_qstring(entry.caption), board);
        label->setAlignment(Qt::AlignCenter);
        widget = label;
        break;
      }
      case form::ControlKind::button:
        widget = new QPushButton(to_qstring(entry.caption), board);
        break;
    }
    if (entry.background) {
      // A button paints its face with the Button role, and every other control uses Window.
      set_colours(*widget,
                  entry.kind == form::ControlKind::button ? QPalette::Button : QPalette::Window,
                  *entry.background);
    }
    widget->setGeometry(form::to_pixels(entry.left), form::to_pixels(entry.top),
                        form::to_pixels(entry.width), form::to_pixels(entry.height));
  }
  // The result box is the design's only text box row, so result is set once the loop ends.
  result->setFocus();
}
