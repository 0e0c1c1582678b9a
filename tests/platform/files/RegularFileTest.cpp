#include "TempFolder.h"

#include "platform/files/RegularFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

using platform::files::RegularFile;
using namespace filetest;

namespace fs = std::filesystem;

namespace {

// The read, or a failure when it has not ended after 5 s (a FIFO's writer end is then opened to let it go).
RegularFile::Read readWithin5s(const std::string& path, uint64_t maxBytes)
{
    auto reading = std::async(std::launch::async, [&] { return RegularFile::read(path, maxBytes); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path << " has not ended after 5 s";
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return reading.get();
}

}  // namespace

// What is not a regular file of at most the limit is refused with its reason, at once; the rest is read whole.
TEST(RegularFile, ReadsRegularFilesWithinTheLimitAndRefusesTheRest)
{
    using Failure = RegularFile::Failure;
    TempFolder folder;
    writeFile(folder / "text", "abc");
    writeFile(folder / "empty", "");
    fs::create_symlink(folder / "text", folder / "link");
    fs::create_symlink(folder / "none", folder / "dangling");
    fs::create_directories(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "fifo", folder / "to-fifo");
    fs::create_symlink("/dev/zero", folder / "zero");

    struct Case {
        std::string path;
        uint64_t maxBytes;
        Failure failure;
        std::string bytesOrReason;
    };
    const std::vector<Case> cases{
        {folder / "text", 3, Failure::NONE, "abc"},
        {folder / "link", 3, Failure::NONE, "abc"},
        {folder / "empty", 0, Failure::NONE, ""},
        {folder / "text", 2, Failure::TOO_LARGE, "it holds 3 bytes, more than the limit of 2 bytes"},
        {folder / "none", 10, Failure::MISSING, "No such file or directory"},
        {folder / "dangling", 10, Failure::MISSING, "No such file or directory"},
        {folder / "text/inside", 10, Failure::MISSING, "Not a directory"},
        {folder / "folder", 10, Failure::NOT_REGULAR, "it is a folder"},
        {folder / "fifo", 10, Failure::NOT_REGULAR, "it is a FIFO"},
        {folder / "to-fifo", 10, Failure::NOT_REGULAR, "it is a FIFO"},
        {folder / "zero", 10, Failure::NOT_REGULAR, "it is a device"},
        {"/dev/null", 10, Failure::NOT_REGULAR, "it is a device"},
        // A regular file that tells no size and holds more than the limit.
        {"/proc/self/status", 100, Failure::TOO_LARGE, "it holds more than the limit of 100 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto read = readWithin5s(c.path, c.maxBytes);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.ok() ? read.bytes : read.reason, c.bytesOrReason);
        if (!read.ok()) {
            EXPECT_TRUE(read.bytes.empty());
        }
    }
    // The same file within a larger limit is read whole.
    const auto status = readWithin5s("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.ok()) << status.reason;
    EXPECT_EQ(status.bytes.rfind("Name:", 0), 0u);
}
