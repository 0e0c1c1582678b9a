#pragma once

#include "platform/media/ffmpeg/ByteStore.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::net {
class URLStream;
}

namespace platform::media::ffmpeg {

// Fills a byte store from a medium's address on the UI thread: a local file is opened in place, a
// network address is downloaded through the platform's HTTP stream.
class Download {
public:
    struct Handlers {
        std::function<void()> progress;                                   // bytes arrived
        std::function<void()> complete;                                   // every byte is in
        std::function<void(const std::string& text, bool notFound)> failure;  // the medium cannot be had
    };

    Download(std::shared_ptr<ByteStore> store, Handlers handlers);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Starts; every outcome is reported on a later turn.
    void start(const std::string& url);
    // Stops the transfer; nothing is reported afterwards.
    void close();
    const std::shared_ptr<ByteStore>& store() const { return m_store; }

private:
    void report(std::function<void()> fn);

    std::shared_ptr<ByteStore> m_store;
    Handlers m_handlers;
    std::shared_ptr<net::URLStream> m_stream;
    bool m_refused = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace platform::media::ffmpeg
