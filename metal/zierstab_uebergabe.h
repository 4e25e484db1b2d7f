// The decorative-bar hand-over file ".\kelvrin\Zierstabuebergabe.ini": its name, sections, keys and the
// catalogue settings file whose "Pfad" names the folder of the decorative bars' macro files.
#pragma once

constexpr const char* kHandOverFile = ".\\kelvrin\\Zierstabuebergabe.ini";
constexpr const char* kHandOverArticle = "Uebergabe";
constexpr const char* kHandOverArrangement = "Anordnung";

// The component database's settings file and its key of the macro folder.
constexpr const char* kCatalogueSettingsFile = ".\\kelvrin\\ruvarodazizoru.ini";
constexpr const char* kCatalogueSection = "Standards";
constexpr const char* kCatalogueFolderKey = "Pfad";

// Texts read from these files are cut to this many characters.
constexpr int kHandOverTextChars = 255;
