// Schnittverlauf: the dialog of command 104, the section line (dialog 198): the cutting path through the points
// the user clicks, a dash pattern beyond each end, a corner mark at each bend, the two letters and a viewing arrow
// at each end.
#pragma once

#include <cstdint>
#include <vector>

#include "mech/features/symbol_frame.h"

// The lengths of the pattern: arrow A, short dash S, gap G, half the dash at an end or bend D, overhang O.
struct SectionLengths {
  double a = 1.0, s = 1.0, g = 1.0, d = 1.0, o = 1.0;
  double L1() const { return d + g; }
  double L2() const { return d + g + s; }
  double L3() const { return d + s + 2.0 * g; }
};

// The segment value of a vertex whose segment is not drawn: all 64 bits set.
double SectionGapMark();
bool IsSectionGap(double segment);

// The path of one section line as it grows with the points: its vertices (segment value and point) and the
// letters' places.
class SectionPath {
 public:
  SectionPath(const SectionLengths& lengths, double textHeight) : lengths_(lengths), height_(textHeight) {}
  // The points in the order given; the start pattern follows from the first two, each further point completes
  // the mark at the point before the last.
  void AddPoint(const PointXY& p);
  // Completes the end pattern; false for a path of fewer than two points.
  bool Finish();
  const std::vector<PolylineVertex>& Vertices() const { return vertices_; }
  const std::vector<PointXY>& Points() const { return points_; }
  // Letter 1 beyond the start (of width w, its first size setting), letter 2 beyond the end.
  PointXY FirstLetter(double w) const;
  PointXY SecondLetter(double w) const;
  // The viewing arrow's anchor M and the last dash's direction u (after Finish).
  PointXY ViewAnchor() const;
  PointXY LastDirection() const;
  // The viewing point Q for a cursor: on the perpendicular to the last dash through M at the cursor's y, moved
  // to 50 from M; M itself when the point found lies on M.
  PointXY ViewPoint(const PointXY& cursor) const;
  // The end arrow towards Q and the start arrow, each from its anchor over the arrow length.
  LineData EndArrow(const PointXY& q) const;
  LineData StartArrow(const PointXY& endTip) const;

 private:
  void Append(const PointXY& p, bool drawn);
  PointXY Start(double distance) const;  // P0 + distance · e

  SectionLengths lengths_;
  double height_;
  std::vector<PointXY> points_;
  std::vector<PolylineVertex> vertices_;
};

class Schnittverlauf : public CSymbolDialog {
 public:
  static constexpr int IDD = 198;
  static constexpr int kHelp = 3, kOptions = 4, kBuchstabe1 = 1006, kBuchstabe2 = 1007, kLabel1 = 1037,
                       kLabel2 = 1038;
  // The points of one section line.
  static constexpr int kMaxPoints = 20;

  explicit Schnittverlauf(CWnd* parent = nullptr);

  CString m_Buchstabe1, m_Buchstabe2;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // The section lines after OK; the number placed.
  int Draw(uint16_t handle);
};
