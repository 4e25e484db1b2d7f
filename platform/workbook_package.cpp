// The read-back of a workbook package: libzip opens it, each part is read whole and ends its XML document.
#include "platform/workbook_package.h"

#include <zip.h>

#include <memory>

namespace qv {
namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The part at the index of the open package read whole; false when it cannot be read or its check sum does not
// match what was read.
bool ReadPart(zip_t* package, zip_uint64_t index, std::string& text) {
  zip_file_t* part = zip_fopen_index(package, index, 0);
  if (part == nullptr) return false;
  char chunk[16384];
  zip_int64_t read = 0;
  while ((read = zip_fread(part, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(read));
  return zip_fclose(part) == 0 && read == 0;
}

}  // namespace

bool XmlDocumentIsWhole(std::string_view text) {
  std::size_t at = 0;
  // Past the declaration (and any other processing instruction) before the root element.
  for (;;) {
    while (at < text.size() && IsXmlSpace(text[at])) ++at;
    if (text.compare(at, 2, "<?") != 0) break;
    at = text.find("?>", at);
    if (at == std::string_view::npos) return false;
    at += 2;
  }
  if (at >= text.size() || text[at] != '<') return false;
  std::size_t nameEnd = at + 1;
  while (nameEnd < text.size() && !IsXmlSpace(text[nameEnd]) && text[nameEnd] != '>' && text[nameEnd] != '/') ++nameEnd;
  const std::string_view name = text.substr(at + 1, nameEnd - at - 1);
  if (name.empty()) return false;
  std::size_t end = text.size();
  while (end > nameEnd && IsXmlSpace(text[end - 1])) --end;
  // A root element closed in its own tag: that tag is the document's last.
  const std::size_t startTagEnd = text.find('>', nameEnd);
  if (startTagEnd != std::string_view::npos && startTagEnd + 1 == end && text[startTagEnd - 1] == '/') return true;
  const std::string endTag = "</" + std::string(name) + ">";
  return end - nameEnd >= endTag.size() && text.compare(end - endTag.size(), endTag.size(), endTag) == 0;
}

bool WorkbookPackageIsWhole(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) return false;
  zip_t* package = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  zip_error_fini(&error);
  if (package == nullptr) {
    zip_source_free(source);
    return false;
  }
  const std::unique_ptr<zip_t, void (*)(zip_t*)> open(package, zip_discard);
  const zip_int64_t parts = zip_get_num_entries(package, 0);
  if (parts <= 0) return false;
  for (zip_int64_t i = 0; i < parts; ++i) {
    std::string text;
    if (!ReadPart(package, static_cast<zip_uint64_t>(i), text) || !XmlDocumentIsWhole(text)) return false;
  }
  return true;
}

}  // namespace qv
