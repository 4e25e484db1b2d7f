// The device-independent bitmap of the image export.
#include "exchange/pictavo/dib.h"

#include <cstdlib>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CDib, CObject)

namespace {

constexpr int kInfoHeaderBytes = sizeof(BITMAPINFOHEADER);
constexpr int kFileHeaderBytes = sizeof(BITMAPFILEHEADER);
// The letters "B" and "M" in file order, read as a little-endian WORD.
constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
// The file header's size field holds 32 bits, so no larger file can be written.
constexpr uint64_t kMaxFileBytes = 0xFFFFFFFFu;

}  // namespace

CDib::CDib() { Reset(); }

CDib::CDib(int width, int height, int bitCount) {
  // Reset comes first, so ColourCountFor sees no header and answers from the bit count alone: 24
  // bits give 0 entries and a block holding only the 40-byte header.
  Reset();
  m_colourCount = ColourCountFor(bitCount);
  const std::size_t bytes = kInfoHeaderBytes + sizeof(RGBQUAD) * static_cast<std::size_t>(m_colourCount);
  // calloc zeroes the colour table; a failed allocation leaves an empty object, which
  // CreateDibSection and SaveAsBitmapFile both refuse.
  m_header = static_cast<BITMAPINFOHEADER*>(std::calloc(bytes, 1));
  if (m_header == nullptr) return;
  m_headerOwnership = kAllocated;
  m_header->biSize = kInfoHeaderBytes;
  m_header->biWidth = width;
  m_header->biHeight = height;
  m_header->biPlanes = 1;
  m_header->biBitCount = static_cast<WORD>(bitCount);
  m_header->biCompression = BI_RGB;
  m_header->biSizeImage = 0;
  m_header->biXPelsPerMeter = 0;
  m_header->biYPelsPerMeter = 0;
  m_header->biClrUsed = static_cast<DWORD>(m_colourCount);
  m_header->biClrImportant = static_cast<DWORD>(m_colourCount);
  // biSizeImage is 0 here, so the size is computed from width, height and bit count.
  ComputeImageSize();
}

CDib::~CDib() { Clear(); }

BITMAPINFOHEADER CDib::HeaderFields() const {
  BITMAPINFOHEADER fields{};
  // Copied with memcpy rather than read field by field, because in a file view the header lies
  // unaligned.
  if (m_header != nullptr) std::memcpy(&fields, m_header, sizeof fields);
  return fields;
}

int CDib::ColourCountFor(int bitCount) const {
  const BITMAPINFOHEADER header = HeaderFields();
  if (m_header != nullptr && header.biClrUsed != 0) return static_cast<int>(header.biClrUsed);
  switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

void CDib::ComputeImageSize() {
  if (m_header == nullptr) return;
  const BITMAPINFOHEADER header = HeaderFields();
  if (header.biSizeImage != 0) {
    m_imageSize = static_cast<int>(header.biSizeImage);
  } else {
    // Rows padded to whole 32-bit words; 64 bits keep a large raster's product whole.
    const int64_t words = (int64_t{header.biBitCount} * header.biWidth + 31) / 32;
    // A negative height marks a top-down bitmap; only its magnitude counts.
    const int64_t height = header.biHeight < 0 ? -int64_t{header.biHeight} : int64_t{header.biHeight};
    // For example 24 bits and width 100: (2400 + 31) / 32 = 75 words, 300 bytes per row; 50 rows
    // give 15000 bytes.
    const int64_t bytes = 4 * words * height;
    // A size beyond INT32_MAX is clamped to it.
    m_imageSize = bytes > INT32_MAX ? INT32_MAX : static_cast<int>(bytes);
  }
  // The colour table always begins right behind the header, even when it has no entries.
  m_colourTable = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_header) + kInfoHeaderBytes);
}

HBITMAP CDib::CreateDibSection(HDC dc) {
  // One section per object: once bits exist, from a section or from a mapped file, no second one
  // is made.
  if (m_header == nullptr || m_bits != nullptr) return nullptr;
  // The section's memory becomes m_bits while its ownership stays kNotOwned; that memory goes with
  // the section when Clear deletes m_bitmap.
  m_bitmap = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(m_header), DIB_RGB_COLORS, &m_bits, nullptr, 0);
  return m_bitmap;
}

