// Shaft coupling: the shaft-interface library by ordinal, the work file of the shaft's values, and the import of
// the drawing file it writes.
#include "mech/shaft_coupling.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/command_paths.h"
#include "foundation/cut_on_reading.h"
#include "foundation/drawing_scale.h"
#include "foundation/text_lines.h"
#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/kelvrin_strings.h"
#include "mech/positions/dbinf_file.h"
#include "mech/shaft_drawing.h"
#include "mech/vodadoz_catalogue.h"
#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

constexpr int kCouplingValueBytes = 256;
// The data file's path buffer handed to the library.
constexpr std::size_t kDataPathBytes = 256;
// The shaft's parameter block: "[119]" and the data file's lines.
constexpr int32_t kShaftBlockBytes = 15000;
// A part's information text.
constexpr int32_t kPartInfoBytes = 255;
// The user places the shaft (10); a re-edit places it where it was (74).
constexpr int32_t kPlaceByUser = 10;
constexpr int32_t kPlaceReEdit = 74;
constexpr const char* kShaftSettings = "OV2000.ini";
constexpr const char* kFixedLibrary = ".\\kelvrin\\Achsor.dll";
constexpr const char* kLibraryMissing = "Die Wellenbibliothek %s oder ihre Funktion 1 wurde nicht gefunden.";
constexpr const char* kEarlierDrawingStays =
    "Die Zeichnungsdatei eines fr\xFChheren Aufrufs l\xE4sst sich nicht l\xF6schen:\n%s\n"
    "Die Wellenbibliothek wird nicht aufgerufen.";

// The library's ordinal-1 export: the data file's path buffer and the drawing file's path; 1 = a shaft was made.
using ShaftFunction = uint8_t (*)(char* dataFile, const char* drawingFile);

std::string CouplingSettingsFile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

std::string Read(const char* section, const char* key, const char* defaultText, const std::string& file) {
  char text[kCouplingValueBytes] = {};
  GetPrivateProfileStringA(section, key, defaultText, text, kCouplingValueBytes, file.c_str());
  return text;
}

// A language text for the host's message box: in OEM, the built-in text given in OEM.
std::string HostText(const char* section, const char* key, const char* oemDefault, const std::string& strings) {
  return qv::ReadHostLanguageText(strings, section, key, oemDefault, kCouplingValueBytes);
}

void Message(const std::string& caption, const std::string& text) {
  HostMessageBox(caption.c_str(), text.c_str(), nullptr, nullptr, "OK", 3);
}

template <class... Args>
std::string FormatCouplingMessage(const char* format, Args... args) {
  char text[1024];
  qv::PrintfInto(text, sizeof text, format, args...);
  return text;
}

bool ReadWholeFile(const std::string& windowsPath, std::string& bytes) {
  FILE* file = qv::OpenFile(windowsPath, "r");
  if (file == nullptr) return false;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  std::fclose(file);
  return true;
}

// Runs the library's export; nothing when the library or the export is missing (after a message).
struct LibraryRun {
  bool called = false;
  uint8_t result = 0;
  std::string dataFile;
};

LibraryRun CallShaftLibrary(const std::string& library, const std::string& dataPath, const std::string& drawing) {
  LibraryRun run;
  HMODULE module = LoadLibraryA(library.c_str());
  const FARPROC entry = module != nullptr ? qv::GetProcAddressByOrdinal(module, 1) : nullptr;
  if (entry == nullptr) {
    if (module != nullptr) FreeLibrary(module);
    AfxMessageBox(FormatCouplingMessage(kLibraryMissing, library.c_str()).c_str(), MB_OK);
    return run;
  }
  char buffer[kDataPathBytes] = {};
  std::snprintf(buffer, sizeof buffer, "%s", dataPath.c_str());
  run.result = reinterpret_cast<ShaftFunction>(entry)(buffer, drawing.c_str());
  FreeLibrary(module);
  buffer[kDataPathBytes - 1] = '\0';
  run.called = true;
  run.dataFile = buffer;
  return run;
}

