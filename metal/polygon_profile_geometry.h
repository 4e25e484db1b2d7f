// Polygon profile geometry: the band of a profile along a path, as straight pieces with mitred ends or as one bent
// part with rounded corners. No dialogs, settings or host: offsets of paths are made by the caller.
#pragma once

#include <vector>

#include "hostapi/records.h"

namespace qv {

// Paths the polygon profile works with (the picked or selected path, its offsets, the bent part's path) hold at
// most this many vertices; longer ones are refused.
constexpr int kMaxProfilePathVertices = 500;

// Where the profile lies beside its path ("Ausrichtung" of the dialog). A value the dialog does not offer is taken
// as "rechts".
enum ProfileAlignment : int {
  kAlignRight = 0,   // "rechts"
  kAlignLeft = 1,    // "links"
  kAlignCentre = 2,  // "mittig"
  kAlignOffset = 3,  // "Versatz"
};

// The distance of the first offset of the path (positive: to the right of the direction of travel):
// h for "rechts", -h for "links", h/2 for "mittig", h - v for "Versatz".
double FirstOffsetDistance(int alignment, double height, double offset);

// h', the band's width measured from the first offset towards the other edge: -h for "links", else h.
double SignedHeight(int alignment, double height);

// True when the first and the last vertex differ by less than 0.00001 in x and in y.
bool IsClosedPath(const PolylineVertex* path, int count);

// One straight piece between the reference path R and the first offset P1, from vertex k - 1 to vertex k.
struct StraightPiece {
  LineData lines[4];   // R[k-1]-R[k], R[k]-P1[k], P1[k-1]-P1[k], P1[k-1]-R[k-1]
  double mitreStart;   // "GehrWinkel1", degrees; 0 for a square end
  double mitreEnd;     // "GehrWinkel2", degrees
  double length;       // the longest of the axis and the feet of the offset ends on it
};
StraightPiece BuildStraightPiece(PointXY r0, PointXY r1, PointXY p0, PointXY p1);

// The turn at B between A-B and B-C: positive for a left turn.
double CornerTurn(PointXY a, PointXY b, PointXY c);

// The fillet radius at a corner of the first offset, so that the inner edge of the bend has the bending radius c.
double CornerRadius(int alignment, double turn, double bendingRadius, double height);

// One vertex of the bent part's path: its position and the rise of the segment that ends at it (none for the first
// vertex of an open path).
struct BentPathVertex {
  double x;
  double y;
  double segment;
  bool hasSegment;
};

// The path F of a bent part: the first offset P1 with every corner filleted (a corner whose segments are collinear,
// or one of no length, keeps its vertex). A closed path starts and ends at the closing corner's first tangent point.
std::vector<BentPathVertex> BuildBentPath(const PolylineVertex* p1, int count, bool closed, int alignment,
                                          double bendingRadius, double height);

}  // namespace qv
