// The result box's own context menu: the Qt window's Bulgarian words, doing what they say.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "quiz/utf16.h"
#include "window_driver.h"

namespace {

using namespace std::chrono_literals;

// Opens the result box's context menu and picks an item from it with the real mouse, to check the
// menu's Bulgarian items and what they do. choose() creates a MenuWatcher, whose thread polls the
// windows of this process for a visible pop-up menu (class #32768). It reads each item's text and
// greyed state, clicks the chosen item at the centre of its rectangle, and presses Escape if the
// menu is still open. Meanwhile the test thread posts WM_CONTEXTMENU and pumps messages until the
// watcher is done; items() joins the thread before handing its list back. The test opens the menu
// twice: once with the mouse and nothing selected, and once from the keyboard with all the text
// selected.
struct MenuItem {
  std::string text;
  bool greyed;

  friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

void PrintTo(const MenuItem& item, std::ostream* out) {
  *out << item.text << (item.greyed ? " (greyed)" : "");
}

// Waits, on a thread of its own, for a pop-up menu of this process, reads its items, then
// clicks item `choose` (from 0) with the mouse, as a pupil would.
class MenuWatcher {
 public:
  // The thread starts at once; thread_ is the last member, so items_ and done_ are built before
  // watch() can touch them.
  explicit MenuWatcher(int choose) : thread_([this, choose] { watch(choose); }) {}
  // Joins, so the thread never outlives the object whose members it writes.
  ~MenuWatcher() {
    if (thread_.joinable()) thread_.join();
  }
  MenuWatcher(const MenuWatcher&) = delete;
  MenuWatcher& operator=(const MenuWatcher&) = delete;

  bool done() const { return done_; }
  // Joins before reading, so items_ is complete and no longer being written.
  std::vector<MenuItem> items() {
    if (thread_.joinable()) thread_.join();
    return items_;
  }

 private:
  // #32768 is the window class of pop-up menus; only a visible one of this process counts, and the
  // enumeration stops at the first it finds.
  static HWND find_menu() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          wchar_t class_name[16] = {};
          GetClassNameW(window, class_name, 16);
          if (process != GetCurrentProcessId() || std::wstring(class_name) != L"#32768" ||
              !IsWindowVisible(window)) {
            return TRUE;
          }
          *reinterpret_cast<HWND*>(data) = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  }

  void watch(int choose) {
    HWND window = nullptr;
    // Checks every 10 ms for up to 10 s; if no menu appears, items_ stays empty.
    for (auto waited = 0ms; !window && waited < 10s; waited += 10ms) {
      window = find_menu();
      if (!window) std::this_thread::sleep_for(10ms);
    }
    const auto menu =
        window ? reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) : nullptr;
    if (menu) {
      for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(item), text, 64, MF_BYPOSITION);
        items_.push_back(
            {quiz::to_utf8(text),
             (GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION) & MF_GRAYED) != 0});
      }
      RECT area{};
      // With no window, GetMenuItemRect gives screen coordinates.
      GetMenuItemRect(nullptr, menu, static_cast<UINT>(choose), &area);
      INPUT click[2] = {};
      for (INPUT& input : click) {
        input.type = INPUT_MOUSE;
        // Absolute mouse input spans 0 to 65535 across the screen, so pixel 0 maps to 0 and the
        // last pixel, width - 1, maps to 65535.
        input.mi.dx =
            MulDiv((area.left + area.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy =
            MulDiv((area.top + area.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
      }
      // Both inputs move to the item's centre; the first presses the left button and the second
      // releases it.
      click[0].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
      click[1].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
      SendInput(2, click, sizeof(INPUT));
      // A greyed item does not close the menu when clicked: Escape does.
      std::this_thread::sleep_for(200ms);
      if (find_menu()) {
        INPUT escape[2] = {};
        for (INPUT& input : escape) {
          input.type = INPUT_KEYBOARD;
          input.ki.wVk = VK_ESCAPE;
        }
        escape[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, escape, sizeof(INPUT));
      }
    }
    // Set on every path, also when no menu was found, so choose() stops waiting.
    done_ = true;
  }

  std::vector<MenuItem> items_;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

class ResultBoxMenu : public ::testing::Test {
 protected:
  test::OpenWindow ui;

  void SetUp() override { ASSERT_TRUE(ui.in_foreground()); }

  // Asks the box for its menu at `where` (-1: from the keyboard); runs messages until the
  // watcher has chosen.
  std::vector<MenuItem> choose(int item, LPARAM where) {
    MenuWatcher pupil(item);
    // Posting rather than sending leaves the menu to open when the loop below dispatches the
    // message. A position of -1 asks for the menu as if it came from the keyboard.
    PostMessageW(ui.result(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(ui.result()), where);
    // At most 500 rounds of 10 ms, about 5 s, while the watcher's own search can last up to 10 s.
    for (int round = 0; round < 500 && !pupil.done(); ++round) {
      test::pump(ui.handle());
      Sleep(10);
    }
    test::pump(ui.handle());
    return pupil.items();
  }

  // Start and end of the result box's selection, from EM_GETSEL.
  std::pair<DWORD, DWORD> selection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(ui.result(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

TEST_F(ResultBoxMenu, SelectsAllAndCopiesInBulgarian) {
  RECT box{};
  GetWindowRect(ui.result(), &box);
  // The position is in screen coordinates, 20 pixels inside the box's top-left corner, as
  // WM_CONTEXTMENU gives them.
  const std::vector<MenuItem> nothing_selected = choose(1, MAKELPARAM(box.left + 20, box.top + 20));
  EXPECT_EQ(nothing_selected,
            (std::vector<MenuItem>{{"&Копиране", true}, {"Избиране на всичко", false}}));
  EXPECT_EQ(selection(), (std::pair<DWORD, DWORD>{0, 543}));

  SetFocus(ui.result());
  // Opened from the keyboard with all the text still selected, Copy is enabled, and item 0 copies
  // it.
  const std::vector<MenuItem> all_selected = choose(0, -1);
  EXPECT_EQ(all_selected,
            (std::vector<MenuItem>{{"&Копиране", false}, {"Избиране на всичко", false}}));
  ASSERT_TRUE(OpenClipboard(ui.handle()));
  const auto copied = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
  const std::string text = copied ? quiz::to_utf8(copied) : std::string();
  GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
  CloseClipboard();
  // The clipboard must hold exactly the box's text, from its first words to its last CR LF.
  EXPECT_EQ(text, test::text_of(ui.result()));
  EXPECT_TRUE(text.starts_with("Спелеологията е наука")) << text;
  EXPECT_TRUE(text.ends_with("и техните забележителности.\r\n")) << text;
}

}  // namespace
