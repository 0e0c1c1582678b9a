#include "TempFolder.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"

#include "support/main/ManualClock.h"
#include "support/main/UncaughtFailureRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using platform::core::ErrorEvent;
using platform::core::Event;
using platform::core::EventTypes;
using platform::core::ProgressEvent;
using platform::files::File;
using platform::files::FileMode;
using platform::files::FileStream;
using namespace filetest;

namespace {

constexpr std::size_t PART = 5 * 1024 * 1024;

// Records the events of a stream as texts, in order.
struct EventLog {
    explicit EventLog(FileStream& stream)
    {
        for (const std::string& type : {EventTypes::OPEN, EventTypes::COMPLETE, EventTypes::CLOSE})
            stream.addEventListener(type, [this](Event& e) { entries.push_back(e.type()); });
        stream.addEventListener(EventTypes::PROGRESS, [this](ProgressEvent& e) {
            entries.push_back("progress " + std::to_string(static_cast<long long>(e.bytesLoaded())) + "/"
                + std::to_string(static_cast<long long>(e.bytesTotal())));
        });
        stream.addEventListener(EventTypes::IO_FAILURE, [this](ErrorEvent& e) {
            entries.push_back("ioFailure " + std::to_string(e.errorID()));
            failureText = e.text();
        });
    }
    std::vector<std::string> entries;
    std::string failureText;
};

// Runs deferred passes until the stream has nothing more to say.
void settle(test::ManualClock& clock)
{
    for (int i = 0; i < 200; ++i)
        clock.runDeferred();
}

}  // namespace

TEST(FileStream, ReadsPartsAtAPosition)
{
    TempFolder temp;
    writeFile(temp / "twelve.bin", "0123456789AB");
    FileStream stream;
    ASSERT_TRUE(stream.open(File(temp / "twelve.bin"), FileMode::READ).ok());
    EXPECT_EQ(stream.bytesAvailable(), 12u);

    ASSERT_TRUE(stream.setPosition(4).ok());
    auto part = stream.readBytes(5);
    ASSERT_TRUE(part.ok()) << part.error();
    EXPECT_EQ(part.value(), bytesOf("45678"));
    EXPECT_EQ(stream.position(), 9u);

    auto tooMuch = stream.readBytes(4);
    EXPECT_FALSE(tooMuch.ok());
    EXPECT_EQ(tooMuch.error().rfind("Error #3001: ", 0), 0u);
    EXPECT_EQ(stream.position(), 9u);
    EXPECT_EQ(stream.readBytes(3).value(), bytesOf("9AB"));
    EXPECT_FALSE(stream.writeBytes(bytesOf("x")).ok());
    stream.close();
    EXPECT_FALSE(stream.isOpen());
    EXPECT_FALSE(stream.readBytes(1).ok());
}

TEST(FileStream, LargeFileIsReadOnePartAtATime)
{
    TempFolder temp;
    const Bytes content = patternBytes(PART + 1);
    {
        FileStream out;
        ASSERT_TRUE(out.open(File(temp / "big.mov"), FileMode::WRITE).ok());
        ASSERT_TRUE(out.writeBytes(content).ok());
        out.close();
    }
    FileStream in;
    ASSERT_TRUE(in.open(File(temp / "big.mov"), FileMode::READ).ok());
    ASSERT_TRUE(in.setPosition(PART).ok());
    EXPECT_EQ(in.readBytes(1).value(), Bytes{content.back()});
    ASSERT_TRUE(in.setPosition(0).ok());
    auto first = in.readBytes(PART);
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(std::equal(first.value().begin(), first.value().end(), content.begin()));
}

TEST(FileStream, OpenModes)
{
    TempFolder temp;
    const File file(temp / "log.txt");
    writeFile(file.nativePath(), "old content");

    FileStream stream;
    ASSERT_TRUE(stream.open(file, FileMode::WRITE).ok());  // empties the file
    ASSERT_TRUE(stream.writeUTFBytes("first").ok());
    stream.close();
    ASSERT_TRUE(stream.open(file, FileMode::APPEND).ok());
    ASSERT_TRUE(stream.writeUTFBytes(" second").ok());
    stream.close();
    ASSERT_TRUE(stream.open(File(temp / "new.txt"), FileMode::APPEND).ok());  // created when missing
    stream.close();
    EXPECT_EQ(readFile(file.nativePath()), "first second");
    EXPECT_TRUE(std::filesystem::exists(temp / "new.txt"));

    std::filesystem::create_directory(temp.path() / "folder");
    for (const File& unreadable : {File(temp / "missing"), File(temp / "folder"), File()}) {
        SCOPED_TRACE(unreadable.nativePath());
        auto opened = stream.open(unreadable, FileMode::READ);
        EXPECT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().rfind("Error #3001: ", 0), 0u);
        EXPECT_FALSE(stream.isOpen());
    }
    EXPECT_FALSE(stream.open(File(temp / "log.txt/below"), FileMode::WRITE).ok());
}

