#include "platform/runtime/SharedLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using platform::runtime::SharedLibrary;

namespace {

// zlib's zlibVersion(): "major.minor.micro".
void parseZlib(void* function, unsigned& major, unsigned& minor)
{
    const char* text = reinterpret_cast<const char* (*)()>(function)();
    char* end = nullptr;
    major = static_cast<unsigned>(std::strtoul(text, &end, 10));
    minor = static_cast<unsigned>(std::strtoul(end + 1, nullptr, 10));
}

std::string programFolder()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    self[length > 0 ? length : 0] = '\0';
    std::string folder(self);
    return folder.substr(0, folder.rfind('/') + 1);
}

}  // namespace

TEST(SharedLibrary, OpensLibrariesAndReportsWhatIsMissing)
{
    std::string error;
    EXPECT_EQ(SharedLibrary::open("libmissing-for-this-test.so.7", error), nullptr);
    EXPECT_NE(error.find("libmissing-for-this-test.so.7"), std::string::npos) << error;

    error.clear();
    void* zlib = SharedLibrary::open("libz.so.1", error);
    ASSERT_NE(zlib, nullptr) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_NE(SharedLibrary::symbol(zlib, "zlibVersion", error), nullptr);
    EXPECT_EQ(SharedLibrary::symbol(zlib, "noSuchFunctionHere", error), nullptr);
    EXPECT_NE(error.find("noSuchFunctionHere"), std::string::npos) << error;
}

TEST(SharedLibrary, TakesTheModuleBesideTheProgramFirst)
{
    const std::string name = "shared-library-test-" + std::to_string(getpid()) + ".so";
    const std::string built = "/nonexistent/build/" + name;
    EXPECT_EQ(SharedLibrary::modulePath(built), built);

    const std::string beside = programFolder() + name;
    std::ofstream(beside) << "module";
    EXPECT_EQ(SharedLibrary::modulePath(built), beside);
    std::remove(beside.c_str());
    EXPECT_EQ(SharedLibrary::modulePath(built), built);
}

TEST(SharedLibrary, RequireChecksTheVersionAndEndsTheProgramWithTheReason)
{
    void* zlib = SharedLibrary::require("test: zlib", "libz.so.1", "zlibVersion", 1, 0, parseZlib);
    ASSERT_NE(zlib, nullptr);
    EXPECT_NE(SharedLibrary::requireSymbol("test: zlib", zlib, "inflate"), nullptr);

    EXPECT_DEATH(SharedLibrary::require("test: zlib", "libz.so.1", "zlibVersion", 1, 999, parseZlib),
        "test: zlib: libz.so.1 is version 1\\.[0-9]+, built for 1\\.999");
    EXPECT_DEATH(SharedLibrary::require("test: zlib", "libz.so.1", "zlibVersion", 2, 0, parseZlib), "built for 2\\.0");
    EXPECT_DEATH(SharedLibrary::require("test: lost", "libmissing-for-this-test.so.7", "v", 1, 0, parseZlib),
        "test: lost: .*libmissing-for-this-test\\.so\\.7");
    EXPECT_DEATH(SharedLibrary::requireSymbol("test: zlib", zlib, "noSuchFunctionHere"),
        "test: zlib: .*noSuchFunctionHere");
}
