#pragma once

#include <QListWidget>
#include <optional>

#include "form/list_keys.h"

namespace qt {

// A single-selection list box for picking one entry, with the keys every window of the quiz
// shares (form/list_keys.h): the arrow keys, Home, End, Page Up, Page Down and letters pick,
// with Ctrl they only move the cursor, and Space picks the entry under it. A mouse pick is a
// click: the entry under the pointer when the button is let go, so that a press dragged across
// the list picks nothing on its way.
class PickList final : public QListWidget {
  Q_OBJECT

 public:
  explicit PickList(const quiz::BulgarianCollation& collation, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  static std::optional<form::ListKey> list_key(int key);
  static QString typed_character(const QKeyEvent& event);
  form::ListState state() const;
  void go(const std::optional<form::ListMove>& move);
  void announce_current_entry();

  form::TypeAhead type_ahead_;
  bool pressed_ = false;  // the left button went down on this list and is still down
};

}  // namespace qt
