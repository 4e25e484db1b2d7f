// Baseline (101) and ordinate dimensioning (102): from a reference point R along the line to an alignment point
// A, on the side of a side point S, one aligned dimension for each further point.
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>

#include "drafting/dimvor/dimension_text.h"
#include "drafting/dimvor/dimvor_commands.h"
#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "drafting/dimvor/drawing_scale.h"
#include "drafting/dimvor/input_field.h"
#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr double kFirstDistance = 10.0;
// Mouse texts of the point inputs carry this mode.
constexpr int16_t kPointMouseTexts = 116;

// The language keys of a command and their built-in texts (OEM 850: "Abstände Maßlinien", "Abstand Maße",
// "Bezugbemaßung", "Koordinatenmaß", "Seite Maßkette", "nächster Punkt"). The spacing field only of 101.
struct SeriesTexts {
  const char* section;
  const char* spacingKey;  // null: no spacing field
  const char* captionKey;
  const char* caption;
  const char* promptKey;
  const char* prompt;
  const char* referenceKey;
  const char* cancelKey;
  const char* alignKey;
  const char* sideKey;
  const char* nextKey;
};
constexpr SeriesTexts kBaselineTexts{"DV101", "2", "3", "Abst\x84nde Ma\xE1linien", "4", "Bezugbema\xE1ung",
                                     "5", "6", "7", "8", "9"};
constexpr SeriesTexts kOrdinateTexts{"DV102", nullptr, "2", "Abstand Ma\xE1kette", "3", "Koordinatenma\xE1",
                                     "4", "5", "6", "7", "8"};
constexpr const char* kDistanceLabel = "Abstand";
constexpr const char* kSpacingLabel = "Abstand Ma\xE1" "e";
constexpr const char* kReferenceText = "Bezugspkt";
constexpr const char* kCancelText = "Abbrechen";
constexpr const char* kAlignText = "Pkt ausricht";
constexpr const char* kSideText = "Seite Ma\xE1kette";
constexpr const char* kNextText = "n\x84" "chster Punkt";

// How R.x stands to A.x, R.y to A.y, S.x to R.x and S.y to R.y in a row of a side table: '<', '=', '>', or '*'
// for either. The first row that holds is the one that applies; no two rows hold at once but where a final row
// comes first.
struct SideRow {
  const char* relations;
  int w;       // sign of the first offset
  int ao;      // sign of the offset's growth (101)
  int ad;      // sign of the direction along the reference line
  int c;       // text case (102)
  double ab;   // added to the reference angle for the text angle
};
constexpr SideRow kBaselineRows[] = {
    {"=<>*", +1, +1, +1, 0, 90},  {"=>>*", -1, -1, +1, 0, 180}, {"=<<*", -1, -1, +1, 0, 180},
    {"=><*", +1, +1, +1, 0, 180}, {"><>*", +1, +1, -1, 0, 0},   {"<>>*", -1, -1, +1, 0, 0},
    {"><<*", -1, -1, -1, 0, 0},   {"<><*", +1, +1, +1, 0, 0},   {"<=*<", +1, +1, +1, 0, 0},
    {">=*<", -1, -1, -1, 0, 0},   {">=*>", +1, +1, -1, 0, 0},   {"<=*>", -1, -1, +1, 0, 0},
    {"<<*>", -1, -1, +1, 0, 0},   {">>*>", +1, +1, -1, 0, 0},   {"<<*<", +1, +1, +1, 0, 0},
    {">>*<", -1, -1, -1, 0, 0},
};
constexpr SideRow kOrdinateRows[] = {
    {"=<>*", +1, +1, +1, 7, 180}, {"=>>*", -1, +1, +1, 4, 0}, {"=<<*", -1, +1, +1, 6, 180},
    {"=><*", +1, +1, +1, 2, 0},   {"><>>", +1, +1, -1, 5, 0}, {"><<<", -1, +1, -1, 1, 0},
    {"<>>*", -1, +1, +1, 4, 0},   {"><<*", -1, +1, -1, 2, 0}, {"<><*", +1, +1, +1, 2, 0},
    {"<=*<", +1, +1, +1, 2, 0},   {">=*<", -1, +1, -1, 1, 0}, {">=*>", +1, +1, -1, 5, 0},
    {"<=*>", -1, +1, +1, 4, 0},   {"<<*>", -1, +1, +1, 4, 0}, {">>*>", +1, +1, -1, 3, 0},
    {"<<*<", +1, +1, +1, 2, 0},   {">>*<", -1, +1, -1, 1, 0},
};

