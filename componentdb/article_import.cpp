// The article import: an article file read character by character behind a modal progress window, each line
// updating or adding its article, then the manufacturers and classes met registered in the settings file.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "componentdb/article_exchange.h"
#include "componentdb/article_file.h"
#include "componentdb/article_file_choice.h"
#include "componentdb/article_import_transaction.h"
#include "componentdb/article_number_index.h"
#include "componentdb/article_progress.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "componentdb/settings_list.h"
#include "componentdb/unregistered_names.h"
#include "foundation/progress_wnd.h"
#include "foundation/settings_save.h"
#include "foundation/sort_string_array.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/dialog/popup_window.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kFilterNone = "Hersteller = '%%'";
// The manufacturer as stored; the article number in any case (ASCII letters on every data source).
constexpr const char* kFilterMakerAndArticleNumber =
    "Hersteller = '%s' AND LOWER(Herstellerartikelnummer) = LOWER('%s') ";
constexpr const char* kImportProgressTitle = "Import läuft\n";
constexpr const char* kProgressText = "Position: %i\nHerstellerartikelnummer:%s\nBezeichnung:%s";
// Shown at the end beside the count of lines read, when the data source refused some of them.
constexpr const char* kNotStoredText = "Nicht gespeicherte Zeilen: %i von %i";
// Said after it when the data source ended the import's transaction: the lines stored in it are gone with it.
constexpr const char* kEndedText = "\nDie Datenbank hat den Import abgebrochen: %i von %i gespeichert.";
// Said, with the settings file's name, when the manufacturers and classes met cannot be written to it.
constexpr const char* kNotRegisteredText = "Die neuen Hersteller und Klassen können nicht eingetragen werden:\n";
// The bar runs through 0..200 again and again: the import does not count the lines beforehand.
constexpr int kBarSteps = 200;

// The columns of the article file, by their place in a line.
enum Column {
  kHerstellerartikelnummer, kKlasse, kKlasse2, kDatei, kBezeichnung, kNorm, kEinheit, kWerkstoff, kGewicht,
  kVerzinkungsgewicht, kOberflaeche, kBemerkung, kHersteller, kHerstellerartikelnummerGespiegelt, kArtikelnummer,
  kArtikelnummerGespiegelt, kPreis, kWaehrungseinheit, kGesperrt, kId, kAnsicht, kMassstabfaktor, kEditId, kTiefe,
  kBreite, kHoehe, kSeite
};

void SetColumns(CDatenbank_RuvaroDazizoru& set, const ArticleValues& v, BOOL withArticleNumbers) {
  set.m_Herstellerartikelnummer = v[kHerstellerartikelnummer];
  set.m_Klasse = v[kKlasse];
  set.m_Klasse2 = v[kKlasse2];
  set.m_Datei = v[kDatei];
  set.m_Bezeichnung = v[kBezeichnung];
  set.m_Norm = v[kNorm];
  set.m_Einheit = v[kEinheit];
  const std::size_t material = v[kWerkstoff].find_first_not_of(' ');
  set.m_Werkstoff = material == std::string::npos ? std::string() : v[kWerkstoff].substr(material);
  set.m_Gewicht = v[kGewicht];
  set.m_Verzinkungsgewicht = v[kVerzinkungsgewicht];
  set.m_Oberflaeche = v[kOberflaeche];
  set.m_Bemerkung = v[kBemerkung];
  set.m_Hersteller = v[kHersteller];
  set.m_Herstellerartikelnummer_gespiegelt = v[kHerstellerartikelnummerGespiegelt];
  if (withArticleNumbers) {
    set.m_Artikelnummer = v[kArtikelnummer];
    set.m_Artikelnummer_gespiegelt = v[kArtikelnummerGespiegelt];
  }
  set.m_Preis = v[kPreis];
  set.m_Waehrungseinheit = v[kWaehrungseinheit];
  set.m_gesperrt = std::atoi(v[kGesperrt].c_str());
  set.m_Ansicht = v[kAnsicht];
  set.m_Massstabsfaktor = v[kMassstabfaktor];
  set.m_EditID = v[kEditId];
  HostEvaluateNumber(v[kTiefe].c_str(), &set.m_Tiefe);
  HostEvaluateNumber(v[kBreite].c_str(), &set.m_Breite);
  HostEvaluateNumber(v[kHoehe].c_str(), &set.m_Hoehe);
  set.m_Seite = v[kSeite];
}

