// The catalogue calls: presence check, command texts, the catalogue commands and the import of their part.
#include "mech/vodadoz_catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/command_paths.h"
#include "foundation/hand_over.h"
#include "foundation/program_result.h"
#include "hostapi/host_functions.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_strings.h"
#include "platform/app.h"
#include "platform/file_copy.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

// Every value of the catalogue settings and the environment is read into buffers of this size.
constexpr int kCatalogueValueBytes = 256;
// Shown by CatalogueInstalled when the "VODADOZ" environment variable is unset or empty.
constexpr const char* kNotInstalled = "Vodadoz wurde auf den Rechner nicht gefunden!";
// Compared with the whole first line as fgets returns it, line end included, so a marker line
// without a line end does not match.
constexpr const char* kNoPartMarker = "000 No File\n";
// Used when the profile has no [VODADOZ] "Import" key.
constexpr const char* kDefaultImport = ".\\kelvrin\\vodadoz.dll";
// A format with one %s, which ClearEarlierAnswer fills with the metafile's path.
constexpr const char* kEarlierMetafileStays =
    "Die Bauteildatei eines fr\xFChheren Aufrufs l\xE4sst sich nicht l\xF6schen:\n%s\n"
    "Der Katalog wird nicht gestartet.";
// Appended to the program result text; the leading line end puts it on a line of its own.
constexpr const char* kNoPartInserted = "\nEs wird kein Bauteil eingef\xFCgt, die Zeichnung bleibt, wie sie war.";

// The module profile that every [VODADOZ] and [Version] read and write here goes to; empty when
// there is no application object.
std::string CatalogueSettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// printf into a string of the size it needs.
template <class... Args>
std::string Format(const char* format, Args... args) {
  return qv::Printf(format, args...);
}

// The two paths that each catalogue command needs: the program to run ("Pstart") and the file it
// answers in ("Metadatei").
struct CatalogueFiles {
  std::string pstart;
  std::string metadatei;
};

std::optional<CatalogueFiles> ReadCatalogueFiles() {
  CatalogueFiles files{ReadVodadozSetting("Pstart"), ReadVodadozSetting("Metadatei")};
  // Short-circuit order: "Metadatei" is checked only after "Pstart" passed.
  if (!qv::CommandPathUsable("Pstart", files.pstart) || !qv::CommandPathUsable("Metadatei", files.metadatei)) {
    return std::nullopt;
  }
  return files;
}

// Prompt, the catalogue program (the host returns when it has ended), then the import of its part.
int16_t RunCatalogueProgram(const CatalogueFiles& files, const std::string& command, const char* section,
                            const char* promptDefault, const char* tag) {
  // The prompt text comes from the given section under key "2", with promptDefault when the
  // strings file has none.
  HostShowPrompt(KelvrinHostText(section, "2", promptDefault).c_str());
  // The result of RunCatalogueForPart is dropped, so the commands return 0 even when no part was
  // imported; the edit flag is always 0 here.
  RunCatalogueForPart(files.pstart, command, tag, 0);
  return 0;
}

// The library tree as the catalogue's "-seltree" takes it: one argument; none when the setting is empty.
std::string TreeArgument(const std::string& tree) { return tree.empty() ? tree : qv::QuotedPath(tree); }

}  // namespace

bool CatalogueInstalled() {
  char value[kCatalogueValueBytes] = {};
  // Copies at most 255 characters; only whether the first character is set matters.
  if (const char* found = std::getenv("VODADOZ")) std::snprintf(value, sizeof value, "%s", found);
  if (value[0] != '\0') return true;
  AfxMessageBox(kNotInstalled, MB_OK);
  return false;
}

std::string ReadVodadozSetting(const char* key, const char* defaultText) {
  char value[kCatalogueValueBytes] = {};
  // The value is cut to 255 characters; the default comes back when the key is absent.
  GetPrivateProfileStringA("VODADOZ", key, defaultText, value, kCatalogueValueBytes, CatalogueSettingsFile().c_str());
  return value;
}

