// Plane geometry of the generators: angles, distances, arches from chord and rise, arcs through points, fillets.
//
// Points are PointXY, lines LineData (start, end), arcs ArcData (centre, radius, start and end angle, running
// counter-clockwise), all in drawing units; angles are radians unless a name says degrees. No function keeps
// state. Functions that rely on the library's math-error handler (an arc cosine out of range yields 0) call
// the suite's qv:: math functions.
#pragma once

#include <cstdint>

#include "hostapi/records.h"

constexpr double kPi = 3.141592653589793;

double DegToRad(double degrees);
double PointDistance(const PointXY* p, const PointXY* q);
double LineLength(const LineData* line);
// Direction of the line from its start to its end, in (-pi, pi]; 0 for a line of no length.
double LineAngle(const LineData* line);
// Turning angle between the directions of two lines, in [0, pi].
double AngleBetweenLines(const LineData* a, const LineData* b);
// The projection of b's direction (start minus end) onto a's direction (start minus end); dz is always 0.
int ProjectLine(const LineData* a, const LineData* b, double* dx, double* dy, double* dz);
double ArcLength(ArcData arc);
double RiseFromRadiusAndAngle(double radius, double angleDegrees);
// Included angle in degrees; 0 when the rise exceeds the diameter (with the math-error handler installed).
double AngleFromRadiusAndRise(double radius, double rise);
// Radius of the arch over the chord with the given rise; 0 for a rise of 0, where there is no arch.
double RadiusFromChordAndRise(double chord, double rise);
// The arc from p1 to p2 whose rise over the chord is the given rise; the centre lies to the left of p1 -> p2
// while the rise is below the radius. Returns 0.
int ArcThroughPoints(const PointXY* p1, const PointXY* p2, double rise, ArcData* out);
// Fillets the corner where `first` ends and `second` begins with the given radius: out gets the arc, and both
// lines are trimmed to the tangent points. Returns 1 when a fillet was computed; 0 when the lines are collinear
// (reversing or going straight on) or have no length: then only out's radius is set and both lines keep the
// corner vertex.
int16_t FilletLines(LineData* first, LineData* second, ArcData* out, double radius);
// Preview callback for picking the second point of a distance: draws the line from its start (the first point)
// to its end (the cursor, written there by the host) as a temporary element. `data` is the LineData.
int32_t DrawRubberLineCallback(void* data);
