// The surface texture symbol's elements: the V of its type, the texture values, the manufacturing method, the
// machining allowance and the lay direction at their places around it.
#pragma once

#include <string>

#include "mech/features/symbol_frame.h"

// The symbol's type as its three radio buttons set it: 1 basic, 2 removal of material required, 3 removal not
// permitted.
constexpr SymbolChoice kSurfaceTypeChoice{"Symboltyp", 1, 1, 3};

// The values of one symbol, keyed as in its profile section and attribute text.
struct SurfaceValues {
  int symbolTyp = 1;          // 1 basic, 2 removal of material required, 3 removal not permitted
  std::string verfahren;      // manufacturing method
  std::string zugabe;         // machining allowance
  std::string rz;             // surface texture, first line
  std::string rz2;            // second line
  std::string raMin;
  std::string raMax;
  std::string rillenrichtung;  // lay direction

  // The attribute text's keys in order ("END" is the frame's).
  std::vector<SymbolValue> AttributeText() const;
  // The values of section "100" of the re-edit file (the symbol type default 1).
  static SurfaceValues FromEditFile();
  // Any of method, first texture line, allowance or lay given: the texts that read along the symbol.
  bool HasTexts() const;
};

// The attribute sets of the symbol: lines and texts.
struct SurfaceSets {
  AttributeSet line{};
  AttributeSet text{};
};

// What the layout of a symbol reached, for symbols set side by side.
struct SurfaceExtent {
  bool topLine = false;
  double topLength = 0.0;       // L, the top line's length
  double allowanceWidth = 0.0;  // 0 without an allowance text
};

// Adds the symbol's elements for the placement angle (radians) in their fixed order.
SurfaceExtent BuildSurfaceSymbol(SymbolMacro& macro, const SurfaceValues& values, const SymbolTextStyle& style,
                                 double angle, SurfaceSets& sets);

// The direction in which texts of the symbol read backwards: A > pi/2 or A <= -pi/4.
bool SurfaceDirectionWarns(double angle);

// The symbol's measures for a text height h: a = 10/7 h, b = 20/7 h, t = tan 60 degrees.
struct SurfaceMeasures {
  double h, a, b, t;
  explicit SurfaceMeasures(double height);
};
