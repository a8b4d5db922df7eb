// How the window looks: each control's kind and style as the design asks, the colours each is
// painted in, the clear button in its states, and the system's colours where high contrast is on.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "window_driver.h"

namespace {

using form::Role;

// Sets system colours for as long as it lives, as a colour scheme or contrast theme does.
class SystemColours {
 public:
  explicit SystemColours(std::vector<std::pair<int, COLORREF>> colours) {
    for (const auto& [element, colour] : colours) {
      elements_.push_back(element);
      old_.push_back(GetSysColor(element));
      new_.push_back(colour);
    }
    SetSysColors(static_cast<int>(elements_.size()), elements_.data(), new_.data());
  }
  ~SystemColours() {
    SetSysColors(static_cast<int>(elements_.size()), elements_.data(), old_.data());
  }
  SystemColours(const SystemColours&) = delete;
  SystemColours& operator=(const SystemColours&) = delete;

 private:
  std::vector<int> elements_;
  std::vector<COLORREF> old_;
  std::vector<COLORREF> new_;
};

// White text everywhere, as High Contrast Black and the dark contrast themes set it.
std::vector<std::pair<int, COLORREF>> white_text() {
  return {{COLOR_WINDOWTEXT, RGB(255, 255, 255)}, {COLOR_BTNTEXT, RGB(255, 255, 255)}};
}

COLORREF brush_colour(HBRUSH brush) {
  LOGBRUSH painted{};
  return GetObjectW(brush, sizeof(painted), &painted) ? painted.lbColor : CLR_INVALID;
}

// What the window hands Windows to paint a static control with.
struct StaticColours {
  COLORREF background;
  COLORREF text;
  COLORREF brush;
};

StaticColours static_colours(HWND window, HWND control) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  const StaticColours colours{GetBkColor(dc), GetTextColor(dc), brush_colour(brush)};
  DeleteDC(dc);
  return colours;
}

COLORREF window_background(HWND window) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
  const COLORREF colour = brush_colour(brush);
  DeleteDC(dc);
  return colour;
}

bool dark(COLORREF colour) {
  return GetRValue(colour) < 80 && GetGValue(colour) < 80 && GetBValue(colour) < 80;
}

int brightness(COLORREF colour) {
  return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

// The clear button as the window draws it into a bitmap of its size, in the state given.
class DrawnButton {
 public:
  DrawnButton(HWND window, HWND button, UINT state) {
    RECT area{};
    GetClientRect(button, &area);
    width_ = area.right;
    height_ = area.bottom;
    const HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width_, height_);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(button));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = button;
    item.hDC = dc_;
    item.rcItem = area;
    drawn_ = SendMessageW(window, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)) != 0;
  }
  ~DrawnButton() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DrawnButton(const DrawnButton&) = delete;
  DrawnButton& operator=(const DrawnButton&) = delete;

  bool drawn() const { return drawn_; }
  COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels of the caption's band, away from the edges, for which `wanted` holds.
  int caption_pixels(bool (*wanted)(COLORREF)) const {
    int found = 0;
    for (int y = height_ / 4; y < height_ * 3 / 4; ++y) {
      for (int x = 8; x < width_ - 8; ++x) found += wanted(at(x, y)) ? 1 : 0;
    }
    return found;
  }
  // Pixels of the column where the focus rectangle's left side runs that differ from `face`.
  int focus_column_marks(int inset, COLORREF face) const {
    int marks = 0;
    for (int y = inset + 1; y < height_ - inset - 1; ++y) marks += at(inset, y) != face ? 1 : 0;
    return marks;
  }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool drawn_ = false;
};

class WindowLook : public ::testing::Test {
 protected:
  test::OpenWindow ui;
  void SetUp() override { ASSERT_TRUE(ui.in_foreground()); }
};

