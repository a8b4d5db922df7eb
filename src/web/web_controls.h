#pragma once

#include <string>
#include <string_view>

#include "quiz/controls.h"

namespace web {

// The result box keeps the text exactly as the quiz wrote it (CR LF line ends); the page shows
// it with plain line breaks.
class WebTextBox final : public quiz::TextBox {
 public:
  explicit WebTextBox(std::string_view element_id) : element_id_(element_id) {}

  std::string text() const override { return text_; }
  void set_text(std::string_view text) override;

 private:
  std::string_view element_id_;
  std::string text_;
};

class WebLabel final : public quiz::Label {
 public:
  explicit WebLabel(std::string_view element_id) : element_id_(element_id) {}

  void set_caption(std::string_view caption) override;

 private:
  std::string_view element_id_;
};

}  // namespace web
