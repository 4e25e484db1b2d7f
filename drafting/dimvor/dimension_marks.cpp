// Marks on selected dimensions: inspection (103), theoretical (104), not-to-scale (105), auxiliary (106) and
// raw-part dimensions (107).
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>

#include "drafting/dimvor/dimension_text.h"
#include "drafting/dimvor/dimvor_commands.h"
#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "drafting/dimvor/new_elements.h"
#include "drafting/dimvor/select_and_apply.h"
#include "drafting/dimvor/text_direction.h"
#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

// Built-in prompts in the OEM code page (850): "Prüfmass", "Prüfungsumfang", "Mass unmaßstäblich".
constexpr SelectionTexts kInspectionTexts{"DV103", "Pr\x81" "fmass", kSelectElementText};
constexpr const char* kScopePrompt = "Pr\x81" "fungsumfang";
constexpr SelectionTexts kTheoreticalTexts{"DV104", "theor. Mass", kSelectElementText};
constexpr SelectionTexts kNotToScaleTexts{"DV105", "Mass unma\xE1" "st\x84" "blich", kSelectDimensionText};
constexpr SelectionTexts kAuxiliaryTexts{"DV106", "Hilfsmass", kSelectDimensionText};
constexpr SelectionTexts kRawPartTexts{"DV107", "Rohteilmass", kSelectDimensionText};

// The inspection scope typed for one dimension holds at most this many characters, less its NUL.
constexpr int kScopeChars = 25;
// The text record takes its text settings (+0..+83) from the dimension.
constexpr std::size_t kTextSettingsBytes = 84;
// How far a marked text moves across its direction, and what the frames keep around it.
constexpr double kTextLift = 2.0;
constexpr double kOvalOverhang = 0.4;
constexpr double kOvalClearance = 0.95;
constexpr double kScopeGap = 2.0;
constexpr double kSeparatorAt = 1.4;
constexpr double kScopeMargin = 3.0;
constexpr double kRectangleOverhang = 1.5;
constexpr double kRectangleClearance = 0.75;
constexpr double kUnderlineOverhang = 1.5;
constexpr double kUnderlineBelow = 0.2;

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kThreeQuarterTurns = 3 * std::numbers::pi / 2;

// The selected dimension as a mark sees it: its text position p, run r, rise h and direction.
struct MarkedText {
  DimensionData& dimension;
  PointXY p, r, h, u, n;
  double angle;
};

std::optional<MarkedText> MarkedTextOf(ElementRecord& record) {
  if (!IsDimension(record)) return std::nullopt;
  DimensionData& d = record.As<DimensionData>();
  const std::optional<TextDirection> direction = TextDirectionOf(d);
  if (!direction) return std::nullopt;
  return MarkedText{d, {d.textX, d.textY}, {d.runX, d.runY}, {d.riseX, d.riseY},
                    direction->along, direction->across, direction->angle};
}

void MoveTextTo(DimensionData& d, PointXY p) {
  d.textX = p.x;
  d.textY = p.y;
}

