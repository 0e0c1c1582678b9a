#pragma once

#include "foundation/kernel/captions/IResourceManager.h"
#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation::kernel::captions {

// Looks up every user-visible text by key: server captions first, then one place among the bundles.
// A key nobody answers comes back as "*key*" and is logged at debug level. Class-level state only.
class CaptionManager {
    PLATFORM_CLASS_NAME("foundation.kernel.captions::CaptionManager")
public:
    static inline const std::string DEFAULT_LOCALE = "no_NO";
    static inline const std::string MISSING_CAPTION = "-----MISSING CAPTION: ";

    CaptionManager() = delete;

    // Installs the bundles; without a locale yet the locale becomes "no_NO". The manager's locale
    // chain becomes the locale alone. Null uninstalls.
    static void setResourceManager(std::shared_ptr<IResourceManager> manager);
    static const std::shared_ptr<IResourceManager>& resourceManager();

    // Also makes the installed manager's locale chain exactly this locale.
    static void setLocale(std::string locale);
    static const std::string& locale();

    // The bundle searched when a lookup names none; empty for none.
    static void setResourceBundleName(std::string bundleName);
    // The bundles searched in order when neither a bundle nor a default bundle is named.
    static void setResourceBundleNames(std::vector<std::string> bundleNames);

    // Replaces the server captions with the children of `element`: key from each child's
    // "logicalName", caption from its "resourceStringText"; a later key wins. A null node removes them.
    static void setCmsCaptionsAsXML(const platform::xml::XMLNode& element);

    static std::string getCaption(const std::string& key, const std::string& bundleName = {},
        const std::vector<platform::core::Variant>& parameters = {}, const std::string& locale = {});
    static bool hasCaption(const std::string& key, const std::string& bundleName = {});

private:
    static std::string missing(const std::string& key);
};

}  // namespace foundation::kernel::captions
