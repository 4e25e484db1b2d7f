// DIB sections and logical palettes.
#include "platform/dialog/dib_section.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The section owns its calloc'd buffer, and pixels.bits points into it. Map nodes do not move, so
// that pointer stays valid until DeleteDibSection erases the entry.
struct Section {
  qv::DibPixels pixels;
  std::unique_ptr<BYTE, decltype(&std::free)> memory{nullptr, &std::free};
};

// Handles of their own ranges, counting up and never reused.
constexpr uintptr_t kFirstSection = 0xD1B00000u;
// Palettes count from their own start, separately from sections.
constexpr uintptr_t kFirstPalette = 0xA1E00000u;
constexpr uintptr_t kDibHandleStep = 4;
constexpr WORD kMaxPaletteEntries = 256;

// The lock guards both maps and both counters.
struct DibRegistry {
  std::mutex lock;
  std::map<uintptr_t, Section> sections;
  std::map<uintptr_t, std::vector<PALETTEENTRY>> palettes;
  uintptr_t nextSection = kFirstSection;
  uintptr_t nextPalette = kFirstPalette;
};

DibRegistry& Objects() {
  static DibRegistry registry;
  return registry;
}

bool SupportedBitCount(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

HBITMAP CreateDIBSection(HDC /*dc*/, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD /*offset*/) {
  // The bits pointer is cleared first, so every refusal below leaves it null.
  if (bits != nullptr) *bits = nullptr;
  // The dc and offset arguments are ignored.
  if (info == nullptr || usage != DIB_RGB_COLORS || section != nullptr) return nullptr;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB || header.biPlanes != 1 ||
      !SupportedBitCount(header.biBitCount) || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biHeight == INT32_MIN) {
    return nullptr;
  }
  const uint64_t width = static_cast<uint64_t>(header.biWidth);
  // A negative height means top-down rows, and bottomUp is set only for positive heights.
  const uint64_t height = static_cast<uint64_t>(header.biHeight < 0 ? -int64_t{header.biHeight} : header.biHeight);
  // Rows are padded to 4 bytes. Width 3 at 24 bits gives (72+31)/32*4 = 12 bytes per row, 9 of
  // them used; width 5 at 1 bit gives 4.
  const uint64_t stride = (width * header.biBitCount + 31) / 32 * 4;
  const uint64_t bytes = stride * height;
  // The size is checked in 64 bits before any allocation.
  if (bytes > kMaxDibSectionBytes) return nullptr;
  Section created;
  // calloc zeroes the buffer, so a new 24- or 32-bit section reads as black.
  created.memory.reset(static_cast<BYTE*>(std::calloc(static_cast<std::size_t>(bytes), 1)));
  if (created.memory == nullptr) return nullptr;
  created.pixels = {created.memory.get(), static_cast<int>(width), static_cast<int>(height), header.biHeight > 0,
                    header.biBitCount, static_cast<std::size_t>(stride)};
  DibRegistry& registry = Objects();
  std::lock_guard guard(registry.lock);
  const uintptr_t handle = registry.nextSection;
  registry.nextSection += kDibHandleStep;
  // The pointer is handed out only once the section is sure to be stored.
  if (bits != nullptr) *bits = created.memory.get();
  registry.sections.emplace(handle, std::move(created));
  return reinterpret_cast<HBITMAP>(handle);
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  // The version must match, and the count must be 1 to 256.
  if (palette == nullptr || palette->palVersion != kPaletteVersion || palette->palNumEntries == 0 ||
      palette->palNumEntries > kMaxPaletteEntries) {
    return nullptr;
  }
  // The entries run on past the record's declared one, as the caller allocated them.
  std::vector<PALETTEENTRY> entries(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
  DibRegistry& registry = Objects();
  std::lock_guard guard(registry.lock);
  const uintptr_t handle = registry.nextPalette;
  registry.nextPalette += kDibHandleStep;
  registry.palettes.emplace(handle, std::move(entries));
  return reinterpret_cast<HPALETTE>(handle);
}

// This handles palette handles only; a section handle yields FALSE.
BOOL DeleteObject(HPALETTE palette) {
  DibRegistry& registry = Objects();
  std::lock_guard guard(registry.lock);
  return registry.palettes.erase(reinterpret_cast<uintptr_t>(palette)) > 0 ? TRUE : FALSE;
}

namespace qv {

DibPixels DibSectionPixels(HBITMAP bitmap) {
  DibRegistry& registry = Objects();
  std::lock_guard guard(registry.lock);
  const auto found = registry.sections.find(reinterpret_cast<uintptr_t>(bitmap));
  // The result is a copy of the descriptor, but its bits still belong to the registry.
  return found == registry.sections.end() ? DibPixels{} : found->second.pixels;
}

std::vector<PALETTEENTRY> PaletteEntries(HPALETTE palette) {
  DibRegistry& registry = Objects();
  std::lock_guard guard(registry.lock);
  const auto found = registry.palettes.find(reinterpret_cast<uintptr_t>(palette));
  // An unknown palette gives an empty vector.
  return found == registry.palettes.end() ? std::vector<PALETTEENTRY>{} : found->second;
}

bool DeleteDibSection(HBITMAP bitmap) {
  DibRegistry& registry = Objects();
  std::lock_guard guard(registry.lock);
  // This frees the buffer, so DibPixels fetched earlier must not be used afterwards.
  return registry.sections.erase(reinterpret_cast<uintptr_t>(bitmap)) > 0;
}

}  // namespace qv
