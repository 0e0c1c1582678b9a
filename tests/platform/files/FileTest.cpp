#include "TempFolder.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/files/File.h"
#include "platform/files/FileOperation.h"

#include "support/main/ManualClock.h"
#include "support/main/UncaughtFailureRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using platform::core::ErrorEvent;
using platform::core::Event;
using platform::core::EventTypes;
using platform::files::File;
using namespace filetest;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesOf(const std::vector<File>& files)
{
    std::vector<std::string> names;
    for (const File& file : files)
        names.push_back(file.name());
    return names;
}

}  // namespace

TEST(File, HandleParts)
{
    struct Case {
        std::string path;
        std::string name;
        std::string extension;
        std::string parent;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"/media/trimFolder/Clip.MP4", "Clip.MP4", "MP4", "/media/trimFolder", "file:///media/trimFolder/Clip.MP4"},
        {"/a/themes_2012_07_11.tar.gz", "themes_2012_07_11.tar.gz", "gz", "/a", "file:///a/themes_2012_07_11.tar.gz"},
        {"/a/README", "README", "", "/a", "file:///a/README"},
        {"/a/b/../c//d./", "d.", "", "/a/c", "file:///a/c/d."},
        {"/top", "top", "", "/", "file:///top"},
        {"/a/my clip #1 100%.mov", "my clip #1 100%.mov", "mov", "/a", "file:///a/my%20clip%20%231%20100%25.mov"},
        {"/a/\xC3\xA9t\xC3\xA9.jpg", "\xC3\xA9t\xC3\xA9.jpg", "jpg", "/a", "file:///a/%C3%A9t%C3%A9.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        File file(c.path);
        EXPECT_EQ(file.name(), c.name);
        EXPECT_EQ(file.extension(), c.extension);
        EXPECT_EQ(file.parent().nativePath(), c.parent);
        EXPECT_EQ(file.url(), c.url);
        auto back = File::fromURL(file.url());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, file);
    }
    EXPECT_TRUE(File("/").parent().isNull());
    EXPECT_TRUE(File().parent().isNull());
    EXPECT_EQ(File("relative/x.txt").nativePath(), (fs::current_path() / "relative/x.txt").string());
}

TEST(File, ExistsSizeAndFolderSize)
{
    TempFolder temp;
    writeFile(temp / "five.bin", "12345");
    fs::create_directories(temp.path() / "sub/deeper");
    writeFile(temp / "sub/three.bin", "abc");
    writeFile(temp / "sub/deeper/.hidden", "0123456789");

    File five(temp / "five.bin");
    EXPECT_TRUE(five.exists());
    EXPECT_FALSE(five.isDirectory());
    EXPECT_EQ(five.size(), 5u);

    File sub(temp / "sub");
    EXPECT_TRUE(sub.exists());
    EXPECT_TRUE(sub.isDirectory());
    EXPECT_EQ(sub.size(), 13u);
    EXPECT_EQ(File(temp.path().string()).size(), 18u);

    File missing(temp / "missing.txt");
    EXPECT_FALSE(missing.exists());
    EXPECT_FALSE(missing.isDirectory());
    EXPECT_EQ(missing.size(), 0u);
}

TEST(File, MoveToReplacesOnlyWhenAsked)
{
    TempFolder temp;
    writeFile(temp / "new.part", "fresh");
    writeFile(temp / "old.bin", "stale");
    File part(temp / "new.part");
    File old(temp / "old.bin");

    EXPECT_FALSE(part.moveTo(old));
    EXPECT_EQ(readFile(temp / "old.bin"), "stale");
    EXPECT_TRUE(part.moveTo(old, true));
    EXPECT_EQ(readFile(temp / "old.bin"), "fresh");
    EXPECT_FALSE(part.exists());

    EXPECT_FALSE(File(temp / "missing").moveTo(File(temp / "elsewhere")));
    EXPECT_FALSE(File(temp / "elsewhere").exists());
    fs::create_directories(temp.path() / "folder");
    EXPECT_FALSE(old.moveTo(File(temp / "folder"), true));
    EXPECT_TRUE(old.exists());
}

