// The settings file of a library: the module profile beside the library, or the file its "Ini-File" names; and
// the language file the settings name.
#pragma once

#include <string>

// The library's path with its last three characters replaced by "ini", whatever they are ("dll" or "DLL").
std::string ModuleProfileOf(const std::string& modulePath);

// The settings file every read of the library goes to: the file named by key "Ini-File" of section
// "Standards" of the module profile when that is not empty, else the module profile itself. The value read
// (empty when the key is missing) is also handed back through iniFileValue when one is given.
std::string SettingsFileOf(const std::string& modulePath, std::string* iniFileValue = nullptr);

// The language file the settings file names in [Standards] "Strings" (default "lxstringsd.txt"), read up to 255
// characters.
std::string LanguageFileOf(const std::string& settingsFile);
