// The list forms in the drawing: choosing the entries, placing sheet forms and stacked lists from their macro
// files, filling their fill fields, and the list's text file.
#include "bom/list_forms.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/form_element_callback.h"
#include "bom/insert_liste_dialog.h"
#include "bom/list_exports.h"
#include "bom/list_form_settings.h"
#include "foundation/ini_texts.h"
#include "foundation/run_sources.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"

namespace {

namespace bom = qv::bom;

constexpr int32_t kTextBlocksOnly = 0x8000;
constexpr int16_t kListFormsWalkInfoBytes = 0x7fff;
constexpr int32_t kFormPlacementFlags = 208;
constexpr uint8_t kFilledMark = 2;

// The context of the fill walk that runs now.
ListFormContext* g_fillContext = nullptr;

std::string Text(int number) { return std::to_string(number); }


// The mouse-button texts of a point input: [114] leftKey and "33" ("zurück", in the host's OEM code page).
void ShowPointMouseTexts(const char* leftKey, const char* leftDefault) {
  const std::string left = bom::HostLanguageText("114", leftKey, leftDefault);
  const std::string right = bom::HostLanguageText("114", "33", "zur\x81" "ck");  // OEM 850
  HostSetMouseTexts(left.c_str(), right.c_str(), 0);
}

void ReadTitles(ListFormContext& context) {
  for (int t = bom::kTitleName; t < bom::kTitleSheet; ++t) {
    context.titles[t] = bom::TitleTextSetting(static_cast<bom::TitleText>(t));
  }
}

// The settings file's names of the extra fields, the row keywords beside the fixed ones.
bom::ExtraKeywords ReadExtraKeywords() {
  const std::string dbIni = bom::DbInfoFile();
  bom::ExtraKeywords keywords;
  const int highest = bom::HighestField(dbIni, bom::FieldReader::Collection);
  for (int field = bom::kFirstExtraField; field <= highest && field <= bom::kLastExtraField; ++field) {
    keywords.emplace_back(field, bom::FieldName(dbIni, field, bom::FieldReader::Collection));
  }
  return keywords;
}

void WriteOutputOptions(const CInsertListe& dialog) {
  bom::WriteListFormSettings({{"Level", Text(dialog.onlyLevel1 != 0 ? 1 : 0)},
                              {"OnlyPosNum", Text(dialog.onlyBalloons != 0 ? 1 : 0)}});
}

// Inserts a form's macro file at the placement, into a group when group is a header; false (with a message naming
// the file) when the host inserted nothing.
bool InsertForm(const std::string& macro, ListFormContext& context, double x, double y, int32_t group) {
  PlacementBlock placement{};
  placement.x = x;
  placement.y = y;
  placement.flags = kFormPlacementFlags;
  if (static_cast<int16_t>(HostInsertMacroFile(macro.c_str(), &FormElementCallback, &context.record,
                                               GetSharedBuffer(), nullptr, kListFormsWalkInfoBytes, &placement,
                                               group)) != 0) {
    return true;
  }
  AfxMessageBox("Das Formular \"" + macro + "\" konnte nicht eingefügt werden.", MB_OK);
  return false;
}

// Fills the text blocks of the newest form from the entry at start on.
void FillNewestForm(ListFormContext& context, int start) {
  int32_t header = 0;
  // Start 0 would walk the whole drawing: without a newest group there is nothing to fill.
  if (HostGetLastCreatedElements(&header, 1, kTypeGroupHeader) < 1 || header == 0) return;
  context.startIndex = start;
  g_fillContext = &context;
  HostForEachElementFrom(kTextBlocksOnly, kTextBlocksOnly, header, &FillListFormTextCallback, &context.record,
                         GetSharedBuffer(), 0, kListFormsWalkInfoBytes);
  g_fillContext = nullptr;
  HostFinishChanges();
}

}  // namespace

int SelectOutputEntries(const CStkListeArray& entries, bool onlyLevel1, bool onlyBalloons, ListFormContext& context) {
  std::vector<CMyStkListe*> all;
  all.reserve(static_cast<std::size_t>(entries.GetSize()));
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) all.push_back(entries[i]);
  context.selected = bom::SelectForForms(all, {onlyLevel1, onlyBalloons}, [](int index) {
    HostShowPrompt(("Kopiere " + Text(index + 1)).c_str());
  });
  HostShowPrompt(" ");
  return static_cast<int>(context.selected.size());
}

void InsertSheetForms(CInsertListe& dialog) {
  if (!dialog.CloseWithOk()) return;
  const std::string form = dialog.formName;
  bom::WriteListFormSetting("Profil", form);
  WriteOutputOptions(dialog);

  ListFormContext context;
  const int n = SelectOutputEntries(dialog.entries, dialog.onlyLevel1 != 0, dialog.onlyBalloons != 0, context);
  ReadTitles(context);
  const std::string macro = bom::SheetFormMacro(form);
  context.rowsPerForm = bom::FormRows(form);
  const double dx = bom::SheetFormDistance(form);
  if (context.rowsPerForm <= 0) {
    // Without rows per sheet no number of sheets can be formed.
    AfxMessageBox("Das Formular \"" + form + "\" hat keine Zeilenanzahl (\"" + form + "_Zeilen\").", MB_OK);
    return;
  }
  context.titles[bom::kTitleSheets] = Text(bom::SheetCount(n, context.rowsPerForm));
  context.extraKeywords = ReadExtraKeywords();

  ShowPointMouseTexts("32", "Bezugspunkt");
  PointXY reference{};
  if (static_cast<int16_t>(HostInputPoint(&reference, 0, 0)) == 0) return;

  int start = 0;
  for (int sheet = 1;; ++sheet) {
    context.titles[bom::kTitleSheet] = Text(sheet);
    context.nextIndex = start;
    if (!InsertForm(macro, context, reference.x + (sheet - 1) * dx, reference.y, 0)) return;
    FillNewestForm(context, start);
    const int next = context.nextIndex;
    if (next >= n || next <= start) break;
    start = next;
  }
}

