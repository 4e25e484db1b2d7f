// The stair project command of types "100" to "108": the prototype's values in the type's dialog, lengths measured
// in the drawing, a new numbered project file for the stair program, the program run through the host, and the
// project number counted up.
#pragma once

#include <string>
#include <vector>

// The highest project number; a last number outside 0 to this is refused as damaged.
constexpr int kMaxProjectNumber = 999999;

void RunStairCommand(const char* number);

// A length measured between two points the user gives in the drawing, with the texts of [Alle]; the current value
// when either point is cancelled.
double MeasureStairValue(double currentValue);

// Deletes the macro files saved beside the views of the previous stair: for each "DXF_%i" of the coupling list
// that names a ".dxf" file in the list file's folder or below it, the ".mac" of the same name. A ".dxf" elsewhere
// keeps its macro, said on the prompt line; missing keys are passed over. Returns the macros that are there and
// could not be deleted.
std::vector<std::string> DeletePreviousViewMacros();
