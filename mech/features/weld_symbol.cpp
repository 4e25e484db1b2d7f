// The weld symbol's drawing.
#include "mech/features/weld_symbol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hostapi/host_functions.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The identification line is drawn dashed, everything else plainly.
constexpr int16_t kPreviewPlain = 0;
constexpr int16_t kPreviewDashed = 3;

// Types that lie on the reference line and are drawn once whichever side selects them.
bool LiesOnTheLine(int type) { return type == 10 || type == 16 || type == 21 || type == 22; }
// The types whose surface shapes stand close above the line.
bool InGroupG(int type) { return type == 9 || (type >= 11 && type <= 15) || (type >= 20 && type <= 24); }

// Elements of one side in coordinates relative to (X, y0), the reference side above the line; the other side's
// are mirrored in the line.
class SideElements {
 public:
  // sign_ is -1 for a mirrored side. Only y is mirrored, about y0; x offsets are always added as
  // given.
  SideElements(std::vector<WeldElement>& out, double x0, double y0, bool mirrored)
      : out_(out), x0_(x0), y0_(y0), sign_(mirrored ? -1.0 : 1.0) {}

  void Line(double x1, double y1, double x2, double y2) {
    out_.push_back({WeldSet::SymbolLine, LineData{x0_ + x1, y0_ + sign_ * y1, x0_ + x2, y0_ + sign_ * y2}});
  }
  void Circle(double cx, double cy, double r) {
    out_.push_back({WeldSet::SymbolLine, CircleData{x0_ + cx, y0_ + sign_ * cy, r}});
  }
  // From start to end counter-clockwise; mirrored, the arc runs from -end to -start.
  void Arc(double cx, double cy, double r, double start, double end) {
    // Mirroring in the line turns each angle θ into -θ and reverses the arc's direction, so start
    // and end swap and change sign to stay counter-clockwise: 0 to π becomes -π to 0.
    if (sign_ < 0) {
      const double mirroredStart = -end;
      end = -start;
      start = mirroredStart;
    }
    out_.push_back({WeldSet::SymbolLine, ArcData{x0_ + cx, y0_ + sign_ * cy, r, start, end}});
  }

 private:
  std::vector<WeldElement>& out_;
  double x0_, y0_, sign_;
};

