// Diameter dimensions on circles (108), thread dimensions on arcs (109), both with the recognition of threads
// drawn as a circle with a concentric arc, and the thread pitch behind selected dimensions (110).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>

#include "drafting/dimvor/dimension_text.h"
#include "drafting/dimvor/dimvor_commands.h"
#include "drafting/dimvor/dimvor_dialogs.h"
#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "drafting/dimvor/drawing_scale.h"
#include "drafting/dimvor/input_field.h"
#include "drafting/dimvor/select_and_apply.h"
#include "drafting/dimvor/text_direction.h"
#include "foundation/input_functions.h"
#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr int kWalkInfoBytes = 32000;
constexpr int32_t kMaskCircles = 16;
constexpr int32_t kMaskArcs = 32;
// Diameter signs of the dimension's font: 237 where the record's font flag is 1, else 216.
constexpr char kDiameterSign = static_cast<char>(216);
constexpr char kFontDiameterSign = static_cast<char>(237);

enum class BuildMode { kDiameter, kThread };

// What differs between 108 and 109 (built-in texts in OEM 850: "Gewindeerkennung aus/ein", "zurück").
struct CircleCommand {
  const char* section;
  const char* title;
  int32_t collectedMask;  // what makes a thread with the selected element
  int32_t selectedMask;
  PluginCallback callback;
};

DimensionData g_record{};
DimensionTextBuffer g_number{};
DimensionTextBuffer g_text{};
DimensionTextBuffer g_pitched{};

// The collector of the walk: every circle or arc it gets (group headers and ends are passed over).
int32_t CollectCallback(void* data) {
  const auto& record = *static_cast<ElementRecord*>(data);
  if (record.head.type == kTypeCircle || record.head.type == kTypeArc) {
    const CircleData& c = record.As<CircleData>();
    LibraryState& state = State();
    // A centre or a radius that is no number equals nothing: it can never make a thread.
    if (!std::isnan(c.cx) && !std::isnan(c.cy) && !std::isnan(c.r)) {
      // Adding 0 makes -0 the 0 it equals.
      const auto [at, added] = state.collected.try_emplace(CollectedCentre{c.cx + 0.0, c.cy + 0.0}, c.r, c.r);
      if (!added) {
        at->second.least = std::min(at->second.least, c.r);
        at->second.greatest = std::max(at->second.greatest, c.r);
      }
    }
    if (state.elementCounter < UINT16_MAX) ++state.elementCounter;
  }
  return 0;
}

// Whether a collected element has exactly the centre and a radius the test accepts; the test compares the radius
// with a bound (below or above it), so the least and the greatest radius at the centre answer for all of them.
template <class RadiusTest>
bool ConcentricCollected(double cx, double cy, RadiusTest accepts) {
  const LibraryState& state = State();
  if (state.threadRecognition == 0 || std::isnan(cx) || std::isnan(cy)) return false;
  const auto found = state.collected.find(CollectedCentre{cx + 0.0, cy + 0.0});
  return found != state.collected.end() && (accepts(found->second.least) || accepts(found->second.greatest));
}

