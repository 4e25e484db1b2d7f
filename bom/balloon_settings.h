// The position-balloon keys of section [Einstellungen] of the running library's module profile, read at the
// moment of use and written by the radio buttons of the position-symbol dialog and by its options.
#pragma once

#include <string>

#include "hostapi/records.h"

namespace qv::bom {

inline constexpr const char* kBalloonSection = "Einstellungen";

int CircleChoice();                  // "PosiKreis", 1
void WriteCircleChoice(int choice);  // "PosiKreis" as "%i"
double CircleRadius();               // "PosiKreisRadius", atof of "5"
double ReferenceRadius();            // "BezugsKreisRadius", atof of "5"
int FootCircle();                    // "FussKreis", 1
double NumberTextHeight();           // "PosNrTexthoehe", atof of "5"

// The six attribute keys of a set: the line set has the plain keys ("Style", "Pen", ...), the text set the keys
// ending in "2". Each is an integer, default 1; the pen is the 0-based pen of the host's AttributeSet.
enum class BalloonSet { Line, Text };
struct BalloonAttributeValues {
  int group = 1, layer = 1, pen = 1, width = 1, style = 1, colour = 1;
};
BalloonAttributeValues ReadBalloonAttributes(BalloonSet set);
AttributeSet BalloonAttributes(BalloonSet set);  // as the host takes it, the field after the group 0

// What the options dialogs edit, the pens 1-based as they show them.
struct BalloonOptionValues {
  double circleRadius = 5;
  double referenceRadius = 5;
  double textHeight = 5;
  BalloonAttributeValues text;
  BalloonAttributeValues line;
};
// The twelve attribute keys (pens + 1) and the three sizes; the footCircle check box reads "FussKreis" itself.
BalloonOptionValues ReadBalloonOptions();
// Writes, in this order: "Group2", "Layer2", "Pen2" (pen - 1), "Width2", "Style2", "Color2", the same six plain
// keys, each "%i"; "PosiKreisRadius", "BezugsKreisRadius" and, withTextHeight, "PosNrTexthoehe", each "%f";
// "FussKreis" "%i". All in one write of the profile: false when it could not be written, which is then said as
// the options dialogs say it (SettingsSave).
bool WriteBalloonOptions(const BalloonOptionValues& values, int footCircle, bool withTextHeight);

// Any key of the section, for the options dialogs that write their keys in their own order.
void WriteBalloonKey(const char* key, const std::string& value);
std::string BalloonKey(const std::string& set, const char* key);  // "Pen" + "2" for the text set

}  // namespace qv::bom
