#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::media {

// The opening seconds of a local media file copied into a new file without re-encoding: the packets of
// its audio and video streams are written as they are into the container the target's extension names.
// The work runs on a worker thread; what it finds reaches the handlers on the UI thread on later turns.
class StreamCopy {
public:
    struct Handlers {
        // The source was read: `longer` tells whether it lasts more than the copy's seconds. When it does
        // not, nothing is copied and nothing follows.
        std::function<void(double durationSeconds, bool longer)> probed;
        // The copy was written (empty text), or it failed with the reason (no target is left behind).
        // A source that cannot be read ends here without `probed`.
        std::function<void(const std::string& error)> done;
    };

    // Starts copying what `source` decodes before `seconds` into `target`.
    StreamCopy(std::string source, std::string target, double seconds, Handlers handlers);
    // Stops the worker; nothing is reported afterwards and an unfinished target is removed.
    ~StreamCopy();
    StreamCopy(const StreamCopy&) = delete;
    StreamCopy& operator=(const StreamCopy&) = delete;

private:
    struct Job;
    std::shared_ptr<Job> m_job;
};

}  // namespace platform::media
