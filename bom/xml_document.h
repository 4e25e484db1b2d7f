// The XML writer of the list exports: elements and attributes built in memory, each element naming its parent,
// then written to a file in one call (declaration line, one element per line, TAB indentation, CR LF).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

// The writer's error; the exports show "error: " and its message.
class CXMLException {
 public:
  explicit CXMLException(std::string message) : message_(std::move(message)) {}
  const std::string& GetMessage() const { return message_; }

 private:
  std::string message_;
};

class CXMLAttribute : public CObject {
  DECLARE_DYNAMIC_INLINE(CXMLAttribute, CObject)

 public:
  CXMLAttribute(std::string attributeName, std::string attributeValue)
      : name(std::move(attributeName)), value(std::move(attributeValue)) {}
  std::string name;   // an XML name already (CXMLDocument::AddAttribute)
  std::string value;  // code page 1252, as the caller gave it
};

class CXMLTag : public CObject {
  DECLARE_DYNAMIC_INLINE(CXMLTag, CObject)

 public:
  std::string name;
  int32_t parentId = -1;  // -1: top level
  std::vector<std::unique_ptr<CXMLAttribute>> attributes;
  bool leaf = false;      // made with a text (also an empty one): no children in the file
  bool written = false;
  int32_t id = 0;
  std::string text;

  // The opening text: "<name", the attributes, then ">text</name>" for a leaf with text, "/>" for an empty leaf,
  // ">" for a container. Texts and values are escaped and converted to the document's encoding.
  std::string FormatOpenTag(const std::string& encoding) const;
};

class CXMLDocument {
 public:
  // What AddTag returns: the element's place in the tag list.
  using TagHandle = int32_t;
  static constexpr TagHandle kTopLevel = -1;

  // encoding: "utf-8" (texts converted from code page 1252 to UTF-8), "ISO-8859-1" (Latin-1 bytes, a character
  // reference for what Latin-1 lacks, such as the euro sign); any other name leaves the bytes as they are.
  CXMLDocument(float version, std::string encoding);
  CXMLDocument(const CXMLDocument&) = delete;
  CXMLDocument& operator=(const CXMLDocument&) = delete;

  // A leaf when text is not null (also ""), else a container. Characters XML does not allow in a name become
  // "_". A parent that is no element of the document raises CXMLException.
  TagHandle AddTag(TagHandle parent, const std::string& name, const char* text = nullptr);
  // Appends an attribute; its name made an XML name and, when the element has it already, followed by "_2",
  // "_3" and so on. A handle that is no element raises std::invalid_argument.
  void AddAttribute(TagHandle tag, const std::string& name, const std::string& value);
  void AddIntAttribute(TagHandle tag, const std::string& name, int32_t value);

  // Writes every element not written yet as the file's whole content, replacing an old file only when all of it
  // was written (platform/file_replace.h); CXMLException "can't create file" when the file cannot be created,
  // "can't write file" when it could not be written whole (an old file is then left as it was).
  void WriteFile(const std::string& windowsPath);
  // The text WriteFile writes (the same marking of written elements).
  std::string Render();

  const std::vector<std::unique_ptr<CXMLTag>>& Tags() const { return tags_; }

 private:
  void RenderTag(std::size_t index, int depth, const std::vector<std::vector<std::size_t>>& children,
                 std::string& out);

  float version_;
  std::string encoding_;
  std::vector<std::unique_ptr<CXMLTag>> tags_;
  int32_t nextId_ = 0;
};

namespace qv::bom {
// The name rule of the writer: each character (code page 1252) that XML does not allow at its place becomes
// "_"; an empty name becomes "_".
std::string XmlName(const std::string& name);
// A text of code page 1252 as character data of the encoding: & < > " escaped, then converted.
std::string XmlText(const std::string& text, const std::string& encoding);
}  // namespace qv::bom
