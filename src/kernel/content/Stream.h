#pragma once

#include "net/IConnection.h"
#include "platform/core/Variant.h"
#include "platform/media/NetStream.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}

namespace kernel::content {

// The network stream a video plays: keeps its connection, stores the metadata and announces its
// arrival as "complete", logs the stream's failures, and repeats each known state as a "status"
// Red5StatusEvent under its short name.
class Stream : public platform::media::NetStream {
    PLATFORM_CLASS_NAME("kernel.content::Stream", platform::media::NetStream)
public:
    static inline const std::string NS_RECORD_START = "recordStart";
    static inline const std::string NS_RECORD_STOP = "recordStop";
    static inline const std::string NS_BUFFER_EMPTY = "bufferEmpty";
    static inline const std::string NS_UNPUBLISH_SUCCESS = "UnpublishSuccess";
    static inline const std::string COMPLETE = "complete";
    // Every status is logged when on.
    static inline bool debugAllInfo = false;

    explicit Stream(net::IConnectionPtr connection);
    ~Stream() override;

    const std::string& uri() const { return m_conn->uri(); }
    void setUri(const std::string& value) { m_conn->setUri(value); }
    const platform::core::Variant& metadata() const { return m_metadata; }
    // Accepted and kept; no policy files exist here.
    bool checkPolicyFile() const { return m_checkPolicyFile; }
    void setCheckPolicyFile(bool value) { m_checkPolicyFile = value; }

    // The short name of a status code; empty for a status without one.
    static const std::string& shortName(const std::string& code);

    void onMetaData(const platform::core::Variant& info, const std::vector<platform::core::Variant>& extra) override;
    void onPlayStatus(const platform::core::Variant&) override {}
    void onLastSecond(const platform::core::Variant&) override {}

protected:
    virtual void netStatusHandler(platform::core::Event& event);

private:
    void onFailure(platform::core::Event& event);

    net::IConnectionPtr m_conn;
    platform::core::Variant m_metadata = nullptr;
    bool m_checkPolicyFile = false;
};

using StreamPtr = std::shared_ptr<Stream>;

}  // namespace kernel::content
