#include "componentdb/article_file_choice.h"

#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kFileTitle = "Name der Artikeldatenbank";
constexpr const char* kDefaultFile = "c:\\Export.adb";
constexpr int kPathChars = 256;

}  // namespace

std::string ChooseArticlePath() {
  char path[kPathChars] = {};
  std::snprintf(path, sizeof path, "%s", kDefaultFile);
  if (HostSelectFile(kFileTitle, path) != 1) return {};
  // The host hands the chosen path in OEM.
  return qv::OemToAnsi(path);
}

ArticleFilePtr ChooseArticleFile(const char* mode) {
  const std::string path = ChooseArticlePath();
  if (path.empty()) return nullptr;
  ArticleFilePtr file(qv::OpenFile(path, mode));
  if (!file) ShowArticleFileError(kArticleFileNotOpened);
  return file;
}

void ShowArticleFileError(const char* text) {
  // The host shows its message box in OEM, as every text handed to it.
  HostMessageBox("Fehler", qv::AnsiToOem(text).c_str(), nullptr, nullptr, "OK", 3);
}
