// The steel-profile sketch (command 500): a rectangle with its outline, hiding area, fill and hatch as one group.
#pragma once

#include <cstdint>

#include "foundation/baugruppe.h"

// The sketch object: the builder with the three attribute sets of the library's settings file ("Fuellung",
// "Schraffur", "VODADOZ-VOLLLINIE-DICK", the last also the current one) and the drawing options chosen.
class CStahlprofile {
 public:
  CStahlprofile();
  virtual ~CStahlprofile();
  CStahlprofile(const CStahlprofile&) = delete;
  CStahlprofile& operator=(const CStahlprofile&) = delete;

  // Two point inputs, the second with a rubber line from the first. Returns 0 when both were given, 1 when one
  // was cancelled (a cancelled first input skips the second).
  int16_t PickTwoPoints();
  // Adds the sketch's elements for a rectangle of the given size to the builder.
  void BuildRectangle(double width, double height);
  // Inserts the builder's elements as one group that the user places; returns the host's result.
  int32_t Insert();

  CBaugruppe baugruppe;
  int32_t fillAttribute = -1;
  int32_t hatchAttribute = -1;
  int32_t lineAttribute = -1;
  int16_t hatchFlag = 0;
  int16_t fillFlag = 0;
  int16_t hidingAreaFlag = 0;
};

// Command 500: the dialog, and on OK the sketch placed by the user. Returns 0.
int16_t RunSteelProfileSketch();
