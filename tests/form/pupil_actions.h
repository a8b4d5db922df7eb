#pragma once

// One table of what a pupil does in the quiz window and what the window must show afterwards,
// played through real input by the tests of every window. Each case starts from the window as
// it opens: the focus in the result box with the intro text, both lists full, nothing picked.
#include <string_view>
#include <vector>

namespace pupil {

enum class Place { none, result_box, name_list, settlement_list, clear_button };

enum class Key { up, down, home, end, page_up, page_down, space, escape };

enum class Act {
  tab,       // Tab
  back_tab,  // Shift+Tab
  key,       // `key` to whatever has the focus, with Ctrl held when `ctrl`
  type,      // the characters of `text` to whatever has the focus, each soon after the one
             // before (within the platform's key interval), with Ctrl held when `ctrl`
  pause,     // a wait longer than the key interval
  click,     // a left click on entry `text` of list `place`, or on the clear button; with
             // Ctrl held when `ctrl`
  drag,      // the left button pressed on entry `text` of list `place`, moved over the list
             // and let go on entry `to`
};

struct Step {
  Act act;
  Place place = Place::none;
  Key key = Key::down;
  bool ctrl = false;
  std::string_view text = {};
  std::string_view to = {};
};

// The window after the steps. An empty entry text stands for none: no pick, no cursor.
struct Outcome {
  Place focus;
  std::string_view name_pick = {};
  std::string_view name_cursor = {};
  std::string_view settlement_pick = {};
  std::string_view settlement_cursor = {};
  int pairs = 0;  // judged since the window opened or since «Чисти», as the two scores add up
  // The first line of the result box, without its line end; the box holds nothing when empty.
  std::string_view result_line = {};
};

struct Case {
  std::string_view name;
  std::vector<Step> steps;
  Outcome outcome;
  // The browser keeps Ctrl+Page Up and Ctrl+Page Down for itself: they never reach a page.
  bool desktop_only = false;
};

// Whenever the result box has the focus, none of its text is selected and its caret stands at
// the start, where a screen reader begins to read.

inline constexpr std::string_view intro_line =
    "Спелеологията е наука, екстремен спорт изискващ здрави нерви и специална екипировка, "
    "понякога просто приятна почивка. Част от пещерите са благоустроени, електрифицирани и "
    "достъпни, но някои крият доста опасности за любителя на природата.";

std::vector<Case> cases();

}  // namespace pupil
