// The start of the second host instance that converts a stair's views, and the insertion loop of the view
// insertion dialog.
#include <cstdio>

#include "foundation/command_paths.h"
#include "foundation/drawing_scale.h"
#include "hostapi/host_functions.h"
#include "platform/number_text.h"
#include "stairs/convert_and_insert_views.h"
#include "stairs/coupling_list.h"
#include "stairs/gradivo_texts.h"
#include "stairs/insert_stair_views.h"
#include "stairs/insert_view_dialog.h"
#include "stairs/run_exec.h"

namespace gradivo {

namespace {

constexpr const char* kHostProgramDefault = "ntquor3d.exe";
constexpr const char* kCallParameterDefault = "201";
// What the dialog's caption and macro path are preset with until a view is chosen.
constexpr const char* kNoView = "NULL";
// "ConvHidden" 1 shows the second instance maximised, any other value hides it.
constexpr int kConvShown = 1;

void InsertChosenViews(CInsertView& dialog) {
  // A view goes in at the drawing's unit scale: with none usable the insertion ends before its dialog.
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  if (!unitScale) return;
  dialog.caption = kNoView;
  dialog.macroPath = kNoView;
  while (dialog.DoModal() == IDOK) {
    // "Einfügen" before a view was chosen and a row without a macro insert nothing (the preset is no file); a path
    // that cannot stand between quotes is refused.
    if (dialog.viewNumber <= 0 || dialog.macroPath.empty()) continue;
    if (!qv::FitsBetweenQuotes(dialog.macroPath)) {
      ShowRefusedPath(dialog.macroPath);
      continue;
    }
    const std::string command = "MacIns " + qv::QuotedPath(dialog.macroPath) + ",0," + qv::Printf("%f", *unitScale);
    HostExecuteCommand(command.c_str());
  }
}

// Starts the second instance and waits for it, the host's windows alive meanwhile (Escape stops the waiting). False
// after a message when it was not started: its path or parameter cannot stand between quotes, or the system could
// not start the program.
bool RunSecondInstance() {
  const std::string host = ProfileText("Standards", "Quorvis", kHostProgramDefault);
  const std::string parameter = ProfileText("Standards", "Parameter", kCallParameterDefault);
  for (const std::string* text : {&host, &parameter}) {
    if (!qv::FitsBetweenQuotes(*text)) {
      ShowRefusedPath(*text);
      return false;
    }
  }
  // The program's path between quotes: "C:\QUORVIS\Quorvis 2 (x86)\qvhost.exe" is one program, and no
  // "C:\QUORVIS\Quorvis" with arguments.
  const std::string commandLine =
      qv::QuotedPath(host) + " -EXEC:\"CallDll .\\Gradivokop\\gradivo.dll " + parameter + "\"";
  const BOOL shown = ProfileInt("Standards", "ConvHidden", 0) == kConvShown ? TRUE : FALSE;
  CRunExec runner;
  runner.Run(commandLine, TRUE, shown, TRUE);
  runner.KillAll();
  if (!runner.started) {
    qv::SayProgramNotStarted(host);
    return false;
  }
  return true;
}

}  // namespace

void InsertStairViews() {
  CInsertView dialog(nullptr);
  dialog.listFile = CouplingListFile();
  InsertChosenViews(dialog);
}

void ConvertAndInsertViews() {
  // Without the second instance no view of this stair was converted: there is nothing to insert.
  if (!RunSecondInstance()) return;
  InsertStairViews();
}

}  // namespace gradivo
