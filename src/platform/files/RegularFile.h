#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::files {

// Reads a whole file that comes from outside: a regular file only (a symbolic link counts as the file it
// leads to), of at most a given size. Anything else is never opened, so that a FIFO cannot hold the read up
// and a device cannot feed it without end.
class RegularFile {
public:
    enum class Failure {
        NONE,
        MISSING,      // nothing there, or a link that leads nowhere
        NOT_REGULAR,  // a folder, a FIFO, a device or a socket
        TOO_LARGE,
        UNREADABLE,   // the system refused it: the reason is its errno text
    };

    struct Read {
        std::string bytes;
        Failure failure = Failure::NONE;
        // Why it was not read: "it is a FIFO", "it holds 300 bytes, more than the limit of 256 bytes",
        // "Permission denied"...; empty when it was.
        std::string reason;

        bool ok() const { return failure == Failure::NONE; }
    };

    static Read read(std::string_view nativePath, uint64_t maxBytes);
};

}  // namespace platform::files
