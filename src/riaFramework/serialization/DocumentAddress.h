#pragma once

#include <string>
#include <string_view>

namespace riaFramework::serialization {

// Addresses that drawing documents may carry (picture, video and character sources, open-URL targets):
// http and https addresses, and paths relative to the content host. Other schemes ("javascript:",
// "file:", "data:"...) and scheme-relative addresses ("//other-host/x") would reach outside the
// content server or run as script, and are refused.
class DocumentAddress {
public:
    DocumentAddress() = delete;

    // The empty text counts as allowed: it names nothing.
    static bool isAllowed(std::string_view address);
};

}  // namespace riaFramework::serialization
