// Whether the file an outside program left as its result is whole: read or delivered only then. A result that is
// not there, empty, or cut short (a program that crashed, was ended or wrote half of it) is never taken for one;
// what the result's format allows (a blank line in a settings list, a mark after a DXF's end) does not make it so.
#pragma once

#include <string>
#include <vector>

#include "platform/platform_api.h"

namespace qv {

// The forms the suite knows a result by. Any other result is whole when it holds a byte.
struct QV_PLATFORM_API ResultForm {
  enum Kind {
    kAnyBytes,     // not empty
    kPng,          // the PNG signature, then chunks each whole, the last the IEND chunk, without data, at the file's end
    kBmp,          // "BM", a header whose file size is the file's own, and the pixels after the headers, within it
    kDxf,          // groups, each a line of its code (a whole number) and a line of its value, up to the group 0
                   // "EOF"; what follows it (an end-of-file mark, blank lines) is no part of the drawing
    kSectionList,  // a settings list in profile syntax (SectionListForm)
  };
  Kind kind = kAnyBytes;
  std::string section;                 // kSectionList: the list's section
  std::string countKey;                // kSectionList: the key counting the list's entries, or none
  std::vector<std::string> entryKeys;  // kSectionList: each entry i (1 .. count) holds these keys, i appended
};

// The form of a file by its type's extension, without case: PNG, BMP and DXF by theirs, any other (an image type
// of another form, "TIF", "PDF", ...) by its bytes.
QV_PLATFORM_API ResultForm FormOfType(const std::string& extension);
// A settings list a program writes, read with the profile functions: blank lines and comments anywhere, and a last
// line without its line break, are the syntax's. Whole when the first line that is neither is the section's header
// "[<section>]"; when a last line without its line break is a whole line of the syntax (a section's header with
// its "]", a "key=value" line or a comment), since a file cut in the middle of a line ends in one that is not; and,
// with a count key, when the count is a whole number n and every entry 1 .. n holds each of the entry keys (a count
// with no entries behind it, or entries with no count, are a list cut short). Entries beyond the count are the
// syntax's too: a program writing through the profile functions leaves those of a longer earlier list, and the
// readers read up to the count. A cut within the value of the list's last line cannot be told from a shorter
// value: the syntax has no end mark.
QV_PLATFORM_API ResultForm SectionListForm(const std::string& section, const std::string& countKey = {},
                                           std::vector<std::string> entryKeys = {});

// kMissing: no file there (or a folder); kUnreadable: a file that cannot be opened.
enum class ResultFileState { kWhole, kMissing, kUnreadable, kEmpty, kIncomplete };

// What the file the Windows path names is as a result of the form.
QV_PLATFORM_API ResultFileState CheckResultFile(const std::string& windowsPath, const ResultForm& form);
// The same for bytes already read.
QV_PLATFORM_API ResultFileState CheckResultBytes(const std::string& bytes, const ResultForm& form);

}  // namespace qv
