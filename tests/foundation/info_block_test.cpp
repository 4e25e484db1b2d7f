// Information block: lookups, replacements, code pages, the block's limits, and what a host hands back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/info_block.h"
#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/entry.h"
#include "hostapi/host_codes.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "testhost/test_host.h"
#include "tests/support/callback_host_test.h"
#include "tests/support/temp_folder.h"

namespace {

// The entries of a block as texts, walked by its count.
std::vector<std::string> Entries(const CQuorInfo& info) {
  // Starts at byte 0 and takes one NUL-ended string per entry; Count(), not a double NUL, decides
  // where to stop, so exactly Count() entries come back.
  std::vector<std::string> entries;
  std::size_t at = 0;
  for (int i = 0; i < info.Count(); ++i) {
    entries.emplace_back(info.Text() + at);
    // The +1 steps over the NUL that ends each entry, for example from A:1 at byte 0 to the next
    // entry at byte 4.
    at += entries.back().size() + 1;
  }
  return entries;
}

// Bytes the entries take, NULs included; everything behind them must be 0.
void ExpectOnlyZerosBehindTheEntries(const CQuorInfo& info) {
  // used counts each entry's characters plus its NUL; every byte from there to kInfoBlockBytes
  // must be 0.
  std::size_t used = 0;
  for (const auto& e : Entries(info)) used += e.size() + 1;
  for (std::size_t i = used; i < kInfoBlockBytes; ++i) ASSERT_EQ(info.Text()[i], 0) << "byte " << i;
  // AppendPosition is the index of the last entry's NUL: for the one entry A:1, used is 4 and the
  // position 3; with no entries, used is 0 and the position -1.
  EXPECT_EQ(info.AppendPosition(), static_cast<int32_t>(used) - 1);
}

// A fresh block has no entries, no conversion and no collected names; -1 stands for no append
// position and no last name index yet.
TEST(InfoBlock, NewBlockIsEmpty) {
  auto info = std::make_unique<CQuorInfo>();
  EXPECT_EQ(info->Count(), 0);
  EXPECT_EQ(info->AppendPosition(), -1);
  EXPECT_FALSE(info->IsOemConversion());
  EXPECT_EQ(info->LastNameIndex(), -1);
  EXPECT_TRUE(info->FieldNames().empty());
  ExpectOnlyZerosBehindTheEntries(*info);
}

TEST(InfoBlock, LookupIgnoresCaseAndSplitsAtTheFirstColon) {
  auto info = std::make_unique<CQuorInfo>();
  EXPECT_EQ(info->AddEntry("LAENGE", "1000.00"), 0);
  EXPECT_EQ(info->AddEntry("Zeit", "12:30:00"), 0);
  // An entry whose name differs only in case from an earlier one is stored as a second entry, not
  // merged into it.
  EXPECT_EQ(info->AddEntry("Laenge", "second"), 0);
  EXPECT_EQ(Entries(*info), (std::vector<std::string>{"LAENGE:1000.00", "Zeit:12:30:00", "Laenge:second"}));

  std::string value;
  EXPECT_EQ(info->GetValue("Laenge", value), 1);
  EXPECT_EQ(value, "1000.00") << "the first entry of the name wins";
  EXPECT_EQ(info->GetValue("zeit", value), 1);
  EXPECT_EQ(value, "12:30:00");
  // Entries split at their first colon, so Zeit:12:30:00 has the name Zeit; a key holding a colon
  // matches no name.
  EXPECT_EQ(info->GetValue("Zeit:12", value), 0) << "a name ends at the first colon";
  // Names compare whole: a prefix of a name does not match.
  EXPECT_EQ(info->GetValue("Laen", value), 0);
  // An empty key finds nothing until an entry with an empty name exists, as added just below.
  EXPECT_EQ(info->GetValue("", value), 0);
  info->AddEntry("", "ohne Namen");
  EXPECT_EQ(info->GetValue("", value), 1);
  EXPECT_EQ(value, "ohne Namen");

  // A miss returns 0 and leaves the caller's buffer as it was.
  char buffer[16] = "untouched";
  EXPECT_EQ(info->GetValue("Breite", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "untouched");
  ExpectOnlyZerosBehindTheEntries(*info);
}

TEST(InfoBlock, ValueIsCutToTheCallersBuffer) {
  auto info = std::make_unique<CQuorInfo>();
  info->AddEntry("Laenge", "1000.000000");
  struct Case {
    std::size_t size;
    const char* expected;
  } cases[] = {{12, "1000.000000"}, {11, "1000.00000"}, {5, "1000"}, {1, ""}};
  // The size counts the terminating NUL: 12 bytes take all 11 characters, 11 take 10, 5 take 1000
  // and 1 only the NUL.
  for (const auto& c : cases) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(info->GetValue("Laenge", buffer, c.size), 1) << c.size;
    EXPECT_STREQ(buffer, c.expected) << c.size;
    // Bytes from size onward keep their '#', so the value is never written past the size given.
    for (std::size_t i = c.size; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << c.size << " byte " << i;
  }
  char none = '#';
  // With size 0 nothing is written, yet the entry still counts as found.
  EXPECT_EQ(info->GetValue("Laenge", &none, 0), 1);
  EXPECT_EQ(none, '#');
}

// Every entry whose name matches without case is replaced where it stands, and its name is
// rewritten as the caller spelled it.
TEST(InfoBlock, SetValueReplacesEveryMatchInPlaceAndSaysWhetherItDid) {
  auto info = std::make_unique<CQuorInfo>();
  info->AddEntry("Laenge", "1");
  info->AddEntry("Breite", "2");
  info->AddEntry("LAENGE", "3");
  EXPECT_EQ(info->SetValue("laenge", "1250.50"), 1) << "replaced";
  EXPECT_EQ(Entries(*info), (std::vector<std::string>{"laenge:1250.50", "Breite:2", "laenge:1250.50"}));
  EXPECT_EQ(info->Count(), 3);
  ExpectOnlyZerosBehindTheEntries(*info);

  EXPECT_EQ(info->SetValue("Hoehe", "9"), 0) << "no entry has the name";
  EXPECT_EQ(info->Count(), 3) << "a missing name adds nothing";
  // An empty value keeps the entry, with nothing after its colon.
  EXPECT_EQ(info->SetValue("Breite", ""), 1);
  EXPECT_EQ(Entries(*info), (std::vector<std::string>{"laenge:1250.50", "Breite:", "laenge:1250.50"}));
  ExpectOnlyZerosBehindTheEntries(*info);

  // Entries added afterwards follow the rebuilt text.
  info->AddEntry("Gewicht", "4");
  EXPECT_EQ(Entries(*info).back(), "Gewicht:4");
  ExpectOnlyZerosBehindTheEntries(*info);
}

TEST(InfoBlock, OemConversionDecidesWhichSideConverts) {
  const std::string ansi = "Türgriff Größe";                      // code page 1252
  const std::string oem = "T\x81rgriff Gr\x94\xE1" "e";            // the same in code page 850
  // The later checks compare against this literal, so the conversion routine must agree with it
  // first.
  ASSERT_EQ(qv::AnsiToOem(ansi), oem);

  // Off: entries are stored as given, values come back converted from OEM.
  auto plain = std::make_unique<CQuorInfo>();
  // With conversion off, AddEntry stores the bytes as given and GetValue converts the stored OEM
  // text to ANSI on the way out.
  plain->AddEntry("Bezeichnung", oem.c_str());
  EXPECT_EQ(Entries(*plain)[0], "Bezeichnung:" + oem);
  std::string value;
  plain->GetValue("Bezeichnung", value);
  EXPECT_EQ(value, ansi);

  // On: entries are converted to OEM when stored, values come back as stored.
  auto converting = std::make_unique<CQuorInfo>();
  // With conversion on, AddEntry and SetValue convert ANSI to OEM when storing, and GetValue hands
  // back the stored bytes.
  converting->SetOemConversion();
  EXPECT_TRUE(converting->IsOemConversion());
  converting->AddEntry("Bezeichnung", ansi.c_str());
  converting->AddEntry("Bemerkung", "x");
  converting->SetValue("Bemerkung", "Öse");
  EXPECT_EQ(Entries(*converting), (std::vector<std::string>{"Bezeichnung:" + oem, "Bemerkung:" + qv::AnsiToOem("Öse")}));
  converting->GetValue("Bezeichnung", value);
  EXPECT_EQ(value, oem);
  // Clearing the setting after storing makes the next GetValue convert again, so the setting is
  // read at each call rather than fixed into the entries.
  converting->ClearOemConversion();
  converting->GetValue("Bemerkung", value);
  EXPECT_EQ(value, "Öse");
}

TEST(InfoBlock, NamesWithUmlautsAreFoundInTheOemEntriesWithoutCase) {
  // A block as the host hands it: names and values in OEM (850); the caller names fields in ANSI (1252).
  for (const bool converting : {false, true}) {
    auto info = std::make_unique<CQuorInfo>();
    info->AddEntry(qv::AnsiToOem("Größe").c_str(), "M8");
    info->AddEntry(qv::AnsiToOem("Oberfläche").c_str(), "Rz 6,3");
    info->AddEntry(qv::AnsiToOem("Maß €").c_str(), "12");
    // Turned on only after the entries are in, so under either setting they stay as added.
    if (converting) info->SetOemConversion();
    struct Case {
      const char* name;
      const char* value;
    } found[] = {{"Größe", "M8"}, {"größe", "M8"}, {"GRÖSSE", nullptr}, {"OBERFLÄCHE", "Rz 6,3"},
                 {"Maß €", "12"}, {"Grösse", nullptr}};
    // GRÖSSE and Grösse are other spellings, not other cases, and find nothing; case folding
    // covers the umlaut letters, as größe and OBERFLÄCHE show.
    for (const auto& c : found) {
      std::string value;
      EXPECT_EQ(info->GetValue(c.name, value), c.value != nullptr ? 1 : 0) << c.name << converting;
      if (c.value != nullptr) {
        EXPECT_EQ(value, c.value) << c.name << converting;
      }
    }
    EXPECT_EQ(info->SetValue("größe", "M10"), 1) << converting;
    EXPECT_EQ(info->Count(), 3) << "replaced, not added";
    // Stored in OEM with conversion on; off, the entry is stored as given.
    EXPECT_EQ(Entries(*info)[0], converting ? qv::AnsiToOem("größe:M10") : std::string("größe:M10"));
  }
}

TEST(InfoBlock, BlockTakesEntriesUpToItsLastByteAndRefusesMore) {
  auto info = std::make_unique<CQuorInfo>();
  // 60 entries of 255 characters fill the 15360 bytes exactly.
  const std::string value(255 - 4, 'x');
  for (int i = 0; i < 60; ++i) {
    const std::string name = "N" + std::to_string(10 + i);
    ASSERT_EQ(info->AddEntry(name.c_str(), value.c_str()), 0) << i;
  }
  // The last NUL sits on byte 15359, the block's last.
  EXPECT_EQ(info->AppendPosition(), static_cast<int32_t>(kInfoBlockBytes) - 1);
  // Even A: with its NUL, 3 bytes, has no room: it is refused with kInfoEntryRefused, and count
  // and position stay unchanged.
  EXPECT_EQ(info->AddEntry("A", ""), kInfoEntryRefused);
  EXPECT_EQ(info->Count(), 60);
  EXPECT_EQ(info->AppendPosition(), static_cast<int32_t>(kInfoBlockBytes) - 1);
  std::string found;
  EXPECT_EQ(info->GetValue("N69", found), 1);
  EXPECT_EQ(found, value);
  // A replacement that grows the block past its end is refused whole.
  EXPECT_EQ(info->SetValue("N10", "short"), 1);
  EXPECT_EQ(info->SetValue("N11", (value + "y").c_str()), kInfoEntryRefused);
  // The refused replacement leaves N11 with its old value.
  EXPECT_EQ(info->GetValue("N11", found), 1);
  EXPECT_EQ(found, value);
  // The replaced entry stays first: a replacement is made in place, not as a removal and an
  // append.
  EXPECT_EQ(Entries(*info)[0], "N10:short");
  ExpectOnlyZerosBehindTheEntries(*info);
}

TEST(InfoBlock, EntryLongerThanAnEntryMayBeIsRefused) {
  auto info = std::make_unique<CQuorInfo>();
  // Text: and 250 characters make 255, the longest entry accepted; one character more is refused.
  EXPECT_EQ(info->AddEntry("Text", std::string(250, 'a').c_str()), 0);  // 255 characters
  EXPECT_EQ(info->AddEntry("Text", std::string(251, 'a').c_str()), kInfoEntryRefused);
  // SetValue keeps the same limit, and a refusal leaves the entry and the count as they were.
  EXPECT_EQ(info->SetValue("Text", std::string(300, 'b').c_str()), kInfoEntryRefused);
  EXPECT_EQ(info->Count(), 1);
  EXPECT_EQ(Entries(*info)[0], "Text:" + std::string(250, 'a'));
  ExpectOnlyZerosBehindTheEntries(*info);
}

// A block remembers that it refused a value, whatever was written after: its writer names the part.
TEST(InfoBlock, ARefusalIsRememberedForTheWriter) {
  const std::string tooLong(251, 'a');  // "Text:" and it make 256 characters
  auto fits = std::make_unique<CQuorInfo>();
  fits->AddEntry("Text", std::string(250, 'a').c_str());
  fits->SetValue("Text", "kurz");
  fits->SetValue("Fehlt", tooLong.c_str());  // no entry of the name: nothing replaced, nothing refused
  // Neither the shrinking replacement nor the miss sets the flag.
  EXPECT_FALSE(fits->Refused());

  auto added = std::make_unique<CQuorInfo>();
  added->AddEntry("Text", tooLong.c_str());
  // A refused AddEntry sets the flag just as a refused replacement does.
  EXPECT_TRUE(added->Refused());

  auto replaced = std::make_unique<CQuorInfo>();
  replaced->AddEntry("Text", "kurz");
  replaced->SetValue("Text", tooLong.c_str());
  replaced->SetValue("Text", "etwas");
  EXPECT_TRUE(replaced->Refused()) << "a later write that fits does not undo it";

  // A full block (60 entries of 255 bytes and one of 60) refuses a further entry, and a replacement of an entry's
  // length that would grow it.
  for (const bool replace : {false, true}) {
    auto info = std::make_unique<CQuorInfo>();
    const std::string value(250, 'x');
    // Each entry is N, two digits, a colon and 250 characters, 255 bytes with its NUL: 60 × 255 =
    // 15300, and F: with 57 characters adds 60, 15360 in all.
    for (int i = 0; i < 60; ++i) info->AddEntry(("N" + std::to_string(10 + i)).c_str(), value.c_str());
    info->AddEntry("F", std::string(57, 'y').c_str());
    ASSERT_EQ(info->AppendPosition(), static_cast<int32_t>(kInfoBlockBytes) - 1);
    ASSERT_FALSE(info->Refused());
    if (replace) {
      // N10: and 251 characters make 255, within the entry limit, but that is one byte more than
      // the block has.
      EXPECT_EQ(info->SetValue("N10", std::string(251, 'x').c_str()), kInfoEntryRefused);
    } else {
      // Adding A: needs 3 bytes in a block with none free.
      EXPECT_EQ(info->AddEntry("A", ""), kInfoEntryRefused);
    }
    EXPECT_TRUE(info->Refused()) << replace;
  }
}

// A host that answers the drawing file's information with a block of its own making.
class FileInfoHost : public qv::test::CallbackHostTest<FileInfoHost> {
 public:
  // Copies the fixture's fileInfo out through the block's pointer on a get and back in on a set;
  // every code is answered with 0.
  static int32_t QV_STDCALL Callback(void* block, intptr_t, int32_t code) {
    ArgReader args(block);
    if (code == kCodeGetFileDBInfo) {
      *args.Ptr<FileDBInfo>() = *current_->fileInfo;
    } else if (code == kCodeSetFileDBInfo) {
      *current_->fileInfo = *args.Ptr<FileDBInfo>();
    }
    return 0;
  }

 protected:
  // What the host holds between a put and a get.
  std::unique_ptr<FileDBInfo> fileInfo = std::make_unique<FileDBInfo>();
};

TEST_F(FileInfoHost, PutAndGetCarryTheEntries) {
  auto info = std::make_unique<CQuorInfo>();
  info->AddEntry("Zeichnungsnummer", "4711");
  info->AddEntry("Werkstoff", "S235JR");
  EXPECT_EQ(info->PutToHost(), 0);
  EXPECT_EQ(fileInfo->entryCount, 2);
  // Zeichnungsnummer:4711 is 21 characters and Werkstoff:S235JR 16; with a NUL after each, the two
  // entries fill exactly 39 bytes.
  EXPECT_EQ(std::memcmp(fileInfo->entries, "Zeichnungsnummer:4711\0Werkstoff:S235JR\0", 39), 0);

  auto back = std::make_unique<CQuorInfo>();
  EXPECT_EQ(back->GetFromHost(), 0);
  EXPECT_EQ(Entries(*back), (std::vector<std::string>{"Zeichnungsnummer:4711", "Werkstoff:S235JR"}));
  EXPECT_EQ(back->AppendPosition(), -1) << "a block read from the file is for lookups";
}

TEST_F(FileInfoHost, CountThatTheTextCannotHoldIsCut) {
  // The host claims five entries; its text holds two, and then a third that runs to the block's last byte
  // without its NUL.
  fileInfo->entryCount = 5;
  // Bytes 0 to 7 hold two complete entries; from byte 8 to the block's end only c follows, so no
  // third NUL is ever found.
  std::memset(fileInfo->entries, 0, kInfoBlockBytes);
  std::memcpy(fileInfo->entries, "A:1\0B:2\0", 8);
  std::memset(fileInfo->entries + 8, 'c', kInfoBlockBytes - 8);
  auto info = std::make_unique<CQuorInfo>();
  info->GetFromHost();
  // The count is cut to the entries that end with a NUL inside the block.
  EXPECT_EQ(info->Count(), 2);
  EXPECT_EQ(Entries(*info), (std::vector<std::string>{"A:1", "B:2"}));
  // The unterminated bytes do not reach the block: they are 0 there, so nothing can be found in
  // them.
  for (std::size_t i = 8; i < kInfoBlockBytes; ++i) ASSERT_EQ(info->Text()[i], 0) << i;
  std::string value;
  EXPECT_EQ(info->GetValue("c", value), 0);
}

TEST_F(FileInfoHost, EntryWithoutAColonHasAnEmptyName) {
  fileInfo->entryCount = 2;
  std::memcpy(fileInfo->entries, "Ohne Doppelpunkt\0A:1\0", 22);
  auto info = std::make_unique<CQuorInfo>();
  info->GetFromHost();
  std::string value = "x";
  // The text of an entry without a colon is not taken as a name; that entry is found under the
  // empty name, with an empty value.
  EXPECT_EQ(info->GetValue("Ohne Doppelpunkt", value), 0);
  EXPECT_EQ(info->GetValue("", value), 1);
  EXPECT_EQ(value, "");
  // Entries after it are still found, without case.
  EXPECT_EQ(info->GetValue("a", value), 1);
  EXPECT_EQ(value, "1");
}

// A host whose element read hands back more information than a block can hold.
class OverfullGroupHost : public qv::test::CallbackHostTest<OverfullGroupHost> {
 public:
  // Answers only the element read: it skips the leading 32-bit argument, zeros the info buffer
  // over the size given, copies as much of the fixture's text as fits, and reports a group header
  // carrying the fixture's count and a pointer to that buffer.
  static int32_t QV_STDCALL Callback(void* block, intptr_t, int32_t code) {
    if (code != kCodeReadElement) return 0;
    ArgReader args(block);
    args.I32();
    auto* record = args.Ptr<ElementRecord>();
    char* info = args.Ptr<char>();
    const int16_t size = args.I16();
    std::memset(info, 0, static_cast<std::size_t>(size));
    // std::min cuts the text to the caller's buffer, so the header may claim more entries than the
    // bytes given hold.
    std::memcpy(info, current_->text.data(), std::min(current_->text.size(), static_cast<std::size_t>(size)));
    record->head.type = kTypeGroupHeader;
    record->As<MacroHeaderData>().infoCount = current_->count;
    record->As<MacroHeaderData>().infoText = info;
    return 1;
  }

 protected:
  std::string text;
  int16_t count = 0;
};

TEST_F(OverfullGroupHost, ReadTakesTheEntriesThatFitAndCountsOnlyThose) {
  // 100 entries of 199 characters: 20000 bytes, of which 76 entries (15200 bytes) fit a block.
  for (int i = 0; i < 100; ++i) {
    // E, three digits, a colon and 194 characters make 199, 200 bytes with the NUL; 15360 / 200
    // gives 76 whole entries, 15200 bytes, so E100 to E175 fit.
    std::string entry = "E" + std::to_string(100 + i) + ":" + std::string(194, 'x');
    text += entry + '\0';
  }
  count = 100;
  auto info = std::make_unique<CQuorInfo>();
  EXPECT_EQ(info->ReadFromElement(5), 0);
  // The count is the number of entries read, not the 100 the header claims.
  EXPECT_EQ(info->Count(), 76);
  const auto entries = Entries(*info);
  EXPECT_EQ(entries.back().substr(0, 5), "E175:");
  ExpectOnlyZerosBehindTheEntries(*info);
  std::string value;
  EXPECT_EQ(info->GetValue("E176", value), 0);
  // The block is full; a short entry still fits behind the last one read.
  EXPECT_EQ(info->AddEntry("C", "3"), 0);
  EXPECT_EQ(Entries(*info).back(), "C:3");
  ExpectOnlyZerosBehindTheEntries(*info);
}

// The stand-in host with groups in its drawing.
class InfoBlockInDrawing : public ::testing::Test {
 protected:
  // Every host call of the test goes to host_; TearDown points the binding at NullHostCallback, so
  // later calls do not reach host_ once it is destroyed.
  void SetUp() override { BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host_)); }
  void TearDown() override { BindHost(&NullHostCallback, 0); }

