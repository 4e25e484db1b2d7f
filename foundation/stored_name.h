// A name the user gives that a settings dialog keeps as a section of a settings file, as a key, or as the name of
// an information entry of the parts: refused when it would not be read back as that name.
#pragma once

#include <string>
#include <string_view>

// Where a name is kept; a name may be kept in several places (the flags or-ed).
enum StoredNameUse : unsigned {
  kNameAsSection = 1,    // "[name]": the name ends at "]"
  kNameAsKey = 2,        // "name=value": the name ends at "="; a line that begins with "[" or ";" is no key
  kNameAsInfoEntry = 4,  // "name:value": the name ends at ":"
};

// The message that refuses the name for those uses, "" when it can be kept: a line break, in any use, ends its line;
// the others as above.
std::string StoredNameRefusal(std::string_view name, unsigned uses);

// Says the refusal in the running library's message box (OK) and answers false; true, and nothing said, when the
// name can be kept.
bool TakesStoredName(std::string_view name, unsigned uses);
