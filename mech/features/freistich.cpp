// Commands 128 and 129: undercuts to DIN 509 and DIN 76, asked for with the host's input dialog and inserted as
// one group the user places.
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing_scale.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "mech/features/feature_commands.h"
#include "mech/features/feature_dialog.h"
#include "mech/features/hole_placement.h"
#include "mech/features/undercuts.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// The name the inserted undercut group is given on insertion.
constexpr const char* kUndercutGroupName = "QuorFreistich.mac";
// Placement: scale given, the user places the group.
constexpr int32_t kUndercutPlaceByUser = 130;
// A nominal diameter outside the table of DIN 76.
constexpr const char* kNoThreadUndercutRow =
    "Für den Nenndurchmesser M = %g hat die Tabelle der Gewindefreistiche DIN 76 keine Zeile.";
// Above this shaft diameter (mm) DIN 509 asks for the load.
constexpr double kLoadQuestionAbove = 18.00001;
// The size of the buffer that receives the text the host returns about the picked element.
constexpr int kPickInfoBytes = 256;

// The language texts of one command.
class UndercutTexts {
 public:
  // The language file's name is resolved once per command. Each Get then reads that file under
  // this section.
  explicit UndercutTexts(const char* section) : section_(section), file_(CFeatureDialog::StringsFile()) {}
  std::string Get(const char* key, const char* builtIn) const {
    return qv::ReadLanguageText(file_, section_, key, builtIn, kFeatureValueBytes);
  }
  void ShowPrompt(const char* key, const char* builtIn) const {
    // Shows the section's text for the key, or builtIn when the key is missing, as the host's
    // prompt.
    IniToHostPrompt(builtIn, section_, key, file_.c_str());
  }
  void ShowMouseTexts(const char* leftKey, const char* leftBuiltIn, const char* rightKey,
                      const char* rightBuiltIn) const {
    // Sets the labels of the left and right mouse buttons from the section, with built-in
    // fallbacks.
    IniToHostButtonTexts(leftBuiltIn, rightBuiltIn, section_, leftKey, rightKey, file_.c_str());
  }
  const char* section() const { return section_; }

 private:
  const char* section_;
  std::string file_;
};

// snprintf cuts the label to the field's buffer and always terminates it. A null value suits
// buttons, which carry no number.
InputField Field(const std::string& label, uint8_t kind, double* value) {
  InputField field{};
  std::snprintf(field.label, sizeof field.label, "%s", label.c_str());
  field.kind = kind;
  field.value = value;
  return field;
}

// A choice of two buttons (OEM, as the host shows them): 0 cancelled, else the button's number.
int16_t Choose(const std::string& caption, const std::string& first, const std::string& second) {
  // Each answer is one button field. The host returns the number of the button clicked, or 0 when
  // cancelled.
  InputField fields[] = {Field(qv::AnsiToOem(first), kInputButton, nullptr),
                         Field(qv::AnsiToOem(second), kInputButton, nullptr)};
  return static_cast<int16_t>(HostInputDialog(2, qv::AnsiToOem(caption).c_str(), fields));
}

// The four values under their labels (OEM, as the host shows them); false when cancelled.
bool InputValues(const std::string& caption, const std::vector<std::string>& labels, double* values[4]) {
  std::vector<InputField> fields;
  // values must hold at least labels.size() pointers. The host writes each edited number back
  // through them, so the callers read the user's final values from their own variables. Both
  // callers pass four labels.
  for (std::size_t i = 0; i < labels.size(); ++i) fields.push_back(Field(qv::AnsiToOem(labels[i]), kInputNumber, values[i]));
  return static_cast<int16_t>(HostInputDialog(static_cast<int16_t>(fields.size()), qv::AnsiToOem(caption).c_str(),
                                              fields.data())) != 0;
}

// The preview callback that draws nothing, so the point input shows no rubber-band.
int32_t DrawsNothing(void* /*data*/) { return 0; }

// True when the user gave a point, false when the input was cancelled.
bool InputPoint(PointXY& point) { return static_cast<int16_t>(HostInputPointWithPreview(&point, 0, DrawsNothing, nullptr)) != 0; }

// The form choice of the command: 0 cancelled, 1 the first form, 2 the second.
int16_t ChooseForm(const UndercutTexts& texts, const char* caption, const char* first, const char* second) {
  const int16_t answer = Choose(texts.Get("1", caption), texts.Get("2", first), texts.Get("3", second));
  if (answer == 0) return 0;
  return answer == 2 ? 2 : 1;
}

// The contour comes in millimetres. Each centre, radius and endpoint is multiplied by s, while arc
// angles stay as they are. Placement therefore uses a scale of 1.0. The loop works on a copy of
// each element, so the caller's contour is untouched.
void InsertContour(const std::vector<UndercutElement>& contour, double s) {
  FeatureAttributes sets = ReadFeatureAttributes();
  FeatureElements elements;
  for (UndercutElement e : contour) {
    AttributeSet& set = e.thin ? sets.thin : sets.thick;
    if (e.isArc) {
      e.arc.cx *= s;
      e.arc.cy *= s;
      e.arc.r *= s;
      elements.AddArc(set, e.arc);
    } else {
      elements.AddLine(set, {e.line.x1 * s, e.line.y1 * s, e.line.x2 * s, e.line.y2 * s});
    }
  }
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.flags = kUndercutPlaceByUser;
  elements.Insert(kUndercutGroupName, placement);
}