double Distance(PointXY p, PointXY q) { return std::hypot(q.x - p.x, q.y - p.y); }
PointXY Midpoint(PointXY p, PointXY q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

// The oval around the text at q: bottom line, right arc, top line, left arc; its right end `right` beyond the
// text's end.
void DrawOval(NewElements& add, const MarkedText& t, PointXY q, double right) {
  const PointXY end = Sum(q, t.r);
  const PointXY p1 = Moved(q, -kOvalOverhang, t.u, -kOvalClearance, t.n);
  const PointXY p2 = Moved(end, right, t.u, -kOvalClearance, t.n);
  const PointXY p4 = Moved(Sum(end, t.h), right, t.u, kOvalClearance, t.n);
  const PointXY p6 = Moved(Sum(q, t.h), -kOvalOverhang, t.u, kOvalClearance, t.n);
  const double radius = Distance(p2, p4) / 2;
  add.Line(p1, p2);
  add.Arc(Midpoint(p2, p4), radius, t.angle + kThreeQuarterTurns, t.angle + kQuarterTurn);
  add.Line(p4, p6);
  add.Arc(Midpoint(p6, p1), radius, t.angle + kQuarterTurn, t.angle + kThreeQuarterTurns);
}

void MarkInspection(ElementRecord& record, MarkedText& t) {
  char scope[kScopeChars] = {};
  HostInputText(LanguageText("DV103", "4", kScopePrompt).c_str(), scope, kScopeChars);
  TextData text{};
  std::memcpy(text.buffer, scope, strnlen(scope, kScopeChars - 1));
  text.text = text.buffer;
  HostLayoutText(kTypeTextLine, 1, &text);
  const double scopeWidth = text.width;
  std::memcpy(&text, &t.dimension, kTextSettingsBytes);
  const auto length = static_cast<double>(std::strlen(text.buffer));

  NewElements add(record);
  if (length == 0) {
    const PointXY q = Moved(t.p, -(scopeWidth / 2 + 1), t.u, kTextLift, t.n);
    MoveTextTo(t.dimension, q);
    HostUpdateElement(&record, nullptr);
    DrawOval(add, t, q, kOvalOverhang);
  } else {
    const PointXY q = Moved(t.p, -scopeWidth / 2, t.u, kTextLift, t.n);
    MoveTextTo(t.dimension, q);
    HostUpdateElement(&record, nullptr);
    const PointXY end = Sum(q, t.r);
    const PointXY at = Moved(end, kScopeGap, t.u, 0, t.n);
    text.x = at.x;
    text.y = at.y;
    add.Text(text);
    const double compartment =
        length * t.dimension.size16 + (length - 1) * t.dimension.size32 + kScopeMargin;
    DrawOval(add, t, q, compartment + kOvalOverhang);
    add.Line(Moved(end, kSeparatorAt, t.u, -kOvalClearance, t.n),
             Moved(Sum(end, t.h), kSeparatorAt, t.u, kOvalClearance, t.n));
  }
  HostFinishChanges();
}

void MarkTheoretical(ElementRecord& record, MarkedText& t) {
  const PointXY q = Moved(t.p, 0, t.u, kTextLift, t.n);
  MoveTextTo(t.dimension, q);
  HostUpdateElement(&record, nullptr);
  const PointXY p1 = Moved(q, -kRectangleOverhang, t.u, -kRectangleClearance, t.n);
  const PointXY p2 = Moved(Sum(q, t.r), kRectangleOverhang, t.u, -kRectangleClearance, t.n);
  const PointXY p3 = Moved(Sum(Sum(q, t.r), t.h), kRectangleOverhang, t.u, kRectangleClearance, t.n);
  const PointXY p4 = Moved(Sum(q, t.h), -kRectangleOverhang, t.u, kRectangleClearance, t.n);
  NewElements add(record);
  add.Line(p1, p2);
  add.Line(p2, p3);
  add.Line(p3, p4);
  add.Line(p1, p4);
  HostFinishChanges();
}

void MarkNotToScale(ElementRecord& record, MarkedText& t) {
  const PointXY q = Moved(t.p, 0, t.u, kTextLift, t.n);
  MoveTextTo(t.dimension, q);
  HostUpdateElement(&record, nullptr);
  NewElements add(record);
  add.Line(Moved(q, -kUnderlineOverhang, t.u, -kUnderlineBelow, t.n),
           Moved(Sum(q, t.r), kUnderlineOverhang, t.u, -kUnderlineBelow, t.n));
  HostFinishChanges();
}

// The text between the two characters, counted as prefix and suffix so that recomputing keeps them, moved back by
// one character; 107 lays the dimension out again before the move. A text that no longer fits stays as it was.
DimensionTextBuffer g_bracketed{};

void Bracket(ElementRecord& record, MarkedText& t, char open, char close, bool layOutAgain) {
  DimensionData& d = t.dimension;
  if (!ReplaceDimensionText(d, open + DimensionTextOf(d) + close, g_bracketed)) return;
  d.prefixLength = 1;
  d.suffixLength = 1;
  const double advance = d.size16 + d.size32;
  if (layOutAgain) HostLayoutDimension(record.head.type, 0, &d);
  MoveTextTo(d, Moved(t.p, -advance, t.u, 0, t.n));
  HostUpdateElement(&record, nullptr);
  HostFinishChanges();
}

void MarkAuxiliary(ElementRecord& record, MarkedText& t) { Bracket(record, t, '(', ')', false); }
void MarkRawPart(ElementRecord& record, MarkedText& t) { Bracket(record, t, '[', ']', true); }

// Each callback marks a selected dimension and counts every element it receives.
template <void (*mark)(ElementRecord&, MarkedText&)>
int32_t MarkCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  if (std::optional<MarkedText> text = MarkedTextOf(record)) mark(record, *text);
  return CountElement();
}

}  // namespace

void InspectionDimension() { RunSelectAndApply(kInspectionTexts, false, &MarkCallback<&MarkInspection>); }
void TheoreticalDimension() { RunSelectAndApply(kTheoreticalTexts, false, &MarkCallback<&MarkTheoretical>); }
void NotToScaleDimension() { RunSelectAndApply(kNotToScaleTexts, false, &MarkCallback<&MarkNotToScale>); }
void AuxiliaryDimension() { RunSelectAndApply(kAuxiliaryTexts, true, &MarkCallback<&MarkAuxiliary>); }
void RawPartDimension() { RunSelectAndApply(kRawPartTexts, true, &MarkCallback<&MarkRawPart>); }

}  // namespace dimvor
