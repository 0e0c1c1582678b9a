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

    // Writes `bytes` into a new file and onto the disk: what was there under that name goes first, so that a
    // link is not followed and a FIFO does not hold the write up. 0, or the errno of the call that failed;
    // `created` tells whether a file was made (to be removed after a failure).
    static int writeNew(std::string_view nativePath, std::string_view bytes, bool& created);
    // Puts a folder's new and renamed entries on the disk; a file system that cannot do so keeps them anyway.
    static void syncFolder(std::string_view nativePath);
};

}  // namespace platform::files
