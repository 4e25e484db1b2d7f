// The XML writer: the layout of the file, escaping and encodings, the name rule and repeated attribute names, and
// its errors; the output read back with expat.
#include "bom/xml_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/xml_reader.h"

namespace {

// Every render starts with this declaration: a space on each side of every "=", and CRLF at the
// end.
constexpr const char* kUtf8Declaration = "<?xml version = \"1.0\" encoding = \"utf-8\" standalone = \"yes\"?>\r\n";

TEST(XmlDocument, LayoutOfLeavesContainersAndDepth) {
  CXMLDocument document(1.0f, "utf-8");
  // kTopLevel as the parent adds a root tag. ListenPosition below shows that a document can hold
  // more than one.
  const auto project = document.AddTag(CXMLDocument::kTopLevel, "Projekt");
  document.AddAttribute(project, "Datum", "01.02.2010 08:00:00");
  // A tag added with an empty text renders self-closed. ListenPosition, added without a text,
  // renders as an open and close pair even with no children.
  document.AddTag(project, "Objects", "");
  const auto head = document.AddTag(project, "KOPF");
  // Each level of nesting adds one tab of indent.
  document.AddTag(head, "WAEHRUNG", "EUR");
  const auto empty = document.AddTag(CXMLDocument::kTopLevel, "ListenPosition");
  // AddIntAttribute writes the number in decimal, including its minus sign.
  document.AddIntAttribute(empty, "POS", -12);
  EXPECT_EQ(document.Render(), std::string(kUtf8Declaration) +
                                   "<Projekt Datum=\"01.02.2010 08:00:00\">\r\n"
                                   "\t<Objects/>\r\n"
                                   "\t<KOPF>\r\n"
                                   "\t\t<WAEHRUNG>EUR</WAEHRUNG>\r\n"
                                   "\t</KOPF>\r\n"
                                   "</Projekt>\r\n"
                                   "<ListenPosition POS=\"-12\">\r\n"
                                   "</ListenPosition>\r\n");
  // Written once: a second write gives the declaration alone.
  EXPECT_EQ(document.Render(), kUtf8Declaration);
}

TEST(XmlDocument, MarkupCharactersAreEscapedAndReadBack) {
  CXMLDocument document(1.0f, "utf-8");
  const auto tag = document.AddTag(CXMLDocument::kTopLevel, "Text", "a < b & c > \"d\"");
  document.AddAttribute(tag, "Wert", "Rohr \"1/2\" & Co <x>\ttab");
  const std::string text = document.Render();
  // Quotes, ampersands and angle brackets are escaped in the attribute. The tab becomes a
  // character reference, so it survives the attribute-value normalisation a parser applies.
  EXPECT_NE(text.find("Wert=\"Rohr &quot;1/2&quot; &amp; Co &lt;x&gt;&#9;tab\""), std::string::npos) << text;
  // expat parses the output, and both the element text and the attribute value must come back
  // exactly as they were given.
  const auto read = qv::test::ReadXml(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.root.text, "a < b & c > \"d\"");
  EXPECT_EQ(*read.root.Attribute("Wert"), "Rohr \"1/2\" & Co <x>\ttab");
}

struct EncodingCase {
  const char* encoding;
  const char* expectedBytes;  // of the text "Größe € 5"
};

TEST(XmlDocument, TextsAreConvertedToTheDeclaredEncoding) {
  const EncodingCase cases[] = {
      {"utf-8", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC 5"},
      {"ISO-8859-1", "Gr\xF6\xDF" "e &#8364; 5"},
  };
  for (const EncodingCase& c : cases) {
    CXMLDocument document(1.0f, c.encoding);
    document.AddTag(CXMLDocument::kTopLevel, "T", "Größe € 5");
    const std::string text = document.Render();
    // The bytes between <T> and </T> must match the expected bytes for the declared encoding. In
    // the ISO-8859-1 case one character is written as a numeric character reference.
    EXPECT_NE(text.find(std::string("<T>") + c.expectedBytes + "</T>"), std::string::npos) << c.encoding;
    const auto read = qv::test::ReadXml(text);
    ASSERT_TRUE(read.ok) << c.encoding << ": " << read.error;
    // expat reports text as UTF-8, so both encodings must read back to the same string.
    EXPECT_EQ(read.root.text, "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC 5") << c.encoding;
  }
}

TEST(XmlDocument, NamesAreMadeXmlNamesAndRepeatedAttributesNumbered) {
  const std::pair<const char*, const char*> names[] = {
      {"Laenge_(mm)", "Laenge__mm_"}, {"1Pos", "_Pos"}, {"", "_"}, {"a:b", "a_b"},
      {"Größe", "Größe"},             {"x-1.y", "x-1.y"}, {"a&b\"c", "a_b_c"},
  };
  // Each character not allowed in a name becomes one "_": both brackets of "(mm)" do, and so do
  // ":", "&" and the quote. A leading digit is replaced, an empty name becomes "_", and non-ASCII
  // letters, "-" and "." are kept.
  for (const auto& [name, expected] : names) EXPECT_EQ(qv::bom::XmlName(name), expected) << name;

  CXMLDocument document(1.0f, "utf-8");
  const auto tag = document.AddTag(CXMLDocument::kTopLevel, "L");
  // A repeated name gets a number from 2 up, so the three values become Groesse, Groesse_2 and
  // Groesse_3.
  for (const char* value : {"1", "2", "3"}) document.AddAttribute(tag, "Groesse", value);
  document.AddAttribute(tag, "Groesse 2", "4");  // made "Groesse_2", which is taken: numbered on
  const auto read = qv::test::ReadXml(document.Render());
  ASSERT_TRUE(read.ok) << read.error;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Groesse", "1"}, {"Groesse_2", "2"}, {"Groesse_3", "3"}, {"Groesse_2_2", "4"}};
  // The attributes come back in the order they were added.
  EXPECT_EQ(read.root.attributes, expected);
}

TEST(XmlDocument, ErrorsOfTheWriter) {
  CXMLDocument document(1.0f, "utf-8");
  // Attaching an attribute to tag 0 throws invalid_argument. Adding a tag under 3, which is not a
  // tag of this document, throws CXMLException.
  EXPECT_THROW(document.AddAttribute(0, "a", "b"), std::invalid_argument);
  EXPECT_THROW(document.AddTag(3, "x"), CXMLException);
  document.AddTag(CXMLDocument::kTopLevel, "x", "y");
  try {
    // Creating the file on a drive that does not exist must fail with a CXMLException carrying the
    // "can't create file" message.
    document.WriteFile("Q:\\no\\such\\drive\\list.xml");
    FAIL() << "written";
  } catch (const CXMLException& error) {
    EXPECT_EQ(error.GetMessage(), "can't create file");
  }
}

TEST(XmlDocument, WriteFileWritesTheBytesWithoutByteOrderMark) {
  qv::test::TempFolder folder;
  const std::string path = (folder.path() / "out.xml").string();
  CXMLDocument document(1.0f, "utf-8");
  document.AddTag(CXMLDocument::kTopLevel, "Stueckliste");
  document.WriteFile(path);
  // The file holds exactly the rendered text, starting straight at the declaration with no byte
  // order mark in front.
  EXPECT_EQ(qv::test::ReadBytes(path), std::string(kUtf8Declaration) + "<Stueckliste>\r\n</Stueckliste>\r\n");
}

}  // namespace
