// Host codes of texts: the text layout and the current text settings, text files read into a buffer, and the
// user's text input.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "platform/user_script.h"
#include "testhost/file_bytes.h"
#include "testhost/element_records.h"
#include "testhost/host_codes.h"
#include "testhost/quoted_text.h"
#include "testhost/user_picks.h"

namespace qv {
namespace {

// The text of a text record: behind its pointer, or in its own buffer when the pointer is not set.
const char* TextOf(const TextData& text) { return text.text != nullptr ? text.text : text.buffer; }

// The width of a line of n characters of the character width with n - 1 spacings between them.
double LineWidth(const TextData& text, std::size_t characters) {
  const auto n = static_cast<double>(characters);
  return n > 0 ? n * text.measure16 + (n - 1) * text.measure32 : 0.0;
}

// The extent of a one-line text: its width, and its height (+128) the character height.
void LayOut(TextData& text) {
  text.width = LineWidth(text, strnlen(TextOf(text), sizeof text.buffer));
  text.layoutHeight = text.height;
  text.layout120 = 0.0;  // this host draws a text from its x
}

// The extent of a text block: the width of its widest line, and as height its lines times the character height
// times the line-spacing factor (+40). The lines are read as the host takes them (+138 of them, at least one).
void LayOutBlock(TextData& text) {
  const char* lines = TextOf(text);
  const std::size_t limit = text.text != nullptr ? kMaxTextBlockBytes : sizeof text.buffer;
  const int wanted = std::max<int>(text.lineCount, 1);
  double widest = 0.0;
  int counted = 0;
  for (std::size_t offset = 0; counted < wanted && offset < limit; ++counted) {
    const std::size_t length = strnlen(lines + offset, limit - offset);
    widest = std::max(widest, LineWidth(text, length));
    offset += length + 1;
  }
  text.width = widest;
  text.layoutHeight = counted * text.height * text.lineSpacing;
  text.layout120 = 0.0;
}

}  // namespace

int32_t HostCodes::LayoutText(TestHost& host, ArgReader& args) {
  const int16_t type = args.I16();
  const int16_t mode = args.I16();
  auto* text = args.Ptr<TextData>();
  Record(host, kCodeLayoutText, "type=" + std::to_string(type) + " mode=" + std::to_string(mode));
  if (text == nullptr || (type != kTypeTextLine && type != kTypeTextBlock)) return 0;
  if (mode == 1) {
    const TextData& settings = host.textSettings_;
    text->angle1 = settings.angle1;
    text->angle2 = settings.angle2;
    text->measure16 = settings.measure16;
    text->height = settings.height;
    text->measure32 = settings.measure32;
    text->oemText = settings.oemText;
    text->oemText2 = settings.oemText2;
  }
  if (type == kTypeTextLine) {
    LayOut(*text);
  } else {
    LayOutBlock(*text);
  }
  return 0;
}

int32_t HostCodes::SetTextSettings(TestHost& host, ArgReader& args) {
  args.I16();
  const TextData* text = args.Ptr<const TextData>();
  if (text == nullptr) {
    Record(host, kCodeSetTextSettings, "text=null");
    return 0;
  }
  Record(host, kCodeSetTextSettings,
         "height=" + FormatNumber(text->height) + " width=" + FormatNumber(text->measure16) +
             " spacing=" + FormatNumber(text->measure32));
  TextData& settings = host.textSettings_;
  settings.angle1 = text->angle1;
  settings.angle2 = text->angle2;
  settings.measure16 = text->measure16;
  settings.height = text->height;
  settings.measure32 = text->measure32;
  return 0;
}

int32_t HostCodes::ReadTextFile(TestHost& host, ArgReader& args) {
  const char* path = args.Ptr<const char>();
  char* buffer = args.Ptr<char>();
  const int32_t size = args.I32();
  Record(host, kCodeReadTextFile, std::string("file=") + (path ? path : "") + " size=" + std::to_string(size));
  if (path == nullptr || buffer == nullptr || size <= 0) return 0;
  // Read whole and at once: a Kelvrin write-back reads its work file back once for every part of the drawing.
  // The read at a kept mapping tells that the file is still there; only where it fails is the path mapped anew.
  FileBytes file;
  if (const std::optional<std::string> kept = KeptExactMapping(path)) file = host.textFiles_.Read(*kept);
  if (!file.opened) file = host.textFiles_.Read(MapToFileSystem(path));
  if (!file.opened) return 0;
  const std::string& bytes = file.bytes;
  // Whole lines, each without its line end (LF or CR LF) and ended by a NUL, as long as they fit the buffer.
  int32_t lines = 0;
  int32_t used = 0;
  const auto keep = [&](std::string_view line) {
    if (used + static_cast<int32_t>(line.size()) + 1 > size) return false;
    std::memcpy(buffer + used, line.data(), line.size());
    buffer[used + static_cast<int32_t>(line.size())] = '\0';
    used += static_cast<int32_t>(line.size()) + 1;
    ++lines;
    return true;
  };
  const std::string_view text(bytes);
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) {
      keep(text.substr(from));
      break;
    }
    std::string_view line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!keep(line)) break;
    from = end + 1;
  }
  return lines;
}

int32_t HostCodes::InputText(TestHost& host, ArgReader& args) {
  const char* prompt = args.Ptr<const char>();
  char* text = args.Ptr<char>();
  const int16_t size = args.I16();
  Record(host, kCodeInputText, "prompt=" + Shown(host, prompt) + " size=" + std::to_string(size));
  ServeHelpRequests(host);
  const std::optional<nlohmann::json> step = UserScript::Instance().Take("text");
  if (!step) {
    Events().Add("text", Shown(host, prompt) + " -> cancelled");
    return 0;
  }
  if (!(*step)["text"].is_string()) {
    throw std::runtime_error("script step " + step->dump() + ": text is a text");
  }
  // Typed as the user reads it, handed back in the host's OEM code page, cut to the caller's buffer.
  const std::string typed = Utf8ToAnsi((*step)["text"].get<std::string>());
  std::string oem = AnsiToOem(typed);
  if (size <= 0) return 0;
  if (oem.size() > static_cast<std::size_t>(size - 1)) oem.resize(static_cast<std::size_t>(size - 1));
  if (text != nullptr) std::memcpy(text, oem.c_str(), oem.size() + 1);
  Events().Add("text", Shown(host, prompt) + " -> " + typed);
  return 1;
}

}  // namespace qv
