// The help file of the spreadsheet transfer.
#include "exchange/tabulor/grund_werte.h"

#include "exchange/tabulor/tabulor_files.h"
#include "platform/help.h"
#include "platform/profile.h"

void CGrundWerte::ReadHelpFile(const char* file) {
  helpFile = qv::ReadProfileString(file, "Quorvis", "Helpfile", ".\\quor.hlp");
  // A longer path keeps only its first 255 characters; a 300-character value loses its last 45.
  if (helpFile.size() > kMaxHelpFile) helpFile.resize(kMaxHelpFile);
}

namespace tabulor {

void ShowTransferHelp() {
  CGrundWerte values;
  values.ReadHelpFile(kLanguageFile);
  // The topic is appended to the help-file path, and the page is shown with no owner window.
  HtmlHelpA(nullptr, (values.helpFile + kHelpTopic).c_str(), HH_DISPLAY_TOPIC, 0);
}

}  // namespace tabulor
