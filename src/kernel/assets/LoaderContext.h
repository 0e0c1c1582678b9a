#pragma once

#include <memory>
#include <string>

namespace kernel::assets {

// Options handed with every picture and byte load. They are accepted and kept; the platform checks no
// policy files and never runs code from loaded content, whatever `allowCodeImport` says.
struct LoaderContext {
    bool checkPolicyFile = false;
    bool allowCodeImport = false;
    // "onLoad": pictures are decoded before the load completes.
    std::string imageDecodingPolicy;
    // The code and security domains the content is loaded into; empty for none.
    std::string applicationDomain;
    std::string securityDomain;
};

using LoaderContextPtr = std::shared_ptr<LoaderContext>;

}  // namespace kernel::assets
