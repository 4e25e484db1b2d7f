// Input helpers shared by the generators and their dialogs: drawing units, point picks, number fields that the
// host evaluates, combo boxes filled from text files.
#pragma once

#include <cstdint>

#include "hostapi/records.h"
#include "platform/win_types.h"

// Millimetres per DrawingUnit, in double arithmetic as the host computes them (a foot is 12 x 25.4); 0 for a
// unit code the table does not know.
double MillimetresPerUnit(int16_t unit);

// The factor from millimetres to drawing units of the settings: the drawing scale divided by the millimetres per
// drawing unit; for a unit code the table does not know, the scale itself.
double DrawingUnitScaleOf(const DrawingSettings& settings);

// The factor of the drawing's settings as the host gives them. A command that scales lengths by it takes it
// through UsableDrawingUnitScale (foundation/drawing_scale.h) first, which refuses a scale no length can have.
double GetDrawingUnitScale();

// Asks the user for a point with a prompt and mouse-button texts, and clears both afterwards whatever the
// outcome. Returns 1 when a point was given, 0 when the input was cancelled.
int16_t PickPoint(PointXY* out, int16_t flag, const char* prompt, const char* leftText, const char* rightText);

// Measures a distance in the drawing: the user gives a first point (with the first pair of mouse-button texts),
// then a second one while a rubber line follows the cursor from the first (with the second pair). Prompt and
// mouse texts are cleared afterwards. Returns the distance of the two points in drawing coordinates, or
// currentValue unchanged when either input is cancelled.
double PickDistanceRubberBand(double currentValue, const char* prompt, const char* leftText1,
                              const char* rightText1, const char* leftText2, const char* rightText2);

// Lets the host evaluate the text of a dialog item (a number or an arithmetic expression), writes the value
// back with the given number of decimals ("%.*f") and returns it. A text the host cannot evaluate counts as 0.
double ReformatDlgItemNumber(HWND window, int itemId, int decimals);

// Adds each line of a text file, its line break and trailing blanks cut, to a combo box. Returns 0, or 1 after
// the message "Konnte Werkstoffdatei nicht öffnen\n" when the file cannot be opened (the combo box is left as it
// was).
int16_t FillComboFromFile(HWND window, int comboId, const char* path);

// The most characters read from a dialog item for evaluation.
constexpr int kDlgItemNumberChars = 254;