// Each control's window class and the style bits the design asks of it: lists and the result
// box scroll, the lists keep the quiz's order and let their cursor move apart from the pick,
// the labels centre their captions, the button is drawn by the window.
TEST_F(WindowLook, EachControlHasTheStyleOfItsKind) {
  struct Style {
    Role role;
    std::wstring class_name;
    DWORD type_mask;
    DWORD type;
    DWORD required;
    DWORD forbidden;
    DWORD ex_required;
  };
  constexpr DWORD child = WS_CHILD | WS_VISIBLE;
  const DWORD list_style =
      child | WS_TABSTOP | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  const DWORD list_forbidden = LBS_SORT | LBS_MULTIPLESEL | LBS_NOSEL | LBS_OWNERDRAWFIXED |
                               LBS_OWNERDRAWVARIABLE | LBS_MULTICOLUMN | WS_HSCROLL;
  const DWORD label_style = child | SS_CENTERIMAGE | SS_NOPREFIX;
  const Style styles[] = {
      {Role::name_list, L"listbox", 0, 0, list_style, list_forbidden, WS_EX_CLIENTEDGE},
      {Role::settlement_list, L"listbox", 0, 0, list_style, list_forbidden, WS_EX_CLIENTEDGE},
      {Role::result_box, L"edit", 0, 0,
       child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
       WS_HSCROLL | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
      {Role::title, L"static", SS_TYPEMASK, SS_CENTER, label_style, WS_TABSTOP, 0},
      {Role::name_heading, L"static", SS_TYPEMASK, SS_CENTER, label_style, WS_TABSTOP, 0},
      {Role::settlement_heading, L"static", SS_TYPEMASK, SS_CENTER, label_style, WS_TABSTOP, 0},
      {Role::correct_label, L"static", SS_TYPEMASK, SS_CENTER, label_style, WS_TABSTOP, 0},
      {Role::wrong_label, L"static", SS_TYPEMASK, SS_CENTER, label_style, WS_TABSTOP, 0},
      {Role::clear_button, L"button", BS_TYPEMASK, BS_OWNERDRAW, child | WS_TABSTOP, 0, 0},
  };
  for (const Style& expected : styles) {
    HWND control = ui.control(expected.role);
    wchar_t class_name[32] = {};
    GetClassNameW(control, class_name, 32);
    EXPECT_EQ(_wcsicmp(class_name, expected.class_name.c_str()), 0)
        << static_cast<int>(expected.role);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_EXSTYLE));
    EXPECT_EQ(style & expected.type_mask, expected.type) << static_cast<int>(expected.role);
    EXPECT_EQ(style & expected.required, expected.required) << static_cast<int>(expected.role);
    EXPECT_EQ(style & expected.forbidden, 0u) << static_cast<int>(expected.role);
    EXPECT_EQ(ex_style & expected.ex_required, expected.ex_required)
        << static_cast<int>(expected.role);
  }
  const auto window_style = static_cast<DWORD>(GetWindowLongPtrW(ui.handle(), GWL_STYLE));
  // The controls paint over the window's background, which does not paint under them first.
  EXPECT_TRUE(window_style & WS_CLIPCHILDREN);
}

