// Stand-ins of the symbol dialogs: log, and place one tagged line as the symbol's group at the origin.
#include "mech/features/symbol_dialogs.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "hostapi/host_functions.h"
#include "mech/features/edit_exchange_file.h"
#include "platform/event_log.h"

namespace {

qv::DialogTemplate StandInTemplate(int id, const char* caption) {
  return qv::DialogTemplate{id, caption, {0, 0, 160, 60}, {
      {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
      {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
  }};
}

// Joins the members with single blanks and no leading blank: {"EditFlag=0", "TableHandle=7"} gives
// "EditFlag=0 TableHandle=7", and an empty list gives "".
std::string Joined(const std::vector<std::string>& members) {
  std::string text;
  for (const std::string& m : members) text += (text.empty() ? "" : " ") + m;
  return text;
}

// Flags of an absolute placement by the given point and angle.
constexpr int32_t kPlaceAbsolute = 218;
// Length of the stand-in's line.
constexpr double kLineLength = 10.0;

}  // namespace

CSymbolStandIn::CSymbolStandIn(int templateId, const char* className, const char* command, const char* macroName)
    : CDialog(StandInTemplate(templateId, className), nullptr),
      className_(className),
      command_(command),
      macroName_(macroName) {
  qv::Events().Add("stand-in", className_ + "::" + className_);
}

CSymbolStandIn::~CSymbolStandIn() { qv::Events().Add("stand-in", className_ + "::~" + className_); }

BOOL CSymbolStandIn::OnInitDialog() {
  qv::Events().Add("stand-in", className_ + "::DoModal " + Joined(Members()));
  return CDialog::OnInitDialog();
}

// The base closes the dialog first, and the symbol is placed only when Draws() answers true, so
// Cancel never reaches Place.
void CSymbolStandIn::OnOK() {
  CDialog::OnOK();
  if (Draws()) Place();
}

void CSymbolStandIn::Place() {
  std::vector<std::string> lines{"[" + command_ + "]"};
  // Values come either from the command's section of the re-edit exchange file or from the
  // dialog's own members, never from both.
  const std::vector<std::string> values = ValuesFromExchangeFile() ? ReadEditExchangeValues(command_.c_str())
                                                                   : Members();
  lines.insert(lines.end(), values.begin(), values.end());
  lines.push_back("END=");

  auto block = std::make_unique<ParameterBlock>();
  std::string text;
  // Every line is ended by a NUL, so the text is "[<command>]", the values and "END=", one after
  // another, each with its NUL. The copy is cut at the size of the block's text buffer.
  for (const std::string& line : lines) text += line + '\0';
  const std::size_t size = std::min(text.size(), sizeof(block->text));
  std::memcpy(block->text, text.data(), size);
  // The line count covers the header, the values and "END=": Form_Lage's empty members give 2, and
  // Toleranztabellen's two members give 4.
  block->lineCount = static_cast<uint16_t>(lines.size());
  const auto handle = static_cast<uint16_t>(HostRegisterParameterBlock(block.get()));

  // The registered block's handle sits in the set's last field, so the single line carries the
  // block as its tag.
  AttributeSet set{1, 0, 0, 1, 0, 0, handle};
  LineData line{0.0, 0.0, kLineLength, 0.0};
  ElementEntry entry{&set, &line, 0, kTypeLine};
  MacroHeaderData name{macroName_.c_str(), 0, 0, nullptr};
  // The same NUL-separated text and line count serve as the group's information. The pointer stays
  // valid because text lives until Place returns, after the insert.
  if (BlockAsInformation()) {
    name.infoCount = static_cast<int16_t>(lines.size());
    name.infoText = text.c_str();
  }
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.flags = kPlaceAbsolute;
  qv::Events().Add("stand-in", className_ + " places " + macroName_);
  HostInsertElementGroup(&name, &entry, 1, &placement, 0, 0);
  HostFinishChanges();
}

Form_Lage::Form_Lage(CWnd* /*parent*/) : CSymbolStandIn(159, "Form_Lage", "103", "") {}

std::vector<std::string> Form_Lage::Members() const { return {}; }

Toleranztabellen::Toleranztabellen(CWnd* /*parent*/)
    : CSymbolStandIn(203, "Toleranztabellen", "105", kToleranztabelleMacro) {}

std::vector<std::string> Toleranztabellen::Members() const {
  // The re-edit values are the two members as "<key>=<number>" lines, in this order.
  return {"EditFlag=" + std::to_string(m_EditFlag), "TableHandle=" + std::to_string(m_TableHandle)};
}
