// Writes what the browser tests play as JSON, run under node at build time, so that each stays
// one C++ source: the shared table of pupil actions, the answer key's rows (cave, settlement,
// description, region), which a whole game picks and random play's model judges by, and the
// window's design, which the wide layout scales, with the text the result box opens with.
//   export_test_data OUT_DIR
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "form/form_design.h"
#include "form/pupil_actions.h"
#include "quiz/cave_rows.h"
#include "web/page_ids.h"

namespace {

std::string_view name_of(pupil::Place place) {
  switch (place) {
    case pupil::Place::none:
      return "none";
    case pupil::Place::result_box:
      return "result_box";
    case pupil::Place::name_list:
      return "name_list";
    case pupil::Place::settlement_list:
      return "settlement_list";
    case pupil::Place::clear_button:
      return "clear_button";
  }
  return {};
}

std::string_view name_of(pupil::Key key) {
  switch (key) {
    case pupil::Key::up:
      return "up";
    case pupil::Key::down:
      return "down";
    case pupil::Key::home:
      return "home";
    case pupil::Key::end:
      return "end";
    case pupil::Key::page_up:
      return "page_up";
    case pupil::Key::page_down:
      return "page_down";
    case pupil::Key::space:
      return "space";
    case pupil::Key::escape:
      return "escape";
  }
  return {};
}

std::string_view name_of(pupil::Act act) {
  switch (act) {
    case pupil::Act::tab:
      return "tab";
    case pupil::Act::back_tab:
      return "back_tab";
    case pupil::Act::key:
      return "key";
    case pupil::Act::type:
      return "type";
    case pupil::Act::pause:
      return "pause";
    case pupil::Act::click:
      return "click";
    case pupil::Act::drag:
      return "drag";
  }
  return {};
}

// JSON keeps no raw line break in a string, and the intro text has CR LF.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

std::string field(std::string_view name, std::string_view value) {
  return quoted(name) + ": " + quoted(value);
}

std::string flag(std::string_view name, bool value) {
  return quoted(name) + ": " + (value ? "true" : "false");
}

std::string step_json(const pupil::Step& step) {
  return "{" + field("act", name_of(step.act)) + ", " + field("place", name_of(step.place)) + ", " +
         field("key", name_of(step.key)) + ", " + flag("ctrl", step.ctrl) + ", " +
         field("text", step.text) + ", " + field("to", step.to) + "}";
}

std::string outcome_json(const pupil::Outcome& outcome) {
  return "{" + field("focus", name_of(outcome.focus)) + ", " +
         field("name_pick", outcome.name_pick) + ", " + field("name_cursor", outcome.name_cursor) +
         ", " + field("settlement_pick", outcome.settlement_pick) + ", " +
         field("settlement_cursor", outcome.settlement_cursor) + ", " + quoted("pairs") + ": " +
         std::to_string(outcome.pairs) + ", " + field("result_line", outcome.result_line) + "}";
}

bool write(const std::string& path, const std::string& json) {
  std::ofstream out(path, std::ios::binary);
  out << json;
  return static_cast<bool>(out);
}

std::string cases_json() {
  std::string json = "[\n";
  const auto cases = pupil::cases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const pupil::Case& c = cases[i];
    json += "  {" + field("name", c.name) + ", " + flag("desktop_only", c.desktop_only) +
            ",\n   \"steps\": [";
    for (std::size_t s = 0; s < c.steps.size(); ++s) {
      json += (s == 0 ? "\n    " : ",\n    ") + step_json(c.steps[s]);
    }
    json += "],\n   \"outcome\": " + outcome_json(c.outcome) + "}" +
            (i + 1 < cases.size() ? ",\n" : "\n");
  }
  return json + "]\n";
}

std::string pairs_json() {
  const quiz::AnswerKey key = quiz::cave_key();
  std::string json = "[\n";
  for (quiz::ListIndex row = 0; row < key.row_count(); ++row) {
    json += "  {" + field("name", key.name(row)) + ", " + field("settlement", key.settlement(row)) +
            ", " + field("description", key.description(row)) + ", " +
            field("region", key.region(row)) + "}" + (row + 1 < key.row_count() ? ",\n" : "\n");
  }
  return json + "]\n";
}

std::string number(std::string_view name, int value) {
  return quoted(name) + ": " + std::to_string(value);
}

// The client area's size and each control's rectangle in twips, by the page's id for it, and
// the result box's text before the first pair.
std::string design_json() {
  std::string json = "{" + number("width", form::client_width) + ", " +
                     number("height", form::client_height) + ",\n " +
                     field("intro_text", form::intro_text) + ",\n \"controls\": [\n";
  for (std::size_t i = 0; i < form::form_controls.size(); ++i) {
    const form::FormControl& control = form::form_controls[i];
    json += "  {" + field("id", web::element_id(control.role)) + ", " +
            number("left", control.left) + ", " + number("top", control.top) + ", " +
            number("width", control.width) + ", " + number("height", control.height) + "}" +
            (i + 1 < form::form_controls.size() ? ",\n" : "\n");
  }
  return json + "]}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: export_test_data OUT_DIR\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  return write(folder + "/pupil_cases.json", cases_json()) &&
                 write(folder + "/cave_pairs.json", pairs_json()) &&
                 write(folder + "/design.json", design_json())
             ? 0
             : 1;
}