TEST(File, StorageDirectoryIsCreatedAndOverridable)
{
    TempFolder temp;
    File::setApplicationStorageDirectory(temp / "app/storage");
    File storage = File::applicationStorageDirectory();
    EXPECT_EQ(storage.nativePath(), temp / "app/storage");
    EXPECT_TRUE(storage.isDirectory());
    EXPECT_EQ(storage.resolvePath("proxyFiles").value().nativePath(), temp / "app/storage/proxyFiles");

    // The default: this application's folder in the user's data folder.
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", (temp / "home-data").c_str(), 1);
    File::setApplicationStorageDirectory("");
    File fallback = File::applicationStorageDirectory();
    if (previous)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fallback.nativePath().rfind(temp / "home-data/", 0), 0u) << fallback.nativePath();
    EXPECT_EQ(fallback.name(), "platform_files_tests");
    EXPECT_TRUE(fallback.isDirectory());
    EXPECT_FALSE(File::documentsDirectory().isNull());
}

TEST(File, ResolvePathStaysInsideItsFolder)
{
    File folder("/data/proxyFiles");
    for (const std::string& name : std::vector<std::string>{"..", ".", "", "a/b", "/etc/passwd", "..\\..\\x", "sub/../../x", std::string("x\0y", 3)}) {
        SCOPED_TRACE(name);
        auto resolved = folder.resolvePath(name);
        EXPECT_FALSE(resolved.ok());
        EXPECT_NE(resolved.error().find("Error #3001: "), std::string::npos);
    }
    for (std::string name : std::vector<std::string>{"themes_2012_07_11.zip", "..hidden", "clip.flv", "name with spaces"}) {
        SCOPED_TRACE(name);
        auto resolved = folder.resolvePath(name);
        ASSERT_TRUE(resolved.ok());
        EXPECT_EQ(resolved.value().parent(), folder);
        EXPECT_EQ(resolved.value().name(), name);
    }
    EXPECT_FALSE(File().resolvePath("x").ok());
}

TEST(File, ListingIsInNameOrder)
{
    TempFolder temp;
    for (const char* name : {"b", "a.txt", "C", ".dot"})
        writeFile(temp / name, "x");
    fs::create_directory(temp.path() / "a");

    auto listing = File(temp.path().string()).getDirectoryListing();
    ASSERT_TRUE(listing.ok()) << listing.error();
    EXPECT_EQ(namesOf(listing.value()), (std::vector<std::string>{".dot", "C", "a", "a.txt", "b"}));
    EXPECT_TRUE(listing.value()[2].isDirectory());

    EXPECT_TRUE(File(temp / "a").getDirectoryListing().value().empty());
    EXPECT_FALSE(File(temp / "b").getDirectoryListing().ok());
    EXPECT_FALSE(File(temp / "missing").getDirectoryListing().ok());
}

TEST(File, CreateAndDeleteAtOnce)
{
    TempFolder temp;
    File nested(temp / "one/two/three");
    EXPECT_TRUE(nested.createDirectory().ok());
    EXPECT_TRUE(nested.isDirectory());
    EXPECT_TRUE(nested.createDirectory().ok());  // already there

    writeFile(temp / "plain", "x");
    EXPECT_FALSE(File(temp / "plain").createDirectory().ok());
    EXPECT_FALSE(File(temp / "plain/below").createDirectory().ok());

    // Files and folders are deleted only by their own operation.
    EXPECT_FALSE(File(temp / "one").deleteFile().ok());
    EXPECT_FALSE(File(temp / "plain").deleteDirectory().ok());
    auto missing = File(temp / "missing").deleteFile();
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().rfind("Error #3001: ", 0), 0u);

    EXPECT_TRUE(File(temp / "plain").deleteFile().ok());
    EXPECT_FALSE(fs::exists(temp / "plain"));

    EXPECT_FALSE(File(temp / "one").deleteDirectory().ok());  // not empty
    EXPECT_TRUE(nested.exists());
    EXPECT_TRUE(nested.deleteDirectory().ok());
    EXPECT_FALSE(nested.exists());
}

