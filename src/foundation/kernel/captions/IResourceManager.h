#pragma once

#include "platform/core/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation::kernel::captions {

// The localised resource bundles as CaptionManager uses them: key-to-text entries per locale and
// bundle name.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    // The text under `key` in `bundleName` with every "{n}" filled from parameter n (a placeholder
    // without a parameter stays). With a locale only that locale is searched, else the locale chain.
    // Nothing when the bundle or the key is missing.
    virtual std::optional<std::string> getString(const std::string& bundleName, const std::string& key,
        const std::vector<platform::core::Variant>& parameters, const std::string& locale) = 0;

    // The locales searched, in order, when a lookup names none.
    virtual void setLocaleChain(std::vector<std::string> locales) = 0;
};

}  // namespace foundation::kernel::captions
