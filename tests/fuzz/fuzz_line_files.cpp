// Fuzz target of the readers of line files: the steel-profile sketch's material list (`SplitMaterialLines`,
// `ReadMaterialFile`), the pick lists' `ReadTextLines` and the material combo boxes' `FillComboFromFile`. The input is the file. Each reader must give the
// file's lines as one plain split gives them: at each line feed, one carriage return before it dropped, a last
// line without a line end kept whole; the material file is read in Windows text mode, which first reads each
// CR LF as a line feed. The combo box takes each line with its trailing blanks and CRs cut, up to a NUL.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/input_functions.h"
#include "foundation/text_lines.h"
#include "metal/profile_sketch_materials.h"
#include "platform/dialog/cdialog.h"
#include "platform/dialog/combo_box.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::vector<std::string> PlainLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      line += text[i];
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    line.clear();
  }
  if (!text.empty() && text.back() != '\n') lines.push_back(line);
  return lines;
}

// The bytes as Windows text mode reads them: CR LF as LF, a lone CR kept.
std::string TextMode(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// A dialog with one combo box (holding "before"), filled from the file while it is open.
class ComboDialog : public CDialog {
 public:
  static constexpr int kCombo = 200;
  explicit ComboDialog(const std::string& file) : CDialog(Template()), file_(file) {}

  BOOL OnInitDialog() override {
    const BOOL focus = CDialog::OnInitDialog();
    QV_FUZZ_EXPECT(FillComboFromFile(m_hWnd, kCombo, file_.c_str()) == 0);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      entries.push_back(text);
    }
    return focus;
  }

  std::vector<std::string> entries;

 private:
  static qv::DialogTemplate Template() {
    qv::DialogTemplate t;
    t.id = 9100;
    t.caption = "Combo";
    t.rect = {0, 0, 200, 120};
    t.controls = {
        {kCombo, qv::ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {10, 30, 80, 60}, {"before"}},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {90, 100, 50, 14}, {}},
        {IDCANCEL, qv::ControlKind::PushButton, "Cancel", WS_TABSTOP, {145, 100, 50, 14}, {}},
    };
    return t;
  }

  std::string file_;
};

// A line as the combo box shows it: trailing blanks and CRs cut, then the text up to a NUL.
std::string ComboEntry(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line.substr(0, line.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> expected = PlainLines(bytes);

  QV_FUZZ_EXPECT(qv::SplitMaterialLines(bytes) == expected);

  const std::string file = qv::fuzz::WriteWorkFile("lines.txt", bytes);
  std::vector<std::string> materials;
  QV_FUZZ_EXPECT(qv::ReadMaterialFile(file, &materials));
  QV_FUZZ_EXPECT(materials == PlainLines(TextMode(bytes)));

  const std::optional<std::vector<std::string>> lines = qv::ReadTextLines(file.c_str());
  QV_FUZZ_EXPECT(lines.has_value());
  QV_FUZZ_EXPECT(*lines == expected);

  ComboDialog dialog(file);
  dialog.DoModal();
  std::vector<std::string> shown{"before"};
  for (const std::string& line : PlainLines(TextMode(bytes))) shown.push_back(ComboEntry(line));
  QV_FUZZ_EXPECT(dialog.entries == shown);
  return 0;
}
