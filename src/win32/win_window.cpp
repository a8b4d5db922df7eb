#include "win32/win_window.h"

#include <commctrl.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "form/form_texts.h"
#include "form/quiz_presenter.h"
#include "quiz/utf16.h"
#include "win32/clear_button.h"
#include "win32/dpi.h"
#include "win32/failure_box.h"
#include "win32/pick_list.h"
#include "win32/resource_ids.h"
#include "win32/result_box.h"
#include "win32/win_controls.h"

namespace win32 {

namespace {

// Failures met before the window was shown, told once it is.
constexpr UINT show_failures_message = WM_APP;

UniqueIcon icon_for(HINSTANCE instance, int pixels) {
  return UniqueIcon(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(CAVES_QUIZ_ICON),
                                                  IMAGE_ICON, pixels, pixels, LR_DEFAULTCOLOR)));
}

}  // namespace

void show_failure(HWND owner, std::string_view message) {
  show_failure_box(owner, form::failure_title, message);
}

// The quiz played on this window's own controls, through the shared event rules.
struct QuizWindow::Game {
  Game(QuizWindow& window, const quiz::BulgarianCollation& collation)
      : names(window.control(form::Role::name_list), collation),
        settlements(window.control(form::Role::settlement_list), collation),
        result(window.control(form::Role::result_box)),
        correct(window.control(form::Role::correct_label)),
        wrong(window.control(form::Role::wrong_label)),
        presenter({names, settlements, result, correct, wrong}, window) {}

  WinList names;
  WinList settlements;
  WinTextBox result;
  WinLabel correct;
  WinLabel wrong;
  form::QuizPresenter presenter;
};

QuizWindow::QuizWindow(HINSTANCE instance, WindowOptions options)
    : options_(std::move(options)), instance_(instance), palette_(options_.high_contrast()) {
  const INITCOMMONCONTROLSEX common_controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                             .dwICC = ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);
  register_window_class(instance, window_proc);
  const std::wstring caption = quiz::to_utf16(form::window_caption());
  // Hidden, on the monitor where Windows puts a new window of this program, and without a size
  // until the dots per inch of that monitor are known.
  CreateWindowExW(window_ex_style, window_class_name, caption.c_str(), window_style, CW_USEDEFAULT,
                  0, 0, 0, nullptr, nullptr, instance, this);
  if (!window_) {
    throw std::runtime_error("Windows не създаде прозореца (грешка " +
                             std::to_string(GetLastError()) + ")");
  }
  dpi_ = window_dpi(window_.get());
  controls_ = create_controls(window_.get(), instance);
  names_ = std::make_unique<PickList>(control(form::Role::name_list), collation_);
  settlements_ = std::make_unique<PickList>(control(form::Role::settlement_list), collation_);
  result_box_ = std::make_unique<ResultBox>(control(form::Role::result_box));
  apply_dpi(nullptr);
  annotate();
  game_ = std::make_unique<Game>(*this, collation_);
  game_->presenter.load();
  built_ = true;
}

QuizWindow::~QuizWindow() { window_.reset(); }

// Labels and the button are named by their text, and lists also by the heading before them;
// the names here are what the form design gives, for every screen reader alike.
void QuizWindow::annotate() {
  Annotations& annotations = *options_.annotations;
  annotations.set_window_name(window_.get(), form::form_title);
  for (const form::FormControl& entry : form::form_controls) {
    HWND target = control(entry.role);
    if (entry.kind != form::ControlKind::label) {
      annotations.set_name(target, form::accessible_name_of(entry));
    }
    if (entry.kind == form::ControlKind::list) {
      annotations.set_description(target, form::keyboard_hint);
    }
    if (entry.kind == form::ControlKind::button) {
      // Drawn by the window itself, but a push button all the same.
      annotations.set_role(target, ROLE_SYSTEM_PUSHBUTTON);
    }
  }
}