// M from the picked axis line and the point: twice the distance across the axis.
double NominalDiameter(const LineData& axis, PointXY p, double s) {
  double distance = 0.0;
  if (axis.y1 == axis.y2) {
    distance = p.y - axis.y1;
  } else if (axis.x1 == axis.x2) {
    distance = p.x - axis.x1;
  } else {
    const double dx = axis.x2 - axis.x1;
    const double dy = axis.y2 - axis.y1;
    distance = (dx * (p.y - axis.y1) - dy * (p.x - axis.x1)) / std::hypot(dx, dy);
  }
  return std::fabs(2.0 * distance / s);
}

}  // namespace

// Returns 1 when there is no usable scale or the form choice is cancelled. A cancel at any later
// step returns 0 with nothing drawn.
int16_t RunFreistichDin509Command() {
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  if (!unitScale) return 1;
  const double s = *unitScale;
  const UndercutTexts texts("128");
  const int16_t form = ChooseForm(texts, "Freistich DIN509", "FORM E", "FORM F");
  if (form == 0) return 1;
  const char* formKey = form == 1 ? "4" : "5";
  const char* formTitle = form == 1 ? "Freistich Form E" : "Freistich Form F";
  texts.ShowPrompt(formKey, formTitle);

  texts.ShowMouseTexts("6", "Mittellinie", "7", "zurück");
  PointXY axis{};
  // The first point only supplies the axis height; the axis is taken as horizontal, and only y
  // differences count.
  if (!InputPoint(axis)) return 0;
  texts.ShowMouseTexts("17", "Einfügepunkt", "7", "zurück");
  PointXY surface{};
  if (!InputPoint(surface)) return 0;
  // Example: axis at y = 0, surface at y = 12.5 and s = 1 give d = 25. With s = 2 the same picks
  // give 12.5.
  double d = std::fabs(2.0 * (surface.y - axis.y) / s);
  ClearHostPrompts(1, 0);

  bool increased = false;
  // Only shafts above 18 mm get the load question: d = 18 keeps the normal load, while d = 20
  // asks.
  if (d > kLoadQuestionAbove) {
    const int16_t load = Choose(texts.Get("8", "Beanspruchung"), texts.Get("9", "normal"), texts.Get("10", "erhöht"));
    if (load == 0) return 0;
    increased = load == 2;
  }
  // The proposed radius, depth and length can be overwritten in the value dialog, and so can d
  // itself. The contour uses the edited numbers.
  ReliefGroove groove = ReliefGrooveFor(d, increased);
  double* values[4] = {&d, &groove.r, &groove.t1, &groove.f};
  if (!InputValues(texts.Get(formKey, formTitle),
                   {texts.Get("11", "D - Welle"), texts.Get("12", "Radius"), texts.Get("13", "Tiefe"),
                    texts.Get("14", "Länge")},
                   values)) {
    return 0;
  }
  // Form E or F is chosen from the answer of ChooseForm. The contour in millimetres is scaled by s
  // on insertion.
  InsertContour(ReliefGrooveContour(form == 1 ? ReliefForm::kE : ReliefForm::kF, d, groove), s);
  return 0;
}

// Unlike DIN 509, the axis here is a picked line element, so it may lie at any angle. Cancelling
// the final value dialog returns 1.
int16_t RunFreistichDin76Command() {
  const std::optional<double> unitScale = UsableDrawingUnitScale();
  if (!unitScale) return 1;
  const double s = *unitScale;
  const UndercutTexts texts("129");
  const int16_t form = ChooseForm(texts, "Freistich DIN 76", "FORM A", "FORM B");
  if (form == 0) return 1;
  const char* formKey = form == 1 ? "4" : "5";
  const char* formTitle = form == 1 ? "Freistich Form A" : "Freistich Form B";
  texts.ShowPrompt(formKey, formTitle);

  texts.ShowMouseTexts("6", "Mittellinie", "7", "zurück");
  PointXY pick{};
  auto record = std::make_unique<ElementRecord>();
  auto info = std::make_unique<char[]>(kPickInfoBytes);
  // The mask 1 << kTypeLine lets only line elements be picked. A result of 0 means nothing was
  // picked.
  if (static_cast<int16_t>(HostPickElement(1 << kTypeLine, 0, &pick, 0, 0, record.get(), info.get(), kPickInfoBytes,
                                           0, 0)) == 0) {
    return 0;
  }
  const LineData axis = record->As<LineData>();
  texts.ShowMouseTexts("8", "Durchmesser-Punkt", "7", "zurück");
  HostExecuteCommand("PushFunc ModeEnt");
  PointXY point{};
  if (!InputPoint(point)) return 0;

  double nominal = NominalDiameter(axis, point, s);
  // The table row is chosen from the measured M. The user may still change M in the value dialog,
  // and the contour uses the edited value.
  const std::optional<ThreadUndercut> row = ThreadUndercutFor(nominal);
  if (!row) {
    // Nothing to propose and nothing drawn: the user measures again.
    AfxMessageBox(qv::Printf(kNoThreadUndercutRow, nominal), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  double r = row->r;
  double t = row->t;
  // Form A takes the row's lengthA, and form B its lengthB.
  double length = form == 1 ? row->lengthA : row->lengthB;
  double* values[4] = {&nominal, &r, &t, &length};
  if (!InputValues(texts.Get(formKey, formTitle),
                   {texts.Get("9", "Nennd.  M"), texts.Get("10", "Radius"), texts.Get("11", "Tiefe"),
                    texts.Get("12", "Länge")},
                   values)) {
    return 1;
  }
  // The edited nominal, radius, depth and length build the contour, which is scaled by s on
  // insertion.
  InsertContour(ThreadUndercutContour(nominal, r, t, length), s);
  return 0;
}