void AddWeldType(SideElements& e, int type, double h, double s) {
  // s is the symbol height from ComputeWeldSymbol (1.5h + 1), and tan 60° sets the slanted flanks.
  // For type 6 with h = 3.5 and s = 6.25, each flank ends at x = ±3.61, y = 6.25, at 60 degrees to
  // the line.
  const double t60 = std::tan(kPi / 3.0);
  const double s60 = std::sin(kPi / 3.0);
  switch (type) {
    case 1:
      e.Line(-0.75 * h - 1, 0, -0.75 * h - 1, s);
      e.Line(0.75 * h, 0, -0.75 * h - 1, s);
      break;
    case 2:
      e.Line(0, 0, 0, s / 2);
      e.Line(0, s / 2, -s / (2 * t60), s);
      e.Line(0, s / 2, s / (2 * t60), s);
      break;
    case 3:
      e.Line(-0.5 * h - 1, 0, -0.5 * h - 1, s);
      e.Line(-0.5 * h - 1, 0.75 * h, 0.25 * h, s);
      break;
    case 4:
      e.Line(0, 0, 0, s / 2);
      e.Arc(0, s, s / 2, kPi, 0);
      break;
    case 5:
      e.Line(0, 0, 0, s);
      e.Arc(0, s, s / 2, 1.5 * kPi, 0);
      break;
    case 6:
      e.Line(0, 0, -s / t60, s);
      e.Line(0, 0, s / t60, s);
      break;
    case 7:
      e.Line(-0.75 * h - 1, 0, -0.75 * h - 1, s);
      e.Line(-0.75 * h - 1, 0, 0.75 * h, s);
      break;
    case 8:
      e.Line(-1, 0, -1, s);
      e.Line(1, 0, 1, s);
      break;
    case 9:
    // Types 9, 13 and 14 draw the same open rectangle of height s/2.
    case 13:
    case 14:
      e.Line(-0.8 * h, 0, -0.8 * h, s / 2);
      e.Line(0.8 * h, 0, 0.8 * h, s / 2);
      e.Line(-0.8 * h, s / 2, 0.8 * h, s / 2);
      break;
    case 10:
      e.Circle(0, 0, h);
      break;
    case 11:
      e.Arc(-0.9 * h, s / 2, 0.75 * h, 1.5 * kPi, 0);
      e.Arc(0.9 * h, s / 2, 0.75 * h, kPi, 1.5 * kPi);
      break;
    case 12:
      // The line at 0.125 meets the arc's ends exactly. The centre lies at 0.125 - 0.5h, and at 30
      // and 150 degrees a radius h rises 0.5h back to 0.125, with a half-width of h·sin 60°.
      e.Line(-h * s60, 0.125, h * s60, 0.125);
      e.Arc(0, 0.125 - 0.5 * h, h, kPi / 6, 5 * kPi / 6);
      break;
    case 15:
      e.Circle(0, h, h);
      break;
    case 16:
      e.Circle(0, 0, 2 * h / 3);
      e.Line(-h, h / 3, h, h / 3);
      e.Line(-h, -h / 3, h, -h / 3);
      break;
    case 17:
      e.Line(-s / (4 * t60), 0, -s / t60, s);
      e.Line(s / (4 * t60), 0, s / t60, s);
      break;
    case 18:
      e.Line(-s / (4 * t60), 0, -s / (4 * t60), s);
      e.Line(s / (4 * t60), 0, s / t60, s);
      break;
    case 19:
      e.Line(0, 0, 0, s);
      e.Line(s / (2 * t60), 0, s / (2 * t60), s);
      e.Line(-s / (2 * t60), 0, -s / (2 * t60), s);
      break;
    case 20:
      e.Arc(-0.45 * h, 0, 0.45 * h, 0, kPi);
      e.Arc(0.45 * h, 0, 0.45 * h, 0, kPi);
      break;
    case 21:
      e.Line(-h, h / 3, h, h / 3);
      e.Line(-h, -h / 3, h, -h / 3);
      break;
    case 22:
      e.Line(-h, -h / 3, h, 2 * h / 3);
      e.Line(-h, -2 * h / 3, h, h / 3);
      break;
    case 23:
      e.Arc(0, 0.225 * h, 0.45 * h, -kPi / 2, kPi / 2);
      e.Arc(0, -0.225 * h, 0.45 * h, kPi / 2, -kPi / 2);
      e.Line(0, 0.675 * h, -0.45 * h, 0.675 * h);
      e.Line(0, -0.675 * h, 0.45 * h, -0.675 * h);
      break;
    case 24:
      e.Circle(0, 2 * h / 3, 2 * h / 3);
      e.Line(-h, h, h, h);
      e.Line(-h, h / 3, h, h / 3);
      break;
    // Type 0 and any unknown type add nothing.
    default:
      break;
  }
}

// The wider of two texts (the records are packed: their fields are read by value).
double Wider(const TextData& a, const TextData& b) {
  const double first = a.width;
  const double second = b.width;
  return first > second ? first : second;
}

double Degrees(double d) { return d * kPi / 180.0; }

void AddSurfaceShape(SideElements& e, int shape, int type, double h, double s) {
  // With a = asin(1/3), a shape 2 arc of radius h from a to π - a has its ends h/3 above its
  // centre and about 0.943h to either side.
  const double a = std::asin(1.0 / 3.0);
  if (type == 1) {
    // On the hypotenuse of type 1: from (0.75h, 0) to (-0.75h - 1, S).
    const double x1 = 0.75 * h, y1 = 0.0, x2 = -0.75 * h - 1, y2 = s;
    // mx is always -0.5 whatever h is, because the hypotenuse's ends sit at 0.75h and -0.75h - 1;
    // my is s/2.
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    switch (shape) {
      // Shape 1 on type 1 is the hypotenuse itself, shifted by 1.5 in x and in y.
      case 1: e.Line(x1 + 1.5, y1 + 1.5, x2 + 1.5, y2 + 1.5); break;
      case 2: e.Arc(mx, my, h, Degrees(-25.529), Degrees(115.529)); break;
      case 3: e.Arc(mx + 0.8 * h, my + 0.8 * h, h, Degrees(154.471), Degrees(-64.471)); break;
      case 4: {
        const double cx = mx + 0.45 * h, cy = my + 0.45 * h;
        const double dx = 0.45 * h * std::cos(kPi / 4), dy = -0.45 * h * std::sin(kPi / 4);
        e.Arc(cx + dx, cy + dy, 0.45 * h, Degrees(135), Degrees(-45));
        e.Arc(cx - dx, cy - dy, 0.45 * h, Degrees(135), Degrees(-45));
        e.Line(cx, cy, cx + 0.7 * h, cy + 0.7 * h);
        break;
      }
      default: break;
    }
    return;
  }
  // Group G types have no raised flanks, so their shapes sit at fixed heights over the line; every
  // other type puts them above the symbol height s.
  const bool g = InGroupG(type);
  switch (shape) {
    case 1: {
      const double y = g ? 0.5 * h + 1.625 : s + 1;
      e.Line(-0.75 * h - 1, y, 0.75 * h + 1, y);
      break;
    }
    case 2: e.Arc(0, g ? 0.5 * h + 0.125 : s, h, a, kPi - a); break;
    case 3: e.Arc(0, g ? 2.2 * h + 0.125 : s + 1.2 * h, h, -(kPi - a), -a); break;
    case 4: {
      const double y = g ? 1.5 * h + 0.125 : s + 0.75 * h;
      e.Arc(-0.45 * h, y, 0.45 * h, kPi, 0);
      e.Arc(0.45 * h, y, 0.45 * h, kPi, 0);
      e.Line(0, y, 0, y + 0.7 * h);
      break;
    }
    default: break;
  }
}

