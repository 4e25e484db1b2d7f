// The XML writer: names made XML names, texts escaped and converted to the declared encoding, and the layout of
// the file (declaration, one element per line under its parent, TAB indentation, CR LF).
#include "bom/xml_document.h"

#include <cstdio>
#include <stdexcept>

#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/number_text.h"

namespace {

// The Unicode code point of one byte of code page 1252.
uint32_t CodePoint(unsigned char byte) {
  // Bytes below 0x80 are ASCII, and in code page 1252 bytes from 0xA0 on stand for the Unicode
  // code point of the same value, so only 0x80 to 0x9F go through the conversion.
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const std::string utf8 = qv::AnsiToUtf8(std::string(1, static_cast<char>(byte)));
  uint32_t point = 0;
  // Decodes the UTF-8 the conversion gives. Two bytes carry 5 + 6 bits and three bytes carry 4 + 6
  // + 6; for example, E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
  if (utf8.size() == 2) {
    point = ((static_cast<unsigned char>(utf8[0]) & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[1]) & 0x3Fu);
  } else if (utf8.size() == 3) {
    point = ((static_cast<unsigned char>(utf8[0]) & 0x0Fu) << 12) |
            ((static_cast<unsigned char>(utf8[1]) & 0x3Fu) << 6) | (static_cast<unsigned char>(utf8[2]) & 0x3Fu);
  }
  // A result of any other length leaves 0, which neither name rule accepts, so XmlName turns such
  // a byte into "_".
  return point;
}

// XML 1.0 (fifth edition) NameStartChar and NameChar, for the code points 1252 can hold; without ":", which
// a namespace-aware reader takes for a prefix.
bool IsNameStart(uint32_t c) {
  // The ranges above 0xFF matter only for the bytes 0x80 to 0x9F, whose code points lie there.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD);
}

bool IsNameChar(uint32_t c) {
  // Digits, '-', '.' and the combining marks may follow but not begin a name, so "1a" becomes
  // "_a".
  return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
}

// The names compare without case, so "UTF-8" also converts; another spelling such as "utf8" falls
// to the branch that keeps the bytes.
bool IsUtf8(const std::string& encoding) { return qv::AnsiEqualNoCase(encoding, "utf-8"); }
bool IsLatin1(const std::string& encoding) { return qv::AnsiEqualNoCase(encoding, "ISO-8859-1"); }

// A name (already an XML name, so without markup characters) in the document's encoding.
std::string EncodeName(const std::string& name, const std::string& encoding) {
  // Under any encoding other than UTF-8, the 1252 bytes of a name stay as they are.
  return IsUtf8(encoding) ? qv::AnsiToUtf8(name) : name;
}

}  // namespace

namespace qv::bom {

std::string XmlName(const std::string& name) {
  // For example, "2nd Part" becomes "_nd_Part": the '2' cannot begin a name and the blank is no
  // name character.
  if (name.empty()) return "_";
  std::string out = name;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const uint32_t c = CodePoint(static_cast<unsigned char>(out[i]));
    // Each byte is judged alone, as 1252 has one byte per character, so the name keeps its length.
    if (!(i == 0 ? IsNameStart(c) : IsNameChar(c))) out[i] = '_';
  }
  return out;
}

std::string XmlText(const std::string& text, const std::string& encoding) {
  const bool utf8 = IsUtf8(encoding);
  const bool latin1 = IsLatin1(encoding);
  std::string out;
  out.reserve(text.size());
  // This holds "&#", the at most five digits of a code point up to 0xFFFF, ";" and the terminator.
  char reference[16];
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    // The markup characters and TAB, LF and CR are handled here, before the byte ranges below, so
    // they never reach the control-character branch.
    switch (ch) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"': out += "&quot;"; continue;
      case '\t':
      case '\n':
      case '\r':
        // As references, so that attribute values keep them.
        std::snprintf(reference, sizeof reference, "&#%u;", static_cast<unsigned>(byte));
        out += reference;
        continue;
      default: break;
    }
    if (byte < 0x20) {
      out += '?';  // a control character XML 1.0 does not allow, not even as a reference
    } else if (byte < 0x80) {
      out += ch;
    } else if (utf8) {
      // Each byte from 0x80 on is converted alone and becomes two or three UTF-8 bytes.
      out += qv::AnsiToUtf8(std::string(1, ch));
    } else if (latin1 && byte < 0xA0) {
      // These are the 1252 characters Latin-1 lacks; a byte whose code point is 0x20AC is written
      // as "&#8364;".
      std::snprintf(reference, sizeof reference, "&#%u;", static_cast<unsigned>(CodePoint(byte)));
      out += reference;
    } else {
      // Latin-1 bytes from 0xA0 on equal their 1252 bytes; under any other encoding name every
      // byte passes unchanged.
      out += ch;
    }
  }
  return out;
}

}  // namespace qv::bom

