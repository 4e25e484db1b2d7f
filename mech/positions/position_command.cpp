// Command 116: the position dialog over the drawing's parts.
#include "mech/positions/position_command.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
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
  // The walk's count and the passes' keys, several a part: written to the file once, not once a key. Nothing
  // reads the file before the dialog, which opens only once it is written.
  std::optional<qv::ProfileWriteBatch> batch;
  if (!ListAllParts(path.c_str(), &batch)) {
    batch.reset();
    qv::RemoveFile(path);
    return 0;
  }
  const MacrosFile file(path);
  {
    file.SetInt("Anzahl", "Anzahl", EntryCount);
    const int count = EntryCount;
    const std::vector<PartKeyAndNumber> parts = RunEqualPartPass(file, count);
    const int unlocked = RunNumberingPass(file, count, ProfileInt("Einstellungen", "Startwert", 1),
                                          ProfileInt("Einstellungen", "Schrittweite", 1), parts);
    file.SetInt("Anzahl", "Anz", unlocked);
    // Numbers the disk did not take would be offered as the drawing's.
    if (!batch->Commit()) {
      ShowHostError(PositionHostText("Generell", "7", "Fehler"),
                    PositionHostText("Generell", "8", "Konnte Temp-Datei nicht \x94" "ffnen"));
      qv::RemoveFile(path);
      return 0;
    }
  }

  // A view's dialog opens again with the start, step and quantity mode the user left: the module profile keeps
  // them only for the next command, and a write of them that failed goes unsaid.
  std::unique_ptr<CPosition> closed;
  for (;;) {
    auto dialog = std::make_unique<CPosition>(path, nullptr);
    if (closed) dialog->KeepSettingsOf(*closed);
    dialog->reopen = 0;
    dialog->DoModal();
    if (dialog->reopen != 1) break;
    closed = std::move(dialog);
  }
  qv::RemoveFile(path);
  return 0;
}

}  // namespace kelvrin
