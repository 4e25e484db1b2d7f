// The preview of a drawing or macro file through the outside preview library SKIZZOR.
#include "foundation/part_preview.h"

#include <string>

#include "platform/app.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/window_functions.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

// The library's two functions, exported by ordinal; both use the stdcall convention.
using DrawFunction = int32_t(WINAPI*)(const char* file, HDC dc, const RECT* area, const RECT* fitArea,
                                      int32_t flags, int32_t colour);
using SetUpFunction = int32_t(WINAPI*)(const char* hostSettingsName);
constexpr int kDrawOrdinal = 1;
constexpr int kSetUpOrdinal = 2;

// Answer to a call without a window, after which the library is unloaded.
constexpr int16_t kUnloaded = -5;
constexpr int kPathChars = 254;

constexpr const char* kSkizzarFailure = "SKIZZAR Failure";
constexpr const char* kSomethingFailed = "Hier ist was fehlgeschlagen";

// The component database's settings file, which holds the preview colour that Strevo's previews use too.
constexpr const char* kComponentColourFile = ".\\kelvrin\\Ruvarodazizoru.ini";
constexpr int kDefaultColour = 15;
// The stored preview colour is drawn with black and white swapped.
constexpr int kWhite = 15;
constexpr int kBlack = 0;
// The stair sketches and the image export draw in this colour.
constexpr int32_t kSketchColour = 15;

// The widening of DrawPartWidened, in percent of the right and bottom edges.
constexpr int kWideningPercent = 5;

// One library handle per routine and plug-in library: this code is linked into each one with hidden symbols.
HMODULE partPreviewLibrary = nullptr;
HMODULE componentPreviewLibrary = nullptr;
HMODULE straightStairLibrary = nullptr;
HMODULE stairLibrary = nullptr;
HMODULE inRectLibrary = nullptr;
HMODULE widenedLibrary = nullptr;

std::string PreviewSettingsFile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

int32_t SwappedPreviewColour(const std::string& settingsFile) {
  int colour =
      static_cast<int>(GetPrivateProfileIntA("Standards", "SKIZZORCOL", kDefaultColour, settingsFile.c_str()));
  if (colour == kBlack) return kWhite;
  if (colour == kWhite) return kBlack;
  return colour;
}

template <class Function>
Function LookUp(HMODULE library, int ordinal) {
  // Through the generic function pointer type, so that the conversion says it means to change the signature.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(qv::GetProcAddressByOrdinal(library, ordinal)));
}

// Loads the library into `library` unless it is loaded, showing `failureMessage` when it cannot be, and hands
// a library just loaded the host's settings name. False when the library is not there.
bool EnsureLoaded(HMODULE& library, const char* failureMessage, const char* hostSettingsName) {
  if (library != nullptr) return true;
  char path[kPathChars + 1];
  GetPrivateProfileStringA("Standards", "SKIZZOR", kDefaultPreviewLibrary, path, sizeof path,
                           PreviewSettingsFile().c_str());
  library = LoadLibraryA(path);
  if (library == nullptr) {
    AfxMessageBox(failureMessage, MB_OK);
    return false;
  }
  auto setUp = LookUp<SetUpFunction>(library, kSetUpOrdinal);
  if (hostSettingsName != nullptr && setUp != nullptr) setUp(hostSettingsName);
  return true;
}

void Unload(HMODULE& library) {
  if (library != nullptr) FreeLibrary(library);
  library = nullptr;
}

int16_t Draw(HMODULE library, const char* file, HDC dc, const RECT& area, const RECT* fitArea, int32_t colour) {
  auto draw = LookUp<DrawFunction>(library, kDrawOrdinal);
  if (draw == nullptr) return 0;
  return static_cast<int16_t>(draw(file, dc, &area, fitArea, 0, colour));
}

// Points of a device context converted from device pixels to its logical units.
RECT ToLogical(HDC dc, const RECT& pixels) {
  POINT corners[2] = {{pixels.left, pixels.top}, {pixels.right, pixels.bottom}};
  DPtoLP(dc, corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT LogicalClientRect(HWND window, HDC dc) {
  RECT client{};
  GetClientRect(window, &client);
  return ToLogical(dc, client);
}

// The routines that draw into a window's client area: a null window unloads their library.
int16_t DrawIntoWindow(HMODULE& library, const char* failureMessage, HWND window, HDC dc, const char* file,
                       const char* hostSettingsName, int32_t colour) {
  if (window == nullptr) {
    Unload(library);
    return kUnloaded;
  }
  if (!EnsureLoaded(library, failureMessage, hostSettingsName)) return 0;
  return Draw(library, file, dc, LogicalClientRect(window, dc), nullptr, colour);
}

}  // namespace

int16_t DrawPartPreview(HWND window, HDC dc, const char* partFile, const char* hostSettingsName) {
  const int32_t colour = window != nullptr ? SwappedPreviewColour(kComponentColourFile) : 0;
  return DrawIntoWindow(partPreviewLibrary, kSkizzarFailure, window, dc, partFile, hostSettingsName, colour);
}

void DrawComponentPreview(HWND window, HDC dc, const char* partFile, const char* hostSettingsName) {
  const int32_t colour = window != nullptr ? SwappedPreviewColour(PreviewSettingsFile()) : 0;
  DrawIntoWindow(componentPreviewLibrary, kSomethingFailed, window, dc, partFile, hostSettingsName, colour);
}

int16_t DrawStraightStairSketch(HWND window, HDC dc, const char* sketchFile, const char* hostSettingsName) {
  return DrawIntoWindow(straightStairLibrary, kSkizzarFailure, window, dc, sketchFile, hostSettingsName,
                        kSketchColour);
}

int16_t DrawStairSketch(HWND window, HDC dc, const char* sketchFile, const char* hostSettingsName) {
  return DrawIntoWindow(stairLibrary, kSomethingFailed, window, dc, sketchFile, hostSettingsName, kSketchColour);
}

RECT WidenedPreviewRect(const RECT& area) {
  // C++ integer division truncates toward zero, as the widening asks; 64 bits keep the products whole.
  const int64_t dx = int64_t{area.right} * kWideningPercent / 100;
  const int64_t dy = int64_t{area.bottom} * kWideningPercent / 100;
  return RECT{static_cast<LONG>(-dx), static_cast<LONG>(-dy), static_cast<LONG>(area.right + dx),
              static_cast<LONG>(area.bottom + dy)};
}

int16_t DrawPartInRect(HDC dc, const char* partFile, const char* hostSettingsPath, int left, int top, int right,
                       int bottom) {
  if (!EnsureLoaded(inRectLibrary, kSkizzarFailure, hostSettingsPath)) return 0;
  const RECT area = ToLogical(dc, RECT{left, top, right, bottom});
  return Draw(inRectLibrary, partFile, dc, area, &area, kSketchColour);
}

int16_t DrawPartWidened(HDC dc, const char* partFile, const char* hostSettingsPath, int left, int top, int right,
                        int bottom) {
  if (!EnsureLoaded(widenedLibrary, kSkizzarFailure, hostSettingsPath)) return 0;
  const RECT area = ToLogical(dc, RECT{left, top, right, bottom});
  const RECT widened = WidenedPreviewRect(area);
  return Draw(widenedLibrary, partFile, dc, area, &widened, kSketchColour);
}
