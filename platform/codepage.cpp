// Code page tables 1252 and 850, the conversions between them and UTF-8, and the case rules of 1252.
#include "platform/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace qv::detail {

// Picks the byte count by range: below 0x80 one byte, below 0x800 two, below 0x10000 three, else
// four. For 0xE9 the two-byte branch gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
// The callers in this file pass char16_t table values, so they never reach the four-byte branch.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}


// Decodes one character at text[i], advancing i; a malformed sequence yields U+FFFD and advances one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  // Reads bytes as unsigned so that the comparisons of the lead byte against 0x80, 0xC0 and the
  // masks work for bytes of the upper half.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte's high bits choose the sequence length, its payload bits and the smallest code
  // point that length may carry, so that overlong forms are caught below. A bare continuation byte
  // (0x80-0xBF) or a lead of 0xF8 and above falls into the else branch.
  int length = 0;
  char32_t u = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, u = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, u = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, u = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text fails here, before any continuation byte is read, so
  // no index runs past text.size().
  if (i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // Each continuation byte must match 10xxxxxx and adds six bits. On the first bad one only the
  // lead byte is consumed, so the bad byte is decoded by itself on the next call.
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    u = (u << 6) | (next & 0x3F);
  }
  // An overlong form fails here: C0 80 decodes to 0, below the two-byte minimum of 0x80, and
  // yields U+FFFD. The surrogate range D800-DFFF and anything past U+10FFFF are refused the same
  // way.
  if (u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return u;
}

}  // namespace qv::detail

namespace {

// Bytes 0x80-0x9F of 1252; the rest of the upper half is Latin-1. The five bytes 1252 leaves unassigned map to
// the control characters of the same number, as Windows converts them.
constexpr std::array<char16_t, 32> kAnsi80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80-0xFF of 850.
constexpr std::array<char16_t, 128> kOem80 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Only 0x80-0x9F need the table; every other byte of 1252 is its own code point.
char16_t AnsiToUnicode(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) return kAnsi80[b - 0x80];
  return b;
}

// Below 0x80 code page 850 agrees with ASCII; every byte of the upper half comes from the table.
char16_t OemToUnicode(unsigned char b) {
  if (b >= 0x80) return kOem80[b - 0x80];
  return b;
}

// The replacement for a character the other code page lacks: a plain look-alike where one is obvious, else '?'.
char BestFit(char16_t u) {
  // BuildTable calls this only for a code point that has no byte in the target code page, so only
  // such characters ever reach these cases.
  switch (u) {
    case 0x0160: return 'S';
    case 0x0161: return 's';
    case 0x017D: return 'Z';
    case 0x017E: return 'z';
    case 0x0178: return 'Y';
    case 0x0131: return 'i';
    case 0x2018: case 0x2019: case 0x201A: return '\'';
    case 0x201C: case 0x201D: case 0x201E: return '"';
    case 0x2039: return '<';
    case 0x203A: return '>';
    case 0x2013: case 0x2014: return '-';
    case 0x02C6: return '^';
    case 0x02DC: return '~';
    case 0x2017: return '_';
    case 0x2500: case 0x2550: return '-';
    case 0x2502: case 0x2551: return '|';
    default: break;
  }
  // The remaining box-drawing characters are corners, tees and crossings; shades and blocks have no look-alike.
  if (u >= 0x2500 && u < 0x2580) return '+';
  return '?';
}

using ByteTable = std::array<unsigned char, 256>;

// For each source byte, searches the target page's 256 bytes for the same code point and takes the
// first match; with no match it stores the BestFit replacement. Bytes below 0x80 map to
// themselves, because both pages agree there and the search meets the identical byte first.
ByteTable BuildTable(char16_t (*from)(unsigned char), char16_t (*to)(unsigned char)) {
  ByteTable table{};
  for (int b = 0; b < 256; ++b) {
    const char16_t u = from(static_cast<unsigned char>(b));
    int found = -1;
    for (int c = 0; c < 256 && found < 0; ++c) {
      if (to(static_cast<unsigned char>(c)) == u) found = c;
    }
    table[b] = static_cast<unsigned char>(found >= 0 ? found : BestFit(u));
  }
  return table;
}

// The 256 by 256 search of BuildTable runs once per direction, on the first call; later calls
// reuse the static table.
const ByteTable& AnsiToOemTable() {
  static const ByteTable table = BuildTable(AnsiToUnicode, OemToUnicode);
  return table;
}

