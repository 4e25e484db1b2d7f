// The worker of Bundrel.dll: the archive wizard, page 1 and page 2 until the user finishes or cancels.
#include <cstdint>

#include "exchange/bundrel/bundrel_app.h"
#include "exchange/bundrel/seite1.h"
#include "exchange/bundrel/seite2.h"
#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "platform/current_directory.h"

int16_t ExecuteCallParameter(char* path, char* /*parameter*/) {
  CBundrelApp& app = BundrelApp();
  AfxModuleScope scope(&app);
  InitDllSettings(path, "QuorORNIVO");
  char workDir[CSeite_2::kWorkDirBytes] = {};
  GetCurrentDirectoryA(sizeof workDir, workDir);
  CSeite1 page1;
  CSeite_2 page2;
  for (;;) {
    GetCurrentDirectoryA(sizeof page2.workDir, page2.workDir);
    page2.state = 0;
    if (page1.DoModal() != IDOK) break;
    page2.mode = page1.mode;
    page2.format = page1.format;
    page2.deleteConverted = page1.deleteConverted;
    page2.sendMail = page1.sendMail;
    if (page2.DoModal() != IDOK) break;
    if (page2.state != 2) break;
  }
  // The host's working directory as it was, however the wizard ended.
  SetCurrentDirectoryA(workDir);
  return 0;
}
