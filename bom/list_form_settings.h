// The list-form keys of [OVPartlist-Eintraege] in the module profile: the sheet forms and stacked-list forms on
// offer with their macros, rows and distances, the last choices, the output options and the title-block texts.
// Every value is read anew into a 255-character buffer; numbers as atoi and atof read them (a missing key 0).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bom/list_form_values.h"

namespace qv::bom {

std::vector<std::string> SheetFormNames();    // "1" to "Anz"
std::vector<std::string> StackedFormNames();  // "Auf_1" to "Auf_<AnzAuf>"
std::string LastSheetForm();                  // "Profil", default "A4 hochkant"
std::string LastStackedForm();                // "Profil_Auf", default "A4 hochkant"

// The keys of one form; its name replaces "%s" as the combo box shows it.
std::string SheetFormMacro(const std::string& form);      // "%s_MAC"
int16_t FormRows(const std::string& form);                // "%s_Zeilen", a 16-bit integer
double SheetFormDistance(const std::string& form);        // "%s_Versatzx"
std::string StackedHeaderMacro(const std::string& form);  // "%s_1_MAC"
std::string StackedRowMacro(const std::string& form);     // "%s_2_MAC"
double StackedRowDistance(const std::string& form);       // "%s_Versatzy"

bool ListsOnlyLevel1();   // "Level" not 0
bool ListsOnlyBalloons();  // "OnlyPosNum" not 0

// Writes one key of the section.
void WriteListFormSetting(const char* key, const std::string& value);
// Writes the keys, in order, in one write of the settings file.
void WriteListFormSettings(std::initializer_list<std::pair<const char*, std::string>> values);

// The eight title-block texts ("" by default) and their writer.
std::string TitleTextSetting(TitleText title);
void WriteTitleText(TitleText title, const std::string& value);

}  // namespace qv::bom
