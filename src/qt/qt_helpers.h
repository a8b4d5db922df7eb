#pragma once

// Small helpers shared by the window, its tests and the benchmark window.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string_view>

#include "form/form_design.h"

namespace qt {

// The program keeps its texts as UTF-8; Qt shows them from UTF-16.
inline QString to_qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Gives the widget a background of its own in the palette role `background` (Window or Button),
// with the design's text colour on it in the matching text role.
inline void set_colours(QWidget& widget, QPalette::ColorRole background, form::Rgb rgb) {
  const auto colour = [](form::Rgb c) { return QColor(c.red, c.green, c.blue); };
  QPalette palette = widget.palette();
  palette.setColor(background, colour(rgb));
  palette.setColor(background == QPalette::Button ? QPalette::ButtonText : QPalette::WindowText,
                   colour(form::text_on_design_colours));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace qt
