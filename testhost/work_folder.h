// The host's work folder: seeded from data/ when new, given the built libraries by symbolic links.
#pragma once

#include <string>

namespace qv {

// Copies the data folder into the work folder (recursively) when the work folder does not exist or is empty.
// Returns true when it seeded.
bool SeedWorkFolder(const std::string& workFolder, const std::string& dataFolder);

// Links every file below the plug-in folder into the work folder at the same relative path
// ("Strevo.dll" -> <plug-in folder>/Strevo.dll) where the work folder has no file of that name (compared
// without case). A missing plug-in folder links nothing.
void LinkPlugins(const std::string& workFolder, const std::string& pluginFolder);

}  // namespace qv
