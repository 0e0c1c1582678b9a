#pragma once

#include <cstdint>
#include <string>

namespace applications::mobile::uploader {

// One status of an upload at the upload server.
struct UploadStatusData {
    std::string message;
    int32_t status = 0;
};

}  // namespace applications::mobile::uploader