WeldElement Text(const TextData& text, double x, double y) {
  TextData placed = text;
  // The copy's text pointer is set to the copy's own buffer rather than to the source record's.
  placed.text = placed.buffer;
  placed.x = x;
  placed.y = y;
  return {WeldSet::Text, placed};
}

void DrawPreview(WeldElement& element) {
  // Only the identification line, set SLine, is drawn dashed.
  const int16_t mode = element.set == WeldSet::SLine ? kPreviewDashed : kPreviewPlain;
  if (auto* line = std::get_if<LineData>(&element.data)) {
    HostDrawPreview(kTypeLine, line, mode, kTypeLine);
  } else if (auto* circle = std::get_if<CircleData>(&element.data)) {
    HostDrawPreview(kTypeCircle, circle, mode, kTypeCircle);
  } else if (auto* arc = std::get_if<ArcData>(&element.data)) {
    HostDrawPreview(kTypeArc, arc, mode, kTypeArc);
  } else if (auto* text = std::get_if<TextData>(&element.data)) {
    // The element was copied into the vector after Text set its pointer, so the pointer is reset
    // to this element's own buffer before drawing.
    text->text = text->buffer;
    HostDrawPreview(kTypeTextLine, text, mode, kTypeTextLine);
  }
}

}  // namespace

WeldPlacement& WeldPlacementState() {
  // One state, shared by the preview callback and whatever fills p1 and the inputs;
  // DrawWeldSymbolPreview reads and rewrites it on each call.
  static WeldPlacement state;
  return state;
}

PolylineData WeldArrowHeader(double h, int arrowKind) {
  PolylineData header = ArrowPolylineHeader(h, arrowKind);
  header.unused68[0] = 1;
  return header;
}

