// How a failure reaches the pupil: in a box with a Bulgarian button that stays until it is
// answered, over the window while playing, after the window is shown when the failure came
// before, and on its own when the window cannot be built.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "quiz/utf16.h"
#include "win32/start_up.h"
#include "window_driver.h"

namespace {

using namespace std::chrono_literals;

// What a box of this process looked like to a pupil who waited before answering it.
struct SeenBox {
  bool found = false;
  bool stayed = false;  // still there, visible, when the pupil answered
  HWND owner = nullptr;
  std::vector<std::string> buttons;
};

// Waits, on a thread of its own, for a box titled `title` of this process; looks at it for
// `wait`, then answers it with its button, as a pupil reading it would. Where no such box comes,
// it ends the messages of the thread that made it, so that the test stops instead of waiting.
class BoxWatcher {
 public:
  BoxWatcher(std::string_view title, std::chrono::milliseconds wait)
      : title_(quiz::to_utf16(title)),
        test_thread_(GetCurrentThreadId()),
        thread_([this, wait] { watch(wait); }) {}
  ~BoxWatcher() {
    if (thread_.joinable()) thread_.join();
  }
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;

  SeenBox seen() {
    if (thread_.joinable()) thread_.join();
    return seen_;
  }

 private:
  struct Search {
    const std::wstring* title;
    HWND found;
  };

  static BOOL CALLBACK find_box(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t class_name[16] = {};
    GetClassNameW(window, class_name, 16);
    if (process != GetCurrentProcessId() || std::wstring(class_name) != L"#32770" ||
        !IsWindowVisible(window)) {
      return TRUE;
    }
    std::wstring text(256, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), 256)));
    if (text != *search.title) return TRUE;
    search.found = window;
    return FALSE;
  }

  static BOOL CALLBACK read_button(HWND control, LPARAM data) {
    wchar_t class_name[16] = {};
    GetClassNameW(control, class_name, 16);
    if (_wcsicmp(class_name, L"Button") == 0) {
      reinterpret_cast<std::vector<std::string>*>(data)->push_back(test::text_of(control));
    }
    return TRUE;
  }

  HWND find() const {
    Search search{&title_, nullptr};
    EnumWindows(find_box, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  void watch(std::chrono::milliseconds wait) {
    HWND box = nullptr;
    for (auto waited = 0ms; !box && waited < 10s; waited += 10ms) {
      box = find();
      if (!box) std::this_thread::sleep_for(10ms);
    }
    if (!box) {
      PostThreadMessageW(test_thread_, WM_QUIT, EXIT_FAILURE, 0);
      return;
    }
    seen_.found = true;
    seen_.owner = GetWindow(box, GW_OWNER);
    EnumChildWindows(box, read_button, reinterpret_cast<LPARAM>(&seen_.buttons));
    std::this_thread::sleep_for(wait);
    seen_.stayed = IsWindow(box) && IsWindowVisible(box);
    SendMessageW(box, TDM_CLICK_BUTTON, IDOK, 0);
    // A box that is no task dialog does not know the click: its close box ends it.
    std::this_thread::sleep_for(100ms);
    if (IsWindow(box)) PostMessageW(box, WM_CLOSE, 0, 0);
  }

  std::wstring title_;
  DWORD test_thread_;
  SeenBox seen_;
  std::thread thread_;
};

// Refuses every EDIT this thread creates, as Windows does when the desktop's memory for
// windows runs out on a crowded terminal server.
class RefuseEdits {
 public:
  RefuseEdits() : hook_(SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId())) {}
  ~RefuseEdits() { UnhookWindowsHookEx(hook_); }
  RefuseEdits(const RefuseEdits&) = delete;
  RefuseEdits& operator=(const RefuseEdits&) = delete;

 private:
  // With the common controls' manifest the class comes with its version: "6.0.2600.2982!Edit".
  static LRESULT CALLBACK refuse(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
      const wchar_t* class_name = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs->lpszClass;
      if (!IS_INTRESOURCE(class_name)) {
        const std::wstring_view name(class_name);
        if (_wcsicmp(name.substr(name.find_last_of(L'!') + 1).data(), L"EDIT") == 0) return 1;
      }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  HHOOK hook_;
};

constexpr std::string_view program_title = "География - известни български пещери";

TEST(Failures, AWindowThatCannotBeBuiltIsReportedAndTheProgramFails) {
  std::vector<std::string> reported;
  const int status = win32::run_window(
      []() -> std::unique_ptr<win32::QuizWindow> {
        throw std::runtime_error("Windows няма данни за българската азбучна подредба");
      },
      SW_SHOW, [&](std::string_view message) { reported.emplace_back(message); });
  EXPECT_NE(status, EXIT_SUCCESS);
  EXPECT_EQ(reported, (std::vector<std::string>{
                          "Програмата не може да започне.\nWindows няма данни за българската "
                          "азбучна подредба"}));
}

// The window exists when a control of it cannot be made: the box that says so still waits for
// the pupil, who learns why the program did not start.
TEST(Failures, AWindowThatFailsOnceItExistsIsReportedInABoxThatStaysUntilAnswered) {
  std::vector<std::string> reported;
  BoxWatcher pupil(program_title, 1s);
  int status = EXIT_SUCCESS;
  {
    const RefuseEdits refuse;
    status = win32::run_window(
        [] {
          return std::make_unique<win32::QuizWindow>(
              GetModuleHandleW(nullptr),
              win32::WindowOptions{.closed = [] { PostQuitMessage(0); }});
        },
        SW_SHOW,
        [&](std::string_view message) {
          reported.emplace_back(message);
          win32::show_start_failure(message);
        });
  }
  const SeenBox box = pupil.seen();
  MSG quit{};
  const bool quit_left = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  EXPECT_NE(status, EXIT_SUCCESS);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_TRUE(reported.front().starts_with(
      "Програмата не може да започне.\nWindows не създаде Text1(0) (грешка "))
      << reported.front();
  EXPECT_TRUE(box.found);
  EXPECT_TRUE(box.stayed);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"Добре"}));
  EXPECT_FALSE(quit_left);
}

