#include "applications/cms/events/FileEvent.h"

#include "platform/remoting/RemotingMessage.h"

namespace applications::cms::events {

FileEvent::FileEvent(std::string type, std::shared_ptr<models::CMSFile> file, platform::core::Variant meta)
    : Event(std::move(type), false, false), m_file(std::move(file)), m_meta(std::move(meta))
{
}

std::shared_ptr<FileEvent> FileEvent::callFailed(
    std::shared_ptr<models::CMSFile> file, const platform::remoting::FaultEvent& fault)
{
    const auto& message = fault.message();
    auto meta = platform::core::Variant::object({{"faultCode", fault.fault().faultCode()},
        {"faultString", fault.fault().faultString()}, {"faultDetail", fault.fault().faultDetail()},
        {"operation", message ? message->operation() : std::string()}});
    return std::make_shared<FileEvent>(CALL_FAILED, std::move(file), std::move(meta));
}

std::shared_ptr<platform::core::Event> FileEvent::clone() const
{
    auto copy = std::make_shared<FileEvent>(type(), m_file, m_meta);
    copy->m_deleted = m_deleted;
    return copy;
}

std::string FileEvent::toString() const
{
    return formatToString("FileEvent", m_file ? "file=" + m_file->toString() : std::string("file=null"));
}

}  // namespace applications::cms::events