void ComputeWeldSymbol(WeldPlacement& state) {
  const WeldSymbolInputs& in = state.inputs;
  const PointXY p1 = state.p1;
  const PointXY p2 = state.p2;
  const double angle = std::atan2(p2.y - p1.y, p2.x - p1.x);
  // l is the direction the reference line runs from p2. It is +1 when the arrow from p1 to p2
  // points right and -1 when its angle is beyond ±90 degrees, and it flips the horizontal offsets
  // below.
  const double l = angle > kPi / 2 || angle < -kPi / 2 ? -1.0 : 1.0;
  const double h = in.h;
  // With h = 3.5, s is 6.25.
  const double s = 1.5 * h + 1.0;
  const double y0 = p2.y;
  std::vector<WeldElement>& out = state.elements;
  out.clear();

  // 1. The reference line grows to hold the sequence and thickness texts.
  double seqRefX = 0.0, seqOtherX = 0.0;
  if (in.hasSequence) {
    const double widest = Wider(in.sequenceReference, in.sequenceOther) +
                          Wider(in.thicknessReference, in.thicknessOther) + (l > 0 ? 3.3 : 3.0) * h;
    // state.length only grows. With sequence texts it reaches at least both text columns plus 3.3h
    // (3.0h leftwards), and across preview calls it keeps the longest length so far.
    state.length = std::max(state.length, widest);
  }
  const double L = state.length;
  const auto sequenceX = [&](const TextData& text) {
    // Rightwards, the sequence texts end at the line's far end. Leftwards, they end 1 unit before
    // p2, where the line then starts.
    return l > 0 ? p2.x + L - text.width : p2.x - text.width - 1.0;
  };
  seqRefX = sequenceX(in.sequenceReference);
  seqOtherX = sequenceX(in.sequenceOther);

  // 2. Reference and identification lines.
  const double end = p2.x + l * L;
  out.push_back({WeldSet::Line, LineData{p2.x, y0, end, y0}});
  if (in.identificationLine == 1 || in.identificationLine == 2) {
    // Drawn 1 unit above the reference line for 1 and 1 unit below it for 2; any other value draws
    // none.
    const double y = in.identificationLine == 1 ? y0 + 1.0 : y0 - 1.0;
    out.push_back({WeldSet::SLine, LineData{p2.x, y, end, y}});
  }

  // 3. Flag, tail and all-round circle; the additional symbols move the thickness texts.
  double move = 0.0;
  const double radius = h / 3.5;
  if (in.circle) move = 1.5 * radius;
  if (in.flag) {
    // The flag's move replaces the circle's when both are present. With h = 3.5, a circle alone
    // moves the texts 1.5 and a flag 1.75.
    move = 0.5 * h;
    out.push_back({WeldSet::Line, LineData{p2.x, y0, p2.x, y0 + 1.5 * h}});
    out.push_back({WeldSet::Line, LineData{p2.x, y0 + 1.5 * h, p2.x + 0.5 * h, y0 + h}});
    out.push_back({WeldSet::Line, LineData{p2.x, y0 + 0.5 * h, p2.x + 0.5 * h, y0 + h}});
  }
  if (in.hasProcess) {
    // The tail forks from the line's end at 45 degrees, reaching 1.2h along the line and 1.2h up
    // and down.
    out.push_back({WeldSet::Line, LineData{end, y0, end + l * 1.2 * h, y0 + 1.2 * h}});
    out.push_back({WeldSet::Line, LineData{end, y0, end + l * 1.2 * h, y0 - 1.2 * h}});
  }
  if (in.circle) out.push_back({WeldSet::Line, CircleData{p2.x, y0, radius}});

  // 4. and 5. The seven texts.
  const double thicknessX = l > 0 ? p2.x + 0.3 * h + move : p2.x - L;
  const auto processX = [&](const TextData& text) {
    const double x = end + l * 1.5 * h;
    // Leftwards, each process text is right-aligned at its anchor.
    return l > 0 ? x : x - text.width;
  };
  out.push_back(Text(in.thicknessReference, thicknessX, y0 + 1.0));
  out.push_back(Text(in.thicknessOther, thicknessX, y0 - 1.0 - in.thicknessOther.height));
  out.push_back(Text(in.processReference, processX(in.processReference),
                     y0 + 1.2 * h - in.processReference.height / 2));
  out.push_back(Text(in.processOther, processX(in.processOther), y0 - 1.2 * h - in.processOther.height / 2));
  out.push_back(Text(in.processBoth, processX(in.processBoth), y0 - in.processBoth.height / 2));
  out.push_back(Text(in.sequenceReference, seqRefX, y0 + 1.0));
  out.push_back(Text(in.sequenceOther, seqOtherX, y0 - 1.0 - in.thicknessOther.height));

  // 6. The weld types around the symbol centre X.
  const double x = thicknessX + Wider(in.thicknessReference, in.thicknessOther) + 1.3 * h;
  SideElements reference(out, x, y0, false);
  AddWeldType(reference, in.typeReference, h, s);
  // A type lying on the line is drawn once when both sides choose it. A different other-side type
  // on the line is drawn unmirrored; every other other-side type is mirrored below the line.
  if (!(LiesOnTheLine(in.typeOther) && in.typeOther == in.typeReference)) {
    SideElements other(out, x, y0, !LiesOnTheLine(in.typeOther));
    AddWeldType(other, in.typeOther, h, s);
  }
  if (in.hasBacking) out.push_back(Text(in.backing, x - in.backing.width / 2, y0));

  // 7. The surface shapes.
  SideElements referenceSurface(out, x, y0, false);
  AddSurfaceShape(referenceSurface, in.surfaceReference, in.typeReference, h, s);
  // The other side's surface shape is always mirrored, whatever its type.
  SideElements otherSurface(out, x, y0, true);
  AddSurfaceShape(otherSurface, in.surfaceOther, in.typeOther, h, s);
}

int32_t DrawWeldSymbolPreview(void* /*data*/) {
  WeldPlacement& state = WeldPlacementState();
  // Each call recomputes every element from the cursor, so the symbol follows it while p1 stays as
  // set.
  state.p2 = SymbolPreviewCursor();
  ComputeWeldSymbol(state);
  LineData arrow{state.p1.x, state.p1.y, state.p2.x, state.p2.y};
  HostDrawPreview(kTypeLine, &arrow, kPreviewPlain, kTypeLine);
  for (WeldElement& element : state.elements) DrawPreview(element);
  return 0;
}
