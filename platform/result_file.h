// Whether the file an outside program left as its result is whole: read or delivered only then. A result that is
// not there, empty, or cut short (a program that crashed, was ended or wrote half of it) is never taken for one.
#pragma once

#include <string>

#include "platform/platform_api.h"

namespace qv {

// The forms the suite knows a result by. Any other result is whole when it holds a byte.
struct QV_PLATFORM_API ResultForm {
  enum Kind {
    kAnyBytes,     // not empty
    kPng,          // the PNG signature, then chunks each whole, the last the IEND chunk at the file's end
    kBmp,          // "BM" and a header whose file size is the file's own, its pixels within it
    kDxf,          // its last lines the group code 0 and "EOF"
    kSectionList,  // a settings list: its first line the section's header "[<section>]", every line ended
  };
  Kind kind = kAnyBytes;
  std::string section;  // kSectionList: the section named in the first line
};

// The form of a file by its type's extension, without case: PNG, BMP and DXF by theirs, any other (an image type
// of another form, "TIF", "PDF", ...) by its bytes.
QV_PLATFORM_API ResultForm FormOfType(const std::string& extension);
// A settings list headed by the section (a program's list of the files it wrote).
QV_PLATFORM_API ResultForm SectionListForm(const std::string& section);

// kMissing: no file there (or a folder); kUnreadable: a file that cannot be opened.
enum class ResultFileState { kWhole, kMissing, kUnreadable, kEmpty, kIncomplete };

// What the file the Windows path names is as a result of the form.
QV_PLATFORM_API ResultFileState CheckResultFile(const std::string& windowsPath, const ResultForm& form);
// The same for bytes already read.
QV_PLATFORM_API ResultFileState CheckResultBytes(const std::string& bytes, const ResultForm& form);

}  // namespace qv
