// The perforated sheet's settings: the 27 values of section [Lochblech], their defaults, and reading and
// writing them in the settings file.
#pragma once

namespace qv {

// Lengths in drawing units. Members are named after their keys.
struct SheetSettings {
  double Blechbreite = 500;  // sheet length L (x)
  double Blechhoehe = 200;   // sheet width H (y)
  double Durchmesser = 10;   // hole size d
  double Teilungx = 20;      // pitch Tx
  double Teilungy = 25;      // pitch Ty
  double Randx = 20;         // required margins: left, bottom
  double Randy = 20;
  double RandxIst = 20;  // actual margins: left, bottom
  double RandyIst = 20;
  int Anzahlx = 0;  // spaces Nx and Ny: a straight row has Nx + 1 holes, there are Ny + 1 rows
  int Anzahly = 0;
  int KurzBeginnen = 0;   // staggered: 0 the first row is shifted, 1 the second
  int AnordnungKurz = 0;  // 1: every second row shifted right by Tx/2
  int Verkuerzt = 0;      // 1: shifted rows have one hole less (right)
  int Verlaengert = 0;    // 1: shifted rows have one hole more (left)
  double BL = 20;         // slot or rectangle length
  int Lochbild = 1;       // hole shape 1-6
  int TeilungsBerechnung = 0;    // the dialog's pitch rule: 45, 60 or 0 (free)
  int SetzeBemassung = 0;        // 1: the six dimensions
  int AussenkonturZeichnen = 0;  // 1: NO outer contour
  int LochbereichZeichnen = 0;   // 1: the hole-area rectangle
  int Wiederholmuster = 0;       // 1: the repeat unit's holes with their own attributes
  double RandRechts = 20;        // required margins: right, top
  double RandRechtsIst = 20;     // actual margins: right, top
  double RandOben = 20;
  double RandObenIst = 20;
  int Nachkomma = 3;  // decimals the dialogs show; read (at most kMaxDecimals), never written
};

// The most decimals the dialogs show; a greater "Nachkomma" is read as this.
constexpr int kMaxDecimals = 10;

// The section of the sheet's settings.
constexpr const char* kSheetSection = "Lochblech";

// Reads the 27 keys in the order of the members, the doubles through the host's evaluator.
SheetSettings ReadSheetSettings(const char* file);
// Writes 26 keys (not "Nachkomma") in the order the command stores them, in one write of the file.
void WriteSheetSettings(const SheetSettings& s, const char* file);

}  // namespace qv
