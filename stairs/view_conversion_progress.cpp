// Command "200": the view conversion with a progress window the user can cancel between views.
#include "foundation/command_paths.h"
#include "foundation/progress_wnd.h"
#include "hostapi/host_functions.h"
#include "platform/dialog/popup_window.h"
#include "platform/message_box.h"
#include "platform/outside_windows.h"
#include "stairs/coupling_list.h"
#include "stairs/gradivo_texts.h"
#include "stairs/view_conversion.h"
#include "stairs/view_conversion_steps.h"

namespace gradivo {

namespace {

constexpr const char* kTextSection = "Alle";
constexpr const char* kProgressLine = "%i/%i:     %s";

// Up front, repainted and shown.
void BringForward(CProgressWnd& progress) {
  ::BringWindowToTop(progress.GetSafeHwnd());
  progress.RedrawWindow();
  progress.Show();
}

}  // namespace

void ConvertStairViewsWithProgress() {
  const ConversionSetup setup = ReadConversionSetup(kStyleFileWithProgress);
  const std::string running = LanguageText(kTextSection, "6", "Konvertierung läuft");
  const std::string converting = LanguageText(kTextSection, "7", "Konvertierung");
  const std::string cancelled = LanguageText(kTextSection, "8", "Konvertierung abgebrochen!");

  CProgressWnd progress(AfxGetMainWnd(), running.c_str(), TRUE);
  // The bar has one step per view, and the loop steps it once for each view it reaches, also for a
  // view with no DXF file or a refused path, so skipped views still advance the bar.
  progress.SetRange(0, setup.views, 1);
  progress.SetText(kProgressLine, 1, setup.views, ViewCaption(setup.listFile, 1).c_str());
  progress.BeginModal(converting.c_str());
  progress.Show();
  ::BringWindowToTop(progress.GetSafeHwnd());
  progress.BeginModal(converting.c_str());

  // A converter path that cannot stand between quotes is reported once, and the loop condition
  // then runs no view at all; the window is still cleared and the host still closed below.
  if (!setup.converterFits) ShowRefusedPath(setup.converter);
  for (int view = 1; setup.converterFits && view <= setup.views; ++view) {
    const std::string caption = ViewCaption(setup.listFile, view);
    // A view the list names no file for is not converted: its key would read as the converter's own path.
    const std::optional<std::string> dxf = ViewDxfPath(setup.listFile, view);
    if (dxf && !qv::FitsBetweenQuotes(*dxf)) {
      ShowRefusedPath(*dxf);
    } else if (dxf) {
      HostSet2DMode(0);
      const std::string workPath = WorkPathOf(*dxf);
      LoadView(setup, workPath, view, DebugShow::CommandAndName);
      // Loading runs inside the host with no message handling, so the window is brought forward
      // and messages are pumped right after it: this repaints it and lets a click on cancel be
      // seen.
      BringForward(progress);
      progress.PumpMessages(TRUE);
      const std::string macroPath = MacroPathOf(workPath);
      RestyleDrawing(setup.styles);
      SetModeForView(view == setup.views);
      // A macro that cannot be saved even after kSaveAttempts tries ends the whole conversion; the
      // remaining views are not loaded and this view's step is not taken.
      if (!SaveViewMacro(macroPath)) break;
      StartNewDrawing();
    }
    // The line shows the view just handled, for example "3/5:     " and the caption of view 3 of
    // five.
    progress.SetText(kProgressLine, view, setup.views, caption.c_str());
    progress.Step();
    progress.PumpMessages(TRUE);
    progress.RedrawWindow();
    ::BringWindowToTop(progress.GetSafeHwnd());
    progress.BeginModal(converting.c_str());
    progress.Show();
    // The cancel flag is read only here, after a view has finished, so the view that was running
    // when the user cancelled is always completed and saved.
    if (progress.m_cancelled) {
      AfxMessageBox(cancelled, MB_OK);
      break;
    }
  }
  // Every way out of the loop (its end, a failed save, a cancel) comes here, so the window goes
  // away before the host instance closes.
  progress.Clear();
  progress.DestroyWindow();
  CloseHost();
}

}  // namespace gradivo
