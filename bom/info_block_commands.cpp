// Commands 105 and 106: information blocks edited through the position capture.
#include "bom/info_block_commands.h"

#include <memory>
#include <string>

#include "bom/bom_settings.h"
#include "bom/pos_erfassung_dialog.h"
#include "bom/position_capture_block.h"
#include "bom/refused_values.h"
#include "foundation/info_block.h"
#include "foundation/info_merge.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"

namespace {

constexpr int16_t kInfoBlockPickInfoBytes = 0x7fff;
// The drawing's file name is read into a buffer of this size.
constexpr std::size_t kDrawingNameBytes = 260;

// The dialog of both commands, filled from the source block.
std::unique_ptr<CPosErfassung> PreparedDialog(const CQuorInfo& source, const std::string& dbIni) {
  auto dialog = std::make_unique<CPosErfassung>(nullptr);
  dialog->showOk = 1;
  dialog->showReferenceCheck = 0;
  dialog->extraCount = qv::bom::HighestField(dbIni, qv::bom::FieldReader::PositionCapture);
  dialog->ClearExtraFields();
  qv::bom::FillPositionCapture(*dialog, source, dbIni);
  return dialog;
}

std::unique_ptr<CQuorInfo> ResultBlock(const CPosErfassung& dialog, const std::string& dbIni) {
  auto block = std::make_unique<CQuorInfo>();
  block->SetOemConversion();
  qv::bom::BuildPositionBlock(dialog, dbIni, block.get());
  return block;
}

// A group picked by the user: its header's handle (0 when the pick was cancelled) and its name in the Windows code
// page, taken while the host's copy lasts.
struct PickedGroup {
  int32_t handle = 0;
  std::string name;
};
PickedGroup PickGroup() {
  PointXY at{};
  ElementRecord record{};
  if (HostPickMacro(&at, &record, GetSharedBuffer(), kInfoBlockPickInfoBytes) == 0) return {};
  const char* name = record.As<MacroHeaderData>().name;
  return {record.head.handle, qv::OemToAnsi(name != nullptr ? name : "")};
}

// The drawing being edited as the message names it: its file, or "Zeichnung" while it has none.
std::string DrawingName() {
  char name[kDrawingNameBytes] = {};
  HostGetDrawingFileName(name);
  return name[0] != '\0' ? std::string(name) : std::string("Zeichnung");
}

}  // namespace

int16_t RunSetDrawingInfo() {
  const std::string dbIni = qv::bom::DbInfoFile();
  if (!qv::bom::ListCountsFit(dbIni)) return 0;
  std::unique_ptr<CPosErfassung> dialog;
  {
    auto source = std::make_unique<CQuorInfo>();
    source->ClearOemConversion();
    source->GetFromHost();
    dialog = PreparedDialog(*source, dbIni);
  }
  if (dialog->DoModal() != IDOK) return 0;
  auto block = ResultBlock(*dialog, dbIni);
  block->PutToHost();
  HostFinishChanges();
  qv::LostEntryParts refused;
  if (block->Refused()) refused.Add(DrawingName());
  refused.Say(qv::bom::kValuesRefusedText);
  return 0;
}

int16_t RunTakeOverInfo() {
  const std::string dbIni = qv::bom::DbInfoFile();
  if (!qv::bom::ListCountsFit(dbIni)) return 0;
  HostShowPrompt("DB Info aus Baugruppe lesen");
  const PickedGroup first = PickGroup();
  if (first.handle == 0) return 0;
  std::unique_ptr<CPosErfassung> dialog;
  {
    auto source = std::make_unique<CQuorInfo>();
    source->ClearOemConversion();
    source->ReadFromElement(first.handle);
    dialog = PreparedDialog(*source, dbIni);
  }
  if (dialog->DoModal() != IDOK) return 0;
  auto block = ResultBlock(*dialog, dbIni);
  // The block is one for every group: each it is written to lacks what it refused.
  qv::LostEntryParts refused;
  const auto write = [&](const PickedGroup& group) {
    block->WriteToElement(group.handle);
    if (block->Refused()) refused.Add(group.name);
  };
  write(first);
  HostShowPrompt("DB Info fuer Baugruppe setzen");
  for (PickedGroup next = PickGroup(); next.handle != 0; next = PickGroup()) write(next);
  refused.Say(qv::bom::kValuesRefusedText);
  return 0;
}
