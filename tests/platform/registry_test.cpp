// The registry of the current user from the work folder's "registry.ini", and UTF-16 text.
#include <gtest/gtest.h>

#include <string>

#include "platform/registry.h"
#include "platform/utf16_text.h"
#include "tests/support/temp_drive.h"

namespace {

// The key path and the value name are matched without regard to case. The [Unreadable] section
// names Software\Locked, so opening that key is expected to fail with access denied even though
// its own section exists.
TEST(Registry, KeysOpenByPathValuesReadByNameAndIndex) {
  qv::test::TempDrive drive;
  drive.Write("registry.ini", "[Software\\Tool\\Options]\r\nA=1\r\nDefSheets=12\r\n[Unreadable]\r\nSoftware\\Locked=1\r\n"
                              "[Software\\Locked]\r\nX=1\r\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\tool\\options", 0, KEY_READ, &key), ERROR_SUCCESS);
  char data[8];
  DWORD size = sizeof data;
  DWORD type = 0;
  // The lower-case "defsheets" finds DefSheets. The reported size counts the closing NUL: "12"
  // plus NUL is 3 bytes, and an ini value comes back as REG_SZ.
  EXPECT_EQ(RegQueryValueExA(key, "defsheets", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
  EXPECT_STREQ(data, "12");
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(type, REG_SZ);
  // A 2-byte buffer cannot hold the 3 bytes needed, so the query reports ERROR_MORE_DATA and still
  // writes the needed size back.
  size = 2;
  EXPECT_EQ(RegQueryValueExA(key, "DefSheets", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 3u);
  // Null type, data and size pointers are accepted, so only the absent name decides the result.
  EXPECT_EQ(RegQueryValueExA(key, "None", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  // Values enumerate in file order. A 4-byte name buffer holds "A" at index 0 but not "DefSheets"
  // at index 1, and index 2 lies past both values.
  char name[4];
  DWORD nameSize = sizeof name;
  size = sizeof data;
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
  EXPECT_STREQ(name, "A");
  nameSize = sizeof name;
  EXPECT_EQ(RegEnumValueA(key, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  nameSize = sizeof name;
  EXPECT_EQ(RegEnumValueA(key, 2, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A handle already closed is no longer valid, so the second close fails.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Locked", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // A null root key finds nothing rather than failing in some other way.
  EXPECT_EQ(RegOpenKeyExA(nullptr, "Software\\Tool\\Options", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST(Utf16Text, RoundTripWithSurrogatesAndTheByteOrderMarkPassedOver) {
  const std::string utf8 = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, ä, €, an emoji
  const std::string utf16 = qv::Utf8ToUtf16Le(utf8);
  // a, ä and € take one 16-bit unit each and the emoji takes a surrogate pair: 1+1+1+2 units of 2
  // bytes make 10.
  EXPECT_EQ(utf16.size(), 10u);
  EXPECT_EQ(qv::Utf16LeToUtf8("\xFF\xFE" + utf16), utf8);
  // The bytes 00 D8 form the unit D800, a high surrogate with no low one after it, which becomes
  // U+FFFD.
  EXPECT_EQ(qv::Utf16LeToUtf8(std::string("\x00\xD8", 2)), "\xEF\xBF\xBD") << "a lone surrogate";
  EXPECT_EQ(qv::Utf8ToUtf16Le("\xFF"), std::string("\xFD\xFF", 2)) << "a broken sequence";
  // Each byte of the overlong pair becomes its own U+FFFD, so no NUL can slip in this way.
  EXPECT_EQ(qv::Utf8ToUtf16Le("\xC0\x80"), std::string("\xFD\xFF\xFD\xFF", 4)) << "an overlong form, no NUL";
  EXPECT_EQ(qv::Utf8ToUtf16Le("\xF8\x88"), std::string("\xFD\xFF\xFD\xFF", 4)) << "no lead byte of five";
  // A trailing odd byte cannot form a unit and is dropped.
  EXPECT_EQ(qv::Utf16LeToUtf8(std::string("A\x00" "B", 3)), "A") << "an odd last byte";
}

}  // namespace
