// The worker of Tabulor.dll: the spreadsheet transfer; the call parameter is not used.
#include <cstdint>

#include "exchange/tabulor/tabulor_app.h"
#include "exchange/tabulor/transfer_run.h"
#include "hostapi/entry.h"

int16_t ExecuteCallParameter(char* /*path*/, char* /*parameter*/) {
  CTabulorApp& app = TabulorApp();
  AfxModuleScope scope(&app);
  if (!app.oleReady) return 0;
  tabulor::RunSpreadsheetTransfer();
  return 0;
}