  // Adds a group as a header element carrying the name and info entries, plus its end element; the
  // number returned is what Find, ReadFromElement and WriteToElement take.
  int32_t AddGroup(const std::string& name, std::vector<std::string> info) {
    qv::Element header;
    header.type = kTypeGroupHeader;
    header.text = name;
    header.info = std::move(info);
    qv::Element end;
    end.type = kTypeGroupEnd;
    return host_.drawing().AddGroup(std::move(header), std::move(end));
  }

  // Declared before host_, so the folder exists when host_ is built from its path; members are
  // built in declaration order.
  qv::test::TempFolder hostFolder_;  // the host's work folder, away from the current directory
  qv::TestHost host_{qv::TestHostOptions{hostFolder_.path().string(), "", ""}};
};

TEST_F(InfoBlockInDrawing, UmlautsSurviveTheDrawingUnderBothSettings) {
  const std::string ansi = "Türgriff Größe";
  const std::string oem = qv::AnsiToOem(ansi);
  const int32_t first = AddGroup("Gitterfeld", {});
  const int32_t second = AddGroup("Stab", {});

  // Converting on the way in: the drawing holds OEM, a plain reader gets ANSI back.
  auto writer = std::make_unique<CQuorInfo>();
  writer->SetOemConversion();
  writer->AddEntry("Bezeichnung", ansi.c_str());
  // The entry reaches the drawing in OEM, and the write ends with a kCodeFinishChanges call to the
  // host.
  EXPECT_EQ(writer->WriteToElement(first), 0);
  EXPECT_EQ(host_.drawing().Find(first)->info, std::vector<std::string>{"Bezeichnung:" + oem});
  EXPECT_TRUE(host_.Called(kCodeFinishChanges));
  auto reader = std::make_unique<CQuorInfo>();
  // A reader with conversion off turns the OEM back into ANSI, so a converting writer and a plain
  // reader round-trip.
  EXPECT_EQ(reader->ReadFromElement(first), 0);
  std::string value;
  ASSERT_EQ(reader->GetValue("bezeichnung", value), 1);
  EXPECT_EQ(value, ansi);

  // Storing as given: an OEM text goes in unchanged, a converting reader returns it as stored.
  auto plain = std::make_unique<CQuorInfo>();
  plain->AddEntry("Bezeichnung", oem.c_str());
  plain->WriteToElement(second);
  EXPECT_EQ(host_.drawing().Find(second)->info, std::vector<std::string>{"Bezeichnung:" + oem});
  auto oemReader = std::make_unique<CQuorInfo>();
  // With conversion on, GetValue returns the stored OEM bytes; OemToAnsi recovers the ANSI text
  // from them.
  oemReader->SetOemConversion();
  oemReader->ReadFromElement(second);
  oemReader->GetValue("Bezeichnung", value);
  EXPECT_EQ(value, oem);
  EXPECT_EQ(qv::OemToAnsi(value), ansi);
}

