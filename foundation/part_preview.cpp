// The preview of a drawing or macro file through the outside preview library SKIZZOR.
#include "foundation/part_preview.h"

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

// The preview colour is shared with the component database, whose settings file holds it.
constexpr const char* kColourFile = ".\\kelvrin\\Ruvarodazizoru.ini";
constexpr int kDefaultColour = 15;
// The setting is the component database's own preview colour; this preview draws with black and white swapped.
constexpr int kWhite = 15;
constexpr int kBlack = 0;

// One library handle per plug-in library: this code is linked into each one with hidden symbols.
HMODULE previewLibrary = nullptr;

std::string SettingsFile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

int32_t PreviewColour() {
  int colour = static_cast<int>(GetPrivateProfileIntA("Standards", "SKIZZORCOL", kDefaultColour, kColourFile));
  if (colour == kBlack) return kWhite;
  if (colour == kWhite) return kBlack;
  return colour;
}

template <class Function>
Function LookUp(int ordinal) {
  // Through the generic function pointer type, so that the conversion says it means to change the signature.
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(qv::GetProcAddressByOrdinal(previewLibrary, ordinal)));
}

// The window's client rectangle in logical units of the device context.
RECT LogicalClientRect(HWND window, HDC dc) {
  RECT client{};
  GetClientRect(window, &client);
  POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
  DPtoLP(dc, corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

int16_t DrawPartPreview(HWND window, HDC dc, const char* partFile, const char* hostSettingsName) {
  if (window == nullptr) {
    if (previewLibrary != nullptr) FreeLibrary(previewLibrary);
    previewLibrary = nullptr;
    return kUnloaded;
  }

  bool justLoaded = false;
  if (previewLibrary == nullptr) {
    char path[kPathChars + 1];
    GetPrivateProfileStringA("Standards", "SKIZZOR", kDefaultPreviewLibrary, path, sizeof path,
                             SettingsFile().c_str());
    previewLibrary = LoadLibraryA(path);
    if (previewLibrary == nullptr) {
      AfxMessageBox("SKIZZAR Failure", MB_OK);
      return 0;
    }
    justLoaded = true;
  }

  auto draw = LookUp<DrawFunction>(kDrawOrdinal);
  auto setUp = LookUp<SetUpFunction>(kSetUpOrdinal);
  if (justLoaded && hostSettingsName != nullptr && setUp != nullptr) setUp(hostSettingsName);
  if (draw == nullptr) return 0;

  RECT area = LogicalClientRect(window, dc);
  return static_cast<int16_t>(draw(partFile, dc, &area, nullptr, 0, PreviewColour()));
}