std::string CXMLTag::FormatOpenTag(const std::string& encoding) const {
  // The encoded name is kept, so a leaf with text can close with the same name.
  const std::string tagName = EncodeName(name, encoding);
  std::string out = "<" + tagName;
  for (const auto& attribute : attributes) {
    // A '"' in a value becomes "&quot;" and so cannot end the quoted value early.
    out += " " + EncodeName(attribute->name, encoding) + "=\"" + qv::bom::XmlText(attribute->value, encoding) + "\"";
  }
  // A container gets only its opening text; RenderTag writes its children and its closing tag.
  if (!leaf) return out + ">";
  if (text.empty()) return out + "/>";
  return out + ">" + qv::bom::XmlText(text, encoding) + "</" + tagName + ">";
}

CXMLDocument::CXMLDocument(float version, std::string encoding) : version_(version), encoding_(std::move(encoding)) {}

CXMLDocument::TagHandle CXMLDocument::AddTag(TagHandle parent, const std::string& name, const char* text) {
  // Only kTopLevel is accepted as a negative parent. Any other parent must be a tag already added,
  // so a parent always stands before its children in the list.
  if (parent != kTopLevel && (parent < 0 || static_cast<std::size_t>(parent) >= tags_.size())) {
    throw CXMLException("can't add tag to list");
  }
  auto tag = std::make_unique<CXMLTag>();
  tag->name = qv::bom::XmlName(name);
  // The parent's id is stored, not its handle. Ids count up from 0 as tags are added, so they
  // equal the list places that Render indexes by.
  tag->parentId = parent == kTopLevel ? -1 : tags_[static_cast<std::size_t>(parent)]->id;
  // A leaf is decided by null alone, so "" makes an empty leaf, written "<name/>".
  tag->leaf = text != nullptr;
  if (text != nullptr) tag->text = text;
  tag->id = nextId_++;
  tags_.push_back(std::move(tag));
  return static_cast<TagHandle>(tags_.size() - 1);
}

void CXMLDocument::AddAttribute(TagHandle tag, const std::string& name, const std::string& value) {
  if (tag < 0 || static_cast<std::size_t>(tag) >= tags_.size()) throw std::invalid_argument("no element");
  CXMLTag& element = *tags_[static_cast<std::size_t>(tag)];
  const std::string base = qv::bom::XmlName(name);
  auto taken = [&](const std::string& candidate) {
    for (const auto& attribute : element.attributes) {
      if (attribute->name == candidate) return true;
    }
    return false;
  };
  std::string unique = base;
  // For example, with "a" and "a_2" already on the element, adding "a" tries "a", then "a_2", then
  // "a_3", and takes "a_3".
  for (int n = 2; taken(unique); ++n) unique = base + "_" + std::to_string(n);
  element.attributes.push_back(std::make_unique<CXMLAttribute>(unique, value));
}

void CXMLDocument::AddIntAttribute(TagHandle tag, const std::string& name, int32_t value) {
  char number[16];
  // Sixteen bytes hold any int32_t in decimal: at most 11 characters with the sign, plus the
  // terminator.
  std::snprintf(number, sizeof number, "%d", value);
  AddAttribute(tag, name, number);
}

void CXMLDocument::RenderTag(std::size_t index, int depth, const std::vector<std::vector<std::size_t>>& children,
                             std::string& out) {
  CXMLTag& tag = *tags_[index];
  // The mark keeps Render's outer loop from writing this element again at depth 0, and it also
  // keeps later Render calls from writing it again.
  tag.written = true;
  out.append(static_cast<std::size_t>(depth), '\t');
  out += tag.FormatOpenTag(encoding_) + "\r\n";
  if (tag.leaf) return;
  // Children are written in the order they were added.
  for (const std::size_t child : children[index]) {
    if (!tags_[child]->written) RenderTag(child, depth + 1, children, out);
  }
  out.append(static_cast<std::size_t>(depth), '\t');
  out += "</" + EncodeName(tag.name, encoding_) + ">\r\n";
}

std::string CXMLDocument::Render() {
  // "%.1f" writes, for example, 1.0f as "1.0"; standalone is always "yes".
  std::string out = qv::Printf("<?xml version = \"%.1f\" encoding = \"%s\" standalone = \"%s\"?>\r\n",
                                static_cast<double>(version_), encoding_.c_str(), "yes");
  // The children of each element in the order of the list; ids are the places in the list.
  std::vector<std::vector<std::size_t>> children(tags_.size());
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    const int32_t parent = tags_[i]->parentId;
    // A parentId outside the list gives that tag no place under any parent, so the outer loop
    // writes it at depth 0.
    if (parent >= 0 && static_cast<std::size_t>(parent) < tags_.size()) children[static_cast<std::size_t>(parent)].push_back(i);
  }
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    // A child comes after its parent in the list, so by this point its parent has written it. A
    // tag added under an element written by an earlier call starts at depth 0 here.
    if (!tags_[i]->written) RenderTag(i, 0, children, out);
  }
  return out;
}

void CXMLDocument::WriteFile(const std::string& windowsPath) {
  // The file is opened in binary mode, so the CR LF line ends are written byte for byte.
  qv::FileReplacement file(windowsPath, "wb");
  if (file.Stream() == nullptr) throw CXMLException("can't create file");
  // Render marks the elements written before Commit runs, so after a failed write a second
  // WriteFile writes none of them.
  const std::string text = Render();
  std::fwrite(text.data(), 1, text.size(), file.Stream());
  if (!file.Commit()) throw CXMLException("can't write file");
}
