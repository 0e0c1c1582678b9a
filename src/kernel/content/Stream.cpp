#include "kernel/content/Stream.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/events/Red5StatusEvent.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/StatusEvent.h"
#include "platform/media/NetStatus.h"

#include <map>

namespace kernel::content {

using foundation::utils::logging::CustomLogger;
using platform::media::NetStatus;

Stream::Stream(net::IConnectionPtr connection)
    : NetStream(connection->connection())
    , m_conn(std::move(connection))
{
    addEventListener(NetStatus::STREAM_STATUS, this, &Stream::netStatusHandler);
    addEventListener(ASYNC_FAILURE, this, &Stream::onFailure);
    addEventListener(IO_FAILURE, this, &Stream::onFailure);
}

Stream::~Stream() = default;

const std::string& Stream::shortName(const std::string& code)
{
    static const std::map<std::string, std::string> names{
        {NetStatus::BUFFER_FULL, "bufferFull"},
        {NetStatus::BUFFER_EMPTY, NS_BUFFER_EMPTY},
        {NetStatus::PLAY_STOP, "playStop"},
        {NetStatus::PLAY_FAILED, "playFailed"},
        {NetStatus::PLAY_RESET, "playReset"},
        {NetStatus::PLAY_START, "playStart"},
        {NetStatus::STREAM_NOT_FOUND, "playStreamNotFound"},
        {NetStatus::PAUSE_NOTIFY, "pauseNotify"},
        {NetStatus::UNPAUSE_NOTIFY, "unpauseNotify"},
        {NetStatus::SEEK_FAILED, "seekFailed"},
        {NetStatus::SEEK_NOTIFY, "seekNotify"},
        {NetStatus::PUBLISH_START, "publishStart"},
        {NetStatus::PUBLISH_BAD_NAME, "publishBadName"},
        {NetStatus::PUBLISH_IDLE, "publishIdle"},
        {NetStatus::PLAY_PUBLISH_NOTIFY, "playPublishNotify"},
        {NetStatus::PLAY_UNPUBLISH_NOTIFY, "unpublishNotify"},
        {NetStatus::UNPUBLISH_SUCCESS, NS_UNPUBLISH_SUCCESS},
        {NetStatus::RECORD_FAILED, "recordFailed"},
        {NetStatus::RECORD_START, NS_RECORD_START},
        {NetStatus::RECORD_NO_ACCESS, "recordNoAcess"},
        {NetStatus::RECORD_STOP, NS_RECORD_STOP},
        {NetStatus::FAILED, "failed"},
    };
    static const std::string none;
    auto found = names.find(code);
    return found == names.end() ? none : found->second;
}

void Stream::netStatusHandler(platform::core::Event& event)
{
    auto* status = dynamic_cast<platform::core::StatusEvent*>(&event);
    if (!status)
        return;
    const std::string& name = shortName(status->code());
    if (!name.empty())
        dispatchEvent(std::make_shared<events::Red5StatusEvent>(events::Red5StatusEvent::STATUS, name));
    if (debugAllInfo)
        CustomLogger::getInstance(this).info("Code: " + status->code() + ", Level: " + status->level());
}

void Stream::onFailure(platform::core::Event& event)
{
    auto* failure = dynamic_cast<platform::core::ErrorEvent*>(&event);
    if (event.type() == ASYNC_FAILURE)
        CustomLogger::getInstance(this).info("async error " + (failure ? failure->text() : event.toString()));
    else
        CustomLogger::getInstance(this).info(
            "io error error id: " + std::to_string(failure ? failure->errorID() : 0));
}

void Stream::onMetaData(const platform::core::Variant& info, const std::vector<platform::core::Variant>& extra)
{
    m_metadata = extra.size() > 1 ? platform::core::Variant::object() : info;
    dispatchEvent(COMPLETE);
}

}  // namespace kernel::content