// Over the window, which it belongs to, and answered in Bulgarian.
TEST(Failures, AFailureWhilePlayingIsToldInABoxOverTheWindow) {
  test::OpenWindow ui;
  ASSERT_TRUE(ui.in_foreground());
  BoxWatcher pupil("Грешка", 300ms);
  win32::show_failure(ui.handle(), "Проверката на избраната двойка не успя.");
  const SeenBox box = pupil.seen();
  EXPECT_TRUE(box.found);
  EXPECT_TRUE(box.stayed);
  EXPECT_EQ(box.owner, ui.handle());
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"Добре"}));
}

// A failure met while the window is built, before it is shown, waits for the window, so that
// the box comes up over it and not on its own before it.
TEST(Failures, AFailureBeforeTheWindowIsShownIsToldOnceItIs) {
  std::vector<std::pair<std::string, bool>> told;  // each message, and whether the window showed
  win32::QuizWindow window(GetModuleHandleW(nullptr),
                           {.report_failure = [&told](HWND owner, std::string_view message) {
                             told.emplace_back(message, IsWindowVisible(owner) != FALSE);
                           }});
  window.report_failure(
      "Зареждането на списъците не успя.\nНяма данни за пещерите\n\nБутонът „Чисти“ започва нова "
      "игра.");
  test::pump(window.handle());
  EXPECT_TRUE(told.empty());

  ShowWindow(window.handle(), SW_SHOW);
  test::pump(window.handle());
  EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{
                      {"Зареждането на списъците не успя.\nНяма данни за пещерите\n\nБутонът "
                       "„Чисти“ започва нова игра.",
                       true}}));
}

}  // namespace
