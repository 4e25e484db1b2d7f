// The calls of the VODADOZ parts catalogue: its presence check, the catalogue commands 109, 111, 112 and 1090 to
// 1104, their command texts, and the import of the part the catalogue made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The catalogue is installed when the environment variable "VODADOZ" is set and not empty; otherwise the message
// "Vodadoz wurde auf den Rechner nicht gefunden!" is shown and the answer is false.
bool CatalogueInstalled();

// A value of the module profile's [VODADOZ] section (at most 255 characters).
std::string ReadVodadozSetting(const char* key, const char* defaultText = "");

// The host command texts of the catalogue programs, filled as the catalogue expects them, each path (and the library
// tree) between double quotes so that the catalogue takes it as one argument; the paths are checked with
// qv::CommandPathUsable first.
namespace vodadoz_text {
// 109, 111, 112 and 1090-1104 (with the library tree) from "Pstart" and "Metadatei".
std::string ViewerCommand(const std::string& pstart, const std::string& metadatei);
std::string LibraryCommand(const std::string& pstart, const std::string& metadatei, const std::string& tree);
std::string AssemblyCommand(const std::string& pstart, const std::string& metadatei);
std::string ShaftPartCommand(const std::string& pstart, const std::string& metadatei);
// The re-edit of a "[109]" part: the viewer reads its attributes from the exchange file.
std::string ViewerAttributeCommand(const std::string& pstart, const std::string& exchangeFile);
// The connection program of a repeated "[110]" part, with or without its "Aufbau" in "-poke".
std::string ConnectionCommand(const std::string& pstart, const std::string& metadatei,
                              const std::optional<std::string>& aufbau);
// The connection program of command 110, with the plane text in "-poke", or without it when both walls are 0.
std::string WallConnectionCommand(const std::string& pstart, const std::string& metadatei,
                                  const std::optional<std::string>& plane);
}  // namespace vodadoz_text

// "Aufbau" comes from a drawn part and goes into a command line: only the form of a plane text is taken (digits,
// blanks, commas, points, minus signs).
bool HasPlaneTextForm(const std::string& text);

// Reads the first line of the metafile: true when it is the marker of no part ("000 No File" and its line end).
bool MetafileSaysNoPart(const std::string& firstLine);

// Whether the metafile (a Windows path) holds a part: it can be opened and its first line (at most 255 characters
// with its line end, read in text mode) is not the marker of no part; an empty file counts as a part.
bool MetafileHoldsPart(const std::string& metafile);

// Reads the metafile "Metadatei"; when a part was made writes [VODADOZ] "Applikenn" (the tag) and "EDIT" (the
// edit flag) in one write and runs the catalogue's import plug-in ("CallDll", or "LoadDll" when [Version] "CallDll"
// is 1). 0 when the part was handed to the host, 1 when no part was made (after the no-part message) or when the
// tag and flag could not be written (after that message; the import is not run).
int16_t ImportCataloguePart(const char* tag, int editFlag);

// Removes the file of a fixed name in which an outside program or library answers, as an earlier run left it,
// before that program or library is started: what lies there afterwards is this run's answer. False after the
// message `stays` (a format of the file's name) when it cannot be removed; the caller then does not start it.
bool ClearEarlierAnswer(const std::string& file, const char* stays);

// Removes the metafile an earlier run left, before a catalogue program is started: only a part this run made is
// imported. False after a message when it cannot be removed; then the program is not started.
bool ClearEarlierMetafile();

// ClearEarlierMetafile and the catalogue program through the host (which returns when the program has ended). False
// when the metafile stays, the host could not start the program, or the program failed or left its metafile empty
// (qv::CheckProgramResult; each said once, naming the program "Pstart").
bool StartCatalogueProgram(const std::string& pstart, const std::string& command);
// StartCatalogueProgram and ImportCataloguePart; 1 (no part, nothing more said) when the program was not started.
int16_t RunCatalogueForPart(const std::string& pstart, const std::string& command, const char* tag, int editFlag);

// Commands 109, 111 and 112, each after the presence check; 0.
int16_t RunPartViewerCommand();
int16_t RunPartAssemblyCommand();
int16_t RunPartShaftCommand();
// Commands 1090 to 1104: the part viewer opened on the library tree [VODADOZ] "<command>-BIB2D" (or "-BIB3D" when
// "Kopplung" is 3). 0.
int16_t RunCatalogueLibrary(const char* command);