bool Holds(char relation, double left, double right) {
  switch (relation) {
    case '<': return left < right;
    case '=': return left == right;
    case '>': return left > right;
    default: return true;
  }
}

// The row for the three points; a side point that meets no row keeps the first offset positive, the direction
// along +u and the growth outwards, with no text case.
template <std::size_t n>
SideRow SideOf(const SideRow (&rows)[n], PointXY r, PointXY a, PointXY s) {
  for (const SideRow& row : rows) {
    const char* k = row.relations;
    if (Holds(k[0], r.x, a.x) && Holds(k[1], r.y, a.y) && Holds(k[2], s.x, r.x) && Holds(k[3], s.y, r.y)) return row;
  }
  return {"****", +1, +1, +1, 0, 0};
}

// Degrees, in (-90, 90); straight up or down +90 or -90.
double ReferenceAngle(PointXY r, PointXY a) {
  if (a.x != r.x) return std::atan((r.y - a.y) / (r.x - a.x)) / kDegrees;
  return a.y >= r.y ? 90.0 : -90.0;
}

class SeriesRun {
 public:
  SeriesRun(const SeriesTexts& texts, bool baseline) : texts_(texts), baseline_(baseline) {}

  void Run() {
    const std::optional<double> scale = UsableDrawingScale();
    if (!scale) return;
    scale_ = *scale;
    d_ = DimensionData{};
    if (baseline_) {
      HostLayoutDimension(kTypeDimParallel, 1, &d_);
      HostLayoutDimension(kTypeDimParallel, 7, &d_);
      spacing_ = 2.0 * d_.textHeight;
    }
    distance_ = kFirstDistance;
    while (AskDistances()) Series();
  }

 private:
  std::string Text(const char* key, const char* oemDefault) const {
    return LanguageText(texts_.section, key, oemDefault);
  }

  bool AskDistances() {
    InputField fields[2] = {Field(Text("1", kDistanceLabel), kInputNumber, &distance_)};
    int16_t count = 1;
    if (baseline_) {
      fields[1] = Field(Text(texts_.spacingKey, kSpacingLabel), kInputNumber, &spacing_);
      count = 2;
    }
    const auto answer =
        static_cast<int16_t>(HostInputDialog(count, Text(texts_.captionKey, texts_.caption).c_str(), fields));
    distance_ = std::fabs(distance_);
    return answer != 0;
  }

  void MouseTexts(const char* key, const char* oemDefault) const {
    HostSetMouseTexts(Text(key, oemDefault).c_str(), Text(texts_.cancelKey, kCancelText).c_str(), kPointMouseTexts);
  }

  static bool Input(PointXY& point) { return HostInputPoint(&point, 0, 0) != 0; }

  // One series: R, A and S, then dimensions until the user cancels (a cancel at R, A or S ends it as well).
  void Series() {
    HostShowPrompt(Text(texts_.promptKey, texts_.prompt).c_str());
    PointXY r{}, a{}, s{};
    MouseTexts(texts_.referenceKey, kReferenceText);
    HostExecuteCommand("PushFunc ModeEpt");
    if (!Input(r)) return;
    d_.x1 = r.x;
    d_.y1 = r.y;
    MouseTexts(texts_.alignKey, kAlignText);
    if (!Input(a)) return;
    z_ = ReferenceAngle(r, a);
    MouseTexts(texts_.sideKey, kSideText);
    HostExecuteCommand("PushFunc ModeFree");
    const bool sideGiven = Input(s);
    HostExecuteCommand("PushFunc ModeMpt");
    if (!sideGiven) return;
    const SideRow row = baseline_ ? SideOf(kBaselineRows, r, a, s) : SideOf(kOrdinateRows, r, a, s);
    State().distance = row.w * distance_;
    ao_ = row.ao;
    ad_ = row.ad;
    case_ = row.c;
    ab_ = z_ + row.ab;
    for (;;) {
      PointXY n{};
      MouseTexts(texts_.nextKey, kNextText);
      if (!Input(n)) return;
      Dimension(r, n);
    }
  }