TEST(File, DeletingContentsLeavesLinkedFoldersAlone)
{
    TempFolder temp;
    fs::create_directories(temp.path() / "keep");
    writeFile(temp / "keep/precious.txt", "do not delete");
    fs::create_directories(temp.path() / "cache/sub");
    writeFile(temp / "cache/sub/a.bin", "a");
    fs::create_directory_symlink(temp.path() / "keep", temp.path() / "cache/link");

    EXPECT_TRUE(File(temp / "cache").deleteDirectory(true).ok());
    EXPECT_FALSE(fs::exists(temp / "cache"));
    EXPECT_EQ(readFile(temp / "keep/precious.txt"), "do not delete");
}

TEST(File, BackgroundOperationsReportOnALaterTurn)
{
    test::ManualClock clock;
    TempFolder temp;
    writeFile(temp / "partial.flv", "partial");

    std::vector<std::string> seen;
    auto deletion = File(temp / "partial.flv").deleteFileAsync();
    deletion->addEventListener(EventTypes::COMPLETE, [&](Event& e) { seen.push_back(e.type()); });
    auto creation = File(temp / "trimFolder").createDirectoryAsync();
    creation->addEventListener(EventTypes::COMPLETE, [&](Event& e) { seen.push_back("created"); });
    auto refused = File(temp / "no-such-file").deleteFileAsync();
    int refusedID = 0;
    refused->addEventListener(EventTypes::IO_FAILURE, [&](ErrorEvent& e) {
        refusedID = e.errorID();
        seen.push_back(e.text());
    });

    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(deletion->isDone());
    clock.runDeferred();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "complete");
    EXPECT_EQ(seen[1], "created");
    EXPECT_EQ(seen[2].rfind("Error #3001: ", 0), 0u);
    EXPECT_EQ(refusedID, ErrorEvent::IO_FAILURE_ID);
    EXPECT_TRUE(deletion->isDone());
    EXPECT_FALSE(fs::exists(temp / "partial.flv"));
    EXPECT_TRUE(fs::is_directory(temp / "trimFolder"));
}

TEST(File, UnheardBackgroundFailureIsReportedAsUncaught)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder recorder;
    TempFolder temp;
    File(temp / "missing").deleteDirectoryAsync(true);  // nobody keeps or hears it
    clock.runDeferred();
    ASSERT_EQ(recorder.texts().size(), 1u);
    EXPECT_EQ(recorder.texts()[0].rfind("Error #3002: Unhandled ioFailure: Error #3001: ", 0), 0u);
}

TEST(File, LocalFileExistsAtAnAddress)
{
    TempFolder temp;
    writeFile(temp / "clip one.mp4", "x");
    const File clip(temp / "clip one.mp4");
    struct Case {
        std::string address;
        bool exists;
    };
    const std::vector<Case> cases = {
        {clip.url(), true},
        {clip.nativePath(), true},
        {"file://localhost" + clip.url().substr(7), true},
        {File(temp.path().string()).url(), true},
        {File(temp / "missing.mp4").url(), false},
        {"http://cdn.example.com" + clip.nativePath(), false},
        {"https://cdn.example.com/staticzip/themes.zip", false},
        {"rtmp://media.example.com/live", false},
        {"file://fileserver" + clip.url().substr(7), false},
        {"clip one.mp4", false},
        {"", false},
        {"%%%://\x01\xFF", false},
        {std::string("file:///tmp\0/x", 14), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(File::localFileExists(c.address), c.exists);
    }
}
