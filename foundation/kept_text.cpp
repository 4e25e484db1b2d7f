// Text fields refused where a fixed room could not hold them whole.
#include "foundation/kept_text.h"

#include "foundation/info_block.h"
#include "hostapi/host_limits.h"
#include "platform/dialog/data_exchange.h"

namespace qv {

std::string FieldTooLongText(std::string_view label, std::size_t length, std::size_t limit) {
  return TooLongText("Das Feld \"" + std::string(label) + "\"", length, limit);
}

void DDV_KeptWhole(CDataExchange* pDX, std::string_view value, std::string_view label, std::size_t limit) {
  // On showing (m_bSaveAndValidate false), and for a value that fits, nothing happens; only a save
  // with a too-long value refuses.
  if (!pDX->m_bSaveAndValidate || KeptWhole(value, limit)) return;
  RefuseField(pDX, FieldTooLongText(label, value.size(), limit).c_str());
}

std::string EntryTooLongText(std::string_view value, std::string_view label, std::string_view entryName) {
  const std::size_t room = InfoValueRoom(entryName);
  // An empty string means the value fits the room InfoValueRoom gives for this entry name;
  // otherwise the message names that room as the limit.
  return KeptWhole(value, room) ? std::string() : FieldTooLongText(label, value.size(), room);
}

void DDV_EntryKeptWhole(CDataExchange* pDX, std::string_view value, std::string_view label, std::string_view entryName) {
  DDV_KeptWhole(pDX, value, label, InfoValueRoom(entryName));
}

}  // namespace qv
