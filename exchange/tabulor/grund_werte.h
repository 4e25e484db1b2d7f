// CGrundWerte: the help file of the spreadsheet transfer, and the help its dialogs show on F1.
#pragma once

#include <string>

class CGrundWerte {
 public:
  // The longest help-file path kept.
  static constexpr std::size_t kMaxHelpFile = 255;

  // Key "Helpfile" of section [Quorvis] of the file (default ".\quor.hlp").
  void ReadHelpFile(const char* file);

  std::string helpFile;
};

namespace tabulor {
// The help file of the language file followed by the transfer's topic, shown with HTML help.
void ShowTransferHelp();
}  // namespace tabulor