TEST_F(InfoBlockInDrawing, EmptyBlockClearsAGroupsInformation) {
  const int32_t group = AddGroup("Gitterfeld", {"Laenge:1000.00", "Breite:500.00"});
  auto read = std::make_unique<CQuorInfo>();
  read->ReadFromElement(group);
  EXPECT_EQ(Entries(*read), (std::vector<std::string>{"Laenge:1000.00", "Breite:500.00"}));
  auto empty = std::make_unique<CQuorInfo>();
  // A block with no entries replaces the group's information with nothing rather than leaving it
  // as it was.
  empty->WriteToElement(group);
  EXPECT_TRUE(host_.drawing().Find(group)->info.empty());
  EXPECT_EQ(host_.drawing().Find(group)->text, "Gitterfeld") << "only the information changes";
}

TEST_F(InfoBlockInDrawing, FieldNamesInTheOrderFirstMet) {
  // Leading blanks are dropped from Breite, and Profil's name ends at its first colon.
  AddGroup("Gitterfeld", {"Laenge:1000.00", "  Breite:500.00", "Profil:Flachstahl: 40x8"});
  AddGroup("Stab", {"Breite:12", "laenge:3", "Gewicht:4.2"});
  AddGroup("Leer", {});
  auto info = std::make_unique<CQuorInfo>();
  EXPECT_EQ(info->CollectFieldNames(), 0);
  // Duplicates are dropped by exact comparison: Breite from the second group is not listed again,
  // but laenge is, because its case differs from Laenge; the empty group adds nothing.
  EXPECT_EQ(info->FieldNames(),
            (std::vector<std::string>{"Laenge", "Breite", "Profil", "laenge", "Gewicht"}));
  // LastNameIndex is the index of the last name collected: 4 for five names.
  EXPECT_EQ(info->LastNameIndex(), 4);
  EXPECT_TRUE(host_.Called(kCodeForEachElementFrom));

  // Collecting again over an empty drawing starts the list anew instead of adding to it.
  host_.drawing().Clear();
  EXPECT_EQ(info->CollectFieldNames(), 0);
  EXPECT_TRUE(info->FieldNames().empty());
  EXPECT_EQ(info->LastNameIndex(), -1);
}

