/*
 * Paints the owner-drawn button from its DRAWITEMSTRUCT: the background, the edge, the control's
 * own caption, and the focus rectangle.
 */
#include "win32/clear_button.h"

#include <string>

#include "win32/dpi.h"

namespace win32 {

void draw_clear_button(const DRAWITEMSTRUCT& item, const Colours& colours, HFONT font, UINT dpi) {
  const HDC dc = item.hDC;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  RECT area = item.rcItem;
  FillRect(dc, &area, colours.brush);
  DrawEdge(dc, &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  // The buffer holds the length plus the terminator. Resizing to the count GetWindowTextW copied
  // drops the terminator and any shortfall.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item.hwndItem)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(item.hwndItem, text.data(), static_cast<int>(text.size()))));
  RECT text_area = area;
  if (pressed) OffsetRect(&text_area, 1, 1);
  const HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &text_area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old_font);

  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focus = area;
    const int inset = scale(4, dpi);
    // The rectangle is drawn inside the edge so that it does not overlap the border, by an inset
    // that grows with dpi.
    InflateRect(&focus, -inset, -inset);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace win32
