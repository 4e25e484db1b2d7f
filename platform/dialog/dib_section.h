// Device-independent bitmaps: DIB sections (bitmaps whose pixels a program writes and a device context draws
// into) and logical palettes, with the Windows records that describe them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog/bitmaps.h"
#include "platform/handles.h"
#include "platform/win_types.h"

using HPALETTE = struct HPALETTE__*;

#pragma pack(push, 2)
// The file header of a BMP file, 14 bytes.
struct BITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
};
#pragma pack(pop)

// The information header, 40 bytes.
struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};

static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(BITMAPINFOHEADER) == 40);

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
// The only version of a logical palette.
constexpr WORD kPaletteVersion = 0x300;

// A DIB section of the header (uncompressed, 1, 4, 8, 16, 24 or 32 bits, bottom-up for a positive height),
// its pixels zeroed (black) in memory of its own, which *bits points to. Only RGB colours and no section
// handle are taken; the device context is not looked at. Null (and *bits null) when the header is not such a
// bitmap or its pixels exceed kMaxDibSectionBytes or the memory.
QV_PLATFORM_API HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                         DWORD offset);
// A logical palette of the entries (version 0x300, 1 to 256 entries); null otherwise.
QV_PLATFORM_API HPALETTE CreatePalette(const LOGPALETTE* palette);
QV_PLATFORM_API BOOL DeleteObject(HPALETTE palette);

// Above this the pixels of one DIB section are refused.
constexpr uint64_t kMaxDibSectionBytes = uint64_t{1} << 30;

namespace qv {

// The pixels of a DIB section as a device context draws into them.
struct DibPixels {
  BYTE* bits = nullptr;
  int width = 0;
  int height = 0;         // rows, always positive
  bool bottomUp = true;   // the first row in memory is the lowest
  int bitCount = 0;
  std::size_t stride = 0; // bytes per row, whole 32-bit words
};

// The pixels of a live DIB section; bits null for any other bitmap.
QV_PLATFORM_API DibPixels DibSectionPixels(HBITMAP bitmap);
// The entries of a live palette (red, green, blue, flags), empty for any other handle.
QV_PLATFORM_API std::vector<PALETTEENTRY> PaletteEntries(HPALETTE palette);
// Frees a DIB section; false when the bitmap is none.
bool DeleteDibSection(HBITMAP bitmap);

}  // namespace qv
