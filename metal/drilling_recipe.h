// The straight grid generator's tube-drilling recipe, when its option "Bohrprogramm schreiben" is set.
//
// The generator calls, before it builds its elements and after its settings are written:
//     CTarnekBohrungen recipe;
//     PrepareDrillingRecipe(recipe, {firstHole, pitch, barCount, gridLength});
// and, after the grid has been inserted:
//     recipe.StartDrillManager();   // starts nothing unless the recipe was written
#pragma once

#include <cstdint>

#include "metal/tarnek_bohrungen.h"

// The holes the bars need in a frame tube, measured from the grid's left outer edge, millimetres.
struct DrillingHoles {
  double firstHole = 0.0;   // the first bar's axis: hL - t/2 + p
  double pitch = 0.0;       // the distance from one hole to the next
  int32_t barCount = 0;     // n; the series holds n - 1 holes
  double tubeLength = 0.0;  // the grid length L
};

// The settings section the drilling dialog's values live in, and the controller whose program has 20 records.
constexpr const char* kDrillingSection = "Tor_Typ1";
constexpr const char* kControllerSv = "RBV SV";

// Appends the first hole ("Bohrung 1") and the series ("Serienbohrung") to the list, runs the drilling dialog
// preset from section "Tor_Typ1" of the library's settings file, and on OK writes the five values back, sets the
// capacity by the controller, closes the list with the program end and writes the recipe file. Cancel writes
// nothing, and so does a recipe file that is the drawing (said). Returns true when the recipe file was written.
bool PrepareDrillingRecipe(CTarnekBohrungen& recipe, const DrillingHoles& holes);
