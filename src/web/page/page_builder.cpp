// Writes the quiz's page at build time, run under node: the single file, with the module and
// the icon inside it, and the served page with its web app manifest and service worker. Each
// page's Content-Security-Policy admits its own inline script and style by their hashes, and
// nothing from elsewhere.
//
//   page_builder single BOOT_JS MODULE_JS MODULE_WASM ICON_SVG OUT_HTML
//   page_builder site BOOT_JS SERVICE_WORKER_JS SITE_DIR
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_design.h"
#include "web/page/page_markup.h"
#include "web/page_ids.h"
#include "web/page_texts.h"

namespace {

using web::page::PageParts;

// What node's own crypto, zlib and Buffer make of the bytes, in base64 or hex: their SHA-256
// digest, the bytes packed with gzip, or the bytes themselves.
enum class Made { digest, packed, bytes };

EM_JS(void, node_encode,
      (const char* data, int size, int made, const char* encoding, char* out, int out_size), {
        const bytes = Buffer.from(HEAPU8.subarray(data, data + size));
        const name = UTF8ToString(encoding);
        const text = made == 0   ? require('crypto').createHash('sha256').update(bytes).digest(name)
                     : made == 1 ? require('zlib').gzipSync(bytes, {level : 9}).toString(name)
                                 : bytes.toString(name);
        stringToUTF8(text, out, out_size);
      });

std::string encode(std::string_view data, Made made, const char* encoding) {
  std::string out(data.size() * 2 + 128, '\0');
  node_encode(data.data(), static_cast<int>(data.size()), static_cast<int>(made), encoding,
              out.data(), static_cast<int>(out.size()));
  out.resize(out.find('\0'));
  return out;
}

std::string csp_hash(std::string_view text) {
  return "'sha256-" + encode(text, Made::digest, "base64") + "'";
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string replaced(std::string text, std::string_view placeholder, std::string_view value) {
  const std::size_t at = text.find(placeholder);
  if (at == std::string::npos) throw std::runtime_error("no " + std::string(placeholder));
  return text.replace(at, placeholder.size(), value);
}

std::string boot_script(const std::string& path) {
  return replaced(replaced(read(path), "@STATUS_ID@", web::status_id), "@PACKED_MODULE_ID@",
                  web::packed_module_id);
}

std::string style_hashes() {
  std::string hashes;
  for (const std::string& style : web::page::inline_styles()) hashes += " " + csp_hash(style);
  return hashes;
}

// Rules every page keeps: no plug-ins, no other base address, no form sent anywhere.
constexpr std::string_view closed = "; object-src 'none'; base-uri 'none'; form-action 'none'";

// The module's script inside the page, and its WebAssembly beside it packed with gzip in
// base64, which the boot script unpacks: a third of the size of the module's own base64.
void write_single(const std::string& boot_path, const std::string& module_path,
                  const std::string& wasm_path, const std::string& icon_path,
                  const std::string& out_path) {
  PageParts parts;
  parts.module_data = "<script type=\"application/gzip\" id=\"" +
                      std::string(web::packed_module_id) + "\">" +
                      encode(read(wasm_path), Made::packed, "base64") + "</script>\n";
  parts.boot_script = boot_script(boot_path);
  const std::string module = read(module_path);
  if (module.find("</script") != std::string::npos) {
    throw std::runtime_error("the module's script cannot stand inside the page");
  }
  parts.module_script = "<script>" + module + "</script>";
  parts.head_links = "<link rel=\"icon\" type=\"image/svg+xml\" href=\"data:image/svg+xml;base64," +
                     encode(read(icon_path), Made::bytes, "base64") + "\">\n";
  parts.content_security_policy = "default-src 'none'; script-src " + csp_hash(parts.boot_script) +
                                  " " + csp_hash(module) + " 'wasm-unsafe-eval'; style-src" +
                                  style_hashes() + "; img-src data:" + std::string(closed);
  write(out_path, web::page::page_html(parts));
}

std::string hex_colour(form::Rgb rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string manifest() {
  const std::string colour = json_string(hex_colour(form::form_background));
  return "{\n  \"name\": " + json_string(form::form_title) +
         ",\n  \"short_name\": " + json_string(web::short_name) +
         ",\n  \"lang\": \"bg\",\n  \"dir\": \"ltr\",\n  \"start_url\": \"./\",\n"
         "  \"scope\": \"./\",\n  \"display\": \"standalone\",\n  \"background_color\": " +
         colour + ",\n  \"theme_color\": " + colour +
         ",\n  \"icons\": [\n"
         "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n"
         "    {\"src\": \"caves-quiz.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"}\n"
         "  ]\n}\n";
}

void write_site(const std::string& boot_path, const std::string& worker_path,
                const std::string& site) {
  PageParts parts;
  parts.boot_script = boot_script(boot_path);
  parts.module_script = "<script src=\"caves-quiz.js\"></script>";
  parts.head_links =
      "<link rel=\"icon\" type=\"image/svg+xml\" href=\"caves-quiz.svg\">\n"
      "<link rel=\"apple-touch-icon\" href=\"icon-180.png\">\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      // The module's script asks for its WebAssembly only once it runs: fetched from the start,
      // in the way the script's own fetch asks for it, the two downloads overlap.
      "<link rel=\"preload\" href=\"caves-quiz.wasm\" as=\"fetch\" type=\"application/wasm\" "
      "crossorigin>\n"
      "<meta name=\"theme-color\" content=\"" +
      hex_colour(form::form_background) + "\">\n";
  parts.content_security_policy = "default-src 'self'; script-src 'self' " +
                                  csp_hash(parts.boot_script) + " 'wasm-unsafe-eval'; style-src" +
                                  style_hashes() + std::string(closed);
  const std::string page = web::page::page_html(parts);
  write(site + "/index.html", page);
  write(site + "/manifest.webmanifest", manifest());

  // The worker keeps every file of the page; its cache is named by their contents.
  const std::vector<std::string> files = {
      "index.html",     "caves-quiz.js", "caves-quiz.wasm", "manifest.webmanifest",
      "caves-quiz.svg", "icon-180.png",  "icon-192.png",    "icon-512.png"};
  std::string contents;
  std::string listed = "['./'";
  for (const std::string& file : files) {
    contents += read(site + "/" + file);
    listed += ", '" + file + "'";
  }
  listed += "]";
  const std::string cache_name =
      "caves-quiz-" + encode(contents, Made::digest, "hex").substr(0, 16);
  write(site + "/sw.js",
        replaced(replaced(read(worker_path), "@CACHE_NAME@", cache_name), "@FILES@", listed));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 6 && args[0] == "single") {
      write_single(args[1], args[2], args[3], args[4], args[5]);
    } else if (args.size() == 4 && args[0] == "site") {
      write_site(args[1], args[2], args[3]);
    } else {
      std::fputs(
          "usage: page_builder single BOOT_JS MODULE_JS MODULE_WASM ICON_SVG OUT_HTML\n"
          "       page_builder site BOOT_JS SERVICE_WORKER_JS SITE_DIR\n",
          stderr);
      return 2;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "page_builder: %s\n", failure.what());
    return 1;
  }
  return 0;
}