TEST_F(InfoBlockInDrawing, NamesBeyondTheFirst201AreNotComparedAndMayRepeat) {
  // 202 distinct names: the 202nd is collected, but later names are compared with the first 201 only.
  std::vector<std::string> many;
  // 202 names, N1000 to N1201; N1201 is the 202nd, at index 201.
  for (int i = 0; i < 202; ++i) many.push_back("N" + std::to_string(1000 + i) + ":x");
  AddGroup("Viele", many);
  // N1000 (index 0) and N1200 (index 200) are among the first 201 names and are skipped; N1201
  // sits at index 201, is never compared, and is listed again, giving 203 names with the last at
  // index 202.
  AddGroup("Wieder", {"N1000:y", "N1201:y", "N1200:y"});
  auto info = std::make_unique<CQuorInfo>();
  EXPECT_EQ(info->CollectFieldNames(), 0);
  ASSERT_EQ(info->FieldNames().size(), 203u);
  EXPECT_EQ(info->LastNameIndex(), 202);
  EXPECT_EQ(info->FieldNames()[201], "N1201");
  EXPECT_EQ(info->FieldNames()[202], "N1201") << "met again after the first 201 names: listed twice";
}

TEST_F(InfoBlockInDrawing, ComponentDatabaseWritesThroughAWorkBufferOfItsOwn) {
  const int32_t group = AddGroup("Bauteil", {"Alt:1"});
  auto info = std::make_unique<CQuorInfo>();
  info->AddEntry("Artikelnummer", "4711");
  info->AddEntry("Hersteller", "Müller");
  // The entries replace the old Alt:1 information, and this write also ends with
  // kCodeFinishChanges.
  EXPECT_EQ(info->WriteToElementWithOwnBuffer(group), 0);
  EXPECT_EQ(host_.drawing().Find(group)->info, (std::vector<std::string>{"Artikelnummer:4711", "Hersteller:Müller"}));
  EXPECT_EQ(host_.drawing().Find(group)->text, "Bauteil") << "only the information changes";
  EXPECT_TRUE(host_.Called(kCodeFinishChanges));
}

