// The article export: the chosen manufacturer's articles, one data line each, behind a modal progress window.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "componentdb/article_exchange.h"
#include "componentdb/article_file.h"
#include "componentdb/article_file_choice.h"
#include "componentdb/article_progress.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "componentdb/hersteller_wahl_export.h"
#include "foundation/progress_wnd.h"
#include "foundation/run_sources.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/dialog/popup_window.h"
#include "platform/file_replace.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kFilterManufacturer = "Hersteller = '%s' ";
constexpr const char* kExportProgressTitle = "Export läuft\n";
// A record whose value the article file cannot take: its article number, its designation, the column, the length
// and the most the file takes.
constexpr const char* kValueTooLongText =
    "Der Artikel \"%s\" (%s) kann nicht exportiert werden: der Wert \"%s\" hat %zu Zeichen, eine Artikeldatei "
    "nimmt höchstens %zu.\nEs wurde nichts geschrieben.";

// A number's text whole, however long ("%f" of 1e64 has 72 characters).
std::string Formatted(const char* format, double value) { return qv::Printf(format, value); }

std::string Formatted(const char* format, int value) { return qv::Printf(format, value); }

ArticleValues ValuesOf(const CDatenbank_RuvaroDazizoru& set) {
  return {set.m_Herstellerartikelnummer,
          set.m_Klasse,
          set.m_Klasse2,
          set.m_Datei,
          set.m_Bezeichnung,
          set.m_Norm,
          set.m_Einheit,
          set.m_Werkstoff,
          set.m_Gewicht,
          set.m_Verzinkungsgewicht,
          set.m_Oberflaeche,
          set.m_Bemerkung,
          set.m_Hersteller,
          set.m_Herstellerartikelnummer_gespiegelt,
          set.m_Artikelnummer,
          set.m_Artikelnummer_gespiegelt,
          set.m_Preis,
          set.m_Waehrungseinheit,
          Formatted("%i", set.m_gesperrt ? 1 : 0),
          Formatted("%i", static_cast<int>(set.m_ID)),
          set.m_Ansicht,
          set.m_Massstabsfaktor,
          set.m_EditID,
          Formatted("%f", set.m_Tiefe),
          Formatted("%f", set.m_Breite),
          Formatted("%f", set.m_Hoehe),
          set.m_Seite};
}

// The article file is in Windows text mode: each line break is CR LF on disk.
void PutArticleLine(const std::string& line, FILE* file) {
  std::string bytes;
  bytes.reserve(line.size() + 1);
  for (const char c : line) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file);
}

// Appending keeps the file's bytes as they are in front of the new lines; a file not yet there has none. False
// when the file is there but cannot be read.
bool CopyOldArticles(const std::string& path, FILE* into) {
  std::error_code error;
  // Only a file holds lines to keep (a device would be read without end).
  if (!std::filesystem::is_regular_file(qv::MapToFileSystem(path), error)) return true;
  const ArticleFilePtr old(qv::OpenFile(path, "rb"));
  if (!old) return false;
  char buffer[65536];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, old.get())) > 0;) {
    std::fwrite(buffer, 1, read, into);
  }
  return std::ferror(old.get()) == 0;
}

// The text that refuses the record when one of its values is longer than the article file's import reads back
// whole (a number's text can be: "%f" of 1e300 has 308 characters); "" when every value fits.
std::string ValueTooLong(const CDatenbank_RuvaroDazizoru& set) {
  const ArticleValues values = ValuesOf(set);
  for (std::size_t column = 0; column < values.size(); ++column) {
    if (values[column].size() <= kArticleValueChars) continue;
    return qv::Printf(kValueTooLongText, set.m_Herstellerartikelnummer.c_str(), set.m_Bezeichnung.c_str(),
                      kArticleHeaderNames[column], values[column].size(), kArticleValueChars);
  }
  return {};
}

// The records from the current one on, written with the progress shown, until the user cancels. False when a
// record holds a value the file cannot take, which is said before anything is written.
bool WriteArticles(CDatenbank_RuvaroDazizoru& set, FILE* file) {
  CProgressWnd progress(AfxGetMainWnd(), kExportProgressTitle, TRUE);
  int count = 0;
  for (; !set.IsEOF(); set.MoveNext()) {
    if (const std::string refused = ValueTooLong(set); !refused.empty()) {
      set.Close();
      progress.DestroyWindow();
      AfxMessageBox(refused.c_str());
      return false;
    }
    ++count;
  }
  MoveFirstIgnoringErrors(set);
  BeginArticleProgress(progress, kExportProgressTitle, count);

  for (int number = 1; !set.IsEOF(); ++number) {
    PutArticleLine(ArticleDataLine(ValuesOf(set)), file);
    progress.Step();
    progress.SetText("%i /%i :\nArtikel: %s\nBezeichnung: %s", number, count, set.m_Herstellerartikelnummer.c_str(),
                     set.m_Bezeichnung.c_str());
    if (ArticleProgressCancelled(progress)) {
      // The rest of the result is not read: the walk ends before the user is told.
      set.Close();
      AfxMessageBox("Export abgebrochen!");
      break;
    }
    set.MoveNext();
  }
  progress.Clear();
  progress.DestroyWindow();
  return true;
}

}  // namespace

void ExportArticles(CWnd* parent) {
  CHerstellerWahlExport choice(parent);
  if (choice.DoModal() != IDOK) return;
  try {
    // The data source is reached before the file is asked for, so that one that refuses is said first; its articles
    // are read once the file is there: nothing of the data source is held while the user chooses or reads a message,
    // and the lines written are the table's as the export runs.
    CDatabase database;
    database.OpenEx(CDatenbank_RuvaroDazizoru().GetDefaultConnect().c_str());

    const std::string path = ChooseArticlePath();
    if (path.empty()) return;
    // The text would take the place of the components it lists.
    if (qv::RefusesRunSource(path, {{qv::SourceKind::Database, ComponentDatabaseFile()}})) return;
    // The file is replaced only whole, appending too: a write that fails leaves it as it was.
    qv::FileReplacement file(path, "wb");
    if (file.Stream() == nullptr || (choice.m_Anhaengen && !CopyOldArticles(path, file.Stream()))) {
      ShowArticleFileError(kArticleFileNotOpened);
      return;
    }
    if (!choice.m_Anhaengen) PutArticleLine(ArticleHeaderLine(), file.Stream());

    CDatenbank_RuvaroDazizoru set(&database);
    SetFilter(set, BuildFilter(kFilterManufacturer, {choice.m_Hersteller}));
    set.m_strSort = StoredListSort();
    set.Open();
    MoveFirstIgnoringErrors(set);
    // A refused export leaves the file as it was.
    if (!WriteArticles(set, file.Stream())) return;
    if (!file.Commit()) {
      ShowArticleFileError(kArticleFileNotWritten);
      return;
    }
  } catch (CException* e) {
    // The data source was refused: the framework's report of the driver's message.
    e->ReportError();
    e->Delete();
    return;
  }
  AfxMessageBox("Fertig!");
}
