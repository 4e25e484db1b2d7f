// The parts-list dialog's file exports: "CSV", "XML" and "Inform" of its menu, written from the grid as shown.
#include <cstdio>
#include <cstring>

#include "bom/bom_settings.h"
#include "bom/list_exports.h"
#include "bom/stueckliste_dlg.h"
#include "foundation/run_sources.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

namespace bom = qv::bom;

// The proposal offered under the title; empty when the user cancelled or chose the drawing, which is said.
std::string ChooseExportFile(const char* title, const char* extension) {
  char drawing[260] = {};
  HostGetDrawingFileName(drawing);
  char path[256] = {};
  const std::string proposal = bom::ProposedExportName(drawing, extension);
  std::strncpy(path, proposal.c_str(), sizeof path - 1);
  if (HostSelectFile(title, path) == 0) return {};
  const std::string chosen = qv::OemToAnsi(path);  // the host answers in OEM
  if (qv::RefusesRunSource(chosen)) return {};
  return chosen;
}

void ShowCannotCreate(const std::string& path) {
  AfxMessageBox("Die Datei \"" + path + "\" kann nicht angelegt werden.", MB_OK);
}

void ShowExportNotWritten(const std::string& path) {
  AfxMessageBox("Die Datei \"" + path + "\" kann nicht geschrieben werden.", MB_OK);
}

// Writes the document; the writer's errors are shown as "error: " and the message (with the file's name when
// the file could not be made).
void WriteDocument(CXMLDocument& document, const std::string& path) {
  try {
    document.WriteFile(path);
  } catch (const CXMLException& error) {
    AfxMessageBox("error: " + error.GetMessage() + " \"" + path + "\"", MB_OK);
  }
}

}  // namespace

qv::bom::ListTable CStuecklistenDlg::GridTable() const {
  bom::ListTable table;
  const short columns = grid.GetColumnCount();
  for (short c = 0; c < columns; ++c) table.titles.push_back(grid.GetColumnHeading(c));
  const long rows = grid.GetRowCount();
  table.rows.reserve(static_cast<std::size_t>(rows));
  for (long r = 0; r < rows; ++r) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(columns));
    for (short c = 0; c < columns; ++c) cells.push_back(grid.GetCellText(r, c));
    table.rows.push_back(std::move(cells));
  }
  return table;
}

void CStuecklistenDlg::OnCsvExport() {
  markedHandles.clear();
  const std::string path = ChooseExportFile("CSV - Export", "CSV");
  if (path.empty()) return;
  const char separator = bom::CsvSeparator(bom::CsvSeparatorSetting(bom::CsvSeparatorReader::ListExport));
  const std::string text = bom::CsvText(GridTable(), separator);
  qv::FileReplacement file(path, "w");  // text mode: each line ends with CR LF
  if (file.Stream() == nullptr) {
    ShowCannotCreate(path);
    return;
  }
  qv::PutText(file.Stream(), text);  // a cell's CR LF stays one line break
  if (!file.Commit()) ShowExportNotWritten(path);
}

void CStuecklistenDlg::OnXmlExport() {
  markedHandles.clear();
  const std::string path = ChooseExportFile("XML - Export", "XML");
  if (path.empty()) return;
  WriteDocument(*bom::ListXml(GridTable()), path);
}

void CStuecklistenDlg::OnInformExport() {
  markedHandles.clear();
  const std::string path = ChooseExportFile("XML - Export", "XML");
  if (path.empty()) return;
  char project[256] = " ";
  HostInputText("Projekt", project, static_cast<int16_t>(sizeof project));  // used whatever the answer
  project[sizeof project - 1] = '\0';
  const std::string projectText = qv::OemToAnsi(project);

  const std::string dbIni = bom::DbInfoFile();
  auto column = [&](const char* key, int def) {
    return static_cast<int>(GetPrivateProfileIntA("Inform", key, def, dbIni.c_str()));
  };
  bom::InformColumns columns;
  columns.quantity = column("Menge", 1);
  columns.articleNo = column("Artikelnr", 2);
  columns.longText = column("Langtext", 3);
  columns.shortText = column("Kurztext", 4);
  columns.makerArticleNo = column("Herstellerartikelnr", 5);
  const std::string xmlns = qv::ReadProfileString(dbIni, "Inform", "xmlns", "");
  WriteDocument(*bom::InformXml(GridTable(), columns, projectText, xmlns), path);
}
