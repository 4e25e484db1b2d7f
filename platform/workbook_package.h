// Whether a workbook package the spreadsheet writer made is whole: the writer (libxlsxwriter) writes each part of the
// package into a temporary file first and copies it into the package from there without looking whether the
// temporary file took its bytes, so a full temporary folder gives a package of empty or cut parts that no spreadsheet
// program opens, and the writer answers that all went well. The package is read back before it replaces a workbook.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform_api.h"

namespace qv {

// True when the bytes are a ZIP package of at least one part whose every part reads back (its check sum
// matching) and is an XML document that ends with its root element: the end tag of the first element, or that
// element closed in its own tag, then nothing but white space.
QV_PLATFORM_API bool WorkbookPackageIsWhole(const std::string& bytes);

// The same for one part's text.
QV_PLATFORM_API bool XmlDocumentIsWhole(std::string_view text);

}  // namespace qv
