// The material list of the steel-profile sketch: a text file of one material per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The materials of a file's text (as read in text mode): one per line, each without its line end and otherwise
// unchanged; a last line without a line end counts too, a blank line is an empty material.
std::vector<std::string> SplitMaterialLines(std::string_view text);

// The settings key naming the material file, and its default.
inline constexpr const char* kMaterialFileKey = "Werkstoffe";
inline constexpr const char* kMaterialFileDefault = ".\\kelvrin\\db.ini";
// The name is read into a buffer of this size.
constexpr int kMaterialFileNameBytes = 512;
inline constexpr const char* kMaterialFileMessage = "Konnte Datei nicht öffnen";

// The material file named in the settings file in effect.
std::string MaterialFileName();

// Reads the material file; false when it cannot be opened.
bool ReadMaterialFile(const std::string& windowsPath, std::vector<std::string>* materials);

}  // namespace qv
