// Reads an XML file back with expat, as a client of the exports would: the element tree with attributes and
// texts in UTF-8, or the parser's error. Header-only; the test links expat.
#pragma once

#include <expat.h>

#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// One element as read: `children` in document order, and `text` holds all character data directly
// inside it, whitespace between children included, joined in the order it came.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<XmlElement> children;

  // The value of the first attribute of that name, pointing into `attributes`, or nullptr.
  const std::string* Attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes) {
      if (k == key) return &v;
    }
    return nullptr;
  }
  // Pointers into `children`; they stay valid only while that vector is not changed.
  std::vector<const XmlElement*> Children(const std::string& childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
      if (child.name == childName) found.push_back(&child);
    }
    return found;
  }
};

struct XmlReadResult {
  bool ok = false;
  std::string error;
  XmlElement root;
};

inline XmlReadResult ReadXml(const std::string& bytes) {
  struct State {
    XmlElement root;
    // Elements started and not yet ended, innermost last; only the innermost's children grow, so
    // the pointers to its ancestors stay valid.
    std::vector<XmlElement*> open;
    bool haveRoot = false;
  } state;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* s = static_cast<State*>(data);
        XmlElement* element;
        if (s->open.empty()) {
          s->root = XmlElement{};
          element = &s->root;
          s->haveRoot = true;
        } else {
          s->open.back()->children.emplace_back();
          element = &s->open.back()->children.back();
        }
        element->name = name;
        // Expat hands attributes as name and value pairs, ended by a null name.
        for (int i = 0; attributes[i] != nullptr; i += 2) element->attributes.emplace_back(attributes[i], attributes[i + 1]);
        s->open.push_back(element);
      },
      [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    auto* s = static_cast<State*>(data);
    // Text may come in several pieces; each is appended.
    if (!s->open.empty()) s->open.back()->text.append(text, static_cast<std::size_t>(length));
  });
  XmlReadResult result;
  // The whole document goes in one call, marked as the last.
  if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), 1) == XML_STATUS_ERROR) {
    result.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                   std::to_string(XML_GetCurrentLineNumber(parser));
  } else {
    // A document that parses but yields no element still counts as not ok.
    result.ok = state.haveRoot;
    result.root = std::move(state.root);
  }
  XML_ParserFree(parser);
  return result;
}

}  // namespace qv::test
