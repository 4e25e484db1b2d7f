// The parts-list dialog's "SAGE HWP" (menu 40023): the grid's rows handed to Sage HWP as CSV, as CSV for the
// converter or as "HWP-WIN" XML, as [Sage] "Transfertyp" says.
#include "bom/bom_settings.h"
#include "bom/sage_steps.h"
#include "bom/stueckliste_dlg.h"
#include "platform/clock.h"

void CStuecklistenDlg::OnSageExport() {
  markedHandles.clear();
  const qv::bom::SageSettings settings = qv::bom::ReadSageSettings(qv::bom::DbInfoFile());
  // Each row stands for the first entry of its group; a row whose group has no entry is left out.
  std::vector<const CMyStkListe*> rows;
  for (long row = 0; row < grid.GetRowCount(); ++row) {
    const std::vector<CMyStkListe*>& group = GroupEntries(static_cast<int>(grid.GetRowData(row)));
    if (!group.empty()) rows.push_back(group.front());
  }
  switch (settings.transferType) {
    case 0:
    case 1: qv::bom::WriteSageCsv(rows, settings); break;
    case 2: {
      const std::string path = qv::bom::ChooseSageXmlPath(settings);
      if (path.empty()) return;
      auto document = qv::bom::SageListXml(rows, settings, [] { return qv::CurrentTime(); });
      qv::bom::WriteSageXmlAndImport(*document, path, settings);
      break;
    }
    default: break;
  }
}
