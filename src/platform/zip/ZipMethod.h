#pragma once

namespace platform::zip {

// How an entry's content is kept inside the archive.
enum class ZipMethod {
    STORED,
    DEFLATED,
    OTHER,  // any other method; listed, but not readable
};

}  // namespace platform::zip
