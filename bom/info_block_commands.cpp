// Commands 105 and 106: information blocks edited through the position capture.
#include "bom/info_block_commands.h"

#include <memory>
#include <string>

#include "bom/bom_settings.h"
#include "bom/pos_erfassung_dialog.h"
#include "bom/position_capture_block.h"
#include "foundation/info_block.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"

namespace {

constexpr int16_t kInfoBlockPickInfoBytes = 0x7fff;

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

// A group picked by the user: its header's handle, 0 when the pick was cancelled.
int32_t PickGroup() {
  PointXY at{};
  ElementRecord record{};
  if (HostPickMacro(&at, &record, GetSharedBuffer(), kInfoBlockPickInfoBytes) == 0) return 0;
  return record.head.handle;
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
  return 0;
}

int16_t RunTakeOverInfo() {
  const std::string dbIni = qv::bom::DbInfoFile();
  if (!qv::bom::ListCountsFit(dbIni)) return 0;
  HostShowPrompt("DB Info aus Baugruppe lesen");
  const int32_t first = PickGroup();
  if (first == 0) return 0;
  std::unique_ptr<CPosErfassung> dialog;
  {
    auto source = std::make_unique<CQuorInfo>();
    source->ClearOemConversion();
    source->ReadFromElement(first);
    dialog = PreparedDialog(*source, dbIni);
  }
  if (dialog->DoModal() != IDOK) return 0;
  auto block = ResultBlock(*dialog, dbIni);
  block->WriteToElement(first);
  HostShowPrompt("DB Info fuer Baugruppe setzen");
  while (const int32_t next = PickGroup()) block->WriteToElement(next);
  return 0;
}