// Labels on their own colours, in black whatever the desktop's text colour, which a contrast
// theme makes white; the read-only result box as a box to read from, not disabled grey.
TEST_F(WindowLook, GivesEachStaticControlItsColours) {
  const SystemColours theme(white_text());
  const std::pair<Role, COLORREF> backgrounds[] = {
      {Role::title, RGB(255, 192, 128)},
      {Role::name_heading, RGB(255, 192, 128)},
      {Role::settlement_heading, RGB(255, 192, 128)},
      {Role::correct_label, RGB(0, 255, 0)},
      {Role::wrong_label, RGB(255, 0, 0)},
  };
  for (const auto& [role, colour] : backgrounds) {
    const StaticColours painted = static_colours(ui.handle(), ui.control(role));
    EXPECT_EQ(painted.brush, colour) << test::text_of(ui.control(role));
    EXPECT_EQ(painted.background, colour) << test::text_of(ui.control(role));
    EXPECT_EQ(painted.text, RGB(0, 0, 0)) << test::text_of(ui.control(role));
  }
  const StaticColours box = static_colours(ui.handle(), ui.result());
  EXPECT_EQ(box.brush, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(box.background, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(box.text, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(window_background(ui.handle()), RGB(192, 192, 255));
}

// Pixels of the window as it is on the screen, away from any text.
TEST_F(WindowLook, PaintsItsColours) {
  RedrawWindow(ui.handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const std::pair<POINT, COLORREF> pixels[] = {
      {{3, 100}, RGB(192, 192, 255)},    // the window
      {{92, 3}, RGB(255, 192, 128)},     // the title
      {{12, 36}, RGB(255, 192, 128)},    // the name heading
      {{244, 36}, RGB(255, 192, 128)},   // the settlement heading
      {{12, 188}, RGB(0, 255, 0)},       // the correct score
      {{356, 188}, RGB(255, 0, 0)},      // the wrong score
      {{182, 190}, RGB(255, 128, 128)},  // the clear button
      {{200, 60}, RGB(255, 255, 255)},   // the name list
      {{440, 60}, RGB(255, 255, 255)},   // the settlement list
      {{11, 300}, RGB(255, 255, 255)},   // the result box
  };
  const HDC dc = GetDC(ui.handle());
  for (const auto& [point, colour] : pixels) {
    EXPECT_EQ(GetPixel(dc, point.x, point.y), colour) << point.x << "," << point.y;
  }
  ReleaseDC(ui.handle(), dc);
}

// «Чисти» on its own colour with a raised edge, whose top-left side darkens when it is pressed;
// black text, also when the desktop's button text is white; the dotted focus rectangle while it
// has the focus, unless Windows hides it until the keyboard is used.
TEST_F(WindowLook, DrawsTheClearButtonInEachState) {
  const SystemColours theme(white_text());
  const COLORREF face = RGB(255, 128, 128);
  const DrawnButton normal(ui.handle(), ui.clear_button(), 0);
  const DrawnButton pressed(ui.handle(), ui.clear_button(), ODS_SELECTED);
  const DrawnButton focused(ui.handle(), ui.clear_button(), ODS_FOCUS);
  const DrawnButton focused_unmarked(ui.handle(), ui.clear_button(), ODS_FOCUS | ODS_NOFOCUSRECT);
  ASSERT_TRUE(normal.drawn() && pressed.drawn() && focused.drawn() && focused_unmarked.drawn());

  EXPECT_EQ(normal.at(normal.width() / 2, 4), face);
  EXPECT_EQ(normal.at(8, normal.height() / 2), face);
  for (const int edge : {0, 1}) {
    EXPECT_LT(brightness(pressed.at(edge, edge)), brightness(normal.at(edge, edge))) << edge;
    EXPECT_LT(brightness(pressed.at(normal.width() / 2, edge)),
              brightness(normal.at(normal.width() / 2, edge)))
        << edge;
  }
  for (const DrawnButton* button : {&normal, &pressed, &focused}) {
    EXPECT_GT(button->caption_pixels(dark), 20);
  }
  constexpr int inset = 4;  // at 96 dots per inch
  EXPECT_EQ(normal.focus_column_marks(inset, face), 0);
  EXPECT_EQ(focused_unmarked.focus_column_marks(inset, face), 0);
  EXPECT_GT(focused.focus_column_marks(inset, face), 3);
}

// Items the window did not draw are left to Windows.
TEST_F(WindowLook, DrawsNoItemButItsOwn) {
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_LISTBOX;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(ui.names()));
  item.hwndItem = ui.names();
  EXPECT_EQ(SendMessageW(ui.handle(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)),
            FALSE);
}

// With high contrast on, the window and every control take the colours chosen there: the
// window and the text boxes the window colours, the labels and the button the button colours;
// the window follows the setting as it is switched.
TEST(WindowLookHighContrast, TakesTheSystemColoursWhileHighContrastIsOn) {
  const COLORREF window = RGB(0, 0, 0);
  const COLORREF window_text = RGB(255, 255, 0);
  const COLORREF face = RGB(0, 0, 96);
  const COLORREF button_text = RGB(0, 255, 255);
  const SystemColours theme({{COLOR_WINDOW, window},
                             {COLOR_WINDOWTEXT, window_text},
                             {COLOR_BTNFACE, face},
                             {COLOR_BTNTEXT, button_text}});
  bool high_contrast = true;
  test::OpenWindow ui({.high_contrast = [&high_contrast] { return high_contrast; }});
  ASSERT_TRUE(ui.in_foreground());

  const auto expect_system_colours = [&] {
    EXPECT_EQ(window_background(ui.handle()), window);
    for (const Role role : {Role::title, Role::name_heading, Role::settlement_heading,
                            Role::correct_label, Role::wrong_label}) {
      const StaticColours painted = static_colours(ui.handle(), ui.control(role));
      EXPECT_EQ(painted.brush, face) << test::text_of(ui.control(role));
      EXPECT_EQ(painted.background, face) << test::text_of(ui.control(role));
      EXPECT_EQ(painted.text, button_text) << test::text_of(ui.control(role));
    }
    const StaticColours box = static_colours(ui.handle(), ui.result());
    EXPECT_EQ(box.brush, window);
    EXPECT_EQ(box.text, window_text);
    const DrawnButton button(ui.handle(), ui.clear_button(), 0);
    EXPECT_EQ(button.at(button.width() / 2, 4), face);
    EXPECT_GT(button.caption_pixels([](COLORREF colour) { return colour == RGB(0, 255, 255); }),
              20);
    RedrawWindow(ui.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(ui.handle());
    EXPECT_EQ(GetPixel(dc, 3, 100), window);
    EXPECT_EQ(GetPixel(dc, 92, 3), face);
    EXPECT_EQ(GetPixel(dc, 182, 190), face);
    ReleaseDC(ui.handle(), dc);
  };
  expect_system_colours();

  high_contrast = false;
  SendMessageW(ui.handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_EQ(window_background(ui.handle()), RGB(192, 192, 255));
  EXPECT_EQ(static_colours(ui.handle(), ui.correct()).brush, RGB(0, 255, 0));
  RedrawWindow(ui.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const HDC dc = GetDC(ui.handle());
  EXPECT_EQ(GetPixel(dc, 3, 100), RGB(192, 192, 255));
  ReleaseDC(ui.handle(), dc);

  high_contrast = true;
  SendMessageW(ui.handle(), WM_SYSCOLORCHANGE, 0, 0);
  expect_system_colours();
}

}  // namespace