TEST_F(InfoBlockInDrawing, PlainFieldNamesLeaveOutBlanksBracketsAndQuotes) {
  const std::string oemName = qv::AnsiToOem("Größe");
  // Left out: names with a blank inside or at the end, with [ or ], or with a quote; leading
  // blanks are cut, since Laenge comes first in the result.
  AddGroup("Teil", {"  Laenge:1", "Breite 2:x", "[Kopf]:x", "Wert]:x", "Zoll\":x", "Breite :x", oemName + ":7"});
  // The entry without a colon gives no name, and laenge differs in case from Laenge, so it is
  // listed as well.
  AddGroup("Teil2", {"Laenge:2", "laenge:3", "Ohne Doppelpunkt"});
  auto info = std::make_unique<CQuorInfo>();
  // Clearing the calls makes Called below see only the calls of this collection.
  host_.ClearCalls();
  EXPECT_EQ(info->CollectPlainFieldNames(), 0);
  EXPECT_EQ(info->FieldNames(), (std::vector<std::string>{"Laenge", oemName, "laenge"}))
      << "names stay in the drawing's code page";
  EXPECT_EQ(info->LastNameIndex(), 2);
  EXPECT_TRUE(host_.Called(kCodeForEachElementFrom));
}

TEST_F(InfoBlockInDrawing, PlainFieldNamesAreReadThrough16000Bytes) {
  // 170 entries of 99 bytes each (16830): the names of the entries behind byte 16000 are not handed over.
  std::vector<std::string> entries;
  // 16000 / 99 is 161 in whole numbers, so 160 or 161 of the 170 names are expected.
  for (int i = 0; i < 170; ++i) entries.push_back("N" + std::to_string(100 + i) + ":" + std::string(94, 'x'));
  AddGroup("Gross", entries);
  auto plain = std::make_unique<CQuorInfo>();
  EXPECT_EQ(plain->CollectPlainFieldNames(), 0);
  EXPECT_LE(plain->FieldNames().size(), 16000u / 99u);
  EXPECT_GE(plain->FieldNames().size(), 16000u / 99u - 1) << "the host keeps a byte or so for its own end mark";
  auto all = std::make_unique<CQuorInfo>();
  EXPECT_EQ(all->CollectFieldNames(), 0);
  EXPECT_EQ(all->FieldNames().size(), 170u) << "the shared buffer holds them all";
}

