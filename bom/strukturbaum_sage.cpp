// The structure tree's "SAGE HWP" (menu 40023): the structure list rebuilt quietly, then handed to Sage HWP as
// "HWP-WIN" XML with assemblies as services carrying their parts list.
#include "bom/bom_settings.h"
#include "bom/sage_steps.h"
#include "bom/strukturbaum_dlg.h"
#include "platform/clock.h"

void CStrukturbaumDlg::OnSageTransfer() {
  const int wasQuiet = quiet;
  quiet = 1;
  BuildStructureList();
  quiet = wasQuiet;
  const int q = QuantityColumn();
  std::vector<qv::bom::SageTreeRow> rows;
  for (long row = 0; row < treeList.GetRowCount(); ++row) {
    const long index = treeList.GetRowData(row);
    if (index < 0 || index >= entries.GetSize()) continue;
    qv::bom::SageTreeRow each;
    each.entry = entries[index];
    each.hasChildren = treeList.RowHasChildren(row) != FALSE;
    each.level = treeList.RowLevel(row);
    if (q >= 0) each.quantity = treeList.GetCellText(row, static_cast<short>(q + 2));
    rows.push_back(each);
  }
  const qv::bom::SageSettings settings = qv::bom::ReadSageSettings(qv::bom::DbInfoFile());
  const std::string path = qv::bom::ChooseSageXmlPath(settings);
  if (path.empty()) return;
  auto document = qv::bom::SageTreeXml(rows, settings, [] { return qv::CurrentTime(); });
  qv::bom::WriteSageXmlAndImport(*document, path, settings);
}