// A horizontal diameter turned by the angle value, its dimension line e off it; the value measured with factor f.
void Build(double x1, double y1, double x2, double y2, double e, double f, BuildMode mode) {
  DimensionData& d = g_record;
  d = DimensionData{};
  std::memset(g_number.bytes, 0, sizeof g_number.bytes);
  std::memset(g_text.bytes, 0, sizeof g_text.bytes);
  d.text = g_number.bytes;
  const double theta = State().angle * kRadiansPerDegree;
  const PointXY mid{(x1 + x2) / 2, (y1 + y2) / 2};
  const double rho = (x2 - x1) / 2;
  const PointXY v{std::cos(theta), std::sin(theta)};
  const PointXY w{-std::sin(theta), std::cos(theta)};
  d.x1 = mid.x - rho * v.x;
  d.y1 = mid.y - rho * v.y;
  d.x2 = mid.x + rho * v.x;
  d.y2 = mid.y + rho * v.y;
  d.lineX1 = d.x1 + e * w.x;
  d.lineY1 = d.y1 + e * w.y;
  d.lineX2 = d.x2 + e * w.x;
  d.lineY2 = d.y2 + e * w.y;
  d.value = (x2 - x1) / f;
  HostLayoutDimension(kTypeDimDiameter, 7, &d);
  HostFormatDimensionValue(d.value, g_number.bytes, "", "");
  const char sign = mode == BuildMode::kThread ? 'M' : d.fontFlag == 1 ? kFontDiameterSign : kDiameterSign;
  const std::string text = sign + std::string(g_number.bytes) + " ";
  text.copy(g_text.bytes, kDimensionTextBytes - 1);
  d.text = g_text.bytes;
  d.flag278 = 1;
  HostLayoutDimension(kTypeDimDiameter, 7, &d);
  d.flag278 = 1;
  d.flag280 = 1;
  d.textX = (d.lineX1 + d.lineX2) / 2 - std::fabs(d.runX - d.riseX) / 2;
  HostLayoutDimension(kTypeDimDiameter, 7, &d);
  d.flag278 = 1;

  const double delta = d.runX - d.riseX;
  const double length = d.value * f;
  const bool outside = delta >= length;  // the text does not fit between the arrows
  const double k = d.layout208 + d.size16 + 0.5;
  const double h = d.textHeight;
  const PointXY centre{(d.lineX1 + d.lineX2) / 2, (d.lineY1 + d.lineY2) / 2};
  d.textX = centre.x - delta / 2 * v.x + w.x;
  d.textY = centre.y - delta / 2 * v.y + w.y;
  if (outside) {
    d.flag280 = 0;
    d.textX = d.lineX2 + k * v.x;
    d.textY = d.lineY2 + k * v.y;
    d.layout232 = d.size16 + delta + 0.5;
  }
  d.runX = delta * v.x;
  d.runY = delta * v.y;
  d.riseX = h * std::sin(theta);
  d.riseY = h * std::cos(theta);
  d.textAngle = theta;
  // Between 150 and 300 degrees the text would read upside down: it runs the other way.
  if (State().angle >= 150.0 && State().angle <= 300.0) {
    d.textX = centre.x + delta / 2 * v.x + std::sin(theta);
    d.textY = centre.y + delta / 2 * v.y + std::cos(theta);
    d.runX = -delta * v.x;
    d.runY = -delta * v.y;
    d.textAngle = (State().angle + 180.0) * kRadiansPerDegree;
    d.riseX = h * std::cos(theta);
    d.riseY = h * std::sin(theta);
    if (outside) {
      d.flag280 = 0;
      d.textX = d.lineX1 - k * v.x + std::sin(theta);
      d.textY = d.lineY1 - k * v.y - std::cos(theta);
    }
  }
  HostLayoutDimension(kTypeDimDiameter, 0, &d);
  d.layoutFlag270 = 3;
  if (!FiniteOrRefused(d)) return;
  HostCreateElement(kTypeDimDiameter, nullptr, &d, nullptr, nullptr, 0);
  HostFinishChanges();
}

double Offset(double r) {
  const double distance = State().distance;
  return distance == 0.0 ? 0.0 : distance + r;
}

// 108: a circle that is no thread gets its diameter; a collected arc of the same centre and a radius below
// 1.5 r makes it a thread.
int32_t DiameterCallback(void* data) {
  const auto& record = *static_cast<ElementRecord*>(data);
  if (record.head.type != kTypeCircle) return 0;
  const CircleData& c = record.As<CircleData>();
  const bool thread = ConcentricCollected(c.cx, c.cy, [&](double radius) { return radius < 1.5 * c.r; });
  if (c.r != 0.0 && !thread) {
    DrawingSettings settings{};
    HostGetDrawingSettings(&settings);
    Build(c.cx - c.r, c.cy, c.cx + c.r, c.cy, Offset(c.r), settings.scale, BuildMode::kDiameter);
  }
  return 0;
}

// 109: an arc with a collected circle of the same centre and a radius above 0.5 r is a thread and gets "M"
// and its nominal diameter in millimetres.
int32_t ThreadCallback(void* data) {
  const auto& record = *static_cast<ElementRecord*>(data);
  if (record.head.type != kTypeArc) return 0;
  const ArcData& a = record.As<ArcData>();
  const bool thread = ConcentricCollected(a.cx, a.cy, [&](double radius) { return radius > 0.5 * a.r; });
  if (a.r != 0.0 && thread) {
    Build(a.cx - a.r, a.cy, a.cx + a.r, a.cy, Offset(a.r), GetDrawingUnitScale(), BuildMode::kThread);
  }
  return 0;
}

constexpr CircleCommand kDiameterCommand{"DV108", "Durchmesserbemassung", kMaskArcs, kMaskCircles,
                                         &DiameterCallback};