namespace vodadoz_text {

std::string ViewerCommand(const std::string& pstart, const std::string& metadatei) {
  // The metafile follows "-o"; the catalogue writes the part's metafile there.
  return Format("Exec  wcg,%s -fm metav2 -o %s -prog PartViewer -server PartViewer -topic PartViewer",
                qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str());
}

std::string LibraryCommand(const std::string& pstart, const std::string& metadatei, const std::string& tree) {
  // Same as ViewerCommand plus "-seltree"; with an empty tree the text ends in "-seltree " with no
  // argument.
  return Format("Exec  wcg,%s -fm metav2 -o %s -prog PartViewer -server PartViewer -topic PartViewer -seltree %s",
                qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str(), TreeArgument(tree).c_str());
}

std::string AssemblyCommand(const std::string& pstart, const std::string& metadatei) {
  return Format("Exec  wcg,%s -fm metav2 -o %s -prog PartAssembly -server PartAssembly -topic PartAssembly ",
                qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str());
}

std::string ShaftPartCommand(const std::string& pstart, const std::string& metadatei) {
  return Format("Exec  wcg,%s  -fm metav2 -o %s -prog Partshaft -server PartWel -topic PartWel ",
                qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str());
}

std::string ViewerAttributeCommand(const std::string& pstart, const std::string& exchangeFile) {
  // "-a" with the exchange file takes the place of "-fm metav2 -o".
  return Format("Exec  wcg,%s -a %s -prog PartViewer -server PartViewer -topic PartViewer",
                qv::QuotedPath(pstart).c_str(), qv::QuotedPath(exchangeFile).c_str());
}

std::string ConnectionCommand(const std::string& pstart, const std::string& metadatei,
                              const std::optional<std::string>& aufbau) {
  std::string text = Format("Exec  wcg,%s -fm metav2 -o %s -prog PARTconnection -server PartCon -topic PartCon",
                            qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str());
  // The Aufbau text goes in unquoted after "PCONSET=" and four blanks, e.g. "10,20" gives ` -poke
  // "PCONSET=    10,20"`; callers pass only texts that HasPlaneTextForm accepts.
  if (aufbau) text += Format(" -poke \"PCONSET=    %s\"", aufbau->c_str());
  return text;
}

std::string WallConnectionCommand(const std::string& pstart, const std::string& metadatei,
                                  const std::optional<std::string>& plane) {
  // Without a plane the text starts "Exec wg" with one blank; with a plane it ends in "PCONSET="
  // followed directly by the plane, inside quotes.
  if (!plane) {
    return Format("Exec wg,%s -fm metav2 -o %s -prog PARTconnection -server PartCon -topic PartCon",
                  qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str());
  }
  return Format("Exec  wg,%s -fm metav2 -o %s -prog PARTconnection -server PartCon -topic PartCon -poke ",
                qv::QuotedPath(pstart).c_str(), qv::QuotedPath(metadatei).c_str()) +
         "\"PCONSET=" + *plane + "\"";
}

}  // namespace vodadoz_text

bool HasPlaneTextForm(const std::string& text) {
  // An empty text passes; "1,5.-2" passes, while "1;2" fails at the semicolon.
  for (unsigned char c : text) {
    if (!(c >= '0' && c <= '9') && c != ' ' && c != ',' && c != '.' && c != '-') return false;
  }
  return true;
}

bool MetafileSaysNoPart(const std::string& firstLine) { return firstLine == kNoPartMarker; }

bool MetafileHoldsPart(const std::string& metafile) {
  // An empty path is not opened and counts as no part.
  FILE* file = metafile.empty() ? nullptr : qv::OpenFile(metafile, "r");
  if (file == nullptr) return false;
  // The first line, at most 254 characters and its line end.
  char line[kCatalogueValueBytes] = {};
  // fgets reads at most 255 characters, so only the start of a longer line is compared.
  const bool read = std::fgets(line, kCatalogueValueBytes, file) != nullptr;
  std::fclose(file);
  // An empty file reads nothing and so counts as a part.
  return !read || !MetafileSaysNoPart(line);
}

int16_t ImportCataloguePart(const char* tag, int editFlag) {
  const std::string profile = CatalogueSettingsFile();
  // Read before the metafile check; 1 selects "LoadDll", and an absent key gives 0.
  const int callDll = GetPrivateProfileIntA("Version", "CallDll", 0, profile.c_str());
  if (MetafileHoldsPart(ReadVodadozSetting("Metadatei"))) {
    const std::string import = ReadVodadozSetting("Import", kDefaultImport);
    // 1 without running anything when the import path is not usable.
    if (!qv::CommandPathUsable("Import", import)) return 1;
    // The import plug-in reads the tag and the flag back: when they did not reach the file, it would import under
    // an earlier command's, so it is not run (said).
    HandOver handOver(profile);
    WritePrivateProfileStringA("VODADOZ", "Applikenn", tag, profile.c_str());
    WritePrivateProfileStringA("VODADOZ", "EDIT", std::to_string(editFlag).c_str(), profile.c_str());
    if (!handOver.Commit()) return 1;
    // "LoadDll" when the setting says 1; any other value runs "CallDll".
    const std::string command = std::string(callDll == 1 ? "LoadDll " : "CallDll ") + qv::QuotedPath(import);
    // The host's answer is not checked: 0 follows once the command has been issued.
    HostExecuteCommand(command.c_str());
    return 0;
  }
  // Reached when the metafile is absent, cannot be opened, or starts with the no-part marker; the
  // texts come from the [VODADOZ] host texts with German defaults.
  const std::string caption = KelvrinHostText("VODADOZ", "6", "Hinweis:");
  const std::string text = KelvrinHostText("VODADOZ", "3", "Es wurde kein Bauteil erzeugt");
  HostMessageBox(caption.c_str(), text.c_str(), nullptr, nullptr, "OK", 3);
  return 1;
}

