// Looks at a running program from outside, for the installer test: under Wine's virtual desktop
// X sees only the desktop, not the windows in it. PROGRAM is a Windows path, e.g.
// C:\Program Files\caves-quiz\caves-quiz.exe; a program's window is a visible top-level window
// of a process running that file.
//   window_probe shown PROGRAM     waits until PROGRAM shows a window, and prints its caption
//   window_probe buttons PROGRAM   waits until PROGRAM shows a window, and prints the text of
//                                  each visible button in it, one a line, as the window has it
//                                  (an & before the letter that is underlined)
//   window_probe close PROGRAM     asks each of PROGRAM's windows to close, as the close button
//                                  does, and waits until the program has ended
//   window_probe hold FILE         opens FILE as a program that runs it does, so that it cannot
//                                  be deleted, prints "held", and keeps it open until its own
//                                  input ends
// Output is UTF-8. Each waits at most 30 s; the exit status is 0 only if the window came, the
// program ended, or the file was held.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int patience_ms = 30'000;
constexpr int step_ms = 100;

struct HandleCloser {
  void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct Window {
  HWND handle;
  DWORD process;
};

void write(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length,
                      nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
            &written, nullptr);
}

std::wstring text_of(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool runs_program(DWORD process_id, const std::wstring& program) {
  const Handle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id)};
  if (!process) return false;
  wchar_t image[MAX_PATH * 2];
  DWORD size = MAX_PATH * 2;
  return QueryFullProcessImageNameW(process.get(), 0, image, &size) != 0 &&
         CompareStringOrdinal(image, static_cast<int>(size), program.c_str(),
                              static_cast<int>(program.size()), TRUE) == CSTR_EQUAL;
}

// The visible top-level windows of the processes running `program`.
std::vector<Window> windows_of(const std::wstring& program) {
  struct Search {
    const std::wstring* program;
    std::vector<Window> found;
  } search{&program, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(context);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
            runs_program(process, *s.program)) {
          s.found.push_back({window, process});
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The first window `program` shows within the time allowed, or none.
HWND wait_for_window(const std::wstring& program) {
  for (int waited = 0; waited < patience_ms; waited += step_ms) {
    const std::vector<Window> found = windows_of(program);
    if (!found.empty()) return found[0].handle;
    Sleep(step_ms);
  }
  write(L"window_probe: no window of the program appeared\n");
  return nullptr;
}

int shown(const std::wstring& program) {
  const HWND window = wait_for_window(program);
  if (!window) return 1;
  write(text_of(window) + L"\n");
  return 0;
}

int buttons(const std::wstring& program) {
  const HWND window = wait_for_window(program);
  if (!window) return 1;
  std::wstring texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM context) -> BOOL {
        wchar_t kind[16] = {};
        GetClassNameW(child, kind, 16);
        if (IsWindowVisible(child) &&
            CompareStringOrdinal(kind, -1, L"Button", -1, TRUE) == CSTR_EQUAL) {
          *reinterpret_cast<std::wstring*>(context) += text_of(child) + L"\n";
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  write(texts);
  return 0;
}

int close(const std::wstring& program) {
  const std::vector<Window> found = windows_of(program);
  if (found.empty()) {
    write(L"window_probe: the program shows no window\n");
    return 1;
  }
  const Handle process{OpenProcess(SYNCHRONIZE, FALSE, found[0].process)};
  if (!process) {
    write(L"window_probe: the program's process cannot be watched\n");
    return 1;
  }
  for (const Window& window : found) PostMessageW(window.handle, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(process.get(), patience_ms) == WAIT_OBJECT_0;
  if (!ended) write(L"window_probe: the program did not end when its window was closed\n");
  return ended ? 0 : 1;
}

int hold(const std::wstring& file) {
  // Shared for reading only, as Windows maps a running program's file: no one may delete it.
  const HANDLE opened =
      CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    write(L"window_probe: the file cannot be opened\n");
    return 1;
  }
  const Handle held{opened};
  write(L"held\n");
  char byte = 0;
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read > 0) {
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc == 3) {
    const std::wstring command = argv[1];
    if (command == L"shown") return shown(argv[2]);
    if (command == L"buttons") return buttons(argv[2]);
    if (command == L"close") return close(argv[2]);
    if (command == L"hold") return hold(argv[2]);
  }
  write(L"usage: window_probe shown|buttons|close PROGRAM, or window_probe hold FILE\n");
  return 2;
}
