// The values of a double gate as its dialog shows them and its generator builds from them.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// The three double gates: straight (command 200), segmental arch (201), swept arch (202).
enum class DoubleGateKind { kStraight, kSegmentalArch, kSweptArch };

// Symbols as the generators use them: B, H, B1, B2, AB, ABT, t, gL, gR, nL, nR, hA, hI, hU, hO, Uo, Uu, h.
struct DoubleGateValues {
  double height = 0.0;        // H, height of the leaves
  double width = 0.0;         // B, total width, both margins and the gap between the leaves included
  double leftWidth = 0.0;     // B1
  double rightWidth = 0.0;    // B2
  double sideDistance = 0.0;  // AB, margin at each outer side
  double leafDistance = 0.0;  // ABT, gap between the leaves
  double suggestedLeft = 0.0;   // suggested bar counts, shown as numbers
  double suggestedRight = 0.0;
  double gapLeft = 0.0;   // gL, clear gap between the bars of the left leaf
  double gapRight = 0.0;  // gR
  double outerHeight = 0.0;  // hA, face of the outer stiles ("Profil aussen", Höhe)
  double innerHeight = 0.0;  // hI, face of the inner stiles ("Profil innen", Höhe)
  std::string outerProfile;   // matchcodes of the four rows and of the bars
  std::string innerProfile;
  std::string bottomProfile;
  std::string topProfile;
  std::string barProfile;
  double topHeight = 0.0;     // hO
  double bottomHeight = 0.0;  // hU
  double outerBreite = 0.0;   // depths of the four rows, stored only
  double innerBreite = 0.0;
  double bottomBreite = 0.0;
  double topBreite = 0.0;
  double barThickness = 0.0;  // t
  std::string profileMaterial;
  std::string barMaterial;
  double overhangTop = 0.0;     // Uo, how far a bar reaches into the top rail
  double overhangBottom = 0.0;  // Uu
  int centreLines = 0;          // draw each bar's axis
  int drawBars = 0;
  int chosenLeft = 0;   // nL
  int chosenRight = 0;  // nR
  double rise = 0.0;    // h, rise of the arch (arched gates)
  int fillSolid = 0;    // "Farbig füllen" (straight and segmental-arch gates)
  int hide = 0;         // "Verdecken" (straight and segmental-arch gates)
};

}  // namespace qv
