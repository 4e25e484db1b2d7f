// Measuring and drawing texts by the selected font's fixed metrics.
#include "platform/dialog/text_measure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialog/device_context.h"
#include "platform/dialog/fonts.h"

namespace {

std::string TextOf(const char* text, int length) {
  if (text == nullptr) return {};
  return length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
}

// The character count of each line.
std::vector<std::size_t> LineLengths(const std::string& text, bool singleLine) {
  std::vector<std::size_t> lines;
  std::size_t current = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!singleLine && (c == '\n' || c == '\r')) {
      lines.push_back(current);
      current = 0;
      // CR LF counts as one break, and a lone CR or a lone LF each counts as one too; with
      // DT_SINGLELINE these characters are counted like any other.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      ++current;
    }
  }
  // The line in progress is always pushed, so the vector is never empty and the max_element at 71
  // always has an element: "" gives {0}, and "ab\ncd\n" gives {2, 2, 0}, a trailing break adding
  // an empty last line.
  lines.push_back(current);
  return lines;
}

}  // namespace

int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format) {
  const qv::FontMetrics metrics = qv::MetricsOf(qv::SelectedFont(dc));
  const std::string shown = TextOf(text, length);
  const std::vector<std::size_t> lines = LineLengths(shown, (format & DT_SINGLELINE) != 0);
  // Every line counts as one line height, even an empty one: "ab\ncd\n" with a line height of 16
  // gives 3 × 16 = 48.
  const int height = static_cast<int>(lines.size()) * metrics.lineHeight;
  if ((format & DT_CALCRECT) != 0) {
    if (rect != nullptr) {
      const std::size_t widest = *std::max_element(lines.begin(), lines.end());
      rect->right = rect->left + static_cast<LONG>(widest) * metrics.charWidth;
      rect->bottom = rect->top + height;
    }
    return height;
  }
  // Without a rectangle the text is recorded at an all-zero rectangle; the height is still
  // returned.
  const RECT at = rect != nullptr ? *rect : RECT{0, 0, 0, 0};
  qv::RecordDrawing(dc, "DrawText", {double(at.left), double(at.top), double(at.right), double(at.bottom)}, shown);
  return height;
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size) {
  if (size == nullptr) return FALSE;
  const qv::FontMetrics metrics = qv::MetricsOf(qv::SelectedFont(dc));
  const std::string measured = TextOf(text, length);
  // The width is the byte count times the character width, with line breaks counted as characters:
  // "ab\nc" is 4 character widths wide and one line high.
  size->cx = static_cast<LONG>(measured.size()) * metrics.charWidth;
  size->cy = metrics.lineHeight;
  return TRUE;
}
