#pragma once

// The ids of the page's elements, shared by the program that writes the page at build time and
// the program that plays it, and read by the tests.
#include <string_view>

#include "form/form_design.h"

namespace web {

constexpr std::string_view element_id(form::Role role) {
  switch (role) {
    case form::Role::name_list:
      return "name-list";
    case form::Role::settlement_list:
      return "settlement-list";
    case form::Role::result_box:
      return "result-box";
    case form::Role::correct_label:
      return "correct-label";
    case form::Role::wrong_label:
      return "wrong-label";
    case form::Role::settlement_heading:
      return "settlement-heading";
    case form::Role::name_heading:
      return "name-heading";
    case form::Role::title:
      return "title";
    case form::Role::clear_button:
      return "clear-button";
  }
  return {};
}

// The window's controls, shown once the quiz has started.
inline constexpr std::string_view form_id = "quiz-form";
// Says that the quiz is loading, or why it cannot start.
inline constexpr std::string_view status_id = "status";
// Hidden texts that describe controls to screen readers.
inline constexpr std::string_view keyboard_hint_id = "keyboard-hint";
inline constexpr std::string_view result_description_id = "result-description";
// The single file's WebAssembly, packed.
inline constexpr std::string_view packed_module_id = "packed-module";
// The dialog that tells of a failure while playing.
inline constexpr std::string_view failure_dialog_id = "failure";
inline constexpr std::string_view failure_message_id = "failure-message";

}  // namespace web
