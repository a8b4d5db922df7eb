#pragma once

// The quiz's page, written at build time from the window's design (form/form_design.h): every
// control's element, place, colour, caption and tab order come from the one control table.
#include <string>
#include <string_view>
#include <vector>

namespace web::page {

// What differs between the single file and the served page.
struct PageParts {
  std::string content_security_policy;
  std::string head_links;   // icon, manifest
  std::string module_data;  // elements the boot script reads, before it
  std::string boot_script;
  std::string module_script;  // a whole <script> element
};

// The page's style sheet: the window's layout scaled to the browser's window where it is big
// enough, one column in tab order where it is not.
std::string page_style();
// The inline styles the page holds, for its Content-Security-Policy.
std::vector<std::string> inline_styles();
std::string page_html(const PageParts& parts);

// Text for HTML: &, <, > and " as references.
std::string escaped(std::string_view text);

}  // namespace web::page
