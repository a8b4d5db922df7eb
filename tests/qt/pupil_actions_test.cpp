// The shared table of pupil actions, played on the Qt window with Qt's own test input: key
// presses with the time stamps a keyboard gives them, and mouse presses, moves and releases.
#include "form/pupil_actions.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QtTest>
#include <memory>

#include "qt/qt_helpers.h"
#include "qt/quiz_form.h"
#include "quiz_window_driver.h"

// Registers pupil::Case with Qt's meta-type system, so a QTest data column can hold a whole case
// from the shared table.
Q_DECLARE_METATYPE(pupil::Case)

namespace {

// Maps the shared table's keys to Qt keys; a value with no case here gives Qt::Key_unknown.
Qt::Key qt_key(pupil::Key key) {
  switch (key) {
    case pupil::Key::up:
      return Qt::Key_Up;
    case pupil::Key::down:
      return Qt::Key_Down;
    case pupil::Key::home:
      return Qt::Key_Home;
    case pupil::Key::end:
      return Qt::Key_End;
    case pupil::Key::page_up:
      return Qt::Key_PageUp;
    case pupil::Key::page_down:
      return Qt::Key_PageDown;
    case pupil::Key::space:
      return Qt::Key_Space;
    case pupil::Key::escape:
      return Qt::Key_Escape;
  }
  return Qt::Key_unknown;
}

QString entry_text(const QListWidgetItem* item) { return item ? item->text() : QString(); }

// A pick is exactly one selected entry; no selection, or more than one selected entry, gives an
// empty string, which then matches an empty expected pick.
QString picked(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.size() == 1 ? selected.front()->text() : QString();
}

// A current index that is not valid counts as no cursor and gives an empty string, even when an
// item object is still current.
QString under_cursor(const QListWidget& list) {
  return list.currentIndex().isValid() ? entry_text(list.currentItem()) : QString();
}

}  // namespace

class PupilActionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<qt::QuizForm> form;
  std::unique_ptr<test::QuizWindow> ui;
  // Key presses carry their time, as a keyboard's do; the clock moves a little with each.
  ulong clock = 1'000'000;

  // Place::none maps to nullptr, so an outcome that expects nothing focused compares equal to a
  // null focus widget.
  QWidget* place(pupil::Place where) const {
    switch (where) {
      case pupil::Place::result_box:
        return &ui->result;
      case pupil::Place::name_list:
        return &ui->names;
      case pupil::Place::settlement_list:
        return &ui->settlements;
      case pupil::Place::clear_button:
        return &ui->clear_button;
      case pupil::Place::none:
        break;
    }
    return nullptr;
  }

  // Sends the press and release as events itself, rather than through QTest::keyClick, so that
  // each one carries a time stamp. The QVERIFY only returns from this function, so playsEveryCase
  // checks for failure after each step.
  void send_key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    clock += 20;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    press.setTimestamp(clock);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    release.setTimestamp(clock + 5);
    // The release goes to whatever has the focus after the press, which differs from the press's
    // target when the press moved the focus, as Tab does.
    QApplication::sendEvent(QApplication::focusWidget(), &release);
  }

  // The list's entry, scrolled into view, by its text.
  static QPoint entry_centre(QListWidget& list, std::string_view text) {
    // Returns (-1, -1) unless exactly one entry matches, and callers check x() >= 0 for this.
    // Scrolling first keeps the entry's rectangle inside the viewport.
    const QList<QListWidgetItem*> found = list.findItems(qt::to_qstring(text), Qt::MatchExactly);
    if (found.size() != 1) return {-1, -1};
    list.scrollToItem(found.front());
    return list.visualItemRect(found.front()).center();
  }

  void play(const pupil::Step& step) {
    const Qt::KeyboardModifiers modifiers = step.ctrl ? Qt::ControlModifier : Qt::NoModifier;
    switch (step.act) {
      case pupil::Act::tab:
        send_key(Qt::Key_Tab, Qt::NoModifier);
        break;
      case pupil::Act::back_tab:
        // Shift+Tab arrives as Key_Backtab with Shift held, as a keyboard sends it.
        send_key(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case pupil::Act::key:
        send_key(qt_key(step.key), modifiers,
                 step.key == pupil::Key::space ? QStringLiteral(" ") : QString());
        break;
      case pupil::Act::type:
        for (const QChar letter : qt::to_qstring(step.text)) {
          // Each letter is sent as the key code of its upper-case form, with the letter itself as
          // the text. For example, 'м' is sent as key 0x41C with the text "м".
          send_key(Qt::Key(letter.toUpper().unicode()), modifiers, letter);
        }
        break;
      case pupil::Act::pause:
        // Moves the clock 100 ms past the style's keyboard input interval, which Qt uses to decide
        // whether letters typed in a row extend one search or start a new one.
        clock += static_cast<ulong>(QGuiApplication::styleHints()->keyboardInputInterval()) + 100;
        break;
      case pupil::Act::click:
        if (step.place == pupil::Place::clear_button) {
          QTest::mouseClick(&ui->clear_button, Qt::LeftButton, modifiers);
        } else {
          // Every clickable place except the clear button is one of the two lists, which the cast
          // relies on.
          auto& list = static_cast<QListWidget&>(*place(step.place));
          const QPoint at = entry_centre(list, step.text);
          QVERIFY2(at.x() >= 0, step.text.data());
          QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
        }
        break;
      case pupil::Act::drag: {
        auto& list = static_cast<QListWidget&>(*place(step.place));
        const QPoint from = entry_centre(list, step.text);
        const QPoint to = entry_centre(list, step.to);
        QVERIFY(from.x() >= 0 && to.x() >= 0);
        // The press, a move through the midpoint and a move onto the target give the view a real
        // drag before the release.
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(list.viewport(), (from + to) / 2);
        QTest::mouseMove(list.viewport(), to);
        // Nothing is judged or picked while the button is down.
        QCOMPARE(picked(list), QString());
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
        break;
      }
    }
  }

 private Q_SLOTS:
  void init() {
    form = std::make_unique<qt::QuizForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    ui = std::make_unique<test::QuizWindow>(*form);
  }

  void cleanup() {
    ui.reset();
    form.reset();
  }

  // One data row for each case in the table. The name is copied into a std::string to get a
  // null-terminated row name.
  void playsEveryCase_data() {
    QTest::addColumn<pupil::Case>("pupilCase");
    for (const pupil::Case& c : pupil::cases()) {
      QTest::newRow(std::string(c.name).c_str()) << c;
    }
  }

  void playsEveryCase() {
    QFETCH(pupil::Case, pupilCase);
    for (const pupil::Step& step : pupilCase.steps) {
      play(step);
      // A failure inside play only left play, so the case is stopped here before its outcome is
      // checked.
      if (QTest::currentTestFailed()) return;
    }
    const pupil::Outcome& expected = pupilCase.outcome;
    QCOMPARE(QApplication::focusWidget(), place(expected.focus));
    QCOMPARE(picked(ui->names), qt::to_qstring(expected.name_pick));
    QCOMPARE(under_cursor(ui->names), qt::to_qstring(expected.name_cursor));
    QCOMPARE(picked(ui->settlements), qt::to_qstring(expected.settlement_pick));
    QCOMPARE(under_cursor(ui->settlements), qt::to_qstring(expected.settlement_cursor));
    QCOMPARE(ui->checks(), expected.pairs);
    // Both lists start with 31 entries and each judged pair removes one name, so a case with 2
    // pairs leaves 29 names.
    QCOMPARE(ui->names.count(), 31 - expected.pairs);
    // Only the first line of the result box is compared.
    QCOMPARE(ui->result.toPlainText().section(u'\n', 0, 0), qt::to_qstring(expected.result_line));
    // Focus on the result box must leave its text cursor at the start, with nothing selected.
    if (expected.focus == pupil::Place::result_box) {
      QVERIFY(!ui->result.textCursor().hasSelection());
      QCOMPARE(ui->result.textCursor().position(), 0);
    }
    QVERIFY(!form->findChild<QMessageBox*>());
  }
};

QTEST_MAIN(PupilActionsTest)
#include "pupil_actions_test.moc"