// The line's article: the record of its manufacturer and article number changed, or a new one. False when the
// line could not be stored (the query, the change or the saving refused); the import goes on with the next line.
// Where the user is to be told why, `said` gets the text: the import says it once the line's transaction has ended.
bool StoreArticle(CDatenbank_RuvaroDazizoru& set, const ArticleValues& values, BOOL withArticleNumbers,
                  const char** said) {
  SetFilter(set, BuildFilter(kFilterMakerAndArticleNumber, {values[kHersteller], values[kHerstellerartikelnummer]}));
  bool queried = false;
  try {
    queried = set.Requery() != FALSE;
  } catch (CException* e) {
    e->Delete();
  }
  if (!queried) {
    *said = "Requery Fehler";
    return false;
  }
  // An empty result has no first record: the article is new.
  MoveFirstIgnoringErrors(set);
  try {
    if (!set.IsEOF() && qv::AnsiEqualNoCase(set.m_Herstellerartikelnummer, values[kHerstellerartikelnummer])) {
      set.Edit();
    } else {
      set.AddNew();
    }
    SetColumns(set, values, withArticleNumbers);
    if (!set.CanUpdate()) {
      *said = "Update nicht möglich";
      return false;
    }
    set.Update();
  } catch (CException* e) {
    e->Delete();
    return false;
  }
  return true;
}

// The manufacturers and first classes met ("manufacturer\tclass\tclass2\t" each), registered once each, in one
// write of the settings file, each told to the caller as it is registered. A file that does not take them is said
// and stays as it was: the articles stay stored, and the same import registers them (and tells them) again once the
// file can be written. A name the file cannot hold is not registered, nor told, and said at the end with why: a
// manufacturer's with every class of it, a class's alone.
void RegisterManufacturersAndClasses(CSortStringArray& met, const ImportRegistrations& registered) {
  if (met.GetSize() == 0) return;
  met.Sort();
  UnregisteredNames unregistered;
  SettingsSave save(AfxGetApp()->profileName, kNotRegisteredText);
  std::optional<std::vector<std::string>> known = TrimmedSettingsList("Hersteller");
  for (INT_PTR i = 0; i < met.GetSize(); ++i) {
    if (i > 0 && qv::AnsiEqualNoCase(met[i], met[i - 1])) continue;
    const std::string& entry = met[i];
    const std::size_t firstTab = entry.find('\t');
    const std::size_t secondTab = entry.find('\t', firstTab + 1);
    const std::string manufacturer = TrimmedEntry(entry.substr(0, firstTab));
    const std::string klasse = TrimmedEntry(entry.substr(firstTab + 1, secondTab - firstTab - 1));
    const bool listed = !known || manufacturer.empty() || qv::AnsiHoldsNoCase(*known, manufacturer);
    // The manufacturer names the section of its classes: where that cannot stand, neither it nor they do.
    if (const std::string fault = ManufacturerNameFault(manufacturer); !fault.empty()) {
      unregistered.AddManufacturer(manufacturer, fault, listed, klasse);
      continue;
    }
    if (!listed) {
      if (registered.manufacturer) registered.manufacturer(manufacturer);
      AppendToSettingsList("Hersteller", *known, manufacturer);
    }
    const std::string section = ClassListSection(manufacturer);
    std::optional<std::vector<std::string>> classes = TrimmedSettingsList(section);
    if (!classes || klasse.empty() || qv::AnsiHoldsNoCase(*classes, klasse)) continue;
    if (const std::string fault = ClassNameFault(klasse); !fault.empty()) {
      unregistered.AddClass(manufacturer, klasse, fault);
      continue;
    }
    if (registered.klasse) registered.klasse(manufacturer, klasse);
    AppendToSettingsList(section, *classes, klasse);
  }
  met.RemoveAll();
  save.Commit();
  unregistered.Say();
}

