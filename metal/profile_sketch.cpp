// The steel-profile sketch: the sketch object, and command 500 wiring dialog, geometry and host together.
#include "metal/profile_sketch.h"

#include <string>

#include "foundation/geometry.h"
#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"
#include "metal/profile_sketch_dialog.h"
#include "metal/profile_sketch_geometry.h"
#include "platform/app.h"

namespace {

// Prompts and mouse-button texts of the two point inputs (handed to the host as they are: plain ASCII).
constexpr const char* kFirstPointPrompt = "Ersten Punkt angeben";
constexpr const char* kSecondPointPrompt = "Zweiten Punkt angeben";
constexpr const char* kPointButtonText = "Punkt";
constexpr const char* kCancelButtonText = "Abbrechen";
// Passed both when the point texts are set and when they are blanked again, so they are set and
// cleared the same way.
constexpr int16_t kMouseTextMode = 116;

}  // namespace

// Reads the three attributes from the application's settings file; without an application an empty
// file name is passed. The line attribute starts as the current one.
CStahlprofile::CStahlprofile() {
  const CWinApp* app = AfxGetApp();
  const std::string settings = app != nullptr ? app->profileName : std::string();
  fillAttribute = baugruppe.AddAttributeFromIni("Fuellung", settings.c_str());
  hatchAttribute = baugruppe.AddAttributeFromIni("Schraffur", settings.c_str());
  lineAttribute = baugruppe.AddAttributeFromIni("VODADOZ-VOLLLINIE-DICK", settings.c_str());
  baugruppe.currentAttribute = lineAttribute;
}

CStahlprofile::~CStahlprofile() = default;

// Returns 0 when both points were given and 1 when either input was cancelled. Neither point is
// kept: the second lands only in the preview line's end.
int16_t CStahlprofile::PickTwoPoints() {
  PointXY first{};
  if (PickPoint(&first, 0, kFirstPointPrompt, kPointButtonText, kCancelButtonText) == 0) return 1;

  // The host writes the cursor into the line's end, so the preview draws from the first point to the cursor.
  LineData rubber{first.x, first.y, first.x, first.y};
  HostShowPrompt(kSecondPointPrompt);
  HostSetMouseTexts(kPointButtonText, kCancelButtonText, kMouseTextMode);
  const int32_t given =
      HostInputPointWithPreview(reinterpret_cast<PointXY*>(&rubber.x2), 0, DrawRubberLineCallback, &rubber);
  // Runs after a given and after a cancelled input alike, so no prompt or mouse text is left
  // behind.
  HostShowPrompt(" ");
  HostSetMouseTexts(" ", " ", kMouseTextMode);
  return static_cast<int16_t>(given) != 0 ? 0 : 1;
}

void CStahlprofile::BuildRectangle(double width, double height) {
  using Kind = qv::SketchElement::Kind;
  // A flag counts only when it is exactly 1; any other value turns that option off.
  const qv::SketchOptions options{hatchFlag == 1, fillFlag == 1, hidingAreaFlag == 1};
  // Maps the geometry's attribute kinds to the indices read in the constructor. A value outside
  // the switch falls through to the line attribute.
  auto attributeIndex = [this](qv::SketchAttribute attribute) {
    switch (attribute) {
      case qv::SketchAttribute::kFill:
        return fillAttribute;
      case qv::SketchAttribute::kHatch:
        return hatchAttribute;
      case qv::SketchAttribute::kLine:
        break;
    }
    return lineAttribute;
  };

  for (const qv::SketchElement& element : qv::BuildProfileSketch(options, width, height)) {
    switch (element.kind) {
      case Kind::kClosedPolyline:
        baugruppe.BeginPolyline();
        for (const PointXY& p : element.points) baugruppe.AddPolylineVertex(p.x, p.y, 0, 1);
        baugruppe.EndPolyline(1, 0);
        break;
      case Kind::kHatch:
        baugruppe.BeginHatch();
        for (const PointXY& p : element.points) baugruppe.AddPolylineVertex(p.x, p.y, 0, 1);
        baugruppe.SetHatchPattern(1.0, 0, element.pattern.c_str());
        // The hatch takes two attributes: one for the area itself and one for its boundary.
        baugruppe.EndHatch(1, 0, attributeIndex(element.attribute), attributeIndex(element.boundaryAttribute));
        break;
      case Kind::kLine:
        // Relies on a line element carrying at least two points; only the first two are used.
        baugruppe.AddLine(element.points[0].x, element.points[0].y, element.points[1].x, element.points[1].y);
        break;
    }
  }
}

int32_t CStahlprofile::Insert() { return baugruppe.PlaceInteractive(); }

int16_t RunSteelProfileSketch() {
  CStahlprofileDlg dialog(nullptr);
  // Anything but OK leaves the drawing unchanged, and the command still returns 0.
  if (dialog.DoModal() != IDOK) return 0;

  CStahlprofile sketch;
  sketch.hatchFlag = static_cast<int16_t>(dialog.schraffur);
  sketch.fillFlag = static_cast<int16_t>(dialog.fuellung);
  sketch.hidingAreaFlag = static_cast<int16_t>(dialog.verdeckungsflaeche);
  // The points are asked for and not used; a cancelled input does not stop the sketch.
  sketch.PickTwoPoints();
  // The size comes from fixed constants, not from the dialog or the picked points.
  sketch.BuildRectangle(qv::kSketchWidth, qv::kSketchHeight);
  sketch.Insert();
  return 0;
}