// A host that notes the information buffer and size of the element reads (code 30).
class ReadBufferHost : public qv::test::CallbackHostTest<ReadBufferHost> {
 public:
  // Records the info buffer pointer and the 16-bit size of each element read, and reports a group
  // header.
  static int32_t QV_STDCALL Callback(void* block, intptr_t, int32_t code) {
    if (code != kCodeReadElement) return 0;
    ArgReader args(block);
    args.I32();
    auto* record = args.Ptr<ElementRecord>();
    current_->buffer = args.Ptr<char>();
    current_->size = args.I16();
    record->head.type = kTypeGroupHeader;
    return 1;
  }

 protected:
  const char* buffer = nullptr;
  int16_t size = 0;
};

TEST_F(ReadBufferHost, ComponentDatabaseReadsIntoItsOwn32000Bytes) {
  const char* shared = GetSharedBuffer();
  auto info = std::make_unique<CQuorInfo>();
  // Writing makes the host read the element first, and that read is what the callback records.
  info->WriteToElementWithOwnBuffer(7);
  // 32000 still fits the int16_t the size travels as.
  EXPECT_EQ(size, 32000);
  EXPECT_NE(buffer, shared);
  // The plain write reads into the shared buffer, offering its full kSharedBufferCapacity.
  info->WriteToElement(7);
  EXPECT_EQ(size, kSharedBufferCapacity);
  EXPECT_EQ(buffer, shared);
}

}  // namespace
