// The host's part of the Sage HWP transfer: file selection, writing, messages and the "Exec" commands.
#include "bom/sage_steps.h"

#include <cstdio>
#include <cstring>

#include "bom/list_exports.h"
#include "foundation/command_paths.h"
#include "foundation/run_sources.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace qv::bom {

namespace {

void ShowUnsafe(const std::string& what) {
  AfxMessageBox("\"" + what + "\" enthält ein Anführungszeichen oder ein Steuerzeichen\n"
                "und kann nicht an das Programm übergeben werden.",
                MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::string ChooseSageXmlPath(const SageSettings& settings) {
  char drawing[260] = {};
  HostGetDrawingFileName(drawing);
  const std::string proposal = settings.xml.empty() ? ProposedExportName(drawing, "XML") : settings.xml;
  char path[256] = {};
  std::strncpy(path, proposal.c_str(), sizeof path - 1);
  if (HostSelectFile("Sage HWP: XML-Export", path) == 0) return {};
  const std::string chosen = qv::OemToAnsi(path);  // the host answers in OEM
  if (RefusesRunSource(chosen)) return {};
  return chosen;
}

void WriteSageXmlAndImport(CXMLDocument& document, const std::string& path, const SageSettings& settings) {
  try {
    document.WriteFile(path);
  } catch (const CXMLException& error) {
    AfxMessageBox("error: " + error.GetMessage() + " \"" + path + "\"", MB_OK);
    return;
  }
  if (settings.importProgram.empty()) return;
  for (const std::string& text : {settings.importProgram, path}) {
    if (!FitsBetweenQuotes(text)) {
      ShowUnsafe(text);
      return;
    }
  }
  // The XML stays written; an import program the host cannot start is said, naming it.
  if (HostExecuteCommand(ImportCommand(settings.importProgram, path).c_str()) == 0) {
    SayProgramNotStarted(settings.importProgram);
  }
}

void WriteSageCsv(const std::vector<const CMyStkListe*>& rows, const SageSettings& settings) {
  const bool forConverter = settings.transferType == 0;
  if (forConverter) {
    for (const std::string& text : {settings.converter, settings.csv, settings.xls}) {
      if (!FitsBetweenQuotes(text)) {
        ShowUnsafe(text);
        return;
      }
    }
  }
  // The list and the converter's spreadsheet go where the settings name them: never over the drawing.
  if (RefusesRunSource(settings.csv) || (forConverter && RefusesRunSource(settings.xls))) return;
  // Text mode: each line ends with CR LF. The file is replaced only whole: a write that fails leaves it as it was.
  FileReplacement file(settings.csv, "w");
  if (file.Stream() == nullptr) {
    AfxMessageBox("Die Datei \"" + settings.csv + "\" kann nicht angelegt werden.", MB_OK);
    return;
  }
  std::string text;
  if (settings.header == 1) text += (forConverter ? SageCsvHeader0() : SageCsvHeader1()) + "\n";
  for (const CMyStkListe* entry : rows) {
    text += (forConverter ? AnsiToOem(SageCsvLine0(*entry, settings)) : SageCsvLine1(*entry, settings)) + "\n";
  }
  PutText(file.Stream(), text);  // a value's CR LF stays one line break
  if (!file.Commit()) {
    AfxMessageBox("Die Datei \"" + settings.csv + "\" kann nicht geschrieben werden.", MB_OK);
    return;
  }
  if (!forConverter) {
    AfxMessageBox("CSV-Schreiben fertig", MB_OK);
    return;
  }
  // The host answers 0 when it could not start the program: then no spreadsheet file will come.
  if (HostExecuteCommand(ConverterCommand(settings).c_str()) == 0) {
    AfxMessageBox("Das Programm \"" + settings.converter + "\" kann nicht gestartet werden;\n"
                  "die Datei \"" + settings.xls + "\" wird nicht geschrieben.",
                  MB_OK);
    return;
  }
  AfxMessageBox("XLS-Schreiben fertig", MB_OK);
}

}  // namespace qv::bom
