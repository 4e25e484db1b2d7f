// The parts-list dialog's OK: the view settings, the position balloons renumbered and re-centred, and every
// entry's fields written back into the DB-Info of its group.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>

#include "bom/bom_settings.h"
#include "bom/parts_numbering.h"
#include "bom/refused_values.h"
#include "bom/stueckliste_dlg.h"
#include "foundation/info_block.h"
#include "foundation/info_merge.h"
#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "patterns/common/ini_values.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

namespace bom = qv::bom;

// The buffer of the balloon being written, for the element callback.
char* g_balloonNumber = nullptr;

void ShowPrompt(const char* format, int number) {
  char text[64];
  qv::PrintfInto(text, sizeof text, format, number);
  HostShowPrompt(text);
}

}  // namespace

int32_t CStuecklistenDlg::UpdateBalloonNumberCallback(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  if (record->head.type == kTypeGroupEnd) return 2;
  if (record->head.type != kTypeTextLine) return 0;
  TextData& text = record->As<TextData>();
  const double half = std::fabs(text.width * 0.5);
  text.text = g_balloonNumber;
  TextData laidOut = text;
  laidOut.text = g_balloonNumber;
  HostLayoutText(kTypeTextLine, 0, &laidOut);
  text.width = laidOut.width;
  text.x += half - laidOut.width * 0.5;
  HostUpdateElement(record, nullptr);
  return 2;
}

void CStuecklistenDlg::OnOK() {
  const std::string dbIni = bom::DbInfoFile();
  CString startText;
  CString stepText;
  GetDlgItemText(kStartEditId, startText);
  GetDlgItemText(kStepEditId, stepText);
  // The next command numbers from what is stored here: only numbers typed whole are.
  if (!TakeStartAndStep()) return;
  // A step lost beside the greatest position (in the positions' precision) would give the next groups one number,
  // and the next numbering pass could never pass it.
  if (!bom::StepAdvancesAt(step, GetMaxPosition(entries))) {
    AfxMessageBox("Die Schrittweite ist zu klein für die größte Positionsnummer der Liste.", MB_OK);
    GetDlgItem(kStepEditId)->SetFocus();
    return;
  }
  // The numbering, the view and its columns and the window's place in one write of the file: a host ended half way
  // leaves the old ones or the new.
  RememberedEntries save(dbIni);
  WritePrivateProfileStringA("Pos", "Start", startText.c_str(), dbIni.c_str());
  WritePrivateProfileStringA("Pos", "Diff", stepText.c_str(), dbIni.c_str());
  CString view;
  GetDlgItemText(kViewBoxId, view);
  WritePrivateProfileStringA("Views", "Lastview", view.c_str(), dbIni.c_str());
  const std::string section = bom::ViewSection(view);
  const int columns = std::min<int>(bom::ColumnCount(dbIni, view), grid.GetColumnCount());
  for (int i = 1; i < columns && i < static_cast<int>(columnFilters.size()); ++i) {
    const long width = grid.GetColumnProperty(qv::kGridColumnWidth, static_cast<short>(i));
    WritePrivateProfileStringA(section.c_str(), ("Breite_" + std::to_string(i + 1)).c_str(),
                               std::to_string(width).c_str(), dbIni.c_str());
    WritePrivateProfileStringA(section.c_str(), ("Filter_" + std::to_string(i + 1)).c_str(),
                               columnFilters[static_cast<std::size_t>(i)].c_str(), dbIni.c_str());
  }
  RECT rect{};
  GetWindowRect(&rect);
  WriteIniInt(rect.left, section.c_str(), "PosLeft", dbIni.c_str());
  WriteIniInt(rect.top, section.c_str(), "PosTop", dbIni.c_str());
  WriteIniInt(rect.right, section.c_str(), "PosRight", dbIni.c_str());
  WriteIniInt(rect.bottom, section.c_str(), "PosBottom", dbIni.c_str());
  save.Commit();

  CDialog::OnOK();

  // Balloons: each written balloon keeps its own number, whole, until the command ends.
  std::deque<std::string> numbers;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    CMyStkListe* entry = entries[i];
    ShowPrompt("Editiere Pos-Nr. %i", static_cast<int>(i) + 1);
    if (entry->isBalloon != 1) continue;
    g_balloonNumber = numbers.emplace_back(qv::Printf("%.*f", posDecimals, entry->position)).data();
    ElementRecord record{};
    char info[4] = {};
    HostForEachElementFrom(-1, -1, entry->elementHandle, &UpdateBalloonNumberCallback, &record, info, 0, 4);
    g_balloonNumber = nullptr;
  }

  const bool gain = bom::WritesGainQuantity();
  qv::LostEntryParts refused;
  if (dbNew == 0 || dbNew == 1) {
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
      const CMyStkListe& entry = *entries[i];
      ShowPrompt("Schreibe %i", static_cast<int>(i) + 1);
      CQuorInfo info;
      info.SetOemConversion();
      if (dbNew == 0) info.ReadFromElement(entry.elementHandle);
      auto put = [&](const char* name, const std::string& value) {
        if (dbNew == 1 || info.SetValue(name, value.c_str()) == 0) info.AddEntry(name, value.c_str());
      };
      const std::string quantity = qv::Printf("%.*f", qtyDecimals, entry.quantity);
      const std::string position = qv::Printf("%.*f", posDecimals, entry.position);
      put("POS", position);
      put("Anzahl", quantity);
      if (gain) {
        const bool samePosition = i > 0 && entries[i - 1]->position == entry.position;
        put("AnzahlGAIN", samePosition ? std::string("0") : quantity);
      }
      put("Einheit", entry.unit);
      put("Bezeichnung", entry.designation);
      put("Norm", entry.norm);
      put("Typ", entry.type);
      put("Gesperrt", entry.locked);
      // The extra fields under the names their columns showed. A field that was not collected, and a value under
      // a name no field stands for now, go only where the part had the name or the user typed a value.
      std::optional<CQuorInfo> before;  // the block as it was, read once for a rebuild
      for (const bom::ExtraFieldNames::Written& field : extraFieldNames_.ToWrite(entry)) {
        if (field.always || !field.value.empty()) {
          put(field.name.c_str(), field.value);
        } else if (dbNew == 0) {
          info.SetValue(field.name.c_str(), "");  // an entry of that name is emptied; none is added
        } else {
          if (!before) before.emplace().ReadFromElement(entry.elementHandle);
          std::string was;
          if (before->GetValue(field.name.c_str(), was) == 1) info.AddEntry(field.name.c_str(), "");
        }
      }
      info.WriteToElement(entry.elementHandle);
      if (info.Refused()) refused.Add(qv::OemToAnsi(entry.macroName) + " (Pos. " + position + ")");
    }
  }
  ReleaseEntries();
  // Once, for every part whose block kept an older value or lacks one: the dialog closed as if all were stored.
  refused.Say(bom::kValuesRefusedText);
}
