// The shared steps of the view conversions.
#include "stairs/view_conversion_steps.h"

#include <climits>
#include <cstdio>
#include <vector>

#include "foundation/command_paths.h"
#include "foundation/drawing_path.h"
#include "foundation/host_file_save.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "stairs/coupling_list.h"
#include "stairs/gradivo_texts.h"

namespace gradivo {

namespace {

// The walk's information buffer; the host takes its size as a 16-bit number, so it is told the largest.
constexpr std::size_t kWalkInfoBytes = 64000;
constexpr int16_t kWalkInfoSize = INT16_MAX;
// A drawing name shorter than this means the converter loaded nothing.
constexpr std::size_t kShortestDrawingName = 3;

// The styles and the element count of the walk that runs; the callback reads them.
struct RestyleWalk {
  const ConversionStyles* styles = nullptr;
  int elements = 0;
};
RestyleWalk& CurrentWalk() {
  static RestyleWalk walk;
  return walk;
}

}  // namespace

ConversionSetup ReadConversionSetup(const char* defaultStyleFile) {
  ConversionSetup setup;
  setup.listFile = CouplingListFile();
  setup.converter = ProfileText("Standards", "Converter", kConverterDefault);
  setup.views = ViewCount(setup.listFile);
  setup.debug = ProfileInt("Standards", "Debug", 0) == 1;
  setup.styleFile = ProfileText("Standards", "Kelvrin", defaultStyleFile);
  setup.styles = ReadConversionStyles(setup.styleFile);
  setup.converterFits = qv::FitsBetweenQuotes(setup.converter);
  return setup;
}

std::string WorkPathOf(const std::string& dxfPath) {
  const std::string oem = qv::AnsiToOem(dxfPath);
  std::string path;
  for (std::size_t i = 0; i < oem.size(); ++i) {
    path += oem[i];
    if (oem[i] == '\\' && i + 1 < oem.size() && oem[i + 1] == '\\') ++i;
  }
  return path;
}

std::string LoadCommand(const std::string& converter, const std::string& workPath) {
  return "LoadDll " + qv::QuotedPath(converter) + " /ReadAsMac " + qv::QuotedPath(workPath);
}

void LoadView(const ConversionSetup& setup, const std::string& workPath, int view, DebugShow show) {
  const std::string command = LoadCommand(setup.converter, workPath);
  for (;;) {
    if (setup.debug) {
      AfxMessageBox(command, MB_OK);
      if (show == DebugShow::CommandAndLog) {
        char key[32];
        std::snprintf(key, sizeof key, "CMD_%i", view);
        WritePrivateProfileStringA("Import-Log", key, command.c_str(), setup.listFile.c_str());
      }
    }
    HostExecuteCommand(command.c_str());
    const std::string name = qv::CurrentDrawingPath();
    if (setup.debug && show == DebugShow::CommandAndName) AfxMessageBox(name, MB_OK);
    if (name.size() >= kShortestDrawingName) return;
    if (AfxMessageBox("Problem beim Konvertieren!\nNochmal versuchen?", MB_YESNO) != IDYES) return;
    StartNewDrawing();
  }
}

void SetModeForView(bool lastView) {
  const int32_t mode = HostIs2DMode();
  if (lastView) {
    if (mode == 1) HostSet2DMode(0);
  } else if (mode == 0) {
    HostSet2DMode(1);
  }
}

void RestyleDrawing(const ConversionStyles& styles) {
  RestyleWalk& walk = CurrentWalk();
  walk.styles = &styles;
  walk.elements = 0;
  ElementRecord record{};
  std::vector<char> info(kWalkInfoBytes);
  HostForEachElement(-1, -1, &RestyleConvertedElement, &record, info.data(), nullptr, kWalkInfoSize);
  HostFinishChanges();
  walk.styles = nullptr;
  if (walk.elements == 0) AfxMessageBox("Fehler bei Konvertierung", MB_OK);
}

int32_t RestyleConvertedElement(void* data) {
  RestyleWalk& walk = CurrentWalk();
  auto* record = static_cast<ElementRecord*>(data);
  if (record == nullptr || walk.styles == nullptr) return 0;
  RestyleElement(*record, *walk.styles);
  HostUpdateElement(record, nullptr);
  ++walk.elements;
  return 0;
}

bool SaveViewMacro(const std::string& macroPath) {
  // The macro path is in the host's code page; the file is looked for under its ANSI name.
  const std::string file = qv::OemToAnsi(macroPath);
  for (int attempts = 0;;) {
    // A save that fails leaves no part of the macro behind, so that only a saved one is found below.
    while (!SaveThroughHost(file, [] { return HostSaveDrawingAsMacro(0, 0) == 0; })) {
      if (AfxMessageBox("Problem beim speichern!\nNochmal versuchen?", MB_YESNO) != IDYES) break;
    }
    if (qv::FileExists(file)) return true;
    AfxMessageBox("Fehler 22: Baugruppe wurde nicht erzeugt", MB_OK);
    if (++attempts >= kSaveAttempts) {
      AfxMessageBox("Fehler beim Speichern", MB_OK);
      return false;
    }
  }
}

void StartNewDrawing() {
  HostBeforeNewDrawing();
  HostExecuteCommand("PrtNew");
}

void CloseHost() { HostExecuteCommand("Exit"); }

}  // namespace gradivo