// "[119]" and the data file's lines into the work file. 0 done; 1 the work file cannot be created (message of
// keys "2"/"3"); 2 the data file cannot be read (keys "4"/"5").
int WriteShaftWorkFile(const std::string& dataFile) {
  const std::string strings = KelvrinStringsFile();
  // The data file's lines as the pick lists are read: whole, without their line ends.
  const std::optional<std::vector<std::string>> data = qv::ReadTextLines(dataFile.c_str());
  std::vector<std::string> lines{"[119]"};
  if (data) lines.insert(lines.end(), data->begin(), data->end());
  if (!kelvrin::WriteDbInfLines(lines)) {
    Message(HostText("119", "2", "Fehler!", strings),
            HostText("119", "3", "Konnte Datei nicht \x94" "ffnen", strings));
    return 1;
  }
  if (!data) {
    Message(HostText("119", "4", "Fehler!", strings),
            HostText("119", "5", "Konnte Datei nicht \x94" "ffnen", strings));
    return 2;
  }
  return 0;
}

void RemoveWorkFile() { qv::RemoveFile(kelvrin::DbInfPath()); }

// How a note of a cut names a part: by the name the drawing shows, which the file gives in the host's code page.
std::string PartNamed(const char* what, const shaft::Part& part) {
  return std::string(what) + " des Teils \"" + qv::OemToAnsi(part.name) + "\"";
}

// What the import cut of the files it read, noted (qv::NoteCutOnReading) once the shaft goes to the host: where
// nothing is inserted, nothing of them was taken.
struct ImportCut {
  std::string file;
  std::string what;
  std::size_t length;
  std::size_t limit;
};

// The characters of the work file's lines, the shaft's values, as a block takes them (0 when it cannot be read).
std::size_t ShaftValueChars() {
  const std::optional<std::vector<std::string>> lines = qv::ReadTextLines(kelvrin::DbInfPath().c_str());
  return lines ? shaft::InformationChars(*lines) : 0;
}

AttributeSet ShaftAttributes() {
  AttributeSet set{};
  set.colour = static_cast<uint8_t>(GetPrivateProfileIntA("VODADOZ-VOLLLINIE-DICK", "Color", 12, kShaftSettings));
  set.lineStyle = static_cast<uint8_t>(GetPrivateProfileIntA("VODADOZ-VOLLLINIE-DICK", "Lstyle", 1, kShaftSettings));
  set.width = static_cast<uint8_t>(GetPrivateProfileIntA("VODADOZ-VOLLLINIE-DICK", "Width", 1, kShaftSettings));
  set.pen = static_cast<uint8_t>(GetPrivateProfileIntA("VODADOZ-VOLLLINIE-DICK", "Pen", 1, kShaftSettings) - 1);
  set.layer = static_cast<int16_t>(GetPrivateProfileIntA("VODADOZ-VOLLLINIE-DICK", "Layer", 0, kShaftSettings));
  set.group = static_cast<int16_t>(GetPrivateProfileIntA("VODADOZ-VOLLLINIE-DICK", "Gruppe", 0, kShaftSettings));
  return set;
}

}  // namespace

