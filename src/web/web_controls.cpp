/*
 * Writes text and captions to the page's elements; the box also keeps its text for text().
 */
#include "web/web_controls.h"

#include "web/dom.h"

namespace web {

void WebTextBox::set_text(std::string_view text) {
  dom::text_box_set(element_id_, text);
  text_ = text;
}

void WebLabel::set_caption(std::string_view caption) { dom::set_text(element_id_, caption); }

}  // namespace web
