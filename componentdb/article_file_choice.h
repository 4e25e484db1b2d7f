// The article file of the export and the import, as the user picks it through the host's file choice.
#pragma once

#include <cstdio>
#include <memory>

struct ArticleFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using ArticleFilePtr = std::unique_ptr<FILE, ArticleFileCloser>;

// Offers "c:\Export.adb" under the title "Name der Artikeldatenbank" and opens the chosen file in Windows text
// mode with `mode`. Null when the user cancelled, or when the file could not be opened, which the user is told.
ArticleFilePtr ChooseArticleFile(const char* mode);
