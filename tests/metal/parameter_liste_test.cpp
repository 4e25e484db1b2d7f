// Parameter list: the block's bytes and its registration with the host, the settings section, and values or lists
// beyond their limits.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/binding.h"
#include "hostapi/host_codes.h"
#include "metal/parameter_liste.h"
#include "platform/profile.h"
#include "testhost/test_host.h"
#include "tests/support/temp_drive.h"

namespace {

// The block's lines as texts, read up to its line count.
std::vector<std::string> Lines(const ParameterBlock& block) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // Walks the NUL-separated texts. Each string stops at its own terminator, so the next one starts
  // size + 1 bytes further on. lineCount, not an empty line, ends the walk.
  for (int i = 0; i < block.lineCount; ++i) {
    lines.emplace_back(block.text + at);
    at += lines.back().size() + 1;
  }
  return lines;
}

std::unique_ptr<ParameterBlock> Fill(const CParameterListe& list, const char* name) {
  auto block = std::make_unique<ParameterBlock>();
  // Filling the whole block with a nonzero byte first means zeros in reserved or in the tail can
  // only come from FillParameterBlock. They cannot come from make_unique's value-initialisation.
  std::memset(block.get(), 0x5a, sizeof *block);
  list.FillParameterBlock(name, block.get());
  return block;
}

TEST(ParameterList, BlockHoldsTheNameAndThePairsInOrder) {
  CParameterListe list;
  list.AddDouble("Laenge", 1000);
  list.AddInt("Stabzahl_Gewaehlt", 12);
  auto block = Fill(list, "BM100");
  EXPECT_EQ(block->reserved, 0);
  EXPECT_EQ(block->lineCount, 3);
  // The name line and two pair lines, each with its terminator: 8 + 19 + 21 = 48 bytes, which the
  // static_assert confirms. The double is written with six decimals.
  const char expected[] = "[BM100]\0Laenge=1000.000000\0Stabzahl_Gewaehlt=12";
  static_assert(sizeof expected == 48);
  EXPECT_EQ(std::memcmp(block->text, expected, sizeof expected), 0);
  // Every byte after the last terminator up to kInfoBlockBytes must be zero, so none of the 0x5a
  // fill may survive.
  for (std::size_t i = sizeof expected; i < kInfoBlockBytes; ++i) ASSERT_EQ(block->text[i], 0) << i;
}

TEST(ParameterList, EmptyListSendsOnlyTheName) {
  CParameterListe list;
  auto block = Fill(list, "BM201");
  EXPECT_EQ(Lines(*block), std::vector<std::string>{"[BM201]"});
}

TEST(ParameterList, ValuesAreFormattedAsTheSettingsKeepThem) {
  CParameterListe list;
  list.AddDouble("a", 12);
  list.AddDouble("b", -0.5);
  list.AddInt("c", -3);
  list.AddString("d", std::string("Flachstahl 40x8"));
  // An empty value still makes a pair, and it shows as "e=" in the block.
  list.AddString("e", "");
  EXPECT_EQ(list.count, 5);
  EXPECT_STREQ(list.values[0], "12.000000");
  EXPECT_STREQ(list.values[1], "-0.500000");
  EXPECT_STREQ(list.values[2], "-3");
  EXPECT_STREQ(list.values[3], "Flachstahl 40x8");
  EXPECT_STREQ(list.values[4], "");
  EXPECT_EQ(Lines(*Fill(list, "X")),
            (std::vector<std::string>{"[X]", "a=12.000000", "b=-0.500000", "c=-3", "d=Flachstahl 40x8", "e="}));
}

TEST(ParameterList, LongKeysAndValuesAreCutToTheirSlot) {
  CParameterListe list;
  const std::string longKey(80, 'K');
  const std::string longValue(100, 'v');
  list.AddString(longKey.c_str(), longValue);
  list.AddDouble("huge", 1e300);  // "%f" writes 301 digits
  list.AddInt("next", 7);
  // Key and value each keep 59 characters. Longer input is cut, not refused, and the pairs after
  // it still land in their own slots.
  EXPECT_EQ(std::string(list.keys[0]), std::string(59, 'K'));
  EXPECT_EQ(std::string(list.values[0]), std::string(59, 'v'));
  EXPECT_EQ(std::strlen(list.values[1]), 59u);
  EXPECT_STREQ(list.keys[2], "next");
  EXPECT_STREQ(list.values[2], "7");
}

TEST(ParameterList, PairBeyondTheLastSlotIsRefused) {
  CParameterListe list;
  // Two hundred pairs fill every slot, and each Add returns 0 while a slot is free.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(list.AddInt(("k" + std::to_string(i)).c_str(), i), 0);
  // Once the list is full, all three Add forms return kParameterListFull. They leave count and the
  // last stored pair unchanged.
  EXPECT_EQ(list.AddInt("k200", 200), kParameterListFull);
  EXPECT_EQ(list.AddString("k201", "x"), kParameterListFull);
  EXPECT_EQ(list.AddDouble("k202", 1.5), kParameterListFull);
  EXPECT_EQ(list.count, 200);
  EXPECT_STREQ(list.keys[199], "k199");
  EXPECT_STREQ(list.values[199], "199");
}

