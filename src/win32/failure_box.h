#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// Tells the pupil of a failure in a box over `owner` (null: a box of its own), with an error
// icon, `title`, `message` and one button, «Добре», which the Qt window's Bulgarian translation
// also gives its boxes: Windows' own message box would name its button in the language of
// Windows. Returns once the pupil has closed the box.
void show_failure_box(HWND owner, std::string_view title, std::string_view message);

}  // namespace win32
