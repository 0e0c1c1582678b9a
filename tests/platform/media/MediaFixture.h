#pragma once

#include "platform/core/ErrorEvent.h"
#include "platform/core/StatusEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStream.h"
#include "platform/media/VideoDisplay.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"
#include "support/server/LoopbackServer.h"
#include "platform/runtime/ManualDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mediatest {

// The loopback server of one test. At its end the connections left open (stalled answers, kept-alive
// ones) are closed and Qt is given the time to let go of them.
struct MediaServer : test::LoopbackServer {
    ~MediaServer()
    {
        setConnectionMode(ConnectionMode::Refuse);
        if (auto driver = std::dynamic_pointer_cast<platform::runtime::ManualDriver>(platform::runtime::Driver::current()))
            driver->runUntil([] { return false; }, 20);
    }
};

// A connected stream shown in a 320x240 display, with the status codes it reported.
struct StreamFixture {
    test::ManualClock clock;
    std::string storage;
    std::shared_ptr<platform::media::NetConnection> connection = std::make_shared<platform::media::NetConnection>();
    std::shared_ptr<platform::media::NetStream> stream;
    std::shared_ptr<platform::media::VideoDisplay> display = std::make_shared<platform::media::VideoDisplay>(320, 240);
    std::vector<std::string> codes;
    std::vector<std::string> failures;
    double metaDuration = -1;

    struct RecordingStream : platform::media::NetStream {
        using NetStream::NetStream;
        std::function<void(const platform::core::Variant&)> meta;
        void onMetaData(const platform::core::Variant& info, const std::vector<platform::core::Variant>&) override
        {
            meta(info);
        }
    };

    StreamFixture()
    {
        storage = test::media::TestMedia::storageFolder("media-store");
        platform::files::File::setApplicationStorageDirectory(storage);
        connection->connect();
        auto recording = std::make_shared<RecordingStream>(connection);
        recording->meta = [this](const platform::core::Variant& info) {
            metaDuration = info.get("duration").toNumber();
        };
        stream = recording;
        stream->addEventListener(platform::media::NetStatus::STREAM_STATUS, [this](platform::core::Event& e) {
            codes.push_back(static_cast<platform::core::StatusEvent&>(e).code());
        });
        stream->addEventListener(platform::media::NetStream::IO_FAILURE, [this](platform::core::Event& e) {
            failures.push_back(static_cast<platform::core::ErrorEvent&>(e).text());
        });
        display->attachNetStream(stream);
    }
    ~StreamFixture()
    {
        stream->close();
        platform::files::File::setApplicationStorageDirectory("");
    }

    bool saw(const std::string& code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
    bool waitFor(const std::string& code, int ms = 10000)
    {
        return clock.runUntil([&] { return saw(code); }, ms);
    }
    // The frame index the display shows, read from its pixels.
    int shownFrame() const
    {
        auto picture = platform::display::BitmapData::create(320, 240, false, 0xFF00FF00);
        picture->draw(*display);
        return test::media::TestMedia::frameIndex(*picture);
    }
};

}  // namespace mediatest
