#include "platform/resources/ResourceManager.h"

#include "platform/files/File.h"
#include "platform/logging/LogEvent.h"

#include <algorithm>
#include <set>

namespace platform::resources {

namespace {

const std::string EXTENSION = "properties";

std::shared_ptr<ResourceManager>& slot()
{
    static std::shared_ptr<ResourceManager> instance;
    return instance;
}

}  // namespace

ResourceManager& ResourceManager::getInstance()
{
    auto& instance = slot();
    if (!instance)
        instance = std::make_shared<ResourceManager>();
    return *instance;
}

void ResourceManager::setInstance(std::shared_ptr<ResourceManager> replacement)
{
    slot() = std::move(replacement);
}

void ResourceManager::addResourceBundle(std::shared_ptr<ResourceBundle> bundle)
{
    if (!bundle)
        return;
    for (auto& existing : m_bundles) {
        if (existing->locale() == bundle->locale() && existing->bundleName() == bundle->bundleName()) {
            existing = std::move(bundle);
            return;
        }
    }
    m_bundles.push_back(std::move(bundle));
}

void ResourceManager::removeResourceBundle(const std::string& locale, const std::string& bundleName)
{
    std::erase_if(m_bundles,
        [&](const auto& bundle) { return bundle->locale() == locale && bundle->bundleName() == bundleName; });
}

std::shared_ptr<ResourceBundle> ResourceManager::getResourceBundle(
    const std::string& locale, const std::string& bundleName) const
{
    for (const auto& bundle : m_bundles)
        if (bundle->locale() == locale && bundle->bundleName() == bundleName)
            return bundle;
    return nullptr;
}

std::vector<std::string> ResourceManager::getLocales() const
{
    std::set<std::string> locales;
    for (const auto& bundle : m_bundles)
        locales.insert(bundle->locale());
    return {locales.begin(), locales.end()};
}

files::IOResult<std::vector<std::string>> ResourceManager::loadBundles(const std::string& rootFolder)
{
    using Result = files::IOResult<std::vector<std::string>>;
    const files::File root(rootFolder);
    if (!root.isDirectory())
        return Result::failure("No resource folder at " + root.nativePath());
    auto locales = root.getDirectoryListing();
    if (!locales)
        return Result::failure("Unable to list " + root.nativePath());
    std::vector<std::string> failures;
    for (const auto& localeFolder : locales.value()) {
        if (!localeFolder.isDirectory())
            continue;
        auto files = localeFolder.getDirectoryListing();
        if (!files) {
            failures.push_back(files.error());
            continue;
        }
        for (const auto& file : files.value()) {
            if (file.isDirectory() || file.extension() != EXTENSION)
                continue;
            const std::string name = file.name().substr(0, file.name().size() - EXTENSION.size() - 1);
            auto bundle = ResourceBundle::load(file.nativePath(), localeFolder.name(), name);
            if (bundle)
                addResourceBundle(bundle.value());
            else
                failures.push_back(bundle.error());
        }
    }
    return Result::success(std::move(failures));
}

std::vector<std::string> ResourceManager::searched(const std::string& locale) const
{
    if (!locale.empty())
        return {locale};
    return m_localeChain;
}

std::optional<std::string> ResourceManager::getString(const std::string& bundleName, const std::string& key,
    const std::vector<core::Variant>& parameters, const std::string& locale) const
{
    for (const auto& l : searched(locale)) {
        auto bundle = getResourceBundle(l, bundleName);
        if (!bundle)
            continue;
        if (auto text = bundle->getString(key))
            return parameters.empty() ? *text : logging::fillPlaceholders(*text, parameters);
    }
    return std::nullopt;
}

std::shared_ptr<display::BitmapData> ResourceManager::getPicture(
    const std::string& bundleName, const std::string& key, const std::string& locale) const
{
    for (const auto& l : searched(locale)) {
        auto bundle = getResourceBundle(l, bundleName);
        if (!bundle)
            continue;
        if (auto picture = bundle->getPicture(key))
            return picture;
    }
    return nullptr;
}

}  // namespace platform::resources