  void Dimension(PointXY r, PointXY n) {
    const double w = State().distance;
    const double zr = z_ * kDegrees;
    const PointXY u{std::cos(zr), std::sin(zr)};
    const PointXY m{std::sin(zr), -std::cos(zr)};
    const double t = std::fabs((n.x - r.x) * u.x + (n.y - r.y) * u.y);
    d_.x2 = n.x;
    d_.y2 = n.y;
    d_.lineX1 = r.x + ad_ * w * m.x;
    d_.lineY1 = r.y + ad_ * w * m.y;
    d_.lineX2 = r.x + ad_ * (t * u.x + w * m.x);
    d_.lineY2 = r.y + ad_ * (t * u.y + w * m.y);
    d_.value = t / scale_;
    std::memset(text_.bytes, 0, sizeof text_.bytes);
    d_.text = text_.bytes;
    HostFormatDimensionValue(d_.value, text_.bytes, "", "");
    HostLayoutDimension(kTypeDimParallel, 7, &d_);
    if (baseline_) {
      PlaceBaselineText(zr);
    } else {
      PlaceOrdinateText(u, m);
    }
    d_.layout224 = 0.5;
    d_.flag280 = 1;
    HostLayoutDimension(kTypeDimParallel, 0, &d_);
    HostCreateElement(kTypeDimParallel, nullptr, &d_, nullptr, nullptr, 0);
    HostFinishChanges();
    if (baseline_) State().distance = w + ao_ * spacing_;
  }

  void PlaceBaselineText(double zr) {
    const double ab = ab_ * kDegrees;
    const double tw = std::hypot(d_.runX, d_.runY);
    d_.textX = (d_.lineX1 + d_.lineX2) / 2 - tw * std::cos(zr) / 2 + 0.9 * std::sin(ab);
    d_.textY = (d_.lineY1 + d_.lineY2) / 2 - tw * std::sin(zr) / 2 + 0.9 * std::cos(ab);
    const double k = std::fabs(d_.runX - d_.riseX);
    const double h = d_.textHeight;
    d_.runX = k * std::cos(zr);
    d_.runY = k * std::sin(zr);
    d_.riseX = h * std::sin(zr);
    d_.riseY = h * std::cos(zr);
    d_.textAngle = zr;
  }

  // The text turned across the dimension line, at its end; without a text case it stays where the layout put it.
  void PlaceOrdinateText(PointXY u, PointXY m) {
    HostLayoutDimension(kTypeDimParallel, 2, &d_);
    if (case_ == 0) return;
    const double h = d_.textHeight;
    const double e = d_.layout208;
    const double g = d_.size32;
    const double k0 = d_.runX - d_.riseX;
    const double ab = ab_ * kDegrees;
    const PointXY dir = case_ >= 6 ? PointXY{std::sin(ab), -std::cos(ab)} : m;
    double q = 0.0;
    double p = 0.0;
    switch (case_) {
      case 1: case 6: q = k0 + h / 3 + e / 2; p = e / 2 + 1.42 * h + g; break;
      case 2: q = k0 + e / 2 + h / 3; p = g; break;
      case 4: q = -(h / 3 + e / 2); p = g + 1.0; break;
      default: q = -(h / 3 + e / 2); p = e / 2 + 1.42 * h + g; break;  // 3, 5, 7
    }
    d_.textX = d_.lineX2 + q * dir.x - ad_ * p * u.x;
    d_.textY = d_.lineY2 + q * dir.y - ad_ * p * u.y;
    const double theta = (ab_ + 90.0) * kDegrees;
    d_.runX = std::fabs(k0) * std::cos(theta);
    d_.runY = std::fabs(k0) * std::sin(theta);
    d_.riseX = 1.6 * h * std::cos(theta + std::numbers::pi / 2);
    d_.riseY = 1.6 * h * std::sin(theta + std::numbers::pi / 2);
    d_.textAngle = theta;
    d_.value0 = std::numbers::pi / 2;
    d_.layoutFlag270 = 3;
    d_.layoutFlag271 = 0;
    d_.flag278 = 0;
    State().angle = ab_ + 90.0;
  }

  const SeriesTexts& texts_;
  bool baseline_;
  double scale_ = 1.0;
  double distance_ = kFirstDistance;
  double spacing_ = 0.0;
  double z_ = 0.0;
  double ab_ = 0.0;
  int ao_ = 1;
  int ad_ = 1;
  int case_ = 0;
  // Reused for every dimension of the command, pointing at its text buffer.
  DimensionData d_{};
  DimensionTextBuffer text_{};
};

}  // namespace

void BaselineDimensions() { SeriesRun(kBaselineTexts, true).Run(); }
void OrdinateDimensions() { SeriesRun(kOrdinateTexts, false).Run(); }

}  // namespace dimvor