const ByteTable& OemToAnsiTable() {
  static const ByteTable table = BuildTable(OemToUnicode, AnsiToUnicode);
  return table;
}

// Converts byte for byte, so the output is exactly as long as the input. This lets CharToOemA and
// OemToCharA write the result into a buffer sized for the source.
std::string Translate(std::string_view text, const ByteTable& table) {
  std::string out(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
  return out;
}

// The reserve is only an estimate: each byte of the upper half becomes two or three UTF-8 bytes,
// so the string may still grow.
std::string ToUtf8(std::string_view text, char16_t (*toUnicode)(unsigned char)) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) qv::detail::AppendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
  return out;
}


// Reverses AnsiToUnicode. Code points 0x00-0x7F and 0xA0-0xFF are their own bytes; the rest are
// looked up in kAnsi80, so the control characters held there come back as their bytes. A code
// point the table lacks, including the U+FFFD that DecodeUtf8 returns for malformed input, gives
// '?'.
char UnicodeToAnsi(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (std::size_t k = 0; k < kAnsi80.size(); ++k) {
    if (kAnsi80[k] == u) return static_cast<char>(0x80 + k);
  }
  return '?';
}

}  // namespace

namespace qv {

std::string AnsiToOem(std::string_view ansi) { return Translate(ansi, AnsiToOemTable()); }

std::string OemToAnsi(std::string_view oem) { return Translate(oem, OemToAnsiTable()); }

std::string AnsiToUtf8(std::string_view ansi) { return ToUtf8(ansi, AnsiToUnicode); }

std::string OemToUtf8(std::string_view oem) { return ToUtf8(oem, OemToUnicode); }

// Each decoded code point yields exactly one byte, so the output never has more bytes than the
// input and the reserve never needs to grow.
std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) out += UnicodeToAnsi(qv::detail::DecodeUtf8(utf8, i));
  return out;
}

// Letters of the upper half move down by 0x20 (0xE9 becomes 0xC9), with 0xF7 excluded; 0xDF lies
// below 0xE0, so it has no partner. The four switch cases pair bytes that lie outside that block.
char AnsiToUpper(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
  }
}

// Mirrors AnsiToUpper: 0xC0-0xDE except 0xD7 move up by 0x20, and the same four pairs are
// reversed. For every byte that has a partner, the two functions undo each other.
char AnsiToLower(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
  }
}

std::string AnsiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AnsiToUpper(c);
  return out;
}

// Compares the upper-case forms as unsigned bytes up to the shorter length. If those agree, the
// shorter text comes first, so "abc" against "ABCD" gives -1.
int AnsiCompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(AnsiToUpper(a[i]));
    const auto y = static_cast<unsigned char>(AnsiToUpper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Folds to lower case instead, which orders differently for the bytes between 'Z' and 'a'. For
// example, '^' (0x5E) against 'x' (0x78) gives -1 here, while AnsiCompareNoCase compares '^' with
// 'X' (0x58) and gives 1.
int CompareNoCase(std::string_view a, std::string_view b) {
  // The lower-case form of every byte, made once: the parts list compares many keys.
  static const auto lower = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(AnsiToLower(static_cast<char>(c)));
    return table;
  }();
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = lower[static_cast<unsigned char>(a[i])];
    const unsigned char y = lower[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The size test settles texts of unequal length at once, without running the byte loop.
bool AnsiEqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AnsiCompareNoCase(a, b) == 0;
}

// Scans the list in order and stops at the first match; an empty list gives false.
bool AnsiHoldsNoCase(const std::vector<std::string>& texts, std::string_view text) {
  for (const std::string& each : texts) {
    if (AnsiEqualNoCase(each, text)) return true;
  }
  return false;
}

}  // namespace qv

// The source may be the destination, so the conversion is made into a separate string first.
// memmove then copies it back together with its NUL. The destination must hold as many bytes as
// the source plus the terminator.
BOOL CharToOemA(const char* source, char* destination) {
  if (source == nullptr || destination == nullptr) return FALSE;
  const std::string converted = qv::AnsiToOem(source);
  std::memmove(destination, converted.c_str(), converted.size() + 1);
  return TRUE;
}

// Takes the same steps as CharToOemA in the other direction, with the same size needs for the
// destination.
BOOL OemToCharA(const char* source, char* destination) {
  if (source == nullptr || destination == nullptr) return FALSE;
  const std::string converted = qv::OemToAnsi(source);
  std::memmove(destination, converted.c_str(), converted.size() + 1);
  return TRUE;
}
