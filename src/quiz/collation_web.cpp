#include <emscripten.h>

#include <memory>
#include <stdexcept>

#include "quiz/collation.h"

namespace quiz {

namespace {

// The browser's own collator, kept in a table of the module's so that C++ holds it by number.
// Accent sensitivity: letters and accents count, upper and lower case do not; punctuation is
// not ignored. These are the options that give ICU's order at secondary strength with
// punctuation counted, which the desktop programs use. A browser without Bulgarian data falls
// back silently to another locale, so the locale it resolved is checked: -1 when not Bulgarian.
EM_JS(int, open_bulgarian_collator, (), {
  let collator;
  try {
    collator = new Intl.Collator('bg', {sensitivity : 'accent'});
  } catch (noIntl) {
    return -1;
  }
  const locale = collator.resolvedOptions().locale;
  if (locale != 'bg' && !locale.startsWith('bg-')) return -1;
  const collators = Module.collators || (Module.collators = []);
  collators.push(collator);
  return collators.length - 1;
});

EM_JS(void, close_bulgarian_collator, (int handle), { delete Module.collators[handle]; });

EM_JS(int, compare_bulgarian, (int handle, const char* a, int a_size, const char* b, int b_size), {
  return Module.collators[handle].compare(UTF8ToString(a, a_size), UTF8ToString(b, b_size));
});

int to_int(std::size_t size) {
  if (size > 0x7FFFFFFF) throw std::length_error("Текстът е твърде дълъг за сравнение");
  return static_cast<int>(size);
}

}  // namespace

struct BulgarianCollation::Platform {
  explicit Platform(int opened) : handle(opened) {}
  ~Platform() { close_bulgarian_collator(handle); }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  int handle;
};

BulgarianCollation::BulgarianCollation() {
  const int handle = open_bulgarian_collator();
  if (handle < 0) throw std::runtime_error("Браузърът няма данни за българската азбучна подредба");
  platform_ = std::make_unique<Platform>(handle);
}

BulgarianCollation::~BulgarianCollation() = default;

bool BulgarianCollation::less(std::string_view a, std::string_view b) const {
  return compare_bulgarian(platform_->handle, a.data(), to_int(a.size()), b.data(),
                           to_int(b.size())) < 0;
}

}  // namespace quiz
