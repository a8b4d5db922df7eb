#pragma once

// What the page says beyond the window's own texts: while it loads, when it cannot start, and
// the name it installs under. Bulgarian, as everything the pupil reads.
#include <string_view>

namespace web {

inline constexpr std::string_view loading = "Викторината се зарежда…";
// Why the quiz cannot start, after form::start_failure.
inline constexpr std::string_view no_script =
    "Браузърът не изпълнява JavaScript. Разрешете го за тази страница.";
inline constexpr std::string_view not_loaded =
    "Браузърът не успя да зареди програмата. Заредете страницата отново или отворете я в "
    "по-нов браузър.";
// The failure dialog's button.
inline constexpr std::string_view close_caption = "Затвори";
// The name under the icon on a home screen.
inline constexpr std::string_view short_name = "Пещери";

}  // namespace web
