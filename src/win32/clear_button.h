#pragma once

#include <windows.h>

#include "win32/colours.h"

namespace win32 {

// Draws «Чисти», an owner-drawn button, in `colours` with `font` at `dpi`: a raised edge, sunken
// with the caption moved down a pixel while it is pressed, and the focus rectangle while it has
// the focus, unless Windows hides focus rectangles until the keyboard is used.
void draw_clear_button(const DRAWITEMSTRUCT& item, const Colours& colours, HFONT font, UINT dpi);

}  // namespace win32