void InsertStackedList(CInsertListe& dialog) {
  if (!dialog.CloseWithOk()) return;
  const std::string form = dialog.stackedFormName;
  bom::WriteListFormSetting("Profil_Auf", form);
  WriteOutputOptions(dialog);

  ListFormContext context;
  const int n = SelectOutputEntries(dialog.entries, dialog.onlyLevel1 != 0, dialog.onlyBalloons != 0, context);
  ReadTitles(context);
  const std::string rowMacro = bom::StackedRowMacro(form);
  const std::string headerMacro = bom::StackedHeaderMacro(form);
  context.rowsPerForm = bom::FormRows(form);
  const double dy = bom::StackedRowDistance(form);
  context.titles[bom::kTitleSheets] = "0";
  context.extraKeywords = ReadExtraKeywords();

  ShowPointMouseTexts("32", "Bezugspunkt");
  PointXY top{};
  if (static_cast<int16_t>(HostInputPoint(&top, 0, 1)) == 0) return;
  ShowPointMouseTexts("34", "maximale Hoehe");
  PointXY height{};
  if (static_cast<int16_t>(HostInputPoint(&height, 0, 1)) == 0) return;

  if (!InsertForm(headerMacro, context, top.x, dy < 0 ? top.y + dy : top.y, 0)) return;
  int32_t header = 0;
  HostGetLastCreatedElements(&header, 1, kTypeGroupHeader);
  FillNewestForm(context, -1);
  if (dy < 0) top.y += dy;

  for (int k = 0; k <= n - 1; ++k) {
    context.titles[bom::kTitleSheet] = Text(k + 1);
    const double y = top.y + (k + 1) * dy;
    if (bom::StackedRowStops(y, height.y, dy)) break;
    if (!InsertForm(rowMacro, context, top.x, y, header)) return;
    FillNewestForm(context, k);
  }
}

int32_t FillListFormTextCallback(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  ListFormContext* context = g_fillContext;
  if (context == nullptr || record == nullptr || record->head.type != kTypeTextBlock) return 0;
  TextData& block = record->As<TextData>();
  if (block.fillMark == 0 || block.text == nullptr) return 0;
  // A host that keeps its texts in the OEM code page hands them so and takes them so.
  const bool oem = block.oemText != 0;
  const std::string keywordAsStored = block.text;
  const std::string keyword = oem ? qv::OemToAnsi(keywordAsStored) : keywordAsStored;
  const bom::FilledField field = bom::FillField(keyword, context->selected, context->startIndex,
                                                context->rowsPerForm, context->extraKeywords, context->titles);
  // The keyword line stays as it was; the values follow, each line ended by its NUL. The text grows as needed.
  std::string text = keywordAsStored;
  text += '\0';
  for (std::size_t i = 1; i < field.lines.size(); ++i) {
    text += oem ? qv::AnsiToOem(field.lines[i]) : field.lines[i];
    text += '\0';
  }
  block.text = text.data();
  block.lineCount = static_cast<int16_t>(field.lines.size());
  block.fillMark = kFilledMark;
  HostUpdateElement(record, nullptr);
  block.text = nullptr;
  context->nextIndex = field.nextIndex;
  return 0;
}

void ExportListCsv(CInsertListe& dialog) {
  if (dialog.entries.GetSize() == 0) return;
  const char separator = bom::OutputSeparator(dialog.separator);
  bom::WriteListFormSetting("CSV-Trennung", Text(dialog.separator == 1 ? 1 : 0));
  HostShowPrompt(" ");

  char drawing[260] = {};
  HostGetDrawingFileName(drawing);
  char path[256] = {};
  std::strncpy(path, bom::ProposedExportName(drawing, "CSV").c_str(), sizeof path - 1);
  if (HostSelectFile("CSV - Export", path) == 0) return;
  path[sizeof path - 1] = '\0';
  OemToCharA(path, path);  // the host answers in OEM
  if (qv::RefusesRunSource(path)) return;
  // The list replaces an older file only when all of it was written: a full disk leaves that file as it was.
  qv::FileReplacement file(path, "w");  // text mode: each line ends with CR LF
  const auto showNotWritten = [] {
    ShowIniMessage(
        "Fehler!\n\nKonnte CSV-Datei nicht zum Schreiben öffnen.\nBitte prüfen Sie, ob die Datei schon bearbeitet "
        "wird. ",
        "OVS103", "17", bom::StringsFile().c_str());
  };
  if (file.Stream() == nullptr) {
    showNotWritten();
    return;
  }
  std::vector<CMyStkListe*> all;
  for (INT_PTR i = 0; i < dialog.entries.GetSize(); ++i) all.push_back(dialog.entries[i]);
  const bom::OutputFilter filter{dialog.IsDlgButtonChecked(CInsertListe::kOnlyLevel1) == BST_CHECKED,
                                 dialog.onlyBalloons != 0};
  std::string text = bom::OutputFileHeader(separator);
  for (const CMyStkListe* entry : bom::SelectForFile(all, filter)) text += bom::OutputFileLine(*entry, separator);
  qv::PutText(file.Stream(), text);  // a value's CR LF stays one line break
  if (!file.Commit()) showNotWritten();
}
