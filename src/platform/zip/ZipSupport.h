#pragma once

#include "platform/zip/ZipError.h"

#include <cstdint>
#include <string>
#include <vector>

// Internal to the zip module.
namespace platform::zip::detail {

// A libzip error code (ZIP_ER_*) and its system error as a ZipError; `what` says what was being done.
ZipError fromLibzip(int zipError, int systemError, const std::string& what);

// Replaces `path` with `bytes` through a temporary file in the same folder and a rename.
ZipError writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace platform::zip::detail
