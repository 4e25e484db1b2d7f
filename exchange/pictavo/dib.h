// A Windows device-independent bitmap: information header, colour table and pixel bits, backed by memory of its
// own, by a DIB section that a device context draws into, or by the mapping of the BMP file it was saved as.
#pragma once

#include <cstdint>

#include "platform/dialog/dib_section.h"
#include "platform/file_mapping.h"
#include "platform/global_memory.h"
#include "platform/object.h"

class CDib : public CObject {
  DECLARE_DYNCREATE(CDib)

 public:
  // Who frees the header and the bits.
  enum Ownership : int { kNotOwned = 0, kAllocated = 1, kGlobal = 2 };

  // Empty: no header, no bits.
  CDib();
  // A header of the size and bit count with a zeroed colour table of the bit count's colours; no bits yet.
  CDib(int width, int height, int bitCount);
  ~CDib() override;

  // Entries of the colour table for the bit count: the header's biClrUsed when a header is there and it is not
  // 0; otherwise 2, 16 or 256 for 1, 4 or 8 bits and none above.
  int ColourCountFor(int bitCount) const;
  // The image size from the header (biSizeImage, else whole 32-bit words per row times the rows) and the colour
  // table's place behind the header.
  void ComputeImageSize();
  // A DIB section of the header for the context (or the screen), whose memory becomes the bits. Null when there
  // is no header, bits exist already or the section cannot be made.
  HBITMAP CreateDibSection(HDC dc);
  // A logical palette of the colour table; false when there is no colour table.
  bool BuildPalette();
  // Writes the BMP file through a mapping of it and stays attached to that mapping until cleared. False, with
  // nothing written, when there are no bits or the file cannot be created or mapped.
  bool SaveAsBitmapFile(const char* path);
  // Releases everything the object holds and empties it.
  void Clear();

  // The header in place: in the view of a saved bitmap it lies at offset 14 of the file, not aligned for its
  // fields, so read it there through HeaderFields.
  BITMAPINFOHEADER* Header() const { return m_header; }
  // A copy of the header's fields (zeros without a header), read wherever the header lies.
  BITMAPINFOHEADER HeaderFields() const;
  RGBQUAD* ColourTable() const { return m_colourTable; }
  void* Bits() const { return m_bits; }
  HBITMAP Bitmap() const { return m_bitmap; }
  HPALETTE Palette() const { return m_palette; }
  int ImageSize() const { return m_imageSize; }
  int ColourCount() const { return m_colourCount; }
  bool IsMapped() const { return m_view != nullptr; }

  // Bytes before the colour table in a BMP file: file header and information header.
  static constexpr int kHeadersBytes = 54;

 private:
  // Resets every field without releasing anything.
  void Reset();

  RGBQUAD* m_colourTable = nullptr;
  HBITMAP m_bitmap = nullptr;
  void* m_bits = nullptr;
  BITMAPINFOHEADER* m_header = nullptr;
  HGLOBAL m_headerMemory = nullptr;
  int m_headerOwnership = kNotOwned;
  int m_bitsOwnership = kNotOwned;
  int m_imageSize = 0;
  int m_colourCount = 0;
  HANDLE m_file = nullptr;
  HANDLE m_mapping = nullptr;
  void* m_view = nullptr;
  HPALETTE m_palette = nullptr;
};
