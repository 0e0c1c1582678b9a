#include "kernel/contentModels/ThumbnailManager.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/EventTypes.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PictureDecoder.h"
#include "platform/net/PictureLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Scheduler.h"
#include "platform/core/Error.h"

namespace kernel::contentModels {

using foundation::utils::BitmapUtils;
using foundation::utils::logging::CustomLogger;
using platform::core::EventTypes;
using platform::net::PictureLoader;

namespace {
std::shared_ptr<ThumbnailManager>& instanceSlot()
{
    static std::shared_ptr<ThumbnailManager> slot;
    return slot;
}
}  // namespace

ThumbnailManager& ThumbnailManager::instance()
{
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_shared<ThumbnailManager>();
    return *slot;
}

void ThumbnailManager::setInstance(std::shared_ptr<ThumbnailManager> manager)
{
    instanceSlot() = std::move(manager);
}

ThumbnailManager::~ThumbnailManager()
{
    for (auto& [name, loader] : m_loaders)
        unlisten(*loader);
}

void ThumbnailManager::addThumb(const std::string& logicalName, BitmapPtr bitmap)
{
    if (!logicalName.empty())
        m_thumbsByLogicalName[logicalName] = std::move(bitmap);
}

void ThumbnailManager::removeThumb(const std::string& logicalName)
{
    m_thumbsByLogicalName.erase(logicalName);
}

void ThumbnailManager::addThumbForUID(const std::string& uid, BitmapPtr bitmap)
{
    if (!uid.empty())
        m_thumbsByUID[uid] = std::move(bitmap);
}

void ThumbnailManager::addThumbForObjectType(const std::string& type, BitmapPtr bitmap)
{
    if (!type.empty())
        m_thumbsByType[type] = std::move(bitmap);
}

ThumbnailManager::BitmapPtr ThumbnailManager::getThumbByLogicalName(const std::string& logicalName) const
{
    if (auto found = m_thumbsByLogicalName.find(logicalName); found != m_thumbsByLogicalName.end())
        return found->second;
    if (auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(logicalName))
        if (auto found = m_thumbsByType.find(model->contentType()); found != m_thumbsByType.end())
            return found->second;
    return nullptr;
}

ThumbnailManager::BitmapPtr ThumbnailManager::getThumbByUID(const std::string& uid) const
{
    if (auto found = m_thumbsByUID.find(uid); found != m_thumbsByUID.end())
        return found->second;
    if (auto model = dataModel::ObjectFactory::getObjectAs<AbstractMediaModel>(uid))
        if (auto found = m_thumbsByType.find(model->contentType()); found != m_thumbsByType.end())
            return found->second;
    return nullptr;
}

ThumbnailManager::LoaderPtr ThumbnailManager::loadThumb(const std::string& logicalName, const std::string& url)
{
    if (getThumbByLogicalName(logicalName))
        return nullptr;
    if (auto loader = getLoaderForLogicalName(logicalName))
        return loader;
    auto loader = std::make_shared<PictureLoader>();
    listen(*loader);
    m_loaders[logicalName] = loader;
    CustomLogger::getInstance(this).debug(logicalName + " " + url);
    try {
        load(*loader, logicalName, url);
    } catch (const platform::Error&) {
        // A request that cannot go out ends on a later turn, after the caller has begun to listen.
        CustomLogger::getInstance(this).warn(THUMBNAIL_LOAD_ERROR);
        std::weak_ptr<PictureLoader> pending = loader;
        std::weak_ptr<char> alive = m_alive;
        platform::runtime::Scheduler::callLater([this, pending, alive, logicalName] {
            auto live = pending.lock();
            if (alive.expired() || !live || getLoaderForLogicalName(logicalName) != live)
                return;
            cleanLoader(live, logicalName);
        });
    }
    return loader;
}

void ThumbnailManager::cancelLoad(const std::string& logicalName)
{
    auto loader = getLoaderForLogicalName(logicalName);
    if (!loader)
        return;
    if (loader->bytesLoaded() < loader->bytesTotal())
        loader->close();
    cleanLoader(loader, logicalName);
}

void ThumbnailManager::load(PictureLoader& loader, const std::string&, const std::string& url)
{
    loader.load(platform::net::URLRequest(url));
}

void ThumbnailManager::onThumbLoadComplete(platform::core::Event& event)
{
    auto [loader, logicalName] = loadOf(event);
    if (!loader)
        return;
    const auto& content = loader->content();
    if (auto picture = std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(content)) {
        addThumb(logicalName, picture->bitmapData()->clone());
    } else if (content) {
        auto bitmap = BitmapUtils::createBitmapData(this, DEFAULT_WIDTH, DEFAULT_HEIGHT, false, 0xFF000000);
        auto* drawable = dynamic_cast<const platform::display::DisplayObject*>(content.get());
        if (drawable && content->width() > 0 && content->height() > 0 && bitmap != BitmapUtils::DEFAULT_BITMAP_DATA()) {
            platform::display::geom::Matrix scale(
                DEFAULT_WIDTH / content->width(), 0, 0, DEFAULT_HEIGHT / content->height(), 0, 0);
            bitmap->draw(*drawable, scale);
        }
        addThumb(logicalName, bitmap);
    }
    cleanLoader(loader, logicalName);
}

void ThumbnailManager::onThumbLoadFailed(platform::core::Event& event)
{
    auto [loader, logicalName] = loadOf(event);
    if (!loader)
        return;
    CustomLogger::getInstance(this).warn(THUMBNAIL_LOAD_ERROR);
    cleanLoader(loader, logicalName);
}

void ThumbnailManager::cleanLoader(const LoaderPtr& loader, const std::string& logicalName)
{
    LoaderPtr keep = loader;  // the map's entry goes before the end of this call
    unlisten(*keep);
    keep->dispatchEvent(platform::core::Event::make(logicalName));
    if (auto found = m_loaders.find(logicalName); found != m_loaders.end() && found->second == keep)
        m_loaders.erase(found);
    if (m_removeThumbOnLoad)
        removeThumb(logicalName);
}

std::optional<std::string> ThumbnailManager::getLogicalNameForLoader(const PictureLoader* loader) const
{
    for (const auto& [name, candidate] : m_loaders)
        if (candidate.get() == loader)
            return name;
    return std::nullopt;
}

ThumbnailManager::LoaderPtr ThumbnailManager::getLoaderForLogicalName(const std::string& logicalName) const
{
    auto found = m_loaders.find(logicalName);
    return found == m_loaders.end() ? nullptr : found->second;
}

void ThumbnailManager::listen(PictureLoader& loader)
{
    loader.addEventListener(EventTypes::COMPLETE, this, &ThumbnailManager::onThumbLoadComplete);
    loader.addEventListener(EventTypes::IO_FAILURE, this, &ThumbnailManager::onThumbLoadFailed);
    // A refused load ends like a failed one, so that its name is free for a new load.
    loader.addEventListener(EventTypes::SECURITY_FAILURE, this, &ThumbnailManager::onThumbLoadFailed);
}

void ThumbnailManager::unlisten(PictureLoader& loader)
{
    loader.removeEventListener(EventTypes::COMPLETE, this, &ThumbnailManager::onThumbLoadComplete);
    loader.removeEventListener(EventTypes::IO_FAILURE, this, &ThumbnailManager::onThumbLoadFailed);
    loader.removeEventListener(EventTypes::SECURITY_FAILURE, this, &ThumbnailManager::onThumbLoadFailed);
}

std::pair<ThumbnailManager::LoaderPtr, std::string> ThumbnailManager::loadOf(const platform::core::Event& event) const
{
    auto* loader = dynamic_cast<const PictureLoader*>(event.currentTarget());
    auto name = getLogicalNameForLoader(loader);
    if (!name)
        return {nullptr, {}};
    return {getLoaderForLogicalName(*name), *name};
}

}  // namespace kernel::contentModels
