#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/File.h"
#include "platform/files/IOResult.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::files {

// A file operation in the background: dispatches "complete" or "ioFailure" (an ErrorEvent) once, on a
// later turn than the call that started it. A failure that nobody listens to is reported as uncaught.
class FileOperation : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.files::FileOperation", core::EventDispatcher)
public:
    // Runs `work` on `file` now and reports its outcome later. The operation keeps itself alive until then.
    static std::shared_ptr<FileOperation> run(File file, const std::function<IOResult<>()>& work);

    const File& file() const { return m_file; }
    // True once the outcome has been dispatched.
    bool isDone() const { return m_done; }
    // The failure text; empty after a success.
    const std::string& error() const { return m_error; }

    explicit FileOperation(File file) : m_file(std::move(file)) {}

private:
    void report();

    File m_file;
    std::string m_error;
    bool m_done = false;
};

}  // namespace platform::files
