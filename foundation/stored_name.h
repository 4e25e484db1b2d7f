// A name that a settings file keeps as a section, a key or a value, or that names an information entry of the parts:
// a name the user gives is refused, and one that an imported file gives is not kept, where it would not be read back
// as that name.
#pragma once

#include <string>
#include <string_view>

// Where a name is kept; a name may be kept in several places (the flags or-ed).
enum StoredNameUse : unsigned {
  kNameAsSection = 1,    // "[name]": the name ends at "]"
  kNameAsKey = 2,        // "name=value": the name ends at "="; a line that begins with "[" or ";" is no key
  kNameAsInfoEntry = 4,  // "name:value": the name ends at ":"
  kNameAsValue = 8,      // "key=name": the name ends only with its line
};

// What keeps the name from being read back in those uses ("Name enthält \"]\"", "Name beginnt mit \"[\"", "Name
// enthält einen Zeilenumbruch"), "" when it can be kept: a line break, in any use, ends its line; the others as
// above. For a name that comes from a file rather than from the user, said with the name it concerns.
std::string StoredNameFault(std::string_view name, unsigned uses);

// The message that refuses the name the user gave for those uses: its fault and the request for another name; ""
// when it can be kept.
std::string StoredNameRefusal(std::string_view name, unsigned uses);

// Says the refusal in the running library's message box (OK) and answers false; true, and nothing said, when the
// name can be kept.
bool TakesStoredName(std::string_view name, unsigned uses);