struct ImportCount {
  int lines = 0;
  int cutValues = 0;
  int articles = 0;  // lines with an article number, which the import stores
  StandingLines stored;
  int NotStored() const { return articles - stored.count; }
};

// Reads the lines after the header into the table, the progress shown after every character.
ImportCount ReadArticles(FILE* file, BOOL withArticleNumbers, CSortStringArray& met) {
  ImportCount count;
  CProgressWnd progress(AfxGetMainWnd(), kImportProgressTitle, TRUE);
  BeginArticleProgress(progress, kImportProgressTitle, kBarSteps);
  try {
    CDatabase database;
    CDatenbank_RuvaroDazizoru set(&database);
    SetFilter(set, BuildFilter(kFilterNone, {}));
    set.Open();
    EnsureArticleNumberIndexes(database);
    ArticleImportTransaction transaction(database, count.stored);

    ArticleLineReader reader;
    ArticleValues last;
    int steps = 0;
    auto importLine = [&] {
      ++count.lines;
      ++steps;
      ArticleLine line = SplitArticleLine(reader.Line());
      count.cutValues += line.cutValues;
      // The maker and the class are registered in the settings, which give them back without quotes around them:
      // the article is stored under the names as they read back, so that the lists name it and the next import
      // finds them registered.
      line.values[kHersteller] = EntryAsRead(line.values[kHersteller]);
      line.values[kKlasse] = EntryAsRead(line.values[kKlasse]);
      const ArticleValues& v = line.values;
      met.SetAtGrow(met.GetSize(), v[kHersteller] + "\t" + v[kKlasse] + "\t" + v[kKlasse2] + "\t");
      if (!v[kHerstellerartikelnummer].empty()) {
        ++count.articles;
        const char* said = nullptr;
        transaction.StoreLine([&] { return StoreArticle(set, v, withArticleNumbers, &said); });
        if (said != nullptr) transaction.Tell(said);
      }
      if (steps > kBarSteps) {
        progress.SetPosition(0);
        steps = 0;
      }
      progress.Step();
      last = std::move(line.values);
    };
    bool cancelled = false;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
      if (reader.Feed(static_cast<char>(c))) importLine();
      progress.SetText(kProgressText, count.lines, last[kHerstellerartikelnummer].c_str(),
                       last[kBezeichnung].c_str());
      cancelled = ArticleProgressCancelled(progress);
      if (cancelled) {
        transaction.Tell("Import abgebrochen!");
        break;
      }
    }
    // A last line without a line feed ends with the file.
    if (!cancelled && reader.Finish()) importLine();
    // The lines are stored before their count is shown.
    transaction.Commit();
    char prompt[32];
    std::snprintf(prompt, sizeof prompt, "Anzahl: %i", count.lines);
    HostShowPrompt(prompt);
    progress.Clear();
    progress.DestroyWindow();
    set.Close();
  } catch (CException* e) {
    // The data source could not be opened, or not commit the lines: the framework's report of the driver's message.
    e->ReportError();
    e->Delete();
  }
  return count;
}

}  // namespace

void ImportArticles(BOOL withArticleNumbers, const ImportRegistrations& registered) {
  const ArticleFilePtr file = ChooseArticleFile("r");
  if (!file) return;
  for (int c = std::fgetc(file.get()); c != EOF && c != '\n'; c = std::fgetc(file.get())) {
  }

  CSortStringArray met;
  const ImportCount count = ReadArticles(file.get(), withArticleNumbers, met);
  // The count said is the one that stands after the transaction.
  if (count.NotStored() > 0 || count.stored.ended) {
    char text[192];
    const int length = std::snprintf(text, sizeof text, kNotStoredText, count.NotStored(), count.lines);
    if (count.stored.ended) {
      std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), kEndedText, count.stored.count,
                    count.lines);
    }
    AfxMessageBox(text);
  }
  if (count.cutValues > 0) {
    char text[128];
    std::snprintf(text, sizeof text, "%i Werte waren länger als %zu Zeichen und wurden gekürzt.", count.cutValues,
                  kArticleValueChars);
    AfxMessageBox(text);
  }
  RegisterManufacturersAndClasses(met, registered);
}
