#pragma once

#include <string>

namespace application::fileUploader::enums {

// The upload modes the server announces at sign-in; "hetzner" behaves as "local".
struct FileUploadMode {
    static inline const std::string LOCAL = "local";
    static inline const std::string AMAZON_EC2 = "amazon";
    static inline const std::string HETZNER = "hetzner";
};

}  // namespace application::fileUploader::enums
