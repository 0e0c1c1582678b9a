#include "platform/media/FirstFrame.h"

#include "platform/core/StatusEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStatus.h"
#include "platform/media/NetStream.h"
#include "platform/runtime/Scheduler.h"

namespace platform::media {

struct FirstFrame::State : std::enable_shared_from_this<State> {
    Done done;
    std::shared_ptr<NetConnection> connection = std::make_shared<NetConnection>();
    std::shared_ptr<NetStream> stream;
    int frames = 0;
    bool finished = false;

    void finish(std::shared_ptr<const display::BitmapData> picture)
    {
        if (finished)
            return;
        finished = true;
        stream->close();
        // The stream is let go on a later turn: this may run inside its own report.
        runtime::Scheduler::callLater([self = shared_from_this()] { self->stream.reset(); });
        auto call = std::move(done);
        if (call)
            call(picture ? picture : nullptr);
    }

    void onStatus(core::Event& event)
    {
        const auto& code = static_cast<core::StatusEvent&>(event).code();
        if (code == NetStatus::PLAY_START)
            stream->pause();  // the first picture shows while paused
        else if (code == NetStatus::PLAY_FAILED || code == NetStatus::STREAM_NOT_FOUND)
            finish(nullptr);
    }

    void watch()
    {
        runtime::Scheduler::callNextFrame([weak = weak_from_this()] {
            auto self = weak.lock();
            if (!self || self->finished)
                return;
            if (auto picture = self->stream->currentFrame())
                self->finish(picture);
            else if (++self->frames >= MAX_FRAMES)
                self->finish(nullptr);
            else
                self->watch();
        });
    }
};

FirstFrame::FirstFrame(const std::string& url, Done done) : m_state(std::make_shared<State>())
{
    m_state->done = std::move(done);
    m_state->connection->connect();
    m_state->stream = std::make_shared<NetStream>(m_state->connection);
    std::weak_ptr<State> weak = m_state;
    m_state->stream->addEventListener(NetStatus::STREAM_STATUS, [weak](core::Event& event) {
        if (auto self = weak.lock())
            self->onStatus(event);
    });
    m_state->stream->play(url);
    m_state->watch();
}

FirstFrame::~FirstFrame()
{
    m_state->done = nullptr;
    if (!m_state->finished) {
        m_state->finished = true;
        m_state->stream->close();
    }
}

}  // namespace platform::media
