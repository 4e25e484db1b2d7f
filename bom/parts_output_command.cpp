// Command 103: the output walk, the numbering in tens and the output dialog.
#include "bom/parts_output_command.h"

#include <memory>
#include <string>

#include "bom/bom_settings.h"
#include "bom/insert_liste_dialog.h"
#include "bom/parts_output_walk.h"
#include "foundation/ini_texts.h"
#include "hostapi/host_functions.h"

// Walks and numbers the drawing's parts, hands the entries to the output dialog, and deletes them
// once it closes.
int16_t RunPartsListOutputCommand() {
  namespace bom = qv::bom;
  const std::string strings = bom::StringsFile();
  CStkListeArray collected;
  if (bom::CollectOutputEntries(collected) == 0) {
    DeleteEntries(collected);
    ShowIniMessage("Keine Stücklisteninformationen gefunden", "OVS100", "30", strings.c_str());
    return 0;
  }
  auto dialog = std::make_unique<CInsertListe>();
  for (INT_PTR i = 0; i < collected.GetSize(); ++i) {
    HostShowPrompt(("Kopiere " + std::to_string(i + 1)).c_str());
    dialog->entries.Add(collected[i]);
  }
  // Only the pointers are dropped here; from now on the dialog's list is the one that holds the
  // entries.
  collected.RemoveAll();
  HostShowPrompt(" ");
  dialog->DoModal();
  // The entries are moved back out and the dialog's list emptied before the dialog is destroyed,
  // so that this command deletes them itself.
  CStkListeArray owned;
  for (INT_PTR i = 0; i < dialog->entries.GetSize(); ++i) owned.Add(dialog->entries[i]);
  dialog->entries.RemoveAll();
  dialog.reset();
  DeleteEntries(owned);
  return 0;
}
