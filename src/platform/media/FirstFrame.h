#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace platform::media {

class NetConnection;
class NetStream;

// The first picture of a video, taken from a stream held paused at its start.
class FirstFrame {
public:
    // Frames to wait for the picture before giving up.
    static constexpr int MAX_FRAMES = 250;
    using Done = std::function<void(std::shared_ptr<const display::BitmapData> picture)>;

    // Opens `url`; `done` gets the picture at the video's natural size on a later turn, or null when the
    // medium shows none (no video, unreadable, nothing within MAX_FRAMES).
    FirstFrame(const std::string& url, Done done);
    // Closes the stream; `done` is not called afterwards.
    ~FirstFrame();
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace platform::media
