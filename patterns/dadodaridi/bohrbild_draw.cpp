// Drawing a drill pattern: its attribute sets from the settings file, the element entries of its holes, and one
// group "OrnivoBohrbild" inserted for the user to place.
#include "patterns/dadodaridi/bohrbild_patterns.h"

#include "foundation/attribute_settings.h"
#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"

namespace {

// These settings-file section names hold the attribute sets for hole outlines, centre lines and
// thread arcs.
constexpr const char* kThickSection = "VODADOZ-VOLLLINIE-DICK";
constexpr const char* kCentreSection = "VODADOZ-MITTE";
constexpr const char* kThinSection = "VODADOZ-VOLLLINIE";
// The matrices draw their centre marks with line style 1, whatever the settings say.
constexpr uint8_t kMatrixCentreLineStyle = 1;

// An entry stores only pointers to the attributes and the element data, so both must stay alive
// until InsertPattern has run.
ElementEntry Entry(AttributeSet& attributes, void* data, int16_t type) { return {&attributes, data, 0, type}; }

// Without an application object, the file name is empty.
void ReadPatternAttributes(AttributeSet& thick, AttributeSet& centre, AttributeSet& thin) {
  const CWinApp* app = AfxGetApp();
  const std::string file = app != nullptr ? app->profileName : std::string();
  ReadAttributeSet(&thick, kThickSection, file.c_str());
  ReadAttributeSet(&centre, kCentreSection, file.c_str());
  ReadAttributeSet(&thin, kThinSection, file.c_str());
}

// One group of the entries, scaled from millimetres to drawing units, placed by the user.
void InsertPattern(std::vector<ElementEntry>& entries) {
  // The entries are inserted as one group scaled by the drawing's unit scale, placed interactively
  // by the user, and then the changes are finished.
  MacroHeaderData name{};
  name.name = kBohrbildGroupName;
  PlacementBlock placement{};
  placement.scale = GetDrawingUnitScale();
  placement.rotation = 0.0;
  placement.flags = kPlaceInteractiveScaled;
  HostInsertElementGroup(&name, entries.data(), static_cast<int32_t>(entries.size()), &placement, 0, 0);
  HostFinishChanges();
}

}  // namespace

// Each hole gives its drill circle and then, where the flag equals exactly 1, chamfer,
// countersink, thread arc and centre element, in that order. Example: chamfer 1, countersink 0,
// thread 1 and centre 1 give 4 entries per hole, so 6 holes give 24.
std::vector<ElementEntry> HoleEntries(const CBohrungsArray& holes, const HoleFlags& flags, CentreElement centreKind,
                                      AttributeSet& thick, AttributeSet& centre, AttributeSet& thin) {
  std::vector<ElementEntry> entries;
  for (INT_PTR i = 0; i < holes.GetSize(); ++i) {
    CBohrungsdraufsicht& hole = *holes[i];
    entries.push_back(Entry(thick, &hole.drill, kTypeCircle));
    if (flags.chamfer == 1) entries.push_back(Entry(thick, &hole.chamfer, kTypeCircle));
    if (flags.countersink == 1) entries.push_back(Entry(thick, &hole.countersink, kTypeCircle));
    if (flags.thread == 1) entries.push_back(Entry(thin, &hole.thread, kTypeArc));
    if (flags.centre == 1) {
      if (centreKind == CentreElement::RadialLine) {
        entries.push_back(Entry(centre, &hole.radialLine, kTypeLine));
      } else {
        entries.push_back(Entry(centre, &hole.centreMark, kTypeCentreLine));
      }
    }
  }
  return entries;
}

int CBohrungsTeilkreis::Draw() {
  ReadPatternAttributes(thick, centre, thin);
  std::vector<ElementEntry> entries = HoleEntries(holes, flags, CentreElement::RadialLine, thick, centre, thin);
  if (flags.centre == 1) {
    // boltCircle is a member rather than a local, so the pointer held in its entry stays valid
    // through InsertPattern.
    boltCircle = {0.0, 0.0, diameter / 2};
    entries.push_back(Entry(centre, &boltCircle, kTypeCircle));
  }
  InsertPattern(entries);
  return 0;
}

int CBohrungsMatrix::Draw() {
  ReadPatternAttributes(thick, centre, thin);
  // This is set after the attributes are read, so it overrides the line style from the centre
  // section of the settings file.
  centre.lineStyle = kMatrixCentreLineStyle;
  std::vector<ElementEntry> entries = HoleEntries(holes, flags, CentreElement::CentreMark, thick, centre, thin);
  InsertPattern(entries);
  return 0;
}

int CBohrungsMatrix2::Draw() {
  ReadPatternAttributes(thick, centre, thin);
  centre.lineStyle = kMatrixCentreLineStyle;
  std::vector<ElementEntry> entries = HoleEntries(holes, flags, CentreElement::CentreMark, thick, centre, thin);
  InsertPattern(entries);
  return 0;
}
