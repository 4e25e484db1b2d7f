// Command 100 of Rurirudova.dll: settings -> dialog -> elements -> one group "Lochblech" in the host.
#include "patterns/rurirudova/perforated_sheet.h"

#include <memory>
#include <string>

#include "foundation/baugruppe.h"
#include "hostapi/host_functions.h"
#include "patterns/rurirudova/lochblech_dialog.h"
#include "patterns/rurirudova/optionen_lochblech.h"
#include "patterns/rurirudova/quor_element_info.h"
#include "patterns/rurirudova/sheet_drawing.h"
#include "patterns/rurirudova/sheet_settings.h"
#include "platform/app.h"
#include "platform/message_box.h"

namespace {

// The section of the dimensions' attributes.
constexpr const char* kDimensionSection = "Bemassung";
// The name the placed group carries in the host.
constexpr const char* kGroupName = "Lochblech";
// The section heading of the parameter block each sheet carries.
constexpr const char* kBlockName = "LB100";

// The sheet's elements into the assembly builder, with the attribute sets of the settings file.
class BuilderSink : public qv::SheetSink {
 public:
  // Keeps a reference to the builder and the file's pointer; PlaceSheet creates it beside the
  // builder so both live exactly as long as the drawing.
  BuilderSink(CBaugruppe& builder, const char* file) : builder_(builder), file_(file) {}

  // Maps each kind of element to its section and returns the index the builder gives the added
  // attribute set; dimensions alone go through the Ex reader with the section Bemassung. An
  // enumerator not listed gives -1.
  int ReadAttributes(qv::SheetAttributes which) override {
    switch (which) {
      case qv::SheetAttributes::Contour:
        return builder_.AddAttributeFromIni(kLochblechAttributeSections[COptionenLochblech::kAussenkontur], file_);
      case qv::SheetAttributes::Hole:
        return builder_.AddAttributeFromIni(kLochblechAttributeSections[COptionenLochblech::kLinien], file_);
      case qv::SheetAttributes::Area:
        return builder_.AddAttributeFromIni(kLochblechAttributeSections[COptionenLochblech::kLochbereich], file_);
      case qv::SheetAttributes::Dimension:
        return builder_.AddAttributeFromIniEx(kDimensionSection, file_);
      case qv::SheetAttributes::Repeat:
        return builder_.AddAttributeFromIni(kLochblechAttributeSections[COptionenLochblech::kWiederholmuster],
                                            file_);
    }
    return -1;
  }
  void SetCurrent(int index) override { builder_.currentAttribute = index; }
  void SetDimensionTextHeight(double height) override { builder_.dimensionTextHeight = height; }
  void Line(double x1, double y1, double x2, double y2) override { builder_.AddLine(x1, y1, x2, y2); }
  void Circle(double cx, double cy, double r) override { builder_.AddCircle(cx, cy, r); }
  void Arc(double cx, double cy, double r, double start, double end) override {
    builder_.AddArc(cx, cy, r, start, end, 1);
  }
  void Dimension(int16_t type, double x1, double y1, double x2, double y2, double offset) override {
    builder_.AddDimension(type, x1, y1, x2, y2, offset);
  }

 private:
  CBaugruppe& builder_;
  const char* file_;
};

// The parameter block "LB100" with the sheet's main values.
std::unique_ptr<CQuorElementInfo> SheetBlock(const qv::SheetSettings& s) {
  // Only these thirteen settings enter the block, in this order, after its section line; the
  // others reach only the settings file.
  auto info = std::make_unique<CQuorElementInfo>();
  info->AddSection(kBlockName);
  info->AddDouble("Blechbreite", s.Blechbreite);
  info->AddDouble("Blechhoehe", s.Blechhoehe);
  info->AddDouble("Durchmesser", s.Durchmesser);
  info->AddDouble("Teilungx", s.Teilungx);
  info->AddDouble("Teilungy", s.Teilungy);
  info->AddDouble("Randx", s.Randx);
  info->AddDouble("Randy", s.Randy);
  info->AddDouble("RandxIst", s.RandxIst);
  info->AddDouble("RandyIst", s.RandyIst);
  info->AddInt("Anzahlx", s.Anzahlx);
  info->AddInt("Anzahly", s.Anzahly);
  info->AddDouble("BL", s.BL);
  info->AddInt("Lochbild", s.Lochbild);
  return info;
}

// Builds and places one sheet; returns the host's group handle (0 or less: nothing placed).
int32_t PlaceSheet(const qv::SheetSettings& s, int result, const char* file) {
  CBaugruppe builder;
  BuilderSink sink(builder, file);
  qv::DrawPerforatedSheet(s, sink);
  // The block stays owned here until the function returns, so the pointer handed to the builder is
  // valid through the placement below.
  std::unique_ptr<CQuorElementInfo> block = SheetBlock(s);
  builder.AttachParameterBlock(block->Block());
  builder.SetGroupInfo(kGroupName, nullptr, 0);
  // Placing with the mouse returns the handle at once, without the AutoZoom that follows placing
  // at the origin.
  if (result == CLochblech1DLG::kPlaceWithMouse) return builder.PlaceInteractive();
  const int32_t handle = builder.PlaceAt(0, 0, 0);
  HostExecuteCommand("AutoZoom");
  return handle;
}

}  // namespace

int16_t GeneratePerforatedSheet() {
  CWinApp* app = AfxGetApp();
  // The file name is copied once; its c_str() stays valid for every pass and every sink built from
  // it.
  const std::string file = app != nullptr ? app->profileName : std::string();
  auto dialog = std::make_unique<CLochblech1DLG>();
  dialog->SetValues(qv::ReadSheetSettings(file.c_str()));
  // -1 marks that this command has placed no sheet yet.
  int32_t previous = -1;
  for (;;) {
    const INT_PTR result = dialog->DoModal();
    // Abbrechen and any other result end the loop; sheets already placed stay in the drawing.
    if (result != IDOK && result != CLochblech1DLG::kPlaceWithMouse) break;
    const qv::SheetSettings s = dialog->Values();
    // Written before the size check, so a refused sheet's settings are still saved.
    qv::WriteSheetSettings(s, file.c_str());
    // The test is strictly greater, so exactly kMaxSheetElements elements are still placed.
    if (qv::SheetElementCount(s) > kMaxSheetElements) {
      AfxMessageBox("Zu viele Löcher: ein Lochblech hat höchstens " + std::to_string(kMaxSheetElements) +
                        " Elemente (ein rundes Loch ist eines, ein Loch jeder anderen Form vier).",
                    MB_OK);
      // The dialog is shown again instead of placing anything; the previous sheet is untouched.
      continue;
    }
    const int32_t handle = PlaceSheet(s, static_cast<int>(result), file.c_str());
    // The previous sheet goes only once the new one stands: a cancelled placement keeps it, and it stays the
    // one the next placement replaces.
    if (handle > 0) {
      if (previous > 0) HostDeleteGroup(previous);
      previous = handle;
    }
  }
  // Every way out of the loop returns 0, placed or not.
  return 0;
}
