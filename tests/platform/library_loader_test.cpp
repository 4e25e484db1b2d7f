// Loading a library by Windows path and finding its functions by name and by ordinal.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/library_loader.h"
#include "platform/paths.h"

namespace {

class LibraryLoaderTest : public ::testing::Test {
 protected:
  LibraryLoaderTest() {
    qv::PathConfig config;
    config.mounts = {{"C:\\MODULES", QV_TEST_MODULE_DIR}};
    config.workFolder = "C:\\MODULES";
    qv::ConfigurePaths(config);
  }
};

using Doubler = int (*)(int);
using Namer = const char* (*)();

TEST_F(LibraryLoaderTest, FunctionsAreFoundByOrdinalAndName) {
  HMODULE module = LoadLibraryA("c:\\modules\\ordinaltest.DLL");
  ASSERT_NE(module, nullptr) << qv::LastLoaderError();

  const auto byOrdinal = reinterpret_cast<Doubler>(qv::GetProcAddressByOrdinal(module, 1));
  ASSERT_NE(byOrdinal, nullptr);
  EXPECT_EQ(byOrdinal(21), 42);
  EXPECT_EQ(reinterpret_cast<Doubler>(GetProcAddress(module, "QvOrdinal1")), byOrdinal);
  // An ordinal in place of the name, as Windows takes it.
  EXPECT_EQ(reinterpret_cast<Doubler>(GetProcAddress(module, reinterpret_cast<const char*>(1))), byOrdinal);

  EXPECT_EQ(qv::GetProcAddressByOrdinal(module, 3), nullptr);
  EXPECT_EQ(GetProcAddress(module, "Missing"), nullptr);
  EXPECT_NE(qv::LastLoaderError(), "");
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(LibraryLoaderTest, MissingLibraryIsNull) {
  EXPECT_EQ(LoadLibraryA(".\\UTILS\\SKIZZOR.DLL"), nullptr);
  EXPECT_NE(qv::LastLoaderError(), "");
  EXPECT_EQ(LoadLibraryA("Q:\\nodrive.dll"), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "QvOrdinal1"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

// The library's application object, compiled with hidden visibility like a plug-in's, registers on load,
// is selected by a scope, and leaves with the library.
TEST_F(LibraryLoaderTest, LoadedLibraryBringsItsApplicationObject) {
  CWinApp host("Host");
  HMODULE module = LoadLibraryA(".\\OrdinalTest.dll");
  ASSERT_NE(module, nullptr) << qv::LastLoaderError();
  const auto current = reinterpret_cast<Namer>(qv::GetProcAddressByOrdinal(module, 2));
  const auto application = reinterpret_cast<CWinApp* (*)()>(GetProcAddress(module, "ModuleApplication"));
  ASSERT_NE(current, nullptr);
  ASSERT_NE(application, nullptr);

  EXPECT_STREQ(current(), "OrdinalTest");
  {
    AfxModuleScope scope(&host);
    EXPECT_STREQ(current(), "Host");
    AfxModuleScope inner(application());
    ASSERT_TRUE(AfxGetApp()->InitInstance());
    EXPECT_EQ(AfxGetApp()->profileName, "OrdinalTest.ini");
  }
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(AfxGetApp(), &host);
}

}  // namespace
