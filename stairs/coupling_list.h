// The coupling list file the stair program writes (section [Dateien]): the number of views, each view's DXF file and
// caption, and the macro file a view's conversion leaves beside its DXF file.
#pragma once

#include <optional>
#include <string>

#include "platform/result_file.h"

namespace gradivo {

constexpr const char* kListSection = "Dateien";
// What a caption key the list lacks reads as.
constexpr const char* kMissingListEntry = "C:\\Quorvis_2D_2005\\convert\\konvrix.dll";
constexpr const char* kListFileDefault = "C:\\Programme\\GRADIVO St 3\\quorvis_dxf.inf";

// [Standards] "Gradivo_Conv" of the plug-in profile.
std::string CouplingListFile();
// The most views a coupling list is read for.
constexpr int kMaxListedViews = 10000;

// The form the program's list is checked by before it is read (qv::CheckProgramResult): headed by [Dateien], its
// count "Anz" matched by the keys "DXF_<i>" and "BES_<i>" of each view.
qv::ResultForm CouplingListForm();
// "Anz"; 0 without a list file or key, and 0 after a word to the user when it lies beyond kMaxListedViews (a
// damaged list would make the conversion or the view list run for long).
int ViewCount(const std::string& listFile);
// "BES_%i" (names compare without case); a missing key reads as kMissingListEntry.
std::string ViewCaption(const std::string& listFile, int view);
// "DXF_%i"; none when the key is missing or empty (no view is converted or inserted from it).
std::optional<std::string> ViewDxfPath(const std::string& listFile, int view);
// Whether the path, after "." and "..", names a file in the list file's own folder or below it: the only files
// whose macros the coupling may delete, since the list is the stair program's (or damaged) and may name any file.
bool LiesBesideList(const std::string& listFile, const std::string& path);
// The path with the extension "mac" in place of the file name's own, or added where it has none
// (qv::WithExtension): the macro lies beside its view's file, whatever the folders are called.
std::string MacroPathOf(const std::string& dxfPath);
// The notice for a path that cannot stand between double quotes in a host command or a command line
// (qv::FitsBetweenQuotes), shown to the user.
void ShowRefusedPath(const std::string& path);

}  // namespace gradivo
