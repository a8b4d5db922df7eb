#pragma once

// A list box for picking one entry, with the keys every window of the quiz shares
// (form/list_keys.h): the arrow keys, Home, End, Page Up, Page Down and typed letters pick the
// entry they reach, with Ctrl they only move the cursor, and Space picks the entry under it.
// A mouse pick is a click: the entry under the pointer when the left button is let go, so that
// a press dragged across the list picks nothing on its way. The list's own keyboard and mouse
// handling, which differ between Windows and Wine, never run.
//
// A single-selection list box refuses to move its cursor while it holds a pick, so the list is
// an extended-selection one that keeps at most one entry selected. Its cursor may stand on no
// entry: after the entries under it or the pick left, or the list was filled anew. Then
// LB_GETCARETINDEX answers LB_ERR, and the cursor goes to the first entry when the list gets the
// focus other than from the mouse (form::cursor_on_keyboard_focus).
#include <windows.h>

#include <optional>

#include "form/list_keys.h"
#include "quiz/collation.h"
#include "win32/control_proc.h"

namespace win32 {

class PickList final : public ControlProcedure {
 public:
  // Takes over `list`, a LISTBOX with LBS_EXTENDEDSEL and LBS_HASSTRINGS. A pick that changes the
  // selection is told to the list's parent as LBN_SELCHANGE, as a click is; messages sent to the
  // list raise nothing. Throws std::runtime_error when the list cannot be taken over.
  PickList(HWND list, const quiz::BulgarianCollation& collation);

 private:
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;

  void key_pressed(UINT virtual_key);
  void character_typed(wchar_t character);
  void type(wchar_t character);
  void button_down();
  void button_up(POINT point);
  void focused();

  form::ListState state() const;
  int count() const;
  void go(const std::optional<form::ListMove>& move);
  void pick(int entry);
  void move_cursor(int entry);

  form::TypeAhead type_ahead_;
  bool has_cursor_ = false;
  bool pressed_ = false;           // the left button went down on the list and is still down
  bool focused_by_mouse_ = false;  // while a press gives the list the focus
  LONG key_time_ = 0;              // of the last key pressed, for the letter it types
};

}  // namespace win32
