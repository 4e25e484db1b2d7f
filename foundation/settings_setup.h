// Settings setup run first by every command: the application name and the settings file in effect.
#pragma once

#include <cstdint>

// Names the application and chooses its settings file: the library's path with its last three characters
// replaced by "ini", unless key "Ini-File" of section "Standards" there names another file. The path buffer
// (the library's 256-byte copy of its own path) receives the "Ini-File" value.
int16_t InitDllSettings(char* pathBuffer, const char* applicationName);

// The stair coupling's setup: as InitDllSettings, then key "Hilfe" of section "Standards" of the settings file
// in effect is read into the path buffer and, when not empty, becomes the application's help file.
int16_t InitDllSettingsWithHelp(char* pathBuffer, const char* applicationName);

// Size of the library's request buffers, which InitDllSettings reuses.
constexpr int kSettingsPathBytes = 256;
