// Fonts: the message font of the non-client metrics, fonts by description, their fixed metrics.
#include "platform/dialog/fonts.h"

#include <cstring>
#include <map>

#include "platform/dialog/context_selection.h"

namespace {

// Font handles lie in a range of their own, apart from pens and brushes.
constexpr uintptr_t kFirstFont = 0x30000000;
// Each new font handle is 4 above the last. The system font takes the slot just below the first,
// so it never equals a created font.
constexpr uintptr_t kFontStep = 4;
constexpr int kCaptionHeight = 19;
// The system font each device context starts with, as SelectObject hands it back.
constexpr uintptr_t kSystemFont = kFirstFont - kFontStep;

// This holds every font: the descriptions by handle, the font selected into each device context,
// and the next handle to give out. Handles are never reused.
struct FontRegistry {
  std::map<uintptr_t, LOGFONTA> fonts;
  qv::detail::ContextSelection selected{kSystemFont};
  uintptr_t next = kFirstFont;
};

FontRegistry& Fonts() {
  static FontRegistry registry;
  return registry;
}

LOGFONTA SystemFont() {
  LOGFONTA font{};
  // -11 is a character height. MetricsOf therefore gives this font a 13-pixel line and 6-pixel
  // characters (13 / 2).
  font.lfHeight = -11;
  font.lfWeight = 400;
  std::strncpy(font.lfFaceName, "Tahoma", LF_FACESIZE - 1);
  return font;
}

}  // namespace

BOOL SystemParametersInfoA(UINT action, UINT, void* data, UINT) {
  if (action != SPI_GETNONCLIENTMETRICS || data == nullptr) return FALSE;
  auto* metrics = static_cast<NONCLIENTMETRICSA*>(data);
  // A wrong cbSize fails and leaves the record untouched.
  if (metrics->cbSize != sizeof(NONCLIENTMETRICSA)) return FALSE;
  *metrics = NONCLIENTMETRICSA{};
  metrics->cbSize = sizeof(NONCLIENTMETRICSA);
  metrics->iBorderWidth = 1;
  metrics->iScrollWidth = metrics->iScrollHeight = 17;
  // The caption metrics are set one pixel below kCaptionHeight.
  metrics->iCaptionWidth = metrics->iCaptionHeight = kCaptionHeight - 1;
  metrics->iSmCaptionWidth = metrics->iSmCaptionHeight = 17;
  metrics->iMenuWidth = metrics->iMenuHeight = 19;
  metrics->lfCaptionFont = metrics->lfSmCaptionFont = metrics->lfMenuFont = metrics->lfStatusFont =
      metrics->lfMessageFont = SystemFont();
  // The chained assignment gives all five fonts the same description; only the caption font is
  // then made bold.
  metrics->lfCaptionFont.lfWeight = 700;
  return TRUE;
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (font == nullptr) return nullptr;
  FontRegistry& registry = Fonts();
  const uintptr_t handle = registry.next;
  registry.next += kFontStep;
  // The description is copied, so later changes to the caller's record do not affect the font.
  registry.fonts[handle] = *font;
  return reinterpret_cast<HFONT>(handle);
}

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFontIndirect(const LOGFONTA* font) {
  // Any font this object held is deleted first, so one CFont holds at most one font.
  DeleteObject();
  m_hObject = CreateFontIndirectA(font);
  return m_hObject != nullptr ? TRUE : FALSE;
}

BOOL CFont::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  // The system font is never in the map, so deleting it erases nothing.
  qv::detail::DeleteFont(m_hObject);
  m_hObject = nullptr;
  return TRUE;
}

namespace qv {

FontMetrics MetricsOf(HFONT font) {
  const auto& fonts = Fonts().fonts;
  const auto found = fonts.find(reinterpret_cast<uintptr_t>(font));
  if (found == fonts.end()) return {};
  const LOGFONTA& description = found->second;
  FontMetrics metrics;
  if (description.lfHeight < 0) {
    // For example, lfHeight -11 gives a 13-pixel line and 20 gives 20. A height of 0 keeps 16,
    // which makes the character width 8.
    metrics.lineHeight = -description.lfHeight + 2;
  } else if (description.lfHeight > 0) {
    metrics.lineHeight = description.lfHeight;
  }
  metrics.charWidth = description.lfWidth != 0 ? description.lfWidth : metrics.lineHeight / 2;
  return metrics;
}

namespace detail {

bool IsFont(HGDIOBJ object) {
  const auto handle = reinterpret_cast<uintptr_t>(object);
  // The system font counts as a font even though it is never in the map.
  return handle == kSystemFont || Fonts().fonts.count(handle) > 0;
}

HGDIOBJ SelectFont(HDC dc, HGDIOBJ font) {
  return reinterpret_cast<HGDIOBJ>(Fonts().selected.Select(dc, reinterpret_cast<uintptr_t>(font)));
}

bool DeleteFont(HGDIOBJ object) { return Fonts().fonts.erase(reinterpret_cast<uintptr_t>(object)) > 0; }

}  // namespace detail

HFONT SelectedFont(HDC dc) { return reinterpret_cast<HFONT>(Fonts().selected.Of(dc)); }

}  // namespace qv
