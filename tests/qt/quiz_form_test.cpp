/*
 * Tests the quiz window built by qt::QuizForm: its size, layout, colours and fonts, the texts it
 * opens with, how pairs picked from the two lists are judged and shown in the scores and the
 * result box, restarts with «Чисти», and the failure dialogs. init gives each slot a newly shown
 * and active form, reached through test::QuizWindow; cleanup resets them in the reverse order.
 * Texts the quiz writes with CR LF line ends are compared through shown(), because the box holds
 * LF. The QtTextBox and QtList adapters are also tested on their own widgets, apart from any form.
 */
#include "qt/quiz_form.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "form/form_design.h"
#include "form/form_texts.h"
#include "form/publisher.h"
#include "qt/failure_dialog.h"
#include "qt/pick_list.h"
#include "qt/qt_controls.h"
#include "qt/qt_helpers.h"
#include "qt/start_up.h"
#include "quiz/cave_rows.h"
#include "quiz_window_driver.h"

using namespace Qt::StringLiterals;

namespace {

// What the result box shows for a text the quiz writes with CR LF line ends.
QString shown(std::string_view text) { return qt::to_qstring(text).replace(u"\r\n"_s, u"\n"_s); }

// Returns the texts in row order; an empty list gives an empty QStringList.
QStringList items_of(const QListWidget& list) {
  QStringList items;
  for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
  return items;
}

}  // namespace

class QuizFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<qt::QuizForm> form;
  std::optional<test::QuizWindow> ui;

 private Q_SLOTS:
  // Waiting until the window is active makes sure that the focus and the keyboard events sent by
  // the tests reach it.
  void init() {
    form = std::make_unique<qt::QuizForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    ui.emplace(*form);
  }
  void cleanup() {
    ui.reset();
    form.reset();
  }

  void opensReadyToPlay() {
    QCOMPARE(form->windowTitle(),
             qt::to_qstring(form::publisher) + u"   География - известни български пещери"_s);
    QVERIFY(QFile::exists(u":/icons/caves-quiz.png"_s));
    QVERIFY(!form->windowIcon().availableSizes().isEmpty());
    QCOMPARE(form->size(), QSize(477, 350));
    QCOMPARE(ui->names.count(), 31);
    QCOMPARE(ui->names.item(0)->text(), u"Балабанова дупка"_s);
    const quiz::AnswerKey key = quiz::cave_key();
    // The name list follows the answer key's row order, so row r shows key.name(r).
    for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
      QCOMPARE(ui->names.item(row)->text(), qt::to_qstring(key.name(row)));
    }
    QCOMPARE(ui->settlements.count(), 31);
    QCOMPARE(ui->settlements.item(0)->text(), u"гара Лакатник"_s);
    QCOMPARE(ui->settlements.item(10)->text(), u"с. Брестница"_s);
    QCOMPARE(ui->settlements.item(30)->text(), u"с.Ягодина"_s);
    QVERIFY(ui->no_selection_left());
    QCOMPARE(ui->correct.text(), u"Вярно: "_s);
    QCOMPARE(ui->wrong.text(), u"Невярно: "_s);
    QCOMPARE(ui->result.toPlainText(), shown(form::intro_text));
    // The intro text is shown and the result box holds the focus as soon as the window opens.
    QCOMPARE(QApplication::focusWidget(), &ui->result);
  }

  // Where each control stands in the client area, in pixels, what colour is behind it, and its
  // font: Times New Roman, 12 point, regular, for every control. The client area has no name.
  void everyControlIsDrawnWhereAndAsDesigned_data() {
    // Each rectangle is in the form's coordinates, and each colour is the one expected for the
    // given palette role.
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");  // none: the platform's own background
    const QColor heading(255, 192, 128);
    // An empty object name selects the form's central widget.
    QTest::newRow("client area") << QString() << QRect(0, 0, 477, 350) << QPalette::Window
                                 << QColor(192, 192, 255);
    QTest::newRow("title") << u"Label1(0)"_s << QRect(88, 0, 305, 25) << QPalette::Window
                           << heading;
    QTest::newRow("name heading") << u"Label1(1)"_s << QRect(8, 32, 225, 25) << QPalette::Window
                                  << heading;
    QTest::newRow("settlement heading")
        << u"Label1(2)"_s << QRect(240, 32, 225, 25) << QPalette::Window << heading;
    // An invalid QColor means the widget must keep the application's palette colour for that role.
    QTest::newRow("name list") << u"List1(0)"_s << QRect(8, 56, 225, 118) << QPalette::Base
                               << QColor();
    QTest::newRow("settlement list")
        << u"List1(1)"_s << QRect(240, 56, 225, 118) << QPalette::Base << QColor();
    QTest::newRow("correct score")
        << u"Label1(3)"_s << QRect(8, 184, 113, 25) << QPalette::Window << QColor(0, 255, 0);
    QTest::newRow("clear button") << u"Command1(0)"_s << QRect(176, 184, 129, 25)
                                  << QPalette::Button << QColor(255, 128, 128);
    QTest::newRow("wrong score") << u"Label1(4)"_s << QRect(352, 184, 113, 25) << QPalette::Window
                                 << QColor(255, 0, 0);
    QTest::newRow("result box") << u"Text1(0)"_s << QRect(8, 216, 457, 129) << QPalette::Base
                                << QColor();
  }

  void everyControlIsDrawnWhereAndAsDesigned() {
    QFETCH(QString, objectName);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    const QWidget* widget =
        objectName.isEmpty() ? form->centralWidget() : form->findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    // Maps the widget's top left corner to the form and pairs it with the widget's size. For
    // example, the result box must be at (8, 216), 457 by 129 pixels.
    QTEST(QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size()), "rect");
    if (colour.isValid()) {
      QCOMPARE(widget->palette().color(role), colour);
      // A child widget paints its Window colour only with autoFillBackground set, so the colour
      // alone would not show.
      if (role == QPalette::Window) QVERIFY(widget->autoFillBackground());
      // Black text on every colour of the design's own.
      const QPalette::ColorRole text =
          role == QPalette::Button ? QPalette::ButtonText : QPalette::WindowText;
      QCOMPARE(widget->palette().color(text), QColor(Qt::black));
    } else {
      // Compares against the palette the application gives this widget's class, so a style's own
      // per-class colours still pass.
      QCOMPARE(widget->palette().color(role), QApplication::palette(widget).color(role));
    }
    // The font asked for; the desktop may draw it with a metric twin such as Liberation Serif.
    QCOMPARE(widget->font().family(), u"Times New Roman"_s);
    QCOMPARE(widget->font().pointSize(), 12);
    QCOMPARE(widget->font().weight(), QFont::Normal);
  }

  // A dark theme gives white text, which would be barely readable on the design's light
  // colours: the captions, the scores and «Чисти» are drawn in black whatever the theme.
  void keepsDarkTextOnItsOwnColoursInADarkTheme() {
    // The test's form is dropped first, so that the new form is built under the dark palette; the
    // desktop palette is put back at the end.
    ui.reset();
    form.reset();
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x2a, 0x2e, 0x32)},
                                       std::pair{QPalette::WindowText, QColor(Qt::white)},
                                       std::pair{QPalette::Button, QColor(0x31, 0x36, 0x3b)},
                                       std::pair{QPalette::ButtonText, QColor(Qt::white)}}) {
      dark.setColor(role, colour);
    }
    QApplication::setPalette(dark);
    qt::QuizForm dark_form;
    dark_form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dark_form));
    for (const char* name : {"Label1(0)", "Label1(3)", "Label1(4)", "Command1(0)"}) {
      // Each widget is grabbed and its pixels are counted by HSL lightness. The design's
      // backgrounds are far from both ends: 255,192,128 has a lightness near 191 and pure green
      // near 127. So a pixel above 245 can only be white text, and at least 21 pixels below 10
      // show black text.
      const QImage drawn = dark_form.findChild<QWidget*>(QLatin1String(name))->grab().toImage();
      int white = 0;
      int black = 0;
      for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
          const QColor pixel = drawn.pixelColor(x, y);
          if (pixel.lightness() > 245) ++white;
          if (pixel.lightness() < 10) ++black;
        }
      }
      QVERIFY2(black > 20, name);
      QVERIFY2(white == 0, name);
    }
    QApplication::setPalette(desktop);
  }

  // The description of row 0 and the region of row 28 serve as samples of key data that must not
  // appear in either list or in the result box.
  void showsNothingOfTheKeyBeyondTheTwoLists() {
    const quiz::AnswerKey key = quiz::cave_key();
    const QString description = qt::to_qstring(key.description(0));
    const QString region = qt::to_qstring(key.region(28));
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
      if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        // Any list widget in the form must be one of the two quiz lists.
        QVERIFY(list == &ui->names || list == &ui->settlements);
        QVERIFY(!items_of(*list).contains(description));
        QVERIFY(!items_of(*list).contains(region));
      }
    }
    QVERIFY(!ui->result.toPlainText().contains(description));
  }

  void judgesPairsPickedWithTheMouse_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<bool>("settlementFirst");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("correctCaption");
    QTest::addColumn<QString>("wrongCaption");
    // The correct pair's text ends with the key's description for row 2, appended after the CR LF
    // and a space.
    const QString bacho_kiro = shown("Вярно: Пещерата Бачо Киро е близо до гр.Дряново\r\n ") +
                               qt::to_qstring(quiz::cave_key().description(2));
    const QString katsite = shown(
        "Грешка: Каците - с.Церово\r\nпещерата Каците се намира в общ. Своге - област  "
        "София\r\n");
    // Each pair is played in both orders, so that picking the settlement first is judged the same
    // way.
    for (const bool settlement_first : {false, true}) {
      const char* order = settlement_first ? "settlement first" : "name first";
      QTest::addRow("correct, %s", order) << u"Бачо Киро"_s << u"гр.Дряново"_s << settlement_first
                                          << bacho_kiro << u"Вярно: 1"_s << u"Невярно: "_s;
      QTest::addRow("wrong, %s", order) << u"Каците"_s << u"с.Церово"_s << settlement_first
                                        << katsite << u"Вярно: "_s << u"Невярно: 1"_s;
    }
  }

  void judgesPairsPickedWithTheMouse() {
    QFETCH(QString, name);
    QFETCH(QString, settlement);
    QFETCH(bool, settlementFirst);
    QListWidget& first = settlementFirst ? ui->settlements : ui->names;
    QListWidget& second = settlementFirst ? ui->names : ui->settlements;
    QVERIFY(test::click(first, settlementFirst ? settlement : name));
    // A single pick judges nothing and leaves the intro text shown.
    QCOMPARE(ui->result.toPlainText(), shown(form::intro_text));
    QVERIFY(test::click(second, settlementFirst ? name : settlement));

    QTEST(ui->result.toPlainText(), "expected");
    QTEST(ui->correct.text(), "correctCaption");
    QTEST(ui->wrong.text(), "wrongCaption");
    // A judged pair, right or wrong, removes both of its entries, taking each list from 31 entries
    // to 30.
    QCOMPARE(ui->names.count(), 30);
    QCOMPARE(ui->settlements.count(), 30);
    QVERIFY(ui->names.findItems(name, Qt::MatchExactly).isEmpty());
    QVERIFY(ui->settlements.findItems(settlement, Qt::MatchExactly).isEmpty());
    QVERIFY(ui->no_selection_left());
  }

  // A press dragged off the list and let go below it picks nothing: Qt would find there an
  // entry scrolled out of view, one the pupil cannot see.
  void aPressLetGoBelowTheListPicksNothing() {
    // A settlement is already picked, so any name picked now would complete a pair and be judged.
    QVERIFY(test::click(ui->settlements, u"с.Рабиша"_s));
    QListWidget& names = ui->names;
    const QPoint on_entry = names.visualItemRect(names.item(2)).center();
    QTest::mousePress(names.viewport(), Qt::LeftButton, {}, on_entry);
    // The release point is 20 pixels below the bottom of the names viewport.
    QTest::mouseMove(names.viewport(), QPoint(on_entry.x(), names.viewport()->height() + 20));
    QTest::mouseRelease(names.viewport(), Qt::LeftButton, {},
                        QPoint(on_entry.x(), names.viewport()->height() + 20));
    QVERIFY(names.selectedItems().isEmpty());
    QCOMPARE(ui->checks(), 0);
    QCOMPARE(ui->result.toPlainText(), shown(form::intro_text));
  }

  void playsAWholeGameWithTheMouseOneCheckAPair() {
    const quiz::AnswerKey key = quiz::cave_key();
    for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
      // Every other pair wrong on purpose: the bottom settlement instead of the right one.
      const QString settlement = row % 2 ? ui->settlements.item(ui->settlements.count() - 1)->text()
                                         : qt::to_qstring(key.settlement(row));
      if (ui->settlements.findItems(settlement, Qt::MatchExactly).isEmpty()) continue;
      QVERIFY(test::click(ui->names, qt::to_qstring(key.name(row))));
      QVERIFY(test::click(ui->settlements, settlement));
      // The check count equals the number of names taken out: 31 minus those left.
      QCOMPARE(ui->checks(), 31 - ui->names.count());
      QCOMPARE(ui->names.count(), ui->settlements.count());
      QVERIFY(ui->no_selection_left());
    }
    // Pairs left over when a wrong pick took their settlement away.
    for (int left = ui->names.count(); left > 0; --left) {
      QVERIFY(test::click(ui->names, ui->names.item(0)->text()));
      QVERIFY(test::click(ui->settlements, ui->settlements.item(0)->text()));
      QCOMPARE(ui->names.count(), left - 1);
    }
    QCOMPARE(ui->checks(), 31);
    QCOMPARE(ui->settlements.count(), 0);
  }

  // Whatever put the focus in the list, Ctrl with a key that moves the cursor picks nothing. A
  // click on the scroll bar gives the list the focus without a cursor, where Qt's own handling
  // of an arrow key would start from the first entry and pick it.
  void ctrlWithAMovementKeyPicksNothing_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Up") << Qt::Key_Up;
    QTest::newRow("Down") << Qt::Key_Down;
    QTest::newRow("Left") << Qt::Key_Left;
    QTest::newRow("Right") << Qt::Key_Right;
    QTest::newRow("Home") << Qt::Key_Home;
    QTest::newRow("End") << Qt::Key_End;
    QTest::newRow("Page Up") << Qt::Key_PageUp;
    QTest::newRow("Page Down") << Qt::Key_PageDown;
  }

  void ctrlWithAMovementKeyPicksNothing() {
    QFETCH(Qt::Key, key);
    // With a settlement picked, a name picked by accident would be judged, and checks() would show
    // it.
    QVERIFY(test::click(ui->settlements, u"с.Комщица"_s));
    const QScrollBar& scroll_bar = *ui->names.verticalScrollBar();
    // Clicking the middle of the scroll bar gives the list the focus while leaving its current
    // index invalid, as the next two lines check.
    QTest::mouseClick(ui->names.verticalScrollBar(), Qt::LeftButton, {},
                      QPoint(scroll_bar.width() / 2, scroll_bar.height() / 2));
    QCOMPARE(QApplication::focusWidget(), &ui->names);
    QVERIFY(!ui->names.currentIndex().isValid());

    QTest::keyClick(&ui->names, key, Qt::ControlModifier);
    QCOMPARE(ui->checks(), 0);
    QVERIFY(ui->names.selectedItems().isEmpty());
    // The settlement pick must survive the key press.
    QCOMPARE(ui->settlements.selectedItems().size(), 1);
    QCOMPARE(ui->result.toPlainText(), shown(form::intro_text));
  }

  // With Ctrl, X gives a Cyrillic key's text as a control character where a Latin layout is
  // also set; the key's own letter still moves the cursor.
  void ctrlWithACyrillicKeyMovesWhateverItsText() {
    QVERIFY(test::click(ui->settlements, u"с.Рабиша"_s));
    ui->names.setFocus(Qt::TabFocusReason);
    // 0x41C is the key code of the Cyrillic letter named in the comment, sent with Ctrl and the
    // control character as its text; only the press is sent.
    QKeyEvent press(QEvent::KeyPress, 0x41C /* М */, Qt::ControlModifier, u"\x16"_s);
    QApplication::sendEvent(&ui->names, &press);
    QVERIFY(ui->names.currentItem());
    QCOMPARE(ui->names.currentItem()->text(), u"Магура"_s);
    QVERIFY(ui->names.selectedItems().isEmpty());
    QCOMPARE(ui->checks(), 0);
  }

  // Ctrl with a letter moves the cursor, but Ctrl+C still copies the entry under it.
  void ctrlCCopiesTheEntryUnderTheCursor() {
    // browse_to leaves the cursor on the entry without selecting it.
    QVERIFY(test::browse_to(ui->names, u"Магура"_s));
    QTest::keyClick(&ui->names, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Магура"_s);
    QCOMPARE(ui->names.currentItem()->text(), u"Магура"_s);
    QVERIFY(ui->names.selectedItems().isEmpty());
  }

  // Neither the keyboard nor an input method (a compose key, IBus, Fcitx) writes into the box.
  void theResultBoxCannotBeEdited() {
    // Printable keys, a non-Latin key, editing keys and Ctrl+X are all sent before the box's text
    // is compared once.
    ui->result.setFocus();
    QTest::keyClicks(&ui->result, u"abc"_s);
    QTest::sendKeyEvent(QTest::Click, &ui->result, Qt::Key_unknown, u"я"_s, Qt::NoModifier);
    for (const int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
      QTest::keyClick(&ui->result, Qt::Key(key));
    }
    QTest::keyClick(&ui->result, Qt::Key_X, Qt::ControlModifier);

    // Sends a commit directly, as an input method would, to show that it changes nothing either.
    QInputMethodEvent commit;
    commit.setCommitString(u"я"_s);
    QApplication::sendEvent(&ui->result, &commit);
    QCOMPARE(ui->result.toPlainText(), shown(form::intro_text));
    // An input method sends its text only to a control that says it takes some.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(&ui->result, &query);
    QCOMPARE(query.value(Qt::ImEnabled), QVariant(false));
    QCOMPARE(QInputMethod::queryFocusObject(Qt::ImEnabled, {}), QVariant(false));
  }

  // Two pairs are judged and a third name is left picked before «Чисти» is clicked.
  void restartsMidGame() {
    QVERIFY(test::click(ui->names, u"Бачо Киро"_s));
    QVERIFY(test::click(ui->settlements, u"гр.Дряново"_s));
    QVERIFY(test::click(ui->names, u"Каците"_s));
    QVERIFY(test::click(ui->settlements, u"с.Церово"_s));
    QVERIFY(test::click(ui->names, u"Магура"_s));
    QTest::mouseClick(&ui->clear_button, Qt::LeftButton);

    QCOMPARE(ui->names.count(), 31);
    QCOMPARE(ui->settlements.count(), 31);
    QVERIFY(ui->names.selectedItems().isEmpty());
    QVERIFY(ui->settlements.selectedItems().isEmpty());
    // The new game starts in the name list, the cursor on its first entry.
    QCOMPARE(QApplication::focusWidget(), &ui->names);
    QCOMPARE(ui->names.currentRow(), 0);
    QVERIFY(!ui->settlements.currentIndex().isValid());
    // After a restart the result box is empty rather than showing the intro text, and the captions
    // lose the trailing space they had at start-up.
    QCOMPARE(ui->result.toPlainText(), QString());
    QCOMPARE(ui->correct.text(), u"Вярно:"_s);
    QCOMPARE(ui->wrong.text(), u"Невярно:"_s);

    // The scores count from zero again: one wrong pair shows 1 in the wrong caption only.
    QVERIFY(test::click(ui->names, u"Каците"_s));
    QVERIFY(test::click(ui->settlements, u"с.Церово"_s));
    QCOMPARE(ui->wrong.text(), u"Невярно: 1"_s);
    QCOMPARE(ui->correct.text(), u"Вярно:"_s);
  }

  void aFailureIsShownAndTheWindowKeepsWorking() {
    // An entry that is not in the answer key cannot be judged.
    ui->names.addItem(u"Непозната пещера"_s);
    // Pairing the added entry fails. The dialog names the entry, and the result box keeps the
    // intro text.
    QVERIFY(test::click(ui->names, u"Непозната пещера"_s));
    QVERIFY(test::click(ui->settlements, u"с.Емен"_s));

    const auto* dialog = form->findChild<QMessageBox*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->text().contains(u"Проверката на избраната двойка не успя"_s));
    QVERIFY(dialog->text().contains(u"Непозната пещера"_s));
    QCOMPARE(ui->result.toPlainText(), shown(form::intro_text));

    // Enter closes the dialog, and QTRY_VERIFY waits until the dialog is gone. «Чисти» then
    // restores 31 names, without the added one, and a right pair still scores.
    QTest::keyClick(const_cast<QMessageBox*>(dialog), Qt::Key_Enter);
    QTRY_VERIFY(!form->findChild<QMessageBox*>());
    QTest::mouseClick(&ui->clear_button, Qt::LeftButton);
    QCOMPARE(ui->names.count(), 31);
    QVERIFY(test::click(ui->names, u"Бачо Киро"_s));
    QVERIFY(test::click(ui->settlements, u"гр.Дряново"_s));
    QCOMPARE(ui->correct.text(), u"Вярно: 1"_s);
  }

  // A failure met while the window is built, before it is shown, waits for the window.
  void aFailureBeforeTheWindowIsShownIsShownOverIt() {
    // show_failure is called on a window that has never been shown. After the event loop runs
    // once, the dialog exists but stays hidden.
    QWidget window;
    qt::show_failure(window, form::failure_message(form::loading_lists, "Няма данни за пещерите"));
    QTest::qWait(0);
    auto* dialog = window.findChild<QMessageBox*>();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window is exposed, the dialog appears, parented to that window.
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->text(),
             u"Зареждането на списъците не успя.\nНяма данни за пещерите\n\n"
             u"Бутонът „Чисти“ започва нова игра."_s);
    QCOMPARE(dialog->parentWidget(), &window);
  }

  void aWindowThatCannotBeBuiltIsReportedAndTheProgramFails() {
    // The test's form is dropped, and run_window gets a factory that throws. The timer checks
    // every 10 ms, from inside the modal dialog's own event loop, and accepts the dialog after
    // recording its text. The expected status is EXIT_FAILURE.
    ui.reset();
    form.reset();
    QString reported;
    // The dialog is modal: answer it from the event loop it runs.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        reported = box->text();
        box->accept();
      }
    });
    answer.start(10);
    const int status = qt::run_window([]() -> std::unique_ptr<QWidget> {
      throw std::runtime_error("Няма данни за българската азбучна подредба");
    });
    QCOMPARE(status, EXIT_FAILURE);
    QCOMPARE(reported,
             u"Програмата не може да започне.\nНяма данни за българската азбучна подредба"_s);
  }

  // The box's text() returns the CR LF text exactly as it was given, while the widget holds LF
  // line ends.
  void textBoxReturnsExactlyWhatItWasGiven() {
    QPlainTextEdit widget;
    qt::QtTextBox box(widget);
    box.set_text("ред\r\n ред две\r\n");
    QCOMPARE(box.text(), std::string("ред\r\n ред две\r\n"));
    QCOMPARE(widget.toPlainText(), u"ред\n ред две\n"_s);
  }

  // Adds out of order and checks the order BulgarianCollation gives. The spy counts only the two
  // setCurrentRow calls made on the widget: add_item, remove_item and clear add nothing to the
  // count.
  void listKeepsOrderAndRaisesNoSignalForItsOwnChanges() {
    const quiz::BulgarianCollation collation;
    qt::PickList widget(collation);
    qt::QtList list(widget, collation);
    QSignalSpy changes(&widget, &QListWidget::itemSelectionChanged);
    for (const char* text : {"с.Боснек", "гр.Шумен", "с. Брестница", "ГАРА Орешец"}) {
      list.add_item(text);
    }
    QCOMPARE(items_of(widget),
             QStringList({u"ГАРА Орешец"_s, u"гр.Шумен"_s, u"с. Брестница"_s, u"с.Боснек"_s}));
    // A current entry without a selection is no pick.
    widget.selectionModel()->setCurrentIndex(widget.model()->index(1, 0),
                                             QItemSelectionModel::NoUpdate);
    // A current index moved with NoUpdate selects nothing, so no pick is reported.
    QCOMPARE(list.selected_index(), quiz::no_selection);
    widget.setCurrentRow(2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list.selected_index(), 2);
    // Removing the picked row clears both the pick and the cursor.
    list.remove_item(2);
    QCOMPARE(list.selected_index(), quiz::no_selection);
    QVERIFY(!widget.currentIndex().isValid());
    // Removing the entry under a cursor moved without picking keeps the pick elsewhere.
    widget.setCurrentRow(0);
    widget.selectionModel()->setCurrentIndex(widget.model()->index(2, 0),
                                             QItemSelectionModel::NoUpdate);
    list.remove_item(2);
    QVERIFY(!widget.currentIndex().isValid());
    QCOMPARE(list.selected_index(), 0);
    list.clear();
    QCOMPARE(changes.count(), 2);
    list.add_item("с.Гела");
    // With one entry left, index -1 and index 1 are both out of range. The message gives the index
    // and the count, for example index 1 with 1 element.
    for (const quiz::ListIndex bad : {quiz::ListIndex{-1}, quiz::ListIndex{1}}) {
      try {
        list.remove_item(bad);
        QFAIL("removing a missing entry must fail");
      } catch (const std::out_of_range& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()),
                 u"Списък: няма елемент с индекс %1 (елементите са 1)"_s.arg(bad));
      }
      QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)list.item_text(bad));
    }
    QCOMPARE(widget.count(), 1);
  }

  // Each control by its control-array name: the text it shows, and the name given to screen
  // readers where that text does not name it (a label is named by its caption).
  void everyControlIsShownWithItsTextAndName_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
    // An empty accessible name means the widget keeps no name of its own: a label is named by its
    // caption.
    QTest::newRow("title") << u"Label1(0)"_s << u"География - пещери в България"_s << QString();
    QTest::newRow("name heading") << u"Label1(1)"_s << u"Име на пещера"_s << QString();
    QTest::newRow("settlement heading")
        << u"Label1(2)"_s << u"Местонахождение- село,град"_s << QString();
    QTest::newRow("correct score") << u"Label1(3)"_s << u"Вярно: "_s << QString();
    QTest::newRow("wrong score") << u"Label1(4)"_s << u"Невярно: "_s << QString();
    QTest::newRow("clear button") << u"Command1(0)"_s << u"Чисти"_s << u"Чисти: нова игра"_s;
    // The lists show no text of their own and are named only for screen readers.
    QTest::newRow("name list") << u"List1(0)"_s << QString() << u"Име на пещера"_s;
    QTest::newRow("settlement list")
        << u"List1(1)"_s << QString() << u"Местонахождение- село,град"_s;
    QTest::newRow("result box") << u"Text1(0)"_s << shown(form::intro_text) << u"Резултат"_s;
  }

  void everyControlIsShownWithItsTextAndName() {
    QFETCH(QString, objectName);
    const QWidget* widget = form->findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QString text;
    // The text is read according to the widget's type; a list matches none of the three types and
    // keeps an empty text.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) text = button->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) text = box->toPlainText();
    QTEST(text, "text");
    QTEST(widget->accessibleName(), "accessibleName");
  }

  // The accessible description of each list must mention Ctrl, the modifier that moves the cursor
  // without picking.
  void theListsDescribeHowToPickFromTheKeyboard() {
    for (const QListWidget* list : {&ui->names, &ui->settlements}) {
      QVERIFY(list->accessibleDescription().contains(u"Ctrl"_s));
    }
  }
};

QTEST_MAIN(QuizFormTest)
#include "quiz_form_test.moc"
