// Between the position-capture dialog and an information block: the dialog filled from a part's block, and
// the block built from the dialog's entries (fields 0, 1, 3, 5, 6, 7, 8, then the extra fields).
#pragma once

#include <string>

#include "bom/pos_erfassung_dialog.h"
#include "foundation/info_block.h"

namespace qv::bom {

// The entry name of a fixed field: [Felder] key n of the settings file, with the field's own default ("POS",
// "Anzahl", "Einheit", "Typ", "Gesperrt", "Bezeichnung", "Norm").
std::string CaptureFieldName(const std::string& dbIni, int field);

// Fills the dialog from a block read with OEM conversion off; an entry the block lacks gives an empty text, and
// 0 for position and quantity. The extra values follow [Felder] "Anz" (default 1 here).
void FillPositionCapture(CPosErfassung& dialog, const CQuorInfo& source, const std::string& dbIni);

// Adds the dialog's entries to `block`: position and quantity with [Pos] "PosNachkomma" and "AnzNachkomma"
// decimals, the texts as they stand, then extra field i under extraNames[i] for i below extraCount. An extra field
// without a name is left out.
void BuildPositionBlock(const CPosErfassung& dialog, const std::string& dbIni, CQuorInfo* block);

}  // namespace qv::bom
