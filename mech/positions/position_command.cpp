// Command 116: the position dialog over the drawing's parts.
#include "mech/positions/position_command.h"

#include <memory>
#include <string>
#include <vector>

#include "mech/positions/part_walk.h"
#include "mech/positions/position_dialog.h"
#include "mech/positions/position_list.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "platform/text_file.h"

namespace kelvrin {

int16_t RunPositionCommand() {
  const std::string path = WorkFilePath(kMacrosFile);
  if (!ListAllParts(path.c_str())) {
    qv::RemoveFile(path);
    return 0;
  }
  const MacrosFile file(path);
  {
    // Several keys a part: written to the file once, not once a key.
    qv::ProfileWriteBatch batch = file.Batch();
    file.SetInt("Anzahl", "Anzahl", EntryCount);
    const int count = EntryCount;
    const std::vector<std::string> keys = RunEqualPartPass(file, count);
    const int unlocked = RunNumberingPass(file, count, ProfileInt("Einstellungen", "Startwert", 1),
                                          ProfileInt("Einstellungen", "Schrittweite", 1), keys);
    file.SetInt("Anzahl", "Anz", unlocked);
    // Numbers the disk did not take would be offered as the drawing's.
    if (!batch.Commit()) {
      ShowHostError(PositionText("Generell", "7", "Fehler"),
                    PositionText("Generell", "8", "Konnte Temp-Datei nicht \x94" "ffnen"));
      qv::RemoveFile(path);
      return 0;
    }
  }

  for (;;) {
    auto dialog = std::make_unique<CPosition>(path, nullptr);
    dialog->reopen = 0;
    dialog->DoModal();
    if (dialog->reopen != 1) break;
  }
  qv::RemoveFile(path);
  return 0;
}

}  // namespace kelvrin
