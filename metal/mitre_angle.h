// The mitre angle where two members meet: the arc tangent of one face over the other, in degrees, as the parts
// information writes it. Shared by the grids and the double gates.
#pragma once

namespace qv {

// Arc tangent of num / den in degrees; two faces of 0 meet at no angle, which gives 0 instead of no number.
double AtanDegrees(double num, double den);

}  // namespace qv
