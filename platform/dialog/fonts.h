// Fonts: the system's message font (non-client metrics), fonts made from a description, and their fixed
// metrics, by which texts are measured (platform/dialog/text_measure.h).
#pragma once

#include "platform/dialog/pens.h"
#include "platform/object.h"

using HFONT = HGDIOBJ;

constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;

struct NONCLIENTMETRICSA {
  UINT cbSize;
  int iBorderWidth;
  int iScrollWidth;
  int iScrollHeight;
  int iCaptionWidth;
  int iCaptionHeight;
  LOGFONTA lfCaptionFont;
  int iSmCaptionWidth;
  int iSmCaptionHeight;
  LOGFONTA lfSmCaptionFont;
  int iMenuWidth;
  int iMenuHeight;
  LOGFONTA lfMenuFont;
  LOGFONTA lfStatusFont;
  LOGFONTA lfMessageFont;
};
using NONCLIENTMETRICS = NONCLIENTMETRICSA;

constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;

// SPI_GETNONCLIENTMETRICS fills the record (cbSize must give its size): every font of it is "Tahoma" with the
// height -11 (8 points), weight 400; the title bar 19 pixels. Other actions answer FALSE.
QV_PLATFORM_API BOOL SystemParametersInfoA(UINT action, UINT param, void* data, UINT winIni);
// A font of the description; null for a null description.
QV_PLATFORM_API HFONT CreateFontIndirectA(const LOGFONTA* font);

// The GDI font object in the manner of MFC; the font goes with the object.
class QV_PLATFORM_API CFont : public CObject {
 public:
  CFont() = default;
  ~CFont() override;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  BOOL CreateFontIndirect(const LOGFONTA* font);
  BOOL DeleteObject();
  operator HFONT() const { return m_hObject; }

  HFONT m_hObject = nullptr;
};

namespace qv {

// How this platform measures a font's text: every line is `lineHeight` pixels high, every character
// `charWidth` pixels wide. A negative lfHeight (a character height) gives a line 2 pixels higher (the internal
// leading), a positive one is the line itself, 0 gives 16; lfWidth 0 gives half the line height. Without a
// font (or an unknown one) the system font: 16 by 7.
struct FontMetrics {
  int lineHeight = 16;
  int charWidth = 7;
};
QV_PLATFORM_API FontMetrics MetricsOf(HFONT font);
// The font selected into the device context (SelectObject, platform/dialog/pens.h): the system font until one is.
QV_PLATFORM_API HFONT SelectedFont(HDC dc);

namespace detail {
bool IsFont(HGDIOBJ object);
// Selects the font and answers the one selected before.
HGDIOBJ SelectFont(HDC dc, HGDIOBJ font);
bool DeleteFont(HGDIOBJ object);
}  // namespace detail

}  // namespace qv