TEST(ParameterList, BlockThatWouldOverflowEndsAtAWholeLine) {
  CParameterListe list;
  for (int i = 0; i < 200; ++i) {
    std::string key(59, 'k');
    // Keys are 59 characters with distinct prefixes 100 to 299, so every pair line takes 59 + 1 +
    // 59 + 1 = 120 bytes.
    key.replace(0, 3, std::to_string(100 + i));
    list.AddString(key.c_str(), std::string(59, 'v'));
  }
  auto block = Fill(list, "BM100");
  // "[BM100]" takes 8 bytes, each pair line 120: 127 pair lines fit into 15360 bytes, the 128th does not.
  ASSERT_EQ(block->lineCount, 128);
  const auto lines = Lines(*block);
  EXPECT_EQ(lines.back(), list.keys[126] + std::string("=") + list.values[126]);
  // The name line plus 127 whole pair lines is 8 + 15240 = 15248 bytes. Everything after that must
  // stay zero, so the pair that did not fit left no partial text.
  const std::size_t used = 8 + 127 * 120;
  for (std::size_t i = used; i < kInfoBlockBytes; ++i) ASSERT_EQ(block->text[i], 0) << i;
}

class ParameterListHost : public ::testing::Test {
 protected:
  // Every test routes host calls to its own host_ and rebinds to NullHostCallback afterwards.
  // Without the rebind, a later call could reach a destroyed host.
  void SetUp() override { BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(&host_)); }
  void TearDown() override { BindHost(&NullHostCallback, 0); }
  qv::test::TempFolder hostFolder_;  // the host's work folder, away from the current directory
  // Declared after hostFolder_, so the folder already exists when the host is built from its path.
  qv::TestHost host_{qv::TestHostOptions{hostFolder_.path().string(), "", ""}};
};

TEST_F(ParameterListHost, SendRegistersTheBlockAndReturnsTheHostsHandle) {
  CParameterListe list;
  list.AddDouble("Laenge", 1000);
  list.AddInt("Stabzahl_Gewaehlt", 12);
  const int16_t first = list.SendParameterBlock("BM100");
  // A temporary empty list still registers a block, holding only its name line.
  const int16_t second = CParameterListe().SendParameterBlock("BM201");
  // Both sends must give different handles, since each handle keys its own entry in the host's
  // map.
  const auto& blocks = host_.drawing().ParameterBlocks();
  ASSERT_EQ(blocks.size(), 2u);
  ASSERT_EQ(blocks.count(first), 1u);
  EXPECT_EQ(blocks.at(first).reserved, 0);
  EXPECT_EQ(blocks.at(first).lines,
            (std::vector<std::string>{"[BM100]", "Laenge=1000.000000", "Stabzahl_Gewaehlt=12"}));
  ASSERT_EQ(blocks.count(second), 1u);
  EXPECT_EQ(blocks.at(second).lines, std::vector<std::string>{"[BM201]"});
  // The host is called with the line count and the name line of the registered block.
  EXPECT_TRUE(host_.Called(kCodeRegisterParameterBlock, "lines=3 name=[BM100]"));
}

class ParameterListSettings : public ::testing::Test {
 protected:
  // Each test gets its own drive. EmptyListWritesNothing relies on C:\Strevo.ini resolving to
  // drive_.root() / "Strevo.ini".
  qv::test::TempDrive drive_;
};

TEST_F(ParameterListSettings, PairsGoIntoTheSectionInOrderAndTheLaterValueWins) {
  CParameterListe list;
  list.AddDouble("Laenge", 1000);
  list.AddInt("Stabzahl", 12);
  // The same key again: in the section it keeps its first position but takes the later value.
  list.AddInt("Laenge", 5);
  // A return of 0 means the section was written.
  EXPECT_EQ(list.WriteToIni("Tor_Typ1", "C:\\Strevo.ini"), 0);
  EXPECT_EQ(qv::ProfileKeys("C:\\Strevo.ini", "Tor_Typ1"), (std::vector<std::string>{"Laenge", "Stabzahl"}));
  EXPECT_EQ(qv::ReadProfileString("C:\\Strevo.ini", "Tor_Typ1", "Laenge", ""), "5");
  EXPECT_EQ(qv::ReadProfileString("C:\\Strevo.ini", "Tor_Typ1", "Stabzahl", ""), "12");
  // The block keeps both.
  EXPECT_EQ(Lines(*Fill(list, "BM100")),
            (std::vector<std::string>{"[BM100]", "Laenge=1000.000000", "Stabzahl=12", "Laenge=5"}));
}

TEST_F(ParameterListSettings, EmptyListWritesNothing) {
  CParameterListe list;
  // The return value is not checked. The only rule tested is that an empty list creates no file.
  list.WriteToIni("Tor_Typ1", "C:\\Strevo.ini");
  EXPECT_FALSE(std::filesystem::exists(drive_.root() / "Strevo.ini"));
}

}  // namespace
