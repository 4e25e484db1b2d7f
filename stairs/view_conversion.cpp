// Command "201": the conversion without a progress window, as the coupling starts it.
#include "stairs/view_conversion.h"

#include "foundation/command_paths.h"
#include "stairs/coupling_list.h"
#include "stairs/view_conversion_steps.h"

namespace gradivo {

void ConvertStairViews() {
  const ConversionSetup setup = ReadConversionSetup(kStyleFileStarted);
  if (!setup.converterFits) {
    ShowRefusedPath(setup.converter);
    CloseHost();
    return;
  }
  for (int view = 1; view <= setup.views; ++view) {
    // A view the list names no file for is not converted: its key would read as the converter's own path.
    const std::optional<std::string> dxf = ViewDxfPath(setup.listFile, view);
    if (!dxf) continue;
    if (!qv::FitsBetweenQuotes(*dxf)) {
      ShowRefusedPath(*dxf);
      continue;
    }
    const std::string workPath = WorkPathOf(*dxf);
    LoadView(setup, workPath, view, DebugShow::CommandAndLog);
    SetModeForView(view == setup.views);
    const std::string macroPath = MacroPathOf(workPath);
    RestyleDrawing(setup.styles);
    if (!SaveViewMacro(macroPath)) break;
    StartNewDrawing();
  }
  CloseHost();
}

}  // namespace gradivo
