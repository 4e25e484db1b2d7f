// The steps the two view conversions ("200" with its progress window, "201" as the coupling starts it) share: the
// setup from the plug-in profile and the style file, loading a view through the host's converter, restyling,
// saving the macro and clearing the drawing.
#pragma once

#include <cstdint>
#include <string>

#include "stairs/conversion_styles.h"

namespace gradivo {

constexpr const char* kConverterDefault = "C:\\Quorvis_2D_2005\\convert\\konvrix.dll";
constexpr const char* kStyleFileWithProgress = ".\\kelvrin\\ov2008.ini";
constexpr const char* kStyleFileStarted = ".\\kelvrin\\ov2005.ini";

struct ConversionSetup {
  std::string listFile;
  std::string converter;
  int views = 0;
  bool debug = false;
  std::string styleFile;
  ConversionStyles styles;
  bool converterFits = true;  // the converter's path can stand in the load command
};

ConversionSetup ReadConversionSetup(const char* defaultStyleFile);

// The path a view is loaded from and saved beside: the DXF path in the OEM code page, each pair of backslashes
// made one.
std::string WorkPathOf(const std::string& dxfPath);
// "LoadDll "<converter>" /ReadAsMac "<work path>"".
std::string LoadCommand(const std::string& converter, const std::string& workPath);

// How the load shows itself in debug mode: "200" shows the command and the drawing's name, "201" the command
// only and writes it into the list file as [Import-Log] "CMD_<view>".
enum class DebugShow { CommandAndName, CommandAndLog };

// Loads the view; while the host names no drawing afterwards, asks whether to try again (a new drawing first).
void LoadView(const ConversionSetup& setup, const std::string& workPath, int view, DebugShow show);
// The 2D mode after a view: off for the last one, on for every other.
void SetModeForView(bool lastView);
// Restyles every element of the drawing; "Fehler bei Konvertierung" when there was none.
void RestyleDrawing(const ConversionStyles& styles);
// Saves the drawing as the macro, tried again while the host fails (the user asked) and while the file is
// missing, at most kSaveAttempts times; false after "Fehler beim Speichern".
constexpr int kSaveAttempts = 6;
bool SaveViewMacro(const std::string& macroPath);
// A new empty drawing for the next view.
void StartNewDrawing();
// Ends the host instance.
void CloseHost();

// The element callback of the restyle walk: restyles the element with the styles of the running walk, writes it
// back and counts it. Returns 0 (go on).
int32_t RestyleConvertedElement(void* record);

}  // namespace gradivo
