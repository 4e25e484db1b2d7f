// Section [Bohrbild] of the library's settings file: the drill-pattern dialog's values between passes, and the
// key that names the hole table.
#pragma once

#include <string>

#include "patterns/dadodaridi/bohrbild_dlg.h"

constexpr const char* kBohrbildSection = "Bohrbild";

// The hole table: [Standards] "Bohrungen" of the settings file, by default "..\Bohrungen.ini".
std::string HoleTableFile(const char* settingsFile);

// The 16 values of the section into a new dialog, each with its default (D 60, 4 holes from 0°, pitches 20,
// 4 × 4 holes, tab 0, type index 0, no flags, empty texts).
void ReadBohrbildSettings(CBohrbildDlg& dialog, const char* settingsFile);
// After OK: the four texts, the tab, the type index and the three flags.
void WriteBohrbildChoice(const CBohrbildDlg& dialog, const char* settingsFile);
// The bolt circle's diameter, start angle and count.
void WriteBoltCircleSettings(const CBohrbildDlg& dialog, const char* settingsFile);
// The matrices' pitches and their counts truncated to whole holes.
void WriteMatrixSettings(const CBohrbildDlg& dialog, const char* settingsFile);

// A typed count as whole holes: truncated towards zero, held within the range of an int.
int WholeCount(double count);
