// The list forms of the parts-list output: the entries chosen, sheet forms side by side and stacked lists placed
// from macro files, their fill fields filled through a walk of the host, and the list's text file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bom/list_form_values.h"
#include "bom/stk_liste.h"
#include "hostapi/records.h"

class CInsertListe;

// One insertion's state, on the inserting function's frame: the record buffer the host fills for each element
// walked (its first member, so the record handed to the callbacks is the context), the chosen entries (not
// owned) and what the fill of the next form needs.
struct ListFormContext {
  // The host writes at most this many bytes of an element record.
  static constexpr std::size_t kRecordRoomBytes = 5440;
  union {
    ElementRecord record;
    uint8_t room[kRecordRoomBytes];
  };
  std::vector<CMyStkListe*> selected;
  int startIndex = 0;
  int nextIndex = 0;
  int16_t rowsPerForm = 0;
  qv::bom::TitleTexts titles;
  qv::bom::ExtraKeywords extraKeywords;  // the settings file's names of the extra fields 9 to [Felder] "Anz"

  ListFormContext() : room{} {}
};
static_assert(sizeof(ElementRecord) <= ListFormContext::kRecordRoomBytes);

// Fills the context's chosen entries from the dialog's entries (in their order) and returns their number; the
// prompt shows "Kopiere" and each index taken (1-based), and is cleared at the end.
int SelectOutputEntries(const CStkListeArray& entries, bool onlyLevel1, bool onlyBalloons, ListFormContext& context);

// Handler of "Einfügen" beside the sheet form: closes the dialog with OK and inserts the chosen sheet form as
// often as the chosen entries need, side by side.
void InsertSheetForms(CInsertListe& dialog);
// Handler of "Einfügen" beside the stacked-list form: closes the dialog with OK and stacks a row form per entry
// under a header form, up to the height the user gives.
void InsertStackedList(CInsertListe& dialog);

// The walk's callback: fills a text block whose mark is not 0 from the context and hands it back to the host.
// Always 0.
int32_t FillListFormTextCallback(void* record);

// Handler of "Export": the chosen entries into a text file the user names; the dialog stays open.
void ExportListCsv(CInsertListe& dialog);
