// Command 202: elements the user selects become help lines.
#include <string>
#include <vector>

#include "drafting/lintaro/help_line_commands.h"
#include "hostapi/host_functions.h"
#include "hostapi/host_limits.h"
#include "platform/codepage.h"

namespace lintaro {
namespace {

// The built-in prompt in the OEM code page (850): "EDIT Lintaronien".
constexpr const char* kConvertPrompt = "EDIT Lintaronien";
// The caption of the library's message in the host's box.
constexpr const char* kLibraryCaption = "Lintaro";

// Elements converted in the running selection.
uint16_t g_converted = 0;
// Groups of the running selection left as they were: their blocks would be cut ("G1", "G2").
std::string g_leftWhole;

// Gives the element the help-line attributes; stops the selection once the limit is reached (the element that
// reaches it is still converted). A group whose block the host would not take back whole is left as it is.
int32_t ConvertCallback(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  if (!qv::GoesBackWhole(*record, kWalkInfoBytes)) {
    const char* name = record->As<MacroHeaderData>().name;
    g_leftWhole += std::string(g_leftWhole.empty() ? "" : ", ") + "\"" + (name != nullptr ? name : "") + "\"";
    return 0;
  }
  TakeHelpLineAttributes(record->head.attributes);
  HostUpdateElement(record, nullptr);
  ++g_converted;
  return g_converted >= kMaxConvertedElements ? 2 : 0;
}

}  // namespace

void ConvertToHelpLines(const HelpLineSettings& settings) {
  g_converted = 0;
  ShowSelectionTexts(settings, "H202", kConvertPrompt);

  HostSetSelectionFilter(kMaskAllTypes, 0);
  ElementRecord record{};
  std::vector<char> info(kWalkInfoBytes, '\0');
  g_leftWhole.clear();
  HostSelectElements(&ConvertCallback, &record, info.data(), nullptr, kWalkInfoBytes, 0);
  HostFinishChanges();
  // Said once, in the host's box and code page: the words cross to it, the group names are its own already and go
  // in as they are, in place of the mark.
  if (!g_leftWhole.empty()) {
    const std::string mark = "<>";
    std::string text = qv::AnsiToOem(qv::BlockTooLargeText(mark) + "\nSie bleiben, wie sie sind.");
    text.replace(text.find(mark), mark.size(), g_leftWhole);
    HostMessageBox(kLibraryCaption, text.c_str(), nullptr, nullptr, "OK", 3);
  }
}

}  // namespace lintaro