bool CDib::BuildPalette() {
  if (m_colourCount == 0) return false;
  // A previous palette is deleted before it is replaced.
  if (m_palette != nullptr) DeleteObject(m_palette);
  // The record declares one entry; the others follow it in the same block.
  std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<std::size_t>(m_colourCount));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = kPaletteVersion;
  logical->palNumEntries = static_cast<WORD>(m_colourCount);
  for (int i = 0; i < m_colourCount; ++i) {
    logical->palPalEntry[i] = PALETTEENTRY{m_colourTable[i].rgbRed, m_colourTable[i].rgbGreen,
                                           m_colourTable[i].rgbBlue, 0};
  }
  m_palette = CreatePalette(logical);
  return true;
}

bool CDib::SaveAsBitmapFile(const char* path) {
  if (m_header == nullptr || m_bits == nullptr || m_colourCount < 0 || m_imageSize < 0) return false;
  // For example 24 bits, with no colour table, put the bits at offset 54; with 15000 image bytes
  // the file is 15054 bytes.
  const uint64_t bitsOffset = kHeadersBytes + uint64_t{4} * static_cast<uint64_t>(m_colourCount);
  const uint64_t fileBytes = bitsOffset + static_cast<uint64_t>(m_imageSize);
  if (fileBytes > kMaxFileBytes) return false;

  // CREATE_ALWAYS creates the file or empties an existing one; share mode 0 keeps others out while
  // the object holds the handle.
  HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // A mapping of the full size grows the new file to fileBytes, so the view can take everything
  // written below.
  HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(fileBytes), nullptr);
  if (mapping == nullptr) {
    CloseHandle(file);
    return false;
  }
  void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, static_cast<std::size_t>(fileBytes));
  if (view == nullptr) {
    CloseHandle(mapping);
    CloseHandle(file);
    return false;
  }

  auto* bytes = static_cast<BYTE*>(view);
  // Both reserved fields are 0; bfOffBits points past both headers and the colour table.
  BITMAPFILEHEADER fileHeader{kBitmapSignature, static_cast<DWORD>(fileBytes), 0, 0, static_cast<DWORD>(bitsOffset)};
  std::memcpy(bytes, &fileHeader, kFileHeaderBytes);
  // Header and colour table are copied in one piece, as the constructor allocated them together.
  std::memcpy(bytes + kFileHeaderBytes, m_header,
              kInfoHeaderBytes + sizeof(RGBQUAD) * static_cast<std::size_t>(m_colourCount));
  std::memcpy(bytes + bitsOffset, m_bits, static_cast<std::size_t>(m_imageSize));

  // From here the object is the file: its header and bits are those in the view.
  const int imageSize = m_imageSize;
  // The copies come first because Clear frees the allocated header and deletes the section whose
  // memory held the bits.
  Clear();
  // Reset inside Clear zeroes the size, so it is carried across; ComputeImageSize below works the
  // size out again from the copied header.
  m_imageSize = imageSize;
  m_file = file;
  m_mapping = mapping;
  m_view = view;
  m_header = reinterpret_cast<BITMAPINFOHEADER*>(bytes + kFileHeaderBytes);
  // Not owned: header and bits point into the view, which Clear unmaps instead of freeing them.
  m_headerOwnership = kNotOwned;
  m_bits = bytes + bitsOffset;
  m_bitsOwnership = kNotOwned;
  // Counted from the header now in the view; for 24 bits this is 0, and BuildPalette then returns
  // false and makes no palette.
  m_colourCount = ColourCountFor(HeaderFields().biBitCount);
  ComputeImageSize();
  BuildPalette();
  return true;
}

void CDib::Clear() {
  // The view is unmapped before its mapping and file handles are closed.
  if (m_view != nullptr) UnmapViewOfFile(m_view);
  if (m_mapping != nullptr) CloseHandle(m_mapping);
  if (m_file != nullptr) CloseHandle(m_file);
  if (m_headerOwnership == kAllocated) {
    std::free(m_header);
  } else if (m_headerOwnership == kGlobal) {
    // Global memory is unlocked before it is freed.
    GlobalUnlock(m_headerMemory);
    GlobalFree(m_headerMemory);
  }
  if (m_bitsOwnership == kAllocated) std::free(m_bits);
  if (m_palette != nullptr) DeleteObject(m_palette);
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  // Every field is reset, so a later Clear, as in the destructor, releases nothing a second time.
  Reset();
}

void CDib::Reset() {
  m_colourTable = nullptr;
  m_bitmap = nullptr;
  m_bits = nullptr;
  m_header = nullptr;
  m_headerMemory = nullptr;
  m_headerOwnership = kNotOwned;
  m_bitsOwnership = kNotOwned;
  m_imageSize = 0;
  m_colourCount = 0;
  m_file = nullptr;
  m_mapping = nullptr;
  m_view = nullptr;
  m_palette = nullptr;
}
