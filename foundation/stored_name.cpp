// The names a settings file keeps as sections, keys and values, and entry names: what would not read back is found.
#include "foundation/stored_name.h"

#include <utility>

#include "platform/line_text.h"
#include "platform/message_box.h"

namespace {

// Said as the refusal of a name a list holds already is said: what is wrong, then the request for another name.
constexpr const char* kChooseAnother = ", bitte wählen Sie einen anderen";

std::string Holds(std::string_view what) { return "Name enthält " + std::string(what); }

}  // namespace

std::string StoredNameFault(std::string_view name, unsigned uses) {
  if (qv::HoldsLineBreak(name)) return Holds("einen Zeilenumbruch");
  const std::pair<StoredNameUse, char> ends[] = {
      {kNameAsSection, ']'}, {kNameAsKey, '='}, {kNameAsInfoEntry, ':'}};
  for (const auto& [use, end] : ends) {
    if ((uses & use) != 0 && name.find(end) != std::string_view::npos) return Holds(std::string("\"") + end + "\"");
  }
  if ((uses & kNameAsKey) != 0) {
    const std::size_t first = name.find_first_not_of(" \t");
    if (first != std::string_view::npos && (name[first] == '[' || name[first] == ';')) {
      return "Name beginnt mit \"" + std::string(1, name[first]) + "\"";
    }
  }
  return {};
}

std::string StoredNameRefusal(std::string_view name, unsigned uses) {
  const std::string fault = StoredNameFault(name, uses);
  return fault.empty() ? fault : fault + kChooseAnother;
}

bool TakesStoredName(std::string_view name, unsigned uses) {
  const std::string refusal = StoredNameRefusal(name, uses);
  if (refusal.empty()) return true;
  AfxMessageBox(refusal, MB_OK);
  return false;
}
