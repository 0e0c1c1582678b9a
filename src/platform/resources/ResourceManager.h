#pragma once

#include "platform/core/Variant.h"
#include "platform/resources/ResourceBundle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::resources {

// Resource bundles by locale and name, looked up in one locale or along the locale chain.
class ResourceManager {
public:
    static ResourceManager& getInstance();
    // Replaces the instance (null restores a fresh one).
    static void setInstance(std::shared_ptr<ResourceManager> replacement);

    ResourceManager() = default;

    // Adds or replaces the bundle of its locale and name.
    void addResourceBundle(std::shared_ptr<ResourceBundle> bundle);
    void removeResourceBundle(const std::string& locale, const std::string& bundleName);
    std::shared_ptr<ResourceBundle> getResourceBundle(const std::string& locale, const std::string& bundleName) const;
    // The locales that have at least one bundle, sorted.
    std::vector<std::string> getLocales() const;

    // Reads every <root>/<locale>/<Bundle>.properties file; fails when the folder cannot be listed.
    // A file that cannot be read is skipped and its failure text returned with the others.
    files::IOResult<std::vector<std::string>> loadBundles(const std::string& rootFolder);

    const std::vector<std::string>& localeChain() const { return m_localeChain; }
    void setLocaleChain(std::vector<std::string> locales) { m_localeChain = std::move(locales); }

    // The text of `key` in `bundleName` with every "{n}" filled from parameters[n] (a placeholder
    // without a parameter stays as written). With a locale only that locale is searched, else the
    // locale chain in order. None when the bundle or the key is missing.
    std::optional<std::string> getString(const std::string& bundleName, const std::string& key,
        const std::vector<core::Variant>& parameters = {}, const std::string& locale = {}) const;
    // The picture under `key`, found as getString finds texts; null when there is none.
    std::shared_ptr<display::BitmapData> getPicture(
        const std::string& bundleName, const std::string& key, const std::string& locale = {}) const;

private:
    std::vector<std::string> searched(const std::string& locale) const;

    std::vector<std::shared_ptr<ResourceBundle>> m_bundles;
    std::vector<std::string> m_localeChain;
};

}  // namespace platform::resources