constexpr CircleCommand kThreadCommand{"DV109", "Gewindebemassung", kMaskCircles, kMaskArcs, &ThreadCallback};

// The entries of the dialog: angle, distance, the recognition button and OK.
constexpr int16_t kRecognitionButton = 3;

void Collect(int32_t mask) {
  LibraryState& state = State();
  state.elementCounter = 0;
  state.collected.clear();
  ElementRecord record{};
  static char info[kWalkInfoBytes];
  std::memset(info, 0, sizeof info);
  HostForEachElement(mask, 0, &CollectCallback, &record, info, nullptr, static_cast<int16_t>(kWalkInfoBytes));
}

void RunCircleCommand(const CircleCommand& command) {
  // The builder divides by the scale (109 through the unit factor): with none usable nothing is asked or drawn.
  if (!UsableDrawingScale()) return;
  LibraryState& state = State();
  state.angle = 0.0;
  state.distance = 10.0;
  state.threadRecognition = 1;
  const auto text = [&](const char* key, const char* oemDefault) {
    return LanguageText(command.section, key, oemDefault);
  };
  for (;;) {
    InputField fields[4] = {
        Field(text("2", "Winkel"), kInputNumber, &state.angle),
        Field(text("3", "Abstand"), kInputNumber, &state.distance),
        Field(state.threadRecognition != 0 ? text("5", "Gewindeerkennung ein") : text("4", "Gewindeerkennung aus"),
              kInputButton, nullptr),
        Field(text("6", "OK"), kInputOkButton, nullptr)};
    const std::string title = text("1", command.title);
    const auto answer = static_cast<int16_t>(HostInputDialog(4, title.c_str(), fields));
    if (answer == 0) return;
    if (answer == kRecognitionButton) {
      state.threadRecognition = state.threadRecognition != 0 ? 0 : 1;
      continue;
    }
    HostShowPrompt(title.c_str());
    HostSetMouseTexts(text("7", "Element").c_str(), text("8", kBackText).c_str(), 0);
    if (state.threadRecognition != 0) Collect(command.collectedMask);
    HostSetSelectionFilter(command.selectedMask, 0);
    ElementRecord record{};
    HostSelectElements(command.callback, &record, state.info, nullptr, kInfoBytes, 0);
  }
}

// 110: the pitch behind the number, "M" in front; the text keeps its place as it grows.
int32_t PitchCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  if (IsDimension(record)) {
    DimensionData& d = record.As<DimensionData>();
    const std::optional<TextDirection> direction = TextDirectionOf(d);
    const std::string pitchText = State().textBuffer;
    const std::string old = DimensionTextOf(d);
    const std::size_t front = std::min<std::size_t>(d.prefixLength, old.size());
    const std::size_t back = std::min<std::size_t>(d.suffixLength, old.size() - front);
    std::string s = old.substr(front, old.size() - front - back);
    s.erase(s.find_last_not_of(' ') + 1);
    s += pitchText + " ";
    if (direction && ReplaceDimensionText(d, "M" + s, g_pitched)) {
      d.prefixLength = 1;
      d.suffixLength = static_cast<uint8_t>(pitchText.empty() ? 0 : pitchText.size() + 1);
      d.textGiven = 0;
      const double p[] = {d.textX, d.textY};
      const double oldRun = d.runX;
      HostLayoutDimension(kTypeDimParallel, 0, &d);
      const double halfGrowth = 0.5 * (d.runX - oldRun);
      d.textX = p[0] - halfGrowth * direction->along.x;
      d.textY = p[1] - halfGrowth * direction->along.y;
      HostLayoutDimension(kTypeDimParallel, 0, &d);
      WriteBack(record);
    }
  }
  return CountElement();
}

}  // namespace

void DiameterDimensions() { RunCircleCommand(kDiameterCommand); }
void ThreadDimensions() { RunCircleCommand(kThreadCommand); }

void ThreadPitch() {
  constexpr SelectionTexts kPitchTexts{"DV110", "Gewindebemassung", kSelectDimensionText};
  LibraryState& state = State();
  state.elementCounter = 0;
  ClearInfo();
  HostShowPrompt(LanguageText(kPitchTexts.section, "1", kPitchTexts.oemPrompt).c_str());
  if (ShowPitchDialog() != 1) return;
  RunSelectAndApply(kPitchTexts, true, &PitchCallback);
}

}  // namespace dimvor
