/*
 * Loads the themes package from a local copy when the cache folder holds one under the file name
 * in the requested URL, and from the network otherwise. loadThemesClipart stores that name in
 * m_cachedThemesClipartName, and cachedFile turns it into a path for both the choice of importer
 * and the cleanup after a failed import. The name must therefore be set before either of them
 * runs. Trouble with the cache folder is logged and does not stop the load.
 */
#include "projects/cinefoldMobile/managers/MobileThemesManager.h"

#include "applications/cinefold/managers/ImageManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/integration/ims/IMSCachedImporter.h"
#include "kernel/integration/ims/IMSImporter.h"
#include "projects/cinefoldMobile/managers/MobileAssetManager.h"

#include <cctype>

namespace projects::cinefoldMobile::managers {

using applications::cinefold::managers::ImageManager;
using foundation::utils::logging::CustomLogger;
using platform::files::File;

// "packs/themes.zip" gives "themes.zip". "packs/themes.zip?v=2" gives an empty name, because "?"
// is not allowed after the last dot, and so does "themes." with nothing after it.
std::string MobileThemesManager::fileNameOf(const std::string& url)
{
    const auto slash = url.find_last_of("/\\");
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == name.size())
        return {};
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) && c != '_')
            return {};
    }
    return File::isSafeName(name) ? name : std::string();
}

void MobileThemesManager::initialize()
{
    ThemesManager::initialize();
    // Runs after the base initialisation so that images go through the same asset manager, and so
    // the same stored copies, as the other theme media.
    imageManager()->setAssetManager(assetManager());
}

std::shared_ptr<kernel::assets::AssetManager> MobileThemesManager::createAssetManager()
{
    auto shared = kernel::assets::AssetManager::sharedInstance();
    if (std::dynamic_pointer_cast<MobileAssetManager>(shared))
        return shared;
    return std::make_shared<MobileAssetManager>();
}

std::shared_ptr<ImageManager> MobileThemesManager::createImageManager()
{
    auto shared = ImageManager::sharedInstance();
    // The shared image manager is reused only if it already works with a caching asset manager;
    // otherwise a separate one is made, and initialize leaves the shared one's asset manager
    // untouched.
    if (std::dynamic_pointer_cast<MobileAssetManager>(shared->assetManager()))
        return shared;
    return std::make_shared<ImageManager>();
}

File MobileThemesManager::cacheFolder() const
{
    auto folder = File::applicationStorageDirectory().resolvePath(m_cachedThemesClipartDirectory);
    return folder.ok() ? folder.value() : File();
}

File MobileThemesManager::cachedFile() const
{
    if (m_cachedThemesClipartName.empty())
        return {};
    auto file = cacheFolder().resolvePath(m_cachedThemesClipartName);
    return file.ok() ? file.value() : File();
}

void MobileThemesManager::loadThemesClipart(const std::string& url)
{
    m_cachedThemesClipartName = fileNameOf(url);
    const File folder = cacheFolder();
    // Without a usable name or folder the package is loaded straight from its URL, with no look at
    // the cache.
    if (m_cachedThemesClipartName.empty() || folder.isNull()) {
        ThemesManager::loadThemesClipart(url);
        return;
    }
    if (!folder.exists()) {
        if (auto created = folder.createDirectory(); !created)
            CustomLogger::getInstance(this).warn("The themes cache folder cannot be created: " + created.error());
        ThemesManager::loadThemesClipart(url);
        return;
    }
    auto listing = folder.getDirectoryListing();
    if (!listing || listing.value().empty()) {
        ThemesManager::loadThemesClipart(url);
        return;
    }
    // Only the first entry is examined, as the folder is meant to hold a single package. With
    // "a.zip" stored and "b.zip" requested, "a.zip" is removed and the load goes to the network.
    const File& first = listing.value().front();
    if (first.name() == m_cachedThemesClipartName && !first.isDirectory()) {
        ThemesManager::loadThemesClipart(first.url());
        return;
    }
    CustomLogger::getInstance(this).debug("removing cached themes clipart: " + first.name());
    auto removed = first.isDirectory() ? first.deleteDirectory(true) : first.deleteFile();
    if (!removed)
        CustomLogger::getInstance(this).warn("The old themes package cannot be removed: " + removed.error());
    ThemesManager::loadThemesClipart(url);
}

std::shared_ptr<kernel::integration::StructureImporter> MobileThemesManager::createClipartImporter()
{
    const File file = cachedFile();
    // The caching importer is chosen only when there is a name and no file under it yet; an
    // existing copy, or no name at all, gets the plain importer.
    if (file.isNull() || file.exists())
        return std::make_shared<kernel::integration::ims::IMSImporter>();
    return std::make_shared<kernel::integration::ims::IMSCachedImporter>(file);
}

void MobileThemesManager::onThemesClipartFailed(platform::core::Event& event)
{
    // A copy that cannot be imported would fail every later load of the same URL.
    const File file = cachedFile();
    // The copy is deleted before the base handler runs, so a new load started from there would not
    // find it again. A directory of that name is left in place.
    if (!file.isNull() && file.exists() && !file.isDirectory()) {
        CustomLogger::getInstance(this).warn("The cached themes package could not be imported and is removed: "
            + file.name());
        if (auto removed = file.deleteFile(); !removed)
            CustomLogger::getInstance(this).warn("The cached themes package cannot be removed: " + removed.error());
    }
    ThemesManager::onThemesClipartFailed(event);
}

}  // namespace projects::cinefoldMobile::managers
