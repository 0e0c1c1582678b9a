#pragma once

#include "applications/cms/managers/IContentItemLoader.h"

#include <memory>

namespace applications::cms::managers {

// Holds the content-item loader a host installs; empty until then.
class ContentItemLoaderRegistry {
public:
    ContentItemLoaderRegistry() = delete;

    static const std::shared_ptr<IContentItemLoader>& instance();
    // Null empties the registry.
    static void setInstance(std::shared_ptr<IContentItemLoader> loader);

    // The loader's property list for the types; none without a loader.
    static std::optional<IContentItemLoader::Texts> propertiesFor(const IContentItemLoader::Texts& contentTypes);
};

}  // namespace applications::cms::managers
