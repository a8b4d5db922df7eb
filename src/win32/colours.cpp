/*
 * Turns the design's RGB values into Windows colours and brushes, or reads the system colours when
 * high contrast is on. The Palette makes its solid brushes once, in the constructor: one for the
 * window and one for each control role with a background of its own. The Colours it hands out only
 * borrow those brushes. In high contrast it makes no brushes and lends Windows' system brushes
 * instead.
 */
#include "win32/colours.h"

#include <stdexcept>

namespace win32 {

namespace {

COLORREF colour_of(form::Rgb rgb) {
  return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

UniqueBrush solid_brush(form::Rgb rgb) {
  UniqueBrush brush(CreateSolidBrush(colour_of(rgb)));
  if (!brush) throw std::runtime_error("Windows не създаде четка за цветовете на прозореца");
  return brush;
}

Colours system_colours(int background, int text) {
  return {.text = GetSysColor(text),
          .background = GetSysColor(background),
          .brush = GetSysColorBrush(background)};
}

Colours design_colours(form::Rgb background, const UniqueBrush& brush) {
  return {.text = colour_of(form::text_on_design_colours),
          .background = colour_of(background),
          .brush = brush.get()};
}

}  // namespace

bool high_contrast_on() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
         (setting.dwFlags & HCF_HIGHCONTRASTON);
}

Palette::Palette(bool high_contrast) : high_contrast_(high_contrast) {
  if (high_contrast_) return;
  window_brush_ = solid_brush(form::form_background);
  for (const form::FormControl& entry : form::form_controls) {
    if (entry.background) {
      // Indexed by role, so that of() finds the brush of the entry it is asked for.
      brushes_[static_cast<std::size_t>(entry.role)] = solid_brush(*entry.background);
    }
  }
}

Colours Palette::window() const {
  if (high_contrast_) return system_colours(COLOR_WINDOW, COLOR_WINDOWTEXT);
  return design_colours(form::form_background, window_brush_);
}

Colours Palette::of(const form::FormControl& entry) const {
  // Checked before high contrast, so controls without a background of their own use window colours
  // in both modes.
  if (!entry.background) return system_colours(COLOR_WINDOW, COLOR_WINDOWTEXT);
  if (high_contrast_) return system_colours(COLOR_BTNFACE, COLOR_BTNTEXT);
  return design_colours(*entry.background, brushes_[static_cast<std::size_t>(entry.role)]);
}

}  // namespace win32
