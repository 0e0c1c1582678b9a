#include "platform/files/FileOperation.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UncaughtFailures.h"

namespace platform::files {

std::shared_ptr<FileOperation> FileOperation::run(File file, const std::function<IOResult<>()>& work)
{
    auto operation = std::make_shared<FileOperation>(std::move(file));
    IOResult<> result = work();
    if (!result)
        operation->m_error = result.error();
    runtime::Scheduler::callLater([operation] { operation->report(); });
    return operation;
}

void FileOperation::report()
{
    m_done = true;
    if (m_error.empty()) {
        dispatchEvent(core::Event::make(core::EventTypes::COMPLETE));
        return;
    }
    auto event = std::make_shared<core::ErrorEvent>(core::EventTypes::IO_FAILURE, m_error,
        core::ErrorEvent::IO_FAILURE_ID);
    runtime::UncaughtFailures::dispatchOrReport(*this, event, m_error);
}

}  // namespace platform::files