bool ClearEarlierAnswer(const std::string& file, const char* stays) {
  // True when there is no file name, when the file was deleted, or when deleting failed because
  // the file was already absent; FileExists runs only after DeleteFileA fails.
  if (file.empty() || DeleteFileA(file.c_str()) || !qv::FileExists(file)) return true;
  // `stays` is used as the format, with the file name as its only argument.
  AfxMessageBox(Format(stays, file.c_str()).c_str(), MB_OK);
  return false;
}

bool ClearEarlierMetafile() { return ClearEarlierAnswer(ReadVodadozSetting("Metadatei"), kEarlierMetafileStays); }

bool StartCatalogueProgram(const std::string& pstart, const std::string& command) {
  // Cleared before the start, so a metafile left by an earlier run is never imported as this run's
  // part.
  if (!ClearEarlierMetafile()) return false;
  const std::string metafile = ReadVodadozSetting("Metadatei");
  // The host runs the command and returns when the program has ended; the result is then judged
  // together with the metafile.
  const qv::ProgramResult written = qv::CheckProgramResult(HostExecuteCommand(command.c_str()), metafile, {});
  // The host answers 0 when it could not start the program: then no part can come, and the user learns why.
  if (written == qv::ProgramResult::kNotStarted) {
    qv::SayProgramNotStarted(pstart);
    return false;
  }
  // A program that failed or was ended, or a metafile it left empty, is not imported (said); without a metafile
  // the import step says that no part was made.
  if (written != qv::ProgramResult::kWhole && written != qv::ProgramResult::kMissing) {
    AfxMessageBox(qv::ProgramResultText(written, pstart, metafile) + kNoPartInserted, MB_OK);
    return false;
  }
  return true;
}

int16_t RunCatalogueForPart(const std::string& pstart, const std::string& command, const char* tag, int editFlag) {
  // 1 covers every refusal of StartCatalogueProgram, each already said there.
  if (!StartCatalogueProgram(pstart, command)) return 1;
  return ImportCataloguePart(tag, editFlag);
}

int16_t RunPartViewerCommand() {
  if (!CatalogueInstalled()) return 0;
  // The help topic is registered before the settings are read, so it is in place even when a path
  // check fails.
  RegisterHelpTopic(kelvrin_help::kPartViewer);
  const auto files = ReadCatalogueFiles();
  if (!files) return 0;
  return RunCatalogueProgram(*files, vodadoz_text::ViewerCommand(files->pstart, files->metadatei), "109", "",
                             "[109]");
}

int16_t RunPartAssemblyCommand() {
  if (!CatalogueInstalled()) return 0;
  RegisterHelpTopic(kelvrin_help::kPartViewer);
  const auto files = ReadCatalogueFiles();
  if (!files) return 0;
  return RunCatalogueProgram(*files, vodadoz_text::AssemblyCommand(files->pstart, files->metadatei), "111",
                             "Warte auf Bauteile...", "[111]");
}

int16_t RunPartShaftCommand() {
  if (!CatalogueInstalled()) return 0;
  RegisterHelpTopic(kelvrin_help::kPartShaft);
  const auto files = ReadCatalogueFiles();
  if (!files) return 0;
  return RunCatalogueProgram(*files, vodadoz_text::ShaftPartCommand(files->pstart, files->metadatei), "112",
                             "Warte auf Bauteile...", "[112]");
}

int16_t RunCatalogueLibrary(const char* command) {
  if (!CatalogueInstalled()) return 0;
  RegisterHelpTopic(kelvrin_help::kPartViewer);
  const auto files = ReadCatalogueFiles();
  if (!files) return 0;
  // Any value but 3, including an absent key (0), selects the 2D tree.
  const int kopplung = GetPrivateProfileIntA("VODADOZ", "Kopplung", 0, CatalogueSettingsFile().c_str());
  // E.g. command "1090" with Kopplung 3 gives the key "1090-BIB3D".
  const std::string key = Format(kopplung == 3 ? "%s-BIB3D" : "%s-BIB2D", command);
  const std::string tree = ReadVodadozSetting(key.c_str());
  if (!qv::CommandPathUsable(key.c_str(), tree)) return 0;
  return RunCatalogueProgram(*files, vodadoz_text::LibraryCommand(files->pstart, files->metadatei, tree), "109", "",
                             "[109]");
}
