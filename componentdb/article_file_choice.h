// The article file of the export and the import, as the user picks it through the host's file choice.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct ArticleFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using ArticleFilePtr = std::unique_ptr<FILE, ArticleFileCloser>;

// Offers "c:\Export.adb" under the title "Name der Artikeldatenbank": the chosen path in the Windows code page,
// "" when the user cancelled.
std::string ChooseArticlePath();
// Opens the file ChooseArticlePath gives in Windows text mode with `mode`. Null when the user cancelled, or when
// the file could not be opened, which the user is told.
ArticleFilePtr ChooseArticleFile(const char* mode);

// The article file's failures as the host shows them: "Fehler", the text and the single button "OK".
void ShowArticleFileError(const char* text);
inline constexpr const char* kArticleFileNotOpened = "Konnte Datei nicht öffnen";
inline constexpr const char* kArticleFileNotWritten = "Konnte Datei nicht schreiben";
