#include "qt/pick_list.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <chrono>

namespace qt {

PickList::PickList(const quiz::BulgarianCollation& collation, QWidget* parent)
    : QListWidget(parent),
      type_ahead_(collation, std::chrono::milliseconds(
                                 QGuiApplication::styleHints()->keyboardInputInterval())) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

std::optional<form::ListKey> PickList::list_key(int key) {
  switch (key) {
    case Qt::Key_Up:
      return form::ListKey::up;
    case Qt::Key_Down:
      return form::ListKey::down;
    case Qt::Key_Home:
      return form::ListKey::home;
    case Qt::Key_End:
      return form::ListKey::end;
    case Qt::Key_PageUp:
      return form::ListKey::page_up;
    case Qt::Key_PageDown:
      return form::ListKey::page_down;
    case Qt::Key_Space:
      return form::ListKey::space;
    default:
      return std::nullopt;
  }
}

// The character a key types, for the search by letters. With Ctrl, X hands over a control
// character instead of a Cyrillic letter where the keyboard also has a Latin layout, so the
// key's own letter counts when the text is none.
QString PickList::typed_character(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.size() == 1 && text.front().isPrint() && !text.front().isSpace()) return text;
  if (!event.modifiers().testFlag(Qt::ControlModifier)) return {};
  const int key = event.key();
  if (key > 0 && key <= 0xFFFF && QChar(key).isLetter()) return QChar(key).toLower();
  return {};
}

void PickList::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  if (const auto key = list_key(event->key())) {
    go(form::key_move(*key, ctrl, state()));
    event->accept();
    return;
  }
  // Left and Right have nowhere to go in a list of one column: with Ctrl, Qt would have them
  // pick the first entry of a list without a cursor.
  if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
    event->accept();
    return;
  }
  // Ctrl+C still copies the entry under the cursor.
  if (!event->matches(QKeySequence::Copy)) {
    if (const QString typed = typed_character(*event); !typed.isEmpty()) {
      const auto text_at = [this](int row) { return item(row)->text().toStdString(); };
      go(type_ahead_.type(typed.toStdString(),
                          std::chrono::milliseconds(static_cast<qint64>(event->timestamp())), ctrl,
                          state(), text_at));
      event->accept();
      return;
    }
  }
  QListWidget::keyPressEvent(event);
}

form::ListState PickList::state() const {
  const int row_height = count() > 0 ? sizeHintForRow(0) : 0;
  return {.cursor = currentIndex().isValid() ? currentRow() : -1,
          .count = count(),
          .page = row_height > 0 ? viewport()->height() / row_height : 1};
}

// A pick selects the entry and raises the list's selection signal when the pick changed; a
// move only puts the cursor there.
void PickList::go(const std::optional<form::ListMove>& move) {
  if (!move) return;
  const QModelIndex target = model()->index(move->entry, 0);
  if (move->pick) {
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
  }
  scrollTo(target);
}

void PickList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason) {
    if (const auto row = form::cursor_on_keyboard_focus(state())) {
      selectionModel()->setCurrentIndex(model()->index(*row, 0), QItemSelectionModel::NoUpdate);
    }
  }
  // Qt tells assistive technology that the list has the focus after this handler, and a screen
  // reader then reads the list but not the entry under the cursor. Naming the entry afterwards
  // makes it the last word.
  QTimer::singleShot(0, this, &PickList::announce_current_entry);
}

void PickList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  pressed_ = true;
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

// A press dragged across the list moves nothing until the button is let go.
void PickList::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void PickList::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  // Let go outside the list's view, the press picks nothing: the entry Qt finds there is one
  // the pupil cannot see.
  const QPoint released_at = event->position().toPoint();
  if (!viewport()->rect().contains(released_at)) return;
  const QModelIndex under_pointer = indexAt(released_at);
  if (under_pointer.isValid()) go(form::ListMove{.entry = under_pointer.row(), .pick = true});
}

// The second press of a double click is a press like any other.
void PickList::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PickList::announce_current_entry() {
  if (!hasFocus() || !currentIndex().isValid()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(currentIndex().row());
  QAccessible::updateAccessibility(&focus);
}

}  // namespace qt