TEST(FileStream, AsyncWriteClosesOnceEveryByteIsInTheFile)
{
    test::ManualClock clock;
    TempFolder temp;
    const File target(temp / "download.part");
    writeFile(target.nativePath(), "stale bytes that must go");

    FileStream stream;
    EventLog log(stream);
    stream.openAsync(target, FileMode::WRITE);
    ASSERT_TRUE(stream.writeBytes(bytesOf("received ")).ok());
    ASSERT_TRUE(stream.writeBytes(patternBytes(100000)).ok());
    stream.close();
    EXPECT_TRUE(log.entries.empty());  // never inside the call

    clock.runDeferred();
    EXPECT_EQ(log.entries, std::vector<std::string>{"close"});
    const std::string written = readFile(target.nativePath());
    ASSERT_EQ(written.size(), 9u + 100000u);
    EXPECT_EQ(written.substr(0, 9), "received ");
    EXPECT_EQ(Bytes(written.begin() + 9, written.end()), patternBytes(100000));

    settle(clock);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(FileStream, AsyncAppendKeepsWhatWasThere)
{
    test::ManualClock clock;
    TempFolder temp;
    const File target(temp / "events.log");
    writeFile(target.nativePath(), "one\n");
    FileStream stream;
    EventLog log(stream);
    stream.openAsync(target, FileMode::APPEND);
    ASSERT_TRUE(stream.writeUTFBytes("two\n").ok());
    stream.close();
    // Reusing the stream at once keeps the first file's report.
    stream.openAsync(File(temp / "other.log"), FileMode::APPEND);
    ASSERT_TRUE(stream.writeUTFBytes("other").ok());
    stream.close();
    clock.runDeferred();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"close", "close"}));
    EXPECT_EQ(readFile(target.nativePath()), "one\ntwo\n");
    EXPECT_EQ(readFile(temp / "other.log"), "other");
}

TEST(FileStream, AsyncWriteFailuresArriveAsIoFailure)
{
    test::ManualClock clock;
    TempFolder temp;
    writeFile(temp / "plain", "x");

    // A full disk, for real: /dev/full refuses every byte.
    FileStream full;
    EventLog fullLog(full);
    full.openAsync(File("/dev/full"), FileMode::WRITE);
    EXPECT_FALSE(full.writeBytes(patternBytes(4096)).ok());
    EXPECT_FALSE(full.writeBytes(patternBytes(10)).ok());  // nothing more after the failure
    full.close();

    // A file that cannot be created.
    FileStream blocked;
    EventLog blockedLog(blocked);
    blocked.openAsync(File(temp / "plain/inside"), FileMode::WRITE);
    EXPECT_FALSE(blocked.isOpen());

    EXPECT_TRUE(fullLog.entries.empty());
    EXPECT_TRUE(blockedLog.entries.empty());
    settle(clock);
    EXPECT_EQ(fullLog.entries, std::vector<std::string>{"ioFailure 3001"});
    EXPECT_EQ(fullLog.failureText.rfind("Error #3001: cannot write /dev/full", 0), 0u);
    EXPECT_EQ(blockedLog.entries, std::vector<std::string>{"ioFailure 3001"});
}

TEST(FileStream, UnheardAsyncFailureIsReportedAsUncaught)
{
    test::ManualClock clock;
    test::UncaughtFailureRecorder recorder;
    TempFolder temp;
    FileStream stream;
    stream.openAsync(File(temp / "missing.bin"), FileMode::READ);
    settle(clock);
    ASSERT_EQ(recorder.texts().size(), 1u);
    EXPECT_EQ(recorder.texts()[0].rfind("Error #3002: Unhandled ioFailure: Error #3001: cannot open ", 0), 0u);
}

TEST(FileStream, AsyncReadDeliversPartsWithProgress)
{
    test::ManualClock clock;
    TempFolder temp;
    const std::size_t size = FileStream::ASYNC_READ_PART * 2 + 100;
    const Bytes content = patternBytes(size);
    writeFile(temp / "clip.mp4", std::string(content.begin(), content.end()));

    FileStream stream;
    EventLog log(stream);
    Bytes received;
    stream.addEventListener(EventTypes::PROGRESS, [&](Event&) {
        auto part = stream.readBytes(static_cast<std::size_t>(stream.bytesAvailable()));
        ASSERT_TRUE(part.ok());
        received.insert(received.end(), part.value().begin(), part.value().end());
    });
    stream.openAsync(File(temp / "clip.mp4"), FileMode::READ);
    EXPECT_TRUE(log.entries.empty());
    settle(clock);

    const std::string total = "/" + std::to_string(size);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"open",
        "progress " + std::to_string(FileStream::ASYNC_READ_PART) + total,
        "progress " + std::to_string(FileStream::ASYNC_READ_PART * 2) + total,
        "progress " + std::to_string(size) + total, "complete"}));
    EXPECT_EQ(received, content);
    EXPECT_EQ(stream.position(), size);
    EXPECT_FALSE(stream.readBytes(1).ok());
}

TEST(FileStream, ClosingAnAsyncReadStopsIt)
{
    test::ManualClock clock;
    TempFolder temp;
    writeFile(temp / "long.bin", std::string(FileStream::ASYNC_READ_PART * 3, 'x'));
    FileStream stream;
    EventLog log(stream);
    stream.addEventListener(EventTypes::PROGRESS, [&](Event&) { stream.close(); });
    stream.openAsync(File(temp / "long.bin"), FileMode::READ);
    settle(clock);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"open",
        "progress " + std::to_string(FileStream::ASYNC_READ_PART) + "/" + std::to_string(FileStream::ASYNC_READ_PART * 3),
        "close"}));
}

TEST(FileStream, DroppedStreamReportsNothing)
{
    test::ManualClock clock;
    TempFolder temp;
    int heard = 0;
    {
        auto stream = std::make_unique<FileStream>();
        stream->addEventListener(EventTypes::CLOSE, [&](Event&) { ++heard; });
        stream->openAsync(File(temp / "out.bin"), FileMode::WRITE);
        ASSERT_TRUE(stream->writeUTFBytes("kept").ok());
        stream->close();
    }
    settle(clock);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(readFile(temp / "out.bin"), "kept");
}
