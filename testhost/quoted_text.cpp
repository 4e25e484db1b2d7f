// Quoting for the drawing's text form: UTF-8 on disk for what a person reads, byte escapes for the rest, so
// that every byte string survives a save and a load.
#include "testhost/quoted_text.h"

#include <cstdio>

#include "platform/codepage.h"
#include "platform/number_text.h"

namespace qv {
namespace {

std::string ToUtf8(std::string_view bytes, CodePage codePage) {
  return codePage == CodePage::Oem ? OemToUtf8(std::string(bytes)) : AnsiToUtf8(std::string(bytes));
}

std::string FromUtf8(const std::string& utf8, CodePage codePage) {
  std::string ansi = Utf8ToAnsi(utf8);
  // An OEM result is reached through ANSI: the UTF-8 goes to ANSI first, then ANSI to OEM.
  return codePage == CodePage::Oem ? AnsiToOem(ansi) : ansi;
}

void AppendEscape(std::string& out, unsigned char byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02X", byte);
  out += escape;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string QuoteText(std::string_view bytes, CodePage codePage) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else if (byte >= 0x80) {
      // A high byte is written as UTF-8 only when it converts to a non-ASCII sequence and that
      // sequence converts back to the same single byte. Otherwise it is escaped, because
      // UnquoteText turns the UTF-8 back through FromUtf8 and would load a different byte.
      const std::string utf8 = ToUtf8(std::string_view(&c, 1), codePage);
      if (!utf8.empty() && static_cast<unsigned char>(utf8[0]) >= 0x80 &&
          FromUtf8(utf8, codePage) == std::string(1, c)) {
        out += utf8;
      } else {
        AppendEscape(out, byte);
      }
    } else {
      AppendEscape(out, byte);
    }
  }
  out += '"';
  return out;
}

std::string UnquoteText(std::string_view content, CodePage codePage) {
  std::string out;
  std::string run;  // UTF-8 waiting for conversion
  auto flush = [&] {
    if (!run.empty()) out += FromUtf8(run, codePage);
    run.clear();
  };
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (c != '\\' || i + 1 >= content.size()) {
      run += c;
      continue;
    }
    const char next = content[i + 1];
    // Only "\x" followed by two hex digits is a byte escape. Any other backslash is dropped and
    // the next character is kept, so "\q" reads as "q".
    if (next == 'x' && i + 3 < content.size() && HexDigit(content[i + 2]) >= 0 && HexDigit(content[i + 3]) >= 0) {
      // The pending UTF-8 is converted first, which keeps the bytes in order around the escaped
      // byte.
      flush();
      // For example, "\x0A" gives 0*16+10 = 10.
      out += static_cast<char>(HexDigit(content[i + 2]) * 16 + HexDigit(content[i + 3]));
      i += 3;
    } else {
      run += next;
      ++i;
    }
  }
  flush();
  return out;
}

std::string FormatNumber(double value) {
  // Negative zero compares equal to 0.0, so it also returns "0" here.
  if (value == 0.0) return "0";
  std::string text = qv::Printf("%.10g", value);
  if (text == "-0") return "0";
  return text;
}

}  // namespace qv
