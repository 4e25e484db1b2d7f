// The preview library's two functions, exported by ordinal: set-up with the host's settings name, and drawing a
// drawing or macro file into a rectangle of a device context.
#include <cstdint>
#include <cstdio>
#include <string>

#include "outside/skizzor/sketch.h"
#include "outside/skizzor/sketch_painter.h"
#include "platform/dialog/device_context.h"
#include "platform/text_file.h"

#define SKIZZOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The host's settings file named at set-up. Nothing of it is read here: the host's colours and line styles do not
// reach a sketch, which draws in one colour.
std::string hostSettingsName;
// How often the set-up ran while the library was loaded.
int32_t setUpCount = 0;

bool ReadFile(const char* windowsPath, std::string& content) {
  if (windowsPath == nullptr) return false;
  FILE* file = qv::OpenFile(windowsPath, "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
  std::fclose(file);
  return true;
}

}  // namespace

// Ordinal 2: remembers the host's settings name. Answers 1.
SKIZZOR_EXPORT int32_t WINAPI QvOrdinal2(const char* name) {
  hostSettingsName = name != nullptr ? name : "";
  ++setUpCount;
  return 1;
}

// Ordinal 1: draws the file into area, fitted into fitArea when one is given, in the colour given. The device
// context's journal gets one "SKIZZOR" entry first with the rectangle and the colour, naming the file, then the
// strokes and texts. Answers 1 when the file was read and drawn, 0 when it cannot be read or shows nothing.
SKIZZOR_EXPORT int32_t WINAPI QvOrdinal1(const char* file, HDC dc, const RECT* area, const RECT* fitArea,
                                         int32_t /*flags*/, int32_t colour) {
  if (area == nullptr) return 0;
  const RECT& target = fitArea != nullptr ? *fitArea : *area;
  qv::RecordDrawing(dc, "SKIZZOR",
                    {static_cast<double>(target.left), static_cast<double>(target.top),
                     static_cast<double>(target.right), static_cast<double>(target.bottom),
                     static_cast<double>(colour)},
                    file != nullptr ? file : "");
  std::string content;
  if (!ReadFile(file, content)) return 0;
  return skizzor::PaintSketch(skizzor::ReadSketch(content), dc, target) > 0 ? 1 : 0;
}

// The settings name the last set-up gave, for tests that check what the host's side handed over.
SKIZZOR_EXPORT const char* SkizzorHostSettingsName() { return hostSettingsName.c_str(); }
// How often ordinal 2 ran since the library was loaded.
SKIZZOR_EXPORT int32_t SkizzorSetUpCount() { return setUpCount; }