void QuizWindow::apply_dpi(const POINT* origin) {
  // The controls change to the new font before the old one goes.
  UniqueFont font = font_for(dpi_);
  if (font) std::swap(font, font_);
  for (const form::FormControl& entry : form::form_controls) {
    const RECT rect = scaled_rect(entry, dpi_);
    HWND target = control(entry.role);
    SetWindowPos(target, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(target, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
  }
  set_icons();
  place_window(origin);
}

// The old icons go once the new ones have replaced them.
void QuizWindow::set_icons() {
  UniqueIcon big = icon_for(instance_, scale(32, dpi_));
  UniqueIcon small = icon_for(instance_, scale(16, dpi_));
  SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
  SendMessageW(window_.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
  std::swap(big, big_icon_);
  std::swap(small, small_icon_);
}

void QuizWindow::place_window(const POINT* origin) {
  const RECT client = scaled_rect(0, 0, form::client_width, form::client_height, dpi_);
  const RECT outer = window_rect_for_client(client, window_style, window_ex_style, dpi_);
  int width = outer.right - outer.left;
  int height = outer.bottom - outer.top;
  POINT top_left{};
  if (origin) {
    top_left = *origin;
  } else {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(MONITORINFO);
    GetMonitorInfoW(MonitorFromWindow(window_.get(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    top_left = {work.left + (work.right - work.left - width) / 2,
                work.top + (work.bottom - work.top - height) / 2};
  }
  SetWindowPos(window_.get(), nullptr, top_left.x, top_left.y, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Where the frame is not what Windows computed for these dots per inch, the client area
  // still gets its size.
  RECT actual{};
  GetClientRect(window_.get(), &actual);
  const int wrong_width = client.right - actual.right;
  const int wrong_height = client.bottom - actual.bottom;
  if (wrong_width != 0 || wrong_height != 0) {
    width += wrong_width;
    height += wrong_height;
    SetWindowPos(window_.get(), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The colours follow Windows' high-contrast setting as it changes.
void QuizWindow::take_colours() {
  try {
    palette_ = Palette(options_.high_contrast());
  } catch (const std::exception&) {
    return;  // Windows made no brushes for the new colours: the window keeps the ones it has
  }
  RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK QuizWindow::window_proc(HWND window, UINT message, WPARAM wparam,
                                         LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<QuizWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_.reset(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<QuizWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefDlgProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    static_cast<void>(self->window_.release());
    // A window that failed while it was built is its builder's to report: a quit message posted
    // now would end at once the box that tells the pupil.
    if (self->built_ && self->options_.closed) self->options_.closed();
    return DefDlgProcW(window, message, wparam, lparam);
  }
  return self->handle_message(message, wparam, lparam);
}

// What the window does itself; the dialog manager (DefDlgProc) does the rest: it keeps the
// focused control while another window is active, moves the focus for Tab and WM_NEXTDLGCTL,
// and paints the background in the colour WM_CTLCOLORDLG gives.
LRESULT QuizWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = window_.get();
  switch (message) {
    case WM_COMMAND:
      command(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_CTLCOLORSTATIC:
      if (const HBRUSH brush =
              static_colours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_CTLCOLORDLG: {
      const Colours colours = palette_.window();
      SetBkColor(reinterpret_cast<HDC>(wparam), colours.background);
      return reinterpret_cast<LRESULT>(colours.brush);
    }
    case WM_DRAWITEM:
      if (draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam))) return TRUE;
      break;
    // The close box, Alt+F4, and any program that asks the window to close. The dialog manager
    // would make a Cancel of it, which the window ignores: Escape sends one from every control.
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SHOWWINDOW:
      if (wparam && !pending_failures_.empty()) PostMessageW(window, show_failures_message, 0, 0);
      break;
    case show_failures_message:
      show_pending_failures();
      return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wparam);
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      const POINT origin{suggested.left, suggested.top};
      apply_dpi(&origin);
      return 0;
    }
    case WM_SYSCOLORCHANGE:
      for (HWND target : controls_) SendMessageW(target, WM_SYSCOLORCHANGE, 0, 0);
      take_colours();
      break;
    case WM_SETTINGCHANGE:
      take_colours();
      break;
    case WM_DESTROY:
      options_.annotations->clear();
      break;
    default:
      break;
  }
  return DefDlgProcW(window, message, wparam, lparam);
}

void QuizWindow::command(WORD id, WORD code) {
  const form::FormControl* entry = entry_of_id(id);
  if (!entry || !game_) return;
  if (entry->kind == form::ControlKind::list && code == LBN_SELCHANGE) {
    game_->presenter.selection_changed();
  } else if (entry->kind == form::ControlKind::button && code == BN_CLICKED) {
    game_->presenter.clear_clicked();
  }
}

// Labels on their own colours; the read-only result box, which Windows would grey, as a box to
// read from.
HBRUSH QuizWindow::static_colours(HDC dc, HWND target) const {
  const form::FormControl* entry = entry_of_id(GetDlgCtrlID(target));
  if (!entry || target != control(entry->role)) return nullptr;
  const Colours colours = palette_.of(*entry);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);
  return colours.brush;
}

bool QuizWindow::draw_item(const DRAWITEMSTRUCT& item) const {
  const form::FormControl* entry = entry_of_id(static_cast<int>(item.CtlID));
  if (item.CtlType != ODT_BUTTON || !entry || item.hwndItem != control(entry->role)) return false;
  draw_clear_button(item, palette_.of(*entry), font_.get(), dpi_);
  return true;
}

// Through the dialog manager, which moves the focus as Tab does.
void QuizWindow::focus_result_box() {
  SendMessageW(window_.get(), WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(control(form::Role::result_box)), TRUE);
}

void QuizWindow::focus_name_list() {
  SendMessageW(window_.get(), WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(control(form::Role::name_list)), TRUE);
}

void QuizWindow::describe_result_box(std::string_view description) {
  options_.annotations->set_description(control(form::Role::result_box), description);
}

void QuizWindow::report_failure(std::string_view message) {
  if (IsWindowVisible(window_.get())) {
    options_.report_failure(window_.get(), message);
  } else {
    pending_failures_.emplace_back(message);
  }
}

void QuizWindow::show_pending_failures() {
  for (const std::string& message : std::exchange(pending_failures_, {})) {
    options_.report_failure(window_.get(), message);
  }
}

}  // namespace win32
