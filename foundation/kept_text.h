// A dialog's text field whose value goes where a fixed room holds it (an information entry beside its name, a slot
// of a parameter list, a name the host keeps): a longer text is refused on saving, never cut afterwards.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CDataExchange;

namespace qv {

// "Das Feld "<label>" ist zu lang: <n> Zeichen, erlaubt sind <limit>." (qv::TooLongText).
std::string FieldTooLongText(std::string_view label, std::size_t length, std::size_t limit);

// On saving, a value of more than `limit` characters is refused with the framework's refusal of the field exchanged
// last (its message, the focus back on it) and FieldTooLongText; the exchange ends. Nothing happens on showing.
void DDV_KeptWhole(CDataExchange* pDX, std::string_view value, std::string_view label, std::size_t limit);

// A text that becomes the value of the information entry `entryName`: "" where the entry, "entryName:value", fits the
// host's room for an entry (qv::InfoValueRoom), else FieldTooLongText with that room, so that the text is refused
// before the command runs and the entry is never dropped from the drawing afterwards.
std::string EntryTooLongText(std::string_view value, std::string_view label, std::string_view entryName);
// The same on saving, refused as DDV_KeptWhole refuses.
void DDV_EntryKeptWhole(CDataExchange* pDX, std::string_view value, std::string_view label, std::string_view entryName);

}  // namespace qv
