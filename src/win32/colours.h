#pragma once

// The window's colours: the design's own, with black text on its light backgrounds whatever the
// desktop's theme; or, where Windows' high-contrast setting is on, the colours the pupil chose
// there, for the window and every control.
#include <windows.h>

#include <array>

#include "form/form_design.h"
#include "win32/handles.h"

namespace win32 {

// Whether Windows' high-contrast setting is on.
bool high_contrast_on();

struct Colours {
  COLORREF text;
  COLORREF background;
  HBRUSH brush;  // the background's, owned by the palette or by Windows
};

class Palette {
 public:
  // Throws std::runtime_error when Windows cannot make a brush.
  explicit Palette(bool high_contrast);

  bool high_contrast() const { return high_contrast_; }
  Colours window() const;
  // Labels and the button on their own backgrounds, or in high contrast on the button face; the
  // lists and the result box as Windows shows text to read.
  Colours of(const form::FormControl& entry) const;

 private:
  bool high_contrast_;
  UniqueBrush window_brush_;
  std::array<UniqueBrush, form::role_count> brushes_;
};

}  // namespace win32
