/*
 * Keeps one loader for the whole process and answers property queries through it, or with nullopt
 * while the slot is empty.
 */
#include "applications/cms/managers/ContentItemLoaderRegistry.h"

namespace applications::cms::managers {

namespace {

std::shared_ptr<IContentItemLoader>& slot()
{
    // Built at the first call, so static initializers elsewhere already find a constructed
    // pointer.
    static std::shared_ptr<IContentItemLoader> loader;
    return loader;
}

}  // namespace

const std::shared_ptr<IContentItemLoader>& ContentItemLoaderRegistry::instance()
{
    return slot();
}

void ContentItemLoaderRegistry::setInstance(std::shared_ptr<IContentItemLoader> loader)
{
    slot() = std::move(loader);
}

std::optional<IContentItemLoader::Texts> ContentItemLoaderRegistry::propertiesFor(
    const IContentItemLoader::Texts& contentTypes)
{
    const auto& loader = slot();
    return loader ? loader->getBasicBlazePropertiesForMultipleTypes(contentTypes) : std::nullopt;
}

}  // namespace applications::cms::managers
