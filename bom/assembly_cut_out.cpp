// Command 104: the assembly cut-out.
#include "bom/assembly_cut_out.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "bom/bom_settings.h"
#include "bom/form_element_callback.h"
#include "bom/pos_erfassung_dialog.h"
#include "bom/position_capture_block.h"
#include "bom/refused_values.h"
#include "foundation/host_file_save.h"
#include "foundation/info_block.h"
#include "foundation/info_merge.h"
#include "hostapi/host_limits.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

// A line this short is no line.
constexpr double kZeroLineLength = 0.0001;
constexpr int16_t kSelectionInfoBytes = 0x7fff;
constexpr int32_t kInsertAtReference = 32;

// The elements collected by the running selection.
std::vector<int32_t>* g_collected = nullptr;
bool g_collectFailed = false;

}  // namespace

int CutOutFilterCallback(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  if (record->head.type == kTypeLine) {
    const LineData& line = record->As<LineData>();
    if (std::sqrt((line.x1 - line.x2) * (line.x1 - line.x2) + (line.y1 - line.y2) * (line.y1 - line.y2)) <=
        kZeroLineLength) {
      HostDeleteElement(record->head.handle);
      return 0;
    }
  } else if (record->head.type == kTypeArc) {
    const ArcData& arc = record->As<ArcData>();
    if (std::fabs((arc.start - arc.end) * arc.r) == 0.0) {
      HostDeleteElement(record->head.handle);
      return 0;
    }
  }
  if (g_collected != nullptr) {
    try {
      g_collected->push_back(record->head.handle);
    } catch (const std::bad_alloc&) {
      g_collectFailed = true;
    }
  }
  return 0;
}

namespace qv::bom {

std::string CutOutMacroFileName(const std::string& oemName) {
  std::string name = oemName;
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '/' || c == ':' || byte < 0x20 || byte == 0x7f) c = '_';
  }
  return name;
}

}  // namespace qv::bom

namespace {

// One selection with a reference point: saved as a macro, grouped, inserted at the point, the file deleted; false
// when nothing was saved. An existing file of the name is neither overwritten nor deleted; what a failed save left
// of the new file is removed, so that the same cut-out works once the disk has room.
bool InsertAtReference(const std::string& name, CQuorInfo& block, std::vector<int32_t>& handles,
                       const PointXYZ& point) {
  const std::string file = qv::bom::CutOutMacroFileName(name);
  if (qv::FileExists(file)) {
    AfxMessageBox(("Die Datei " + qv::OemToAnsi(file) + " besteht schon.").c_str(), MB_OK);
    return false;
  }
  MacroHeaderData header{};
  header.name = file.c_str();
  header.infoCount = static_cast<int16_t>(block.Count());
  header.infoText = block.Text();
  PointXYZ reference = point;
  if (!SaveThroughHost(file, [&] {
        return HostSaveElementsAsMacro(&header, &reference, handles.data(), static_cast<int32_t>(handles.size()), 0) !=
               0;
      })) {
    AfxMessageBox("Fehler beim Speichern", MB_OK);
    return false;
  }
  HostGroupElements(handles.data(), static_cast<int32_t>(handles.size()), name.c_str());
  PlacementBlock placement{};
  placement.x = point.x;
  placement.y = point.y;
  placement.z = point.z;
  placement.flags = kInsertAtReference;
  ElementRecord record{};
  HostInsertMacroFile(file.c_str(), &FormElementCallback, &record, nullptr, nullptr, 0, &placement, 0);
  std::remove(qv::MapToFileSystem(file).c_str());
  return true;
}

}  // namespace

int16_t RunAssemblyCutOut() {
  const std::string dbIni = qv::bom::DbInfoFile();
  if (!qv::bom::ListCountsFit(dbIni)) return 0;
  auto dialog = std::make_unique<CPosErfassung>(nullptr);
  dialog->showOk = 1;
  dialog->showReferenceCheck = 1;
  dialog->extraCount = qv::bom::HighestField(dbIni, qv::bom::FieldReader::PositionCapture);
  dialog->cutOutReference = qv::bom::CutOutSetting(dbIni);
  dialog->ClearExtraFields();

  while (dialog->DoModal() == IDOK) {
    // The designation names the groups and the macro file: the host keeps only kHostTextChars of a name, and a cut
    // name would be another assembly's file. Refused before anything is selected or written.
    if (!qv::KeptWhole(dialog->designation)) {
      AfxMessageBox(qv::TooLongText("Die Bezeichnung (der Name der Baugruppe)", dialog->designation.size()).c_str(),
                    MB_OK);
      continue;
    }
    WritePrivateProfileStringA("POS", "CutOut", std::to_string(dialog->cutOutReference).c_str(), dbIni.c_str());
    auto block = std::make_unique<CQuorInfo>();
    block->SetOemConversion();
    qv::bom::BuildPositionBlock(*dialog, dbIni, block.get());

    HostShowPrompt("Baugruppe speichern");
    HostSetMouseTexts(" ", "zur\x81" "ck", 0);  // OEM code page 850: "zurück"
    HostSetSelectionFilter(-1, -1);

    std::vector<int32_t> handles;
    g_collected = &handles;
    g_collectFailed = false;
    // The block is one for every group of this pass: each made with it lacks what it refused.
    qv::LostEntryParts refused;
    ElementRecord record{};
    SideBlock side{};
    while (HostSelectElementsEx(&CutOutFilterCallback, &record, GetSharedBuffer(), &side, kSelectionInfoBytes, 0) !=
           0) {
      if (g_collectFailed) {
        g_collected = nullptr;
        AfxMessageBox("Fehler beim Speichern", MB_OK);
        refused.Say(qv::bom::kValuesRefusedText);
        return 0;
      }
      if (handles.empty()) continue;
      const std::string name =
          dialog->designation.empty() ? std::string("Baugruppe") : qv::AnsiToOem(dialog->designation);
      bool made = true;
      if (dialog->cutOutReference == 0) {
        const int32_t group = HostGroupElements(handles.data(), static_cast<int32_t>(handles.size()), name.c_str());
        block->WriteToElement(group);
      } else {
        HostSetMouseTexts("Bezugspkt, ", "Abbrechen", 0);
        PointXYZ point{};
        if (HostInputPoint3D(&point, 1) == 0) continue;  // select again, the elements still collected
        made = InsertAtReference(name, *block, handles, point);
      }
      if (made && block->Refused()) refused.Add(qv::OemToAnsi(name));
      handles.clear();
    }
    g_collected = nullptr;
    refused.Say(qv::bom::kValuesRefusedText);
  }
  return 0;
}
