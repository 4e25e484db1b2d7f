#include "componentdb/article_file_choice.h"

#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kFileTitle = "Name der Artikeldatenbank";
constexpr const char* kDefaultFile = "c:\\Export.adb";
constexpr const char* kCannotOpen = "Konnte Datei nicht öffnen";
constexpr int kPathChars = 256;

}  // namespace

ArticleFilePtr ChooseArticleFile(const char* mode) {
  char path[kPathChars] = {};
  std::snprintf(path, sizeof path, "%s", kDefaultFile);
  if (HostSelectFile(kFileTitle, path) != 1) return nullptr;
  // The host hands the chosen path in OEM.
  ArticleFilePtr file(qv::OpenFile(qv::OemToAnsi(path), mode));
  // The host shows its message box in OEM, as every text handed to it.
  if (!file) HostMessageBox("Fehler", qv::AnsiToOem(kCannotOpen).c_str(), nullptr, nullptr, "OK", 3);
  return file;
}
