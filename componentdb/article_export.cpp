// The article export: the chosen manufacturer's articles, one data line each, behind a modal progress window.
#include <cstdio>
#include <memory>

#include "componentdb/article_exchange.h"
#include "componentdb/article_file.h"
#include "componentdb/article_file_choice.h"
#include "componentdb/article_progress.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "componentdb/hersteller_wahl_export.h"
#include "foundation/progress_wnd.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/dialog/popup_window.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kFilterManufacturer = "Hersteller = '%s' ";
constexpr const char* kExportProgressTitle = "Export läuft\n";

std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Formatted(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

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

// The records from the current one on, written with the progress shown; false when the user cancelled.
void WriteArticles(CDatenbank_RuvaroDazizoru& set, FILE* file) {
  CProgressWnd progress(AfxGetMainWnd(), kExportProgressTitle, TRUE);
  int count = 0;
  for (; !set.IsEOF(); set.MoveNext()) ++count;
  MoveFirstIgnoringErrors(set);
  BeginArticleProgress(progress, kExportProgressTitle, count);

  for (int number = 1; !set.IsEOF(); ++number) {
    std::fputs(ArticleDataLine(ValuesOf(set)).c_str(), file);
    progress.Step();
    progress.SetText("%i /%i :\nArtikel: %s\nBezeichnung: %s", number, count, set.m_Herstellerartikelnummer.c_str(),
                     set.m_Bezeichnung.c_str());
    if (ArticleProgressCancelled(progress, "Export abgebrochen!")) break;
    set.MoveNext();
  }
  progress.Clear();
  progress.DestroyWindow();
}

}  // namespace

void ExportArticles(CWnd* parent) {
  CHerstellerWahlExport choice(parent);
  if (choice.DoModal() != IDOK) return;
  try {
    CDatenbank_RuvaroDazizoru set;
    SetFilter(set, BuildFilter(kFilterManufacturer, {choice.m_Hersteller}));
    set.m_strSort = StoredListSort();
    set.Open();
    MoveFirstIgnoringErrors(set);

    const ArticleFilePtr file = ChooseArticleFile(choice.m_Anhaengen ? "a" : "w");
    if (!file) return;
    if (!choice.m_Anhaengen) std::fputs(ArticleHeaderLine().c_str(), file.get());
    WriteArticles(set, file.get());
  } catch (CException* e) {
    // The data source was refused: the framework's report of the driver's message.
    e->ReportError();
    e->Delete();
    return;
  }
  AfxMessageBox("Fertig!");
}