int16_t ImportShaftDrawing(const char* drawingFile, const char* dataFile, const char* /*tag*/,
                           const char* groupName, int reEdit) {
  // The shaft goes in at 1 over the drawing's scale: with none usable nothing is registered or inserted.
  const std::optional<DrawingSettings> drawingSettings = UsableDrawingSettings();
  if (!drawingSettings) return 1;
  const std::string strings = Read("Standards", "Strings", "lxstringsd.txt", kShaftSettings);
  AttributeSet set = ShaftAttributes();
  auto block = std::make_unique<ParameterBlock>();
  std::memset(block.get(), 0, sizeof *block);
  block->lineCount = static_cast<uint16_t>(kelvrin::ReadDbInfBack(block->text, kShaftBlockBytes));
  // The block takes whole lines of the shaft's values as far as they fit; more is cut.
  std::vector<ImportCut> cuts;
  if (const std::size_t valueChars = ShaftValueChars(); valueChars > static_cast<std::size_t>(kShaftBlockBytes)) {
    cuts.push_back({dataFile != nullptr ? dataFile : "", "Der Parameterblock der Welle", valueChars,
                    static_cast<std::size_t>(kShaftBlockBytes)});
  }
  set.handleOrMask = static_cast<uint16_t>(HostRegisterParameterBlock(block.get()));

  std::string text;
  if (!ReadWholeFile(drawingFile, text)) {
    // The import's own texts are in the host's code page.
    Message(HostText("Wellor", "1", "Fehler", strings),
            HostText("Wellor", "2", "Konnte Meta-Datei nicht \x94" "ffnen", strings));
    return 1;
  }
  const shaft::Drawing drawing = shaft::ReadShaftDrawing(text, Read("Wellor", "3", "Welle", strings));
  // A name longer than its room is cut.
  for (const shaft::Part& part : drawing.parts) {
    if (part.nameChars <= shaft::kMaxPartNameChars) continue;
    cuts.push_back({drawingFile, PartNamed("Der Name", part), part.nameChars, shaft::kMaxPartNameChars});
  }

  // Element data stays where the entries point until the host has the group.
  std::vector<LineData> lines;
  std::vector<CircleData> circles;
  std::vector<ArcData> arcs;
  std::vector<MacroHeaderData> headers(drawing.parts.size());
  std::vector<std::string> partInfo(drawing.parts.size(), qv::AnsiToOem(" "));
  std::vector<int16_t> partInfoCount(drawing.parts.size(), 1);
  lines.reserve(drawing.entries.size());
  circles.reserve(drawing.entries.size());
  arcs.reserve(drawing.entries.size());

  // Each sub-group's information: its "REM " lines through the work file, as far as its room holds (whole lines);
  // more is cut.
  if (drawing.subGroups) {
    for (std::size_t i = 0; i < drawing.parts.size(); ++i) {
      const shaft::Part& part = drawing.parts[i];
      if (!part.ended) continue;
      if (const std::size_t chars = shaft::InformationChars(part.information);
          chars > static_cast<std::size_t>(kPartInfoBytes)) {
        cuts.push_back(
            {drawingFile, PartNamed("Die Information", part), chars, static_cast<std::size_t>(kPartInfoBytes)});
      }
      if (!kelvrin::WriteDbInfLines(part.information)) {
        Message(HostText("Generell", "7", "Fehler", strings),
                HostText("Generell", "8", "Konnte Temp-Datei nicht \x94" "ffnen!", strings));
        return 1;
      }
      char info[kPartInfoBytes + 1] = {};
      partInfoCount[i] = static_cast<int16_t>(kelvrin::ReadDbInfBack(info, kPartInfoBytes));
      partInfo[i].assign(info, kPartInfoBytes);
      RemoveWorkFile();
    }
  } else if (!drawing.parts.empty()) {
    RemoveWorkFile();
  }

  std::vector<ElementEntry> entries;
  for (const shaft::Entry& e : drawing.entries) {
    switch (e.kind) {
      case shaft::Entry::kLine:
        lines.push_back({e.v[0], e.v[1], e.v[2], e.v[3]});
        entries.push_back({&set, &lines.back(), 0, kTypeLine});
        break;
      case shaft::Entry::kArc:
        arcs.push_back({e.v[0], e.v[1], e.v[2], e.v[3], e.v[4]});
        entries.push_back({&set, &arcs.back(), 0, kTypeArc});
        break;
      case shaft::Entry::kCircle:
        circles.push_back({e.v[0], e.v[1], e.v[2]});
        entries.push_back({&set, &circles.back(), 0, kTypeCircle});
        break;
      case shaft::Entry::kPartStart: {
        const auto i = static_cast<std::size_t>(e.part);
        headers[i] = {drawing.parts[i].name.c_str(), 0, partInfoCount[i], partInfo[i].c_str()};
        entries.push_back({nullptr, &headers[i], 0, kTypeGroupHeader});
        break;
      }
      case shaft::Entry::kPartEnd:
        entries.push_back({nullptr, nullptr, 0, kTypeGroupEnd});
        break;
    }
  }

  std::string name = std::string(groupName) + ".mac";
  for (char& c : name) c = c == ' ' ? '_' : c;
  const std::string information = qv::AnsiToOem("Bezeichnung: " + std::string(groupName));
  MacroHeaderData header{name.c_str(), 0, 0, nullptr};
  if (drawing.parts.size() > 1) {
    header.infoCount = 1;
    header.infoText = information.c_str();
  }
  PlacementBlock placement{};
  placement.scale = 1.0 / drawingSettings->scale;
  placement.flags = reEdit == 1 ? kPlaceReEdit : kPlaceByUser;
  const int32_t inserted =
      HostInsertElementGroup(&header, entries.data(), static_cast<int32_t>(entries.size()), &placement, 0, 0);
  if (inserted == 0) return 1;
  // Said by the command at its end, once however often it imports.
  for (const ImportCut& cut : cuts) qv::NoteCutOnReading(cut.file, cut.what, cut.length, cut.limit);
  return 0;
}

