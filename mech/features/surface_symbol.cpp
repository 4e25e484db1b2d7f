// The surface texture symbol's elements.
#include "mech/features/surface_symbol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mech/features/edit_exchange_file.h"
#include "platform/profile.h"

namespace {
// Ra maximum stands one drawing unit above the text height over Ra minimum.
constexpr double kRaLineGap = 1.0;
// The turned Ra texts stand this far left of the short leg's end.
constexpr double kTurnedRaShift = 0.5;
}  // namespace

// For example, h = 3.5 gives a = 5, b = 10 and t = √3 ≈ 1.732.
SurfaceMeasures::SurfaceMeasures(double height)
    : h(height), a(10.0 / 7.0 * height), b(20.0 / 7.0 * height), t(std::tan(std::numbers::pi / 3.0)) {}

std::vector<SymbolValue> SurfaceValues::AttributeText() const {
  return {{"Symboltyp", std::to_string(symbolTyp)},
          {"Verfahren", verfahren},
          {"Bearbeitungszugabe", zugabe},
          {"RZ", rz},
          {"RZ2", rz2},
          {"RAmin", raMin},
          {"RAmax", raMax},
          {"Rillenrichtung", rillenrichtung}};
}

// Every text defaults to empty. The symbol type is read through kSurfaceTypeChoice.
SurfaceValues SurfaceValues::FromEditFile() {
  const std::string file = EditExchangeFile();
  const auto read = [&file](const char* key) { return qv::ReadProfileString(file, "100", key, ""); };
  SurfaceValues values;
  values.symbolTyp = ReadSymbolChoice(file, "100", kSurfaceTypeChoice);
  values.verfahren = read("Verfahren");
  values.zugabe = read("Bearbeitungszugabe");
  values.rz = read("RZ");
  values.rz2 = read("RZ2");
  values.raMin = read("RAmin");
  values.raMax = read("RAmax");
  values.rillenrichtung = read("Rillenrichtung");
  return values;
}

bool SurfaceValues::HasTexts() const {
  // raMin, raMax and rz2 do not count, so Ra values alone still allow turned Ra texts.
  return !verfahren.empty() || !rz.empty() || !zugabe.empty() || !rillenrichtung.empty();
}

// For example, an angle of pi (pointing left) or -pi/4 warns, while 0 does not.
bool SurfaceDirectionWarns(double angle) { return angle > std::numbers::pi / 2.0 || angle <= -std::numbers::pi / 4.0; }

SurfaceExtent BuildSurfaceSymbol(SymbolMacro& macro, const SurfaceValues& values, const SymbolTextStyle& style,
                                 double angle, SurfaceSets& sets) {
  const SurfaceMeasures m(style.height);
  const double h = m.h;
  SurfaceExtent extent;
  // These are the two legs from the vertex at the origin, 60 degrees up on either side. At h = 3.5
  // the short leg ends at (-2.89, 5) and the long one at (5.77, 10).
  macro.AddLine(&sets.line, 0.0, 0.0, -m.a / m.t, m.a);
  macro.AddLine(&sets.line, 0.0, 0.0, m.b / m.t, m.b);

  // The top line exists only when a method or a first texture line is given; rz2 alone adds no
  // text and no line.
  if (!values.verfahren.empty() || !values.rz.empty()) {
    double length = 0.0;
    if (!values.verfahren.empty()) {
      const TextData text = SymbolText(values.verfahren, style, true);
      macro.AddText(&sets.text, text, m.b / m.t, m.b + 0.5 * h);
      length = std::max(length, text.width);
    }
    if (!values.rz.empty()) {
      const TextData text = SymbolText(values.rz, style, true);
      macro.AddText(&sets.text, text, m.b / m.t + 0.7 * h, m.b - 1.5 * h);
      // Texture lines stand 0.7h in from the leg's end, so the line covers the widest text. For
      // example, with h = 3.5, a method 12 wide and rz 8 wide, the length is max(12, 2.45 + 8) =
      // 12.
      length = std::max(length, 0.7 * h + text.width);
    }
    if (!values.rz2.empty()) {
      const TextData text = SymbolText(values.rz2, style, true);
      macro.AddText(&sets.text, text, m.b / m.t + 0.7 * h, m.b - 3.0 * h);
      length = std::max(length, 0.7 * h + text.width);
    }
    macro.AddLine(&sets.line, m.b / m.t, m.b, m.b / m.t + length, m.b);
    extent.topLine = true;
    extent.topLength = length;
  }

  if (!values.rillenrichtung.empty()) {
    const TextData text = SymbolText(values.rillenrichtung, style, false);
    // "T" turned upside down reads as the perpendicular sign.
    if (values.rillenrichtung == "T") {
      macro.AddText(&sets.text, text, 2.0 * h, 1.5 * h, std::numbers::pi);
    } else {
      // Any other lay sign stands upright just right of the vertex.
      macro.AddText(&sets.text, text, 1.15 * h, -0.1 * h);
    }
  }

  if (!values.zugabe.empty()) {
    const TextData text = SymbolText(values.zugabe, style, true);
    // The allowance is right-aligned at 1.25h left of the vertex.
    macro.AddText(&sets.text, text, -1.25 * h - text.width, 0.05 * h);
    extent.allowanceWidth = text.width;
  }

  // Ra texts turn with a symbol placed leftwards, as long as no other text reads along it.
  const bool turned = !values.HasTexts() && (angle > std::numbers::pi / 2.0 || angle <= -std::numbers::pi / 2.0);
  const auto addRa = [&](const std::string& value, double y) {
    if (value.empty()) return;
    const TextData text = SymbolText(value, style, false);
    if (turned) {
      // Turned by pi, a text runs leftwards and downwards from its anchor, so the anchor is raised
      // by 1.5h.
      macro.AddText(&sets.text, text, m.a / m.t - kTurnedRaShift, y + 1.5 * h, std::numbers::pi);
    } else {
      // Upright Ra texts end flush with the short leg's end.
      macro.AddText(&sets.text, text, m.a / m.t - text.width, y);
    }
  };
  addRa(values.raMin, m.a + 0.05 * h);
  // Ra max stands one text line and kRaLineGap above Ra min.
  addRa(values.raMax, m.a + h + kRaLineGap + 0.05 * h);

  // Type 2 closes the V with a bar across the short leg's height. Type 3 adds a circle of radius
  // a/3 centred at height 2a/3. Type 1 adds nothing.
  if (values.symbolTyp == 2) macro.AddLine(&sets.line, -m.a / m.t, m.a, m.a / m.t, m.a);
  if (values.symbolTyp == 3) macro.AddCircle(&sets.line, 0.0, 2.0 * m.a / 3.0, m.a / 3.0);
  return extent;
}
