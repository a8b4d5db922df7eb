#include "web/page/page_markup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "form/form_design.h"
#include "form/form_texts.h"
#include "web/page_ids.h"
#include "web/page_texts.h"

namespace web::page {

namespace {

using form::ControlKind;
using form::FormControl;

// What the scaled design must give, or the page shows one column instead: text as large as a
// browser's default, and targets as large as WCAG 2.2 asks.
constexpr double least_text_px = 16;
constexpr double least_target_px = 24;
constexpr double row_line_height = 1.2;  // a list entry's height, in the font's size
constexpr int twips_per_point = 20;
// In one column: text and touch targets of a phone's size.
constexpr std::string_view column_text = "1rem";
constexpr std::string_view column_target = "44px";

std::string font_stack() {
  return "\"" + std::string(form::font_family) + "\", \"Liberation Serif\", serif";
}

std::string id_of(form::Role role) { return std::string(element_id(role)); }

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string percent(int part, int whole) { return number(100.0 * part / whole) + "%"; }

std::string colour(form::Rgb rgb) {
  return "rgb(" + std::to_string(rgb.red) + " " + std::to_string(rgb.green) + " " +
         std::to_string(rgb.blue) + ")";
}

bool takes_focus(const FormControl& entry) { return entry.kind != ControlKind::label; }

// The controls top to bottom and left to right, each heading right before the control it
// names: the one column's order.
std::vector<const FormControl*> reading_order() {
  std::vector<const FormControl*> placed;
  for (const FormControl& entry : form::form_controls) {
    if (!form::labels_a_control(entry)) placed.push_back(&entry);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const FormControl* a, const FormControl* b) {
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  });
  std::vector<const FormControl*> order;
  for (const FormControl* entry : placed) {
    if (entry->labelled_by) order.push_back(&form::control_of(*entry->labelled_by));
    order.push_back(entry);
  }
  return order;
}

// The controls as the page holds them, which is the order Tab follows and a screen reader
// reads: the reading order, turned round so that the design's first tab stop, with its
// heading, comes first after the title. Tab then goes through the controls in the design's
// order, and on from the last to the browser's own controls, as a page's keyboard does.
std::vector<const FormControl*> page_order() {
  std::vector<const FormControl*> order = reading_order();
  const auto in_tab_order = [](const FormControl* entry) {
    return takes_focus(*entry) || form::labels_a_control(*entry);
  };
  const FormControl* first_stop = nullptr;
  for (const FormControl* entry : order) {
    if (takes_focus(*entry) && (!first_stop || entry->tab_index < first_stop->tab_index)) {
      first_stop = entry;
    }
  }
  const FormControl* first =
      first_stop->labelled_by ? &form::control_of(*first_stop->labelled_by) : first_stop;
  std::rotate(std::find_if(order.begin(), order.end(), in_tab_order),
              std::find(order.begin(), order.end(), first), order.end());
  return order;
}

// Tab follows the page's order, so that order must be the design's tab order.
void check_tab_order(const std::vector<const FormControl*>& order) {
  std::vector<const FormControl*> on_page;
  std::copy_if(order.begin(), order.end(), std::back_inserter(on_page),
               [](const auto* entry) { return takes_focus(*entry); });
  std::vector<const FormControl*> by_tab_index = on_page;
  std::sort(by_tab_index.begin(), by_tab_index.end(),
            [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
  if (on_page != by_tab_index) {
    throw std::logic_error("the design's tab order does not follow the page's order");
  }
}

std::string heading_tag(const FormControl& entry) {
  if (entry.role == form::Role::title) return "h1";
  return form::labels_a_control(entry) ? "h2" : "p";
}

// The attributes that name a control to screen readers where its visible text does not.
std::string naming(const FormControl& entry) {
  if (entry.labelled_by) return " aria-labelledby=\"" + id_of(*entry.labelled_by) + "\"";
  if (!entry.accessible_name.empty() && entry.accessible_name != entry.caption) {
    return " aria-label=\"" + escaped(entry.accessible_name) + "\"";
  }
  return {};
}

std::string element(const FormControl& entry) {
  const std::string id = " id=\"" + id_of(entry.role) + "\"";
  switch (entry.kind) {
    case ControlKind::list:
      return "<div" + id + " role=\"listbox\" tabindex=\"0\"" + naming(entry) +
             " aria-describedby=\"" + std::string(keyboard_hint_id) + "\"></div>";
    case ControlKind::text_box:
      return "<textarea" + id + " readonly tabindex=\"0\" spellcheck=\"false\"" + naming(entry) +
             " aria-describedby=\"" + std::string(result_description_id) + "\">" +
             escaped(form::intro_text) + "</textarea>";
    case ControlKind::button:
      return "<button type=\"button\"" + id + " tabindex=\"0\"" + naming(entry) + ">" +
             escaped(entry.caption) + "</button>";
    case ControlKind::label: {
      const std::string tag = heading_tag(entry);
      return "<" + tag + id + ">" + escaped(entry.caption) + "</" + tag + ">";
    }
  }
  return {};
}

// Controls that stand side by side in the design, next to each other on the page, share a row
// of the one column.
std::size_t longest_row(const std::vector<const FormControl*>& order) {
  std::size_t longest = 1;
  std::size_t run = 1;
  for (std::size_t i = 1; i < order.size(); ++i) {
    run = order[i]->top == order[i - 1]->top ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

bool shares_a_row(const std::vector<const FormControl*>& order, std::size_t i) {
  return (i > 0 && order[i - 1]->top == order[i]->top) ||
         (i + 1 < order.size() && order[i + 1]->top == order[i]->top);
}

// The narrowest form box, in CSS pixels, at which the scaled design still gives text and
// targets of the least sizes.
double least_box_width() {
  const double design_width = form::to_pixels(form::client_width);
  const double font_px = form::font_point_size * form::pixels_per_inch / 72.0;
  double scale = std::max(least_text_px / font_px, least_target_px / (font_px * row_line_height));
  for (const FormControl& entry : form::form_controls) {
    if (takes_focus(entry)) {
      scale = std::max(scale, least_target_px / form::to_pixels(entry.height));
    }
  }
  return std::ceil(design_width * scale);
}

}  // namespace

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string page_style() {
  const std::vector<const FormControl*> order = reading_order();
  const std::string form = "#" + std::string(form_id);
  const std::string text = colour(form::text_on_design_colours);
  std::string css =
      "[hidden]{display:none!important}"
      "html{color-scheme:light}"
      "body{margin:0;background:" +
      colour(form::form_background) + ";color:" + text + ";font-family:" + font_stack() +
      ";font-size:" + std::string(column_text) + "}" + "#" + std::string(status_id) +
      ",.message{white-space:pre-line;margin:1rem;font-size:1.25rem}" + form +
      "{display:grid;grid-template-columns:repeat(" + std::to_string(longest_row(order)) +
      ",1fr);gap:8px;padding:8px;max-width:40rem;margin:0 auto;line-height:1.25}" + form +
      ">*{grid-column:1/-1;margin:0;box-sizing:border-box;min-width:0;font:inherit;"
      "color:" +
      text + "}" + form + " h1," + form + " h2," + form +
      " p{display:flex;align-items:center;"
      "justify-content:center;text-align:center;padding:4px}" +
      "[role=listbox]{background:#fff;border:1px solid #767676;overflow-y:auto;height:16rem;"
      "user-select:none;-webkit-user-select:none}" +
      "[role=option]{display:flex;align-items:center;min-height:" + std::string(column_target) +
      ";padding:0 8px}" + "[role=option][aria-selected=true]{background:#000080;color:#fff}" +
      "[role=listbox]:focus{outline:3px solid #000;outline-offset:1px}" +
      "[role=listbox]:focus .cursor{outline:2px dotted currentColor;outline-offset:-3px}" +
      "button{min-height:" + std::string(column_target) + ";cursor:pointer}" +
      "textarea{background:#fff;border:1px solid #767676;resize:none;overflow-y:scroll;"
      "height:12rem}" +
      ":focus-visible{outline:3px solid #000;outline-offset:1px}" +
      "dialog{font-family:" + font_stack() + ";font-size:1.125rem;max-width:30rem}" +
      "dialog p{white-space:pre-line}" + "dialog button{font:inherit;min-width:6rem}";
  // The page holds its controls in tab order; the column shows them in reading order.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const FormControl& entry = *order[i];
    css += "#" + id_of(entry.role) + "{order:" + std::to_string(i) + ";";
    if (shares_a_row(order, i)) css += "grid-column:auto;";
    if (entry.background) css += "background:" + colour(*entry.background) + ";";
    css += "}";
  }

  // The window's layout, scaled to fit the browser's window and centred, the font tied to the
  // form box's own width.
  const double width = least_box_width();
  const double aspect = static_cast<double>(form::client_width) / form::client_height;
  const std::string box = "min(100vw,100vh*" + number(aspect) + ")";
  css += "@media (min-width:" + number(width) +
         "px) and (min-height:" + number(std::ceil(width / aspect)) + "px){" +
         "body{overflow:hidden}"
         "main{display:flex;align-items:center;justify-content:center;height:100vh}" +
         form + "{display:block;position:relative;padding:0;margin:0;max-width:none;width:" + box +
         ";height:calc(" + box + "/" + number(aspect) + ");font-size:calc(" + box + "*" +
         number(static_cast<double>(form::font_point_size * twips_per_point) / form::client_width) +
         ");line-height:" + number(row_line_height) + "}" + form + ">*{position:absolute}" + form +
         " h1," + form + " h2," + form + " p{padding:0}" +
         "[role=option]{display:block;min-height:0;padding:0 .2em;white-space:nowrap;"
         "overflow:hidden;text-overflow:ellipsis}" +
         "button{min-height:0}";
  for (const FormControl* entry : order) {
    css += "#" + id_of(entry->role) + "{left:" + percent(entry->left, form::client_width) +
           ";top:" + percent(entry->top, form::client_height) +
           ";width:" + percent(entry->width, form::client_width) +
           ";height:" + percent(entry->height, form::client_height) + "}";
  }
  css += "}";

  // Windows' high-contrast themes: the pick in the theme's own colours.
  css +=
      "@media (forced-colors:active){[role=option][aria-selected=true]{forced-color-adjust:none;"
      "background:Highlight;color:HighlightText}}";
  return css;
}

std::vector<std::string> inline_styles() {
  return {page_style(), "#" + std::string(status_id) + "{display:none}"};
}

std::string page_html(const PageParts& parts) {
  const std::vector<const FormControl*> order = page_order();
  check_tab_order(order);
  const std::vector<std::string> styles = inline_styles();
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"bg\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
      parts.content_security_policy +
      "\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light\">\n"
      "<title>" +
      escaped(form::window_caption()) + "</title>\n" + parts.head_links + "<style>" + styles[0] +
      "</style>\n"
      "<noscript><style>" +
      styles[1] +
      "</style></noscript>\n"
      "</head>\n<body>\n<main>\n"
      "<p id=\"" +
      std::string(status_id) + "\" role=\"status\" data-cannot-start=\"" +
      escaped(form::start_failure_message(not_loaded)) + "\">" + escaped(loading) + "</p>\n" +
      "<noscript><p class=\"message\">" + escaped(form::start_failure_message(no_script)) +
      "</p></noscript>\n"
      "<div id=\"" +
      std::string(form_id) + "\" hidden>\n";
  for (const FormControl* entry : order) html += element(*entry) + "\n";
  html += "<p id=\"" + std::string(keyboard_hint_id) + "\" hidden>" + escaped(form::keyboard_hint) +
          "</p>\n" + "<p id=\"" + std::string(result_description_id) +
          "\" hidden></p>\n</div>\n</main>\n";
  html += "<dialog id=\"" + std::string(failure_dialog_id) +
          "\" role=\"alertdialog\" aria-labelledby=\"failure-title\" aria-describedby=\"" +
          std::string(failure_message_id) + "\">\n<h2 id=\"failure-title\">" +
          escaped(form::failure_title) + "</h2>\n<p id=\"" + std::string(failure_message_id) +
          "\"></p>\n<form method=\"dialog\"><button>" + escaped(close_caption) +
          "</button></form>\n</dialog>\n";
  html += parts.module_data + "<script>" + parts.boot_script + "</script>\n" + parts.module_script +
          "\n</body>\n</html>\n";
  return html;
}

}  // namespace web::page
