// The workbooks the spreadsheet stand-in holds, saved as real .xlsx files (libxlsxwriter): the sheets in order
// with their names, every cell as a string with its number format, the active sheet, hidden sheets and the
// defined names. Texts are 1252 inside and UTF-8 in the file. A workbook replaces the file of its name only whole:
// the writer's package is made beside it, read back (platform/workbook_package.h) and put in place as every file
// the user keeps is replaced (platform/file_replace.h); any failure of the writer or of its temporary files leaves
// the earlier file byte for byte.
#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/file_bytes.h"
#include "platform/file_replace.h"
#include "platform/new_file_beside.h"
#include "platform/number_text.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_books.h"
#include "platform/workbook_package.h"

namespace {

// The longest cell text the file format holds.
constexpr std::size_t kMaxCellChars = 32767;

// A file name made of the workbook's name: characters a file name cannot hold become "_".
std::string FileNameOf(const std::string& workbookName) {
  std::string name = qv::AnsiToUtf8(workbookName);
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "Mappe";
  return name;
}

// A defined name as the writer takes it: its text in UTF-8 and its formula.
struct WriterName {
  std::string name;
  std::string formula;
};

// The writer keeps the defined names sorted by their text in lower case and walks its list from the front to
// insert each one, unless it sorts before the first: names handed over from the last to the first each go to the
// front at once, and the list comes out as from any other order. That order is the writer's for plain names only;
// a sheet-local name ("Tabelle1!Name"), a reserved one ("_xlnm."), one longer than the writer keeps or two alike
// but for case are sorted or refused by the writer as they come, so then the names go in the workbook's own order,
// as they always did.
std::vector<WriterName> NamesForTheWriter(const std::map<std::string, std::string>& names) {
  constexpr std::size_t kWriterNameBytes = 127;  // LXW_DEFINED_NAME_LENGTH less its terminating zero
  std::vector<WriterName> ordered;
  std::vector<std::pair<std::string, std::size_t>> keys;  // the text in lower case, the name's place in `ordered`
  bool plain = true;
  for (const auto& [name, target] : names) {
    const std::size_t bang = target.find('!');
    WriterName entry{qv::AnsiToUtf8(name),
                     "='" + qv::AnsiToUtf8(target.substr(0, bang)) + "'" + target.substr(bang)};
    std::string key = entry.name.c_str();  // the writer reads up to the first zero
    for (char& c : key) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    plain = plain && key.size() < kWriterNameBytes && key.find('!') == std::string::npos &&
            entry.name.find("_xlnm.") == std::string::npos;
    keys.emplace_back(std::move(key), ordered.size());
    ordered.push_back(std::move(entry));
  }
  if (!plain) return ordered;
  std::sort(keys.begin(), keys.end(), std::greater<>());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i - 1].first == keys[i].first) return ordered;
  }
  std::vector<WriterName> lastFirst;
  lastFirst.reserve(ordered.size());
  for (const auto& [key, at] : keys) lastFirst.push_back(std::move(ordered[at]));
  return lastFirst;
}

// The workbook through the writer into the file at the path; false when the writer fails anywhere (a sheet or a cell
// it cannot take, the package it cannot make). A defined name it refuses is its rule, not a failure (above).
bool WriteWorkbook(const qv::SpreadsheetBookView& book, const std::string& path) {
  // libxlsxwriter writes its numbers (the page's margins, the rows' heights) with the C library's printf.
  const qv::CLocaleOnThisThread cNumbers;
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr) return false;
  // The file's date from the suite's clock, so that a run at a fixed time writes the same bytes.
  lxw_doc_properties properties{};
  properties.created = qv::CurrentTime();
  workbook_set_properties(workbook, &properties);
  bool written = true;
  std::map<std::string, lxw_format*> formats;
  auto formatOf = [&](const std::string& numberFormat) -> lxw_format* {
    if (numberFormat.empty()) return nullptr;
    auto found = formats.find(numberFormat);
    if (found != formats.end()) return found->second;
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format(format, qv::AnsiToUtf8(numberFormat).c_str());
    return formats[numberFormat] = format;
  };
  int index = 0;
  for (const qv::SpreadsheetSheet* sheet : book.sheets) {
    ++index;
    const std::string name = qv::AnsiToUtf8(sheet->name);
    // A name the file format refuses (too long, a character it forbids, a duplicate) gets the writer's default.
    const bool validName = workbook_validate_sheet_name(workbook, name.c_str()) == LXW_NO_ERROR;
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, validName ? name.c_str() : nullptr);
    if (worksheet == nullptr) {
      written = false;
      break;
    }
    if (index == book.activeSheet) {
      worksheet_activate(worksheet);
    } else if (!sheet->visible) {
      worksheet_hide(worksheet);
    }
    for (const auto& [at, cell] : sheet->cells) {
      // Cut in characters, before each becomes one to three bytes in the file.
      const std::string text = qv::AnsiToUtf8(cell.text.substr(0, kMaxCellChars));
      written = worksheet_write_string(worksheet, static_cast<lxw_row_t>(at.first - 1),
                                       static_cast<lxw_col_t>(at.second - 1), text.c_str(),
                                       formatOf(cell.format)) == LXW_NO_ERROR && written;
    }
  }
  for (const WriterName& name : NamesForTheWriter(book.names)) {
    workbook_define_name(workbook, name.name.c_str(), name.formula.c_str());
  }
  // Closed in any case: the writer frees the workbook there.
  return workbook_close(workbook) == LXW_NO_ERROR && written;
}

// Removes the writer's package beside the target however the save ends.
class PackageBeside {
 public:
  explicit PackageBeside(const std::string& target) : path_(qv::NewFileNameBeside(target)) {}
  ~PackageBeside() {
    std::error_code error;
    std::filesystem::remove(path_, error);
  }
  PackageBeside(const PackageBeside&) = delete;
  PackageBeside& operator=(const PackageBeside&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The workbook as the file at the path (of the file system), put in place only when the package is whole.
bool SaveWorkbook(const qv::SpreadsheetBookView& book, const std::string& path) {
  const PackageBeside package(path);
  if (!WriteWorkbook(book, package.Path())) return false;
  const std::optional<std::string> bytes = qv::detail::FileBytes(package.Path());
  return bytes && qv::WorkbookPackageIsWhole(*bytes) && qv::ReplaceFileAtPath(path, *bytes);
}

}  // namespace

namespace qv {

std::vector<std::string> SaveOpenWorkbooks(const std::string& folder, std::vector<std::string>* failures) {
  std::vector<std::string> written;
  std::set<std::string> taken;
  ForEachOpenWorkbook([&](const SpreadsheetBookView& book) {
    // Two instances may each hold a "Mappe1": the second is saved as "Mappe1 (2).xlsx".
    std::string base = FileNameOf(book.name);
    std::string file = base + ".xlsx";
    for (int n = 2; taken.count(file) > 0; ++n) file = base + " (" + std::to_string(n) + ").xlsx";
    taken.insert(file);
    const std::string path = (std::filesystem::path(folder) / file).string();
    if (SaveWorkbook(book, path)) {
      written.push_back(path);
      Events().Add("spreadsheet", "workbook \"" + book.name + "\" saved as " + Utf8ToAnsi(file));
    } else {
      if (failures != nullptr) failures->push_back(path);
      Events().Add("spreadsheet", "workbook \"" + book.name + "\" could not be saved as " + Utf8ToAnsi(file));
    }
  });
  return written;
}

}  // namespace qv
