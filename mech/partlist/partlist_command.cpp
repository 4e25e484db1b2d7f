// Command 114: dialog, source, list build, sort and output over the work files "STCK.INI" and "STCK2.INI".
#include "mech/partlist/partlist_command.h"

#include <string>

#include "bom/dialog_texts.h"
#include "foundation/hand_over.h"
#include "hostapi/host_functions.h"
#include "mech/help_topics.h"
#include "mech/partlist/partlist_dialog.h"
#include "mech/partlist/partlist_output.h"
#include "mech/positions/part_walk.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "platform/app.h"
#include "platform/file_replace.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace kelvrin {

int16_t RunPartListCommand() {
  const std::string stck = WorkFilePath(kStckFile);
  const std::string stck2 = WorkFilePath(kStck2File);
  SetLevelFilter(false);
  CPartlist dialog(nullptr);
  if (dialog.DoModal() != IDOK) return 0;
  // The walk takes its choice of balloons or parts, and the forms their title block, from the profile: one that
  // did not take what the dialogs saved (said) would make the list from an earlier run's.
  if (!HandOverUsable(AfxGetApp()->profileName)) return 0;
  SetLevelFilter(dialog.topLevelOnly != 0);

  // The help page is registered once the user has chosen.
  RegisterHelpTopic(kelvrin_help::kDbInfo);
  // The list is made anew in the file that stands there, which keeps the rights the office gave it.
  qv::MakeFileEmpty(stck);
  std::string imported;  // the CSV file the list is read from, if any
  if (dialog.sourceMode == 1) {
    ListAllPositions();
    if (ListPositionsLost) {
      qv::MakeFileEmpty(stck);
      ShowHostError(PositionHostText("114", "26", "Fehler"),
                    PositionHostText("114", "27", "Fehler: Konnte Temp-Datei nicht \x94" "ffnen!"));
      return 0;
    }
    if (EntryCount == 0) {
      const std::string text = qv::bom::LanguageText("114", "28", "Keine Positionierung gefunden!");
      MessageBoxA(nullptr, text.c_str(), nullptr, MB_OK);
      return 0;
    }
  } else if (dialog.sourceMode == 2) {
    // An import that failed leaves no list (said): nothing is drawn or exported of it.
    if (!ImportPartListCsv(imported)) return 0;
  }

  const int built = BuildPositionList();
  bool written = built >= 0;
  EntryCount = written ? built : 0;
  qv::MakeFileEmpty(stck);

  if (written) {
    switch (dialog.sortMode) {
      case 1: {
        CWinApp& app = *AfxGetApp();
        if (app.GetProfileInt("Einstellungen", "Posalpha", 0) == 1) {
          written = SortListByText("POS");
        } else {
          written = SortListByPosition();
        }
        break;
      }
      case 2: written = SortListByText("Typ"); break;
      case 3: written = SortListByText("Norm"); break;
      default: break;
    }
  }
  qv::RemoveFile(stck2);
  // A list the work files could not hold (a full disk) is said and neither drawn nor exported short.
  if (!written) {
    ShowHostError(PositionHostText("114", "26", "Fehler"),
                  PositionHostText("114", "27", "Fehler: Konnte Temp-Datei nicht \x94" "ffnen!"));
    return 0;
  }

  switch (dialog.outputMode) {
    case 1: DrawPartListPortrait(); break;
    case 2: DrawPartListLandscape(); break;
    case 3: DrawStackedPartList(); break;
    case 4: ExportPartListCsv(imported); break;
    default: break;
  }
  return 0;
}

}  // namespace kelvrin
