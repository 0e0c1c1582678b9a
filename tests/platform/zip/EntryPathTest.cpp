#include "platform/zip/EntryPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::zip::EntryPath;
using platform::zip::ZipError;

TEST(ZipEntryPath, KeepsSafeRelativeNames)
{
    for (const std::string name : {"a.txt", "content/imsmanifest.xml", "content/images/", "x/..y/z..",
             "th\xC3\xA8mes/\xE5\x90\x8D.png", ".hidden/file", "ab:c"}) {
        auto result = EntryPath::toSafeRelativePath(name);
        ASSERT_TRUE(result.ok()) << name << ": " << result.error().text();
        EXPECT_EQ(result.value(), name);
    }
}

TEST(ZipEntryPath, RefusesNamesThatLeaveTheFolder)
{
    const std::vector<std::string> names = {
        "",
        "..",
        "../etc/passwd",
        "content/../../x",
        "content/..",
        "./a",
        "a/./b",
        "/etc/passwd",
        "//server/share/x",
        "C:/Windows/x",
        "c:x",
        "..\\x",
        "content\\..\\x",
        "a//b",
        "a//",
        "/",
        std::string("a\0b", 3),
    };
    for (const auto& name : names) {
        auto result = EntryPath::toSafeRelativePath(name);
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error().code(), ZipError::Code::INVALID_NAME) << name;
    }
}