int16_t RunWellenberechnung() {
  const std::string profile = CouplingSettingsFile();
  const std::string library = Read("Wellor", "DLL", ".\\kelvrin\\Achsor.dll", profile);
  const std::string drawing = Read("Wellor", "CDL", ".\\Wellor\\welle\\ovvelmor.cdl", profile);
  // Only a drawing the library writes now is imported.
  if (!ClearEarlierAnswer(drawing, kEarlierDrawingStays)) return 1;
  const LibraryRun run = CallShaftLibrary(library, "", drawing);
  if (!run.called) return 1;
  if (run.dataFile.empty()) return 0;
  if (run.result != 1) return 1;
  const int written = WriteShaftWorkFile(run.dataFile);
  if (written == 1) return 0;
  if (written == 2) return 1;
  const std::string group = Read("Wellor", "4", "Baugruppe Welle", KelvrinStringsFile());
  ImportShaftDrawing(drawing.c_str(), run.dataFile.c_str(), "119", group.c_str(), 0);
  return 0;
}

int16_t RunWellorProgram() {
  const std::string program = Read("Wellor", "EXE", ".\\Wellor\\Wellor.exe", CouplingSettingsFile());
  // The path goes between double quotes into the host command ("Program Files (x86)" stays one path); a quote or a
  // control character would end it and add arguments.
  if (!qv::CommandPathUsable("EXE", program)) return 0;
  if (HostExecuteCommand(("Exec    wc," + qv::QuotedPath(program)).c_str()) == 0) qv::SayProgramNotStarted(program);
  return 0;
}

ShaftStepResult RunShaftStep(bool repeat) {
  ShaftStepResult result;
  const std::string profile = CouplingSettingsFile();
  const std::string library = repeat ? kFixedLibrary : Read("Wellor", "DLL", kFixedLibrary, profile);
  // [Standards] "QuorEDIT" names the edit exchange file; without the key the library's own data file.
  char key[kCouplingValueBytes] = {};
  GetPrivateProfileStringA("Standards", "QuorEDIT", "\x01", key, kCouplingValueBytes, profile.c_str());
  const std::string dataPath = std::strcmp(key, "\x01") == 0 ? ".\\Wellor\\welle\\velmor.asc" : EditExchangeFile();
  const std::string drawing = Read("Wellor", "CDL", ".\\Wellor\\welle\\velmor.cdl", profile);
  // Only a drawing the library writes now replaces the shaft.
  const bool cleared = ClearEarlierAnswer(drawing, kEarlierDrawingStays);
  const LibraryRun run = cleared ? CallShaftLibrary(library, dataPath, drawing) : LibraryRun{};
  if (!run.called || run.result != 1) {
    result.endsCommand = true;
    result.workerResult = 1;
    return result;
  }
  const int written = WriteShaftWorkFile(run.dataFile);
  if (written != 0) {
    result.endsCommand = true;
    result.workerResult = written == 2 ? 1 : 0;
    return result;
  }
  const std::string group = Read("Wellor", "4", "Baugruppe Welle", KelvrinStringsFile());
  result.inserted = ImportShaftDrawing(drawing.c_str(), run.dataFile.c_str(), "119", group.c_str(), 1) == 0;
  result.endsCommand = !result.inserted;
  return result;
}
