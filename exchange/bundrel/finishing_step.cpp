// The wizard's finishing step.
#include "exchange/bundrel/finishing_step.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "exchange/bundrel/archive_mail.h"
#include "exchange/bundrel/archive_target.h"
#include "exchange/bundrel/bundrel_texts.h"
#include "exchange/bundrel/conversion_record.h"
#include "exchange/bundrel/ib_zip.h"
#include "foundation/command_paths.h"
#include "hostapi/host_functions.h"
#include "platform/app.h"
#include "platform/file_copy.h"
#include "platform/file_identity.h"
#include "platform/message_box.h"
#include "platform/own_file_names.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace bundrel {

namespace {

// Texts of the language file and the host's buffers hold 255 characters; a list line at most 254.
constexpr std::size_t kTextChars = 255;
constexpr int kListLineBytes = 255;
constexpr const char* kListFile = ".\\zipListe.txt";
constexpr const char* kEarlierListStays =
    "Die Dateiliste eines früheren Laufs lässt sich nicht löschen: .\\zipListe.txt\n"
    "Die Mail wird nicht gesendet.";
constexpr const char* kUsersFilesHead =
    "Diese Dateien tragen den Namen, unter dem Zeichnungen konvertiert werden, sind aber keine Konvertierung "
    "dieses Assistenten:";
constexpr const char* kUsersFilesQuestion =
    "Sollen sie durch die Konvertierungen ersetzt werden?\nBei \"Nein\" bleiben sie, und die Zeichnungen werden "
    "unter einem anderen Namen konvertiert und gepackt.";
constexpr const char* kConversionsDeleted = "Die Konvertierungen werden nach dem Packen gelöscht.";
constexpr const char* kNoList =
    "Die Liste der Dateien im Archiv wurde nicht erstellt (.\\zipListe.txt).\nDie Mail wird nicht gesendet.";
// MAPI_DIALOG and MAPI_NEW_SESSION: the user completes the mail in the mail program's dialog.
constexpr FLAGS kMailFlags = 10;

std::vector<char> Buffer(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  return buffer;
}

std::string Ovzip2(const char* key, const char* def) { return LanguageText("OVZIP2", key, def); }

// The files of mode 2 left out of the archive: those the host could not load, and those whose conversion this run
// did not write; and those converted under another name than their own with the format's extension, since a file
// had that name already.
struct LeftOut {
  std::vector<std::string> notLoaded;
  std::vector<std::string> notConverted;
  std::vector<std::string> renamed;  // "<file> -> <converted name>"
};

// The report of IB_Zip's result, naming the files left out and those converted under another name.
void Report(int result, const LeftOut& leftOut) {
  char text[3 * kTextChars + 32];
  if (result >= 0) {
    std::snprintf(text, sizeof text, "%i %s", result, Ovzip2("10", "Datei(en) komprimiert").c_str());
  } else {
    std::snprintf(text, sizeof text, "%s\n\n%s %i %s", Ovzip2("11", "Fehler").c_str(),
                  Ovzip2("12", "Fehlernummer").c_str(), result, Ovzip2("13", "ist aufgetreten").c_str());
  }
  std::string report = text;
  if (!leftOut.notLoaded.empty()) {
    report += "\n\nNicht geladen, daher weder konvertiert noch gepackt:";
    for (const std::string& file : leftOut.notLoaded) report += "\n" + file;
  }
  if (!leftOut.notConverted.empty()) {
    report += "\n\nKonvertierung nicht geschrieben, daher nicht gepackt:";
    for (const std::string& file : leftOut.notConverted) report += "\n" + file;
  }
  if (!leftOut.renamed.empty()) {
    report += "\n\nUnter anderem Namen konvertiert, da der Name schon vergeben ist:";
    for (const std::string& line : leftOut.renamed) report += "\n" + line;
  }
  AfxMessageBox(report);
}

bool FileExists(const std::string& windowsPath) {
  std::error_code error;
  const std::string posix = qv::MapToFileSystem(windowsPath);
  return !posix.empty() && std::filesystem::is_regular_file(posix, error);
}

void RemoveFile(const std::string& windowsPath) {
  std::error_code error;
  std::filesystem::remove(qv::MapToFileSystem(windowsPath), error);
}

// Removes what an earlier run left where this run's result goes; false when something stays there.
bool ClearForResult(const std::string& windowsPath) {
  return DeleteFileA(windowsPath.c_str()) || !qv::FileExists(windowsPath);
}

// The file renamed over another, which it replaces; false when it could not be.
bool RenameOver(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(qv::MapToFileSystem(from), qv::MapToFileSystem(to), error);
  return !error;
}

// Converts the drawing the host has loaded into the file of that name, a name no file had; true when the converter
// answers that it wrote it.
bool ConvertLoadedDrawing(const std::string& name) {
  const std::string command = "LoadDll .\\convert\\konvrix.dll /SaveAs " + qv::QuotedPath(name) + " ";
  return HostExecuteCommand(command.c_str()) != 0 && FileExists(name);
}

// What packing did: IB_Zip's result, or nothing when the archive was not packed now.
struct PackOutcome {
  bool packed = false;  // IB_Zip succeeded in this run
  bool stayOpen = false;
};

// The files packing reads or, converting, writes: the chosen ones and, in mode 2, their converted names.
std::vector<std::string> FilesPackedOrConverted(const FinishingRequest& request) {
  std::vector<std::string> files = request.files;
  if (request.mode == 2) {
    for (const std::string& file : request.files) {
      if (KindOf(file) != DrawingKind::None) files.push_back(ConvertedName(file, request.format));
    }
  }
  return files;
}

// The files as chosen, each once: a file chosen twice (under any spelling, qv::SameFile) is packed once. Each file
// is looked at once, however many were chosen.
std::vector<std::string> DistinctFiles(const std::vector<std::string>& chosen) {
  std::vector<std::string> files;
  qv::DistinctFileSet kept;
  for (const std::string& file : chosen) {
    if (kept.Insert(file)) files.push_back(file);
  }
  return files;
}

// The files under the names the drawings convert to that are no conversion of the suite's: the user's, which are
// replaced only after the user's "Ja".
std::vector<std::string> UsersFilesUnderConvertedNames(const FinishingRequest& request,
                                                       const ConversionRecord& record) {
  std::vector<std::string> users;
  for (const std::string& file : request.files) {
    if (KindOf(file) == DrawingKind::None) continue;
    const std::string name = ConvertedName(file, request.format);
    std::error_code error;
    const std::string posix = qv::MapToFileSystem(name);
    if (posix.empty() || !std::filesystem::is_regular_file(posix, error) || record.IsOwn(name)) continue;
    bool listed = false;
    for (const std::string& earlier : users) listed = listed || qv::SameFile(name, earlier);
    if (!listed) users.push_back(qv::ToWindowsPath(posix));  // as the folder spells it
  }
  return users;
}

// One question for all of them, "Nein" the default button.
bool UserAgreesToReplace(const std::vector<std::string>& users, bool deleteConverted) {
  std::string text = kUsersFilesHead;
  for (const std::string& name : users) text += "\n" + name;
  text += std::string("\n\n") + kUsersFilesQuestion;
  if (deleteConverted) text += std::string("\n") + kConversionsDeleted;
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Steps 2 and 3: the files, converted first in mode 2, into the archive.
PackOutcome Pack(const FinishingRequest& request) {
  PackOutcome outcome;
  if (request.mode == 2) {
    for (const std::string& file : request.files) {
      if (!qv::FitsBetweenQuotes(file)) {
        AfxMessageBox("Der Dateiname enthält ein Anführungszeichen oder ein Steuerzeichen und kann nicht "
                      "konvertiert werden:\n" + file, MB_OK | MB_ICONEXCLAMATION);
        outcome.stayOpen = true;
        return outcome;
      }
    }
  }
  CIbZip zip;
  if (!zip.Load()) return outcome;
  zip.IB_Error(0);
  zip.IB_Language(LanguageInt("OVZIP2", "18", 2));
  if (request.archive.empty()) {
    HostCancelCommand();
    zip.Unload();
    outcome.stayOpen = true;
    return outcome;
  }
  const std::string refusal = ArchiveRefusal(request.archive, FilesPackedOrConverted(request));
  if (!refusal.empty()) {
    AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
    zip.Unload();
    outcome.stayOpen = true;
    return outcome;
  }
  std::vector<char> archive = Buffer(request.archive);
  zip.IB_ZipArchiveFile(archive.data());

  ConversionRecord record(AfxGetApp()->profileName);
  std::vector<std::string> users;
  bool replaceUsers = false;
  if (request.mode == 2) {
    users = UsersFilesUnderConvertedNames(request, record);
    replaceUsers = !users.empty() && UserAgreesToReplace(users, request.deleteConverted);
  }
  // A name free for a conversion: one no file has, the suite's own earlier conversion (recorded), or the user's file
  // the user agreed to replace.
  const auto replaceable = [&](const std::string& name) {
    if (record.IsOwn(name)) return true;
    for (const std::string& user : users) {
      if (replaceUsers && qv::SameFile(name, user)) return true;
    }
    return false;
  };

  // Mode 2 converts each drawing and macro file through the host and packs the converted file instead. A file
  // the host does not load is left out: converting would write the drawing loaded before it under its name.
  // Each conversion is written under a name of the run's own (qv::OwnFileNames): the file's name with the format's
  // extension where that name is free (no file, the suite's earlier conversion, or the user's file the user agreed
  // to replace), else one that still names its source ("plan.mac.DXF" beside "plan.DXF"). So the user's own file of
  // the converted name is neither written over nor deleted unless the user said so, two chosen files never become
  // one, the archive holds each under its folder and recognisable name, the same in every run, and conversions of
  // earlier runs do not pile up. The names stay held until the converted files are packed and deleted.
  std::vector<std::unique_ptr<qv::OwnFileNames>> ownNames;
  const std::vector<std::string> notToTake = {request.archive};
  std::vector<std::string> packed;
  std::vector<std::string> converted;
  std::vector<BegunConversion> begun;
  LeftOut leftOut;
  for (const std::string& file : request.files) {
    std::string name = file;
    if (request.mode == 2) {
      const DrawingKind kind = KindOf(file);
      if (kind != DrawingKind::None) {
        const std::string command =
            (kind == DrawingKind::Drawing ? "PrtLoad " : "MacLoad ") + qv::QuotedPath(file) + " ";
        if (HostExecuteCommand(command.c_str()) == 0) {
          leftOut.notLoaded.push_back(file);
          continue;
        }
        auto names = std::make_unique<qv::OwnFileNames>(
            file, std::vector<std::string>{ConvertedExtension(request.format)}, notToTake, replaceable);
        if (!names->Held()) {
          leftOut.notConverted.push_back(file);
          continue;
        }
        name = names->Name(0);
        // The user's file the user agreed to replace is replaced only by a whole conversion: the converter writes
        // beside it, under a name of the run's own, which is then renamed over it.
        std::unique_ptr<qv::OwnFileNames> beside;
        std::string target = name;
        if (FileExists(name) && !record.IsOwn(name)) {
          beside = std::make_unique<qv::OwnFileNames>(
              name, std::vector<std::string>{ConvertedExtension(request.format)}, notToTake,
              [&record](const std::string& other) { return record.IsOwn(other); });
          target = beside->Name(0);
        }
        // What lies where the converter writes (an earlier conversion, whole or torn) goes before it writes, so that
        // a file found there afterwards is this run's. The conversion is recorded as begun first: what a kill
        // leaves there is known as the suite's.
        if (target.empty() || !ClearForResult(target)) {
          leftOut.notConverted.push_back(file);
          continue;
        }
        begun.push_back({target, file});
        record.Begin(begun.back());
        if (!ConvertLoadedDrawing(target) || (target != name && !RenameOver(target, name))) {
          // What a failed conversion left under the run's own name is no conversion.
          if (FileExists(target)) RemoveFile(target);
          leftOut.notConverted.push_back(file);
          continue;
        }
        if (target != name) begun.push_back({name, file});
        begun.back().converted = true;
        ownNames.push_back(std::move(names));
        converted.push_back(name);
        if (name != ConvertedName(file, request.format)) leftOut.renamed.push_back(file + " -> " + name);
      }
    }
    packed.push_back(name);
  }
  if (packed.empty()) {
    // Nothing left to pack: no archive is written now.
    record.Settle(begun);
    Report(0, leftOut);
    zip.Unload();
    return outcome;
  }
  for (std::size_t i = 0; i < packed.size(); ++i) {
    std::vector<char> name = Buffer(packed[i]);
    if (i == 0) zip.IB_ZipFileSpec(name.data());
    zip.IB_ZipAddFileSpec(name.data());
  }
  // Only converted files are ever deleted: the library moves the files into the archive only when each one
  // packed was converted now, else the converted ones are deleted here once the archive is written.
  const bool deleteConverted = request.mode == 2 && request.deleteConverted;
  const bool libraryMoves = deleteConverted && converted.size() == packed.size();
  if (libraryMoves) zip.IB_ZipMove(1);
  zip.IB_ZipRecurseDirs(0);
  zip.IB_ZipStoredDirNames(1);
  zip.IB_Overwrite(2);
  std::vector<char> progress =
      Buffer(request.mode == 2 ? Ovzip2("15", "ZIP-Fortschritt") : std::string("ZIP-Fortschritt"));
  zip.IB_ProgressMode(2, progress.data());
  const int result = zip.IB_Zip(1);
  outcome.packed = result >= 0;
  if (outcome.packed && deleteConverted && !libraryMoves) {
    for (const std::string& name : converted) {
      if (FileExists(name)) RemoveFile(name);
    }
  }
  record.Settle(begun);
  Report(result, leftOut);
  zip.Unload();
  return outcome;
}

// Step 4: the archive's list into the mail body, and the mail.
FinishingEnd Mail(const std::string& archivePath, std::string body) {
  // A list an earlier run left would name other files than this archive's: it goes before the new one is asked
  // for, so that a list found afterwards is this run's.
  if (!ClearForResult(kListFile)) {
    AfxMessageBox(kEarlierListStays, MB_OK | MB_ICONEXCLAMATION);
    HostCancelCommand();
    return FinishingEnd::StayOpen;
  }
  {
    CIbZip zip;
    if (zip.Load()) {
      std::vector<char> archive = Buffer(archivePath);
      std::vector<char> list = Buffer(kListFile);
      zip.IB_PrfZipFiles(archive.data(), list.data());
      zip.Unload();
    }
  }
  FILE* list = FileExists(kListFile) ? qv::OpenFile(kListFile, "r") : nullptr;
  if (list == nullptr) {
    AfxMessageBox(kNoList, MB_OK | MB_ICONEXCLAMATION);
    HostCancelCommand();
    return FinishingEnd::StayOpen;
  }
  char line[kListLineBytes];
  while (std::fgets(line, sizeof line, list) != nullptr) body += line;
  std::fclose(list);
  RemoveFile(kListFile);

  CArchiveMail mail;
  std::string subject = Ovzip2("Betreff", "Projekt-Zeichnungen");
  subject.resize(std::min(subject.size(), kTextChars));
  std::vector<char> subjectText = Buffer(subject);
  mail.SetSubject(subjectText.data());
  mail.AddAttachment(archivePath.c_str(), nullptr);
  mail.body = body;
  mail.Send(kMailFlags);
  return FinishingEnd::Close;
}

}  // namespace

FinishingEnd RunFinishingStep(const FinishingRequest& chosen) {
  FinishingRequest request = chosen;
  request.files = DistinctFiles(chosen.files);
  // What runs that were killed left half converted goes first: it is never packed or taken for a result.
  ConversionRecord(AfxGetApp()->profileName).ClearTorn();
  // The language text's "\n" are its line breaks.
  std::string body =
      Ovzip2("Message", "Folgende Zeichnungen finden Sie als Anhang in der ZIP-Datei:\\n\\n").substr(0, kTextChars);
  PackOutcome outcome;
  if (request.files.empty()) {
    AfxMessageBox(Ovzip2("14", "Keine PRT oder MAC gewählt!"));
  } else {
    outcome = Pack(request);
    if (outcome.stayOpen) return FinishingEnd::StayOpen;
  }
  // Only an archive written now is mailed: an older one of the same name is not what the user chose.
  if (request.sendMail && outcome.packed) return Mail(request.archive, body);
  return FinishingEnd::Close;
}

}  // namespace bundrel
