#include "kernel/assets/AssetManager.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/GIFSprite.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/content/ContentSound.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/ContentVideoLoopable.h"
#include "kernel/content/Stream.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "net/StreamConnection.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Sprite.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/ClassFactory.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <algorithm>

namespace kernel::assets {

using foundation::utils::BasicEvent;
using foundation::utils::BitmapUtils;
using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::Variant;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// An encoded "&", "#", "?", "=", "+", "/" or "%" inside a name stays encoded: decoded, it would change what
// the address names.
const std::string KEPT_ENCODED = "&#?=+/%";

std::shared_ptr<AssetManager>& installed()
{
    static std::shared_ptr<AssetManager> manager;
    return manager;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string PROGRESS = platform::core::ProgressEvent::PROGRESS;
const std::string COMPLETE = "complete";
const std::string IO_FAILURE = platform::core::ErrorEvent::IO_FAILURE;
const std::string SECURITY_FAILURE = platform::core::ErrorEvent::SECURITY_FAILURE;

bool policyCheckAsked()
{
    return AssetManager::LOADER_CONTEXT && AssetManager::LOADER_CONTEXT->checkPolicyFile;
}

std::shared_ptr<contentModels::AbstractMediaModel> mediaModel(const std::string& logicalName)
{
    return dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::AbstractMediaModel>(logicalName);
}

}  // namespace

AssetManager::AssetTable& AssetManager::m_assets()
{
    static AssetTable table;
    return table;
}

AssetManager::Queue& AssetManager::m_queue()
{
    static Queue queue;
    return queue;
}

AssetManager::AssetManager()
{
    clearAllAssets();
}

AssetManager::~AssetManager()
{
    cancelTimeOut();
    if (m_activeLoaderObject)
        removeEventListeners(m_activeLoaderObject->loader());
}

AssetManager& AssetManager::getInstance()
{
    auto& manager = installed();
    if (!manager)
        manager = std::make_shared<AssetManager>();
    return *manager;
}

std::shared_ptr<AssetManager> AssetManager::sharedInstance()
{
    getInstance();
    return installed();
}

void AssetManager::setInstance(std::shared_ptr<AssetManager> manager)
{
    installed() = std::move(manager);
}

std::optional<std::string> AssetManager::getExtension(const std::string& logicalName, const std::string& defaultExtension)
{
    auto model = mediaModel(logicalName);
    if (!model)
        return std::nullopt;
    const std::string extension = model->extension();
    if (!extension.empty() && extension != defaultExtension)
        return "." + extension;
    const std::string& url = model->mediaURL();
    auto dot = url.rfind('.');
    return dot == std::string::npos ? std::string() : url.substr(dot);
}

std::shared_ptr<DisplayObject> AssetManager::duplicateDisplayObject(const std::shared_ptr<DisplayObject>& object)
{
    if (!object)
        return nullptr;
    const std::string className(object->className());
    if (!platform::ui::ClassFactory::isRegistered(className))
        return nullptr;
    auto copy = platform::ui::ClassFactory::byName(className)->newInstance();
    if (!copy)
        return nullptr;
    copy->setMatrix(object->matrix());
    copy->setFilters(object->filters());
    copy->setCacheAsBitmap(object->cacheAsBitmap());
    return copy;
}

void AssetManager::allowCrossdomainRequests()
{
    auto context = std::make_shared<LoaderContext>();
    context->checkPolicyFile = true;
    context->applicationDomain = "current";
    LOADER_CONTEXT = std::move(context);
}

// ---- the table

void AssetManager::addAssetWithParams(const std::string& logicalName, const std::string& url, const std::string& contentType)
{
    auto& table = m_assets();
    auto it = table.find(logicalName);
    if (it == table.end()) {
        table[logicalName] =
            std::make_shared<AssetObject>(logicalName, platform::core::unescape(url, KEPT_ENCODED), contentType);
        ++m_unloadedAssets;
        return;
    }
    it->second->updateUrl(url, logicalName);
}

void AssetManager::addAsset(const std::shared_ptr<AssetObject>& asset)
{
    if (!asset)
        return;
    auto& table = m_assets();
    if (table.count(asset->logicalName()))
        return;
    table[asset->logicalName()] = asset;
    ++m_unloadedAssets;
}

std::shared_ptr<AssetObject> AssetManager::getAssetFromCache(const std::string& logicalName) const
{
    auto& table = m_assets();
    auto it = table.find(logicalName);
    return it == table.end() ? nullptr : it->second;
}

bool AssetManager::hasAssetInCache(const std::string& logicalName) const
{
    auto asset = getAssetFromCache(logicalName);
    return asset && asset->isLoaded();
}

void AssetManager::removeAssetFromCache(const std::string& logicalName)
{
    m_assets().erase(logicalName);
}

void AssetManager::clearAllAssets()
{
    stopLoading();
    m_queue().clear();
    m_assets().clear();
    m_video.reset();
    m_sound.reset();
    m_activeLoaderObject.reset();
    m_activeObject.reset();
    m_filesTotal = 0;
    m_unloadedAssets = 0;
}

void AssetManager::clearAsset(const std::string& logicalName)
{
    auto asset = getAssetFromCache(logicalName);
    if (!asset || (!asset->isLoaded() && asset->content().isNullOrUndefined()))
        return;
    const Variant dropped = asset->content();
    asset->setIsLoaded(false);
    asset->setContent(nullptr);
    asset->setBytesLoaded(0);
    asset->setBytesTotal(0);
    asset->setFileIndex(0);
    asset->setFilesTotal(0);
    asset->setStatus(AssetObject::STATUS_ADDED);
    if (auto stream = AssetContent::stream(dropped)) {
        if (m_activeLoaderObject && AssetContent::stream(m_activeLoaderObject->loader()) == stream)
            stopStream(stream);
        else
            stream->stop(true);
    }
}

void AssetManager::clearUnusedAssets(const std::vector<std::string>& namesToKeep, const std::vector<std::string>& contentTypes)
{
    std::vector<std::string> names;
    for (const auto& [name, asset] : m_assets())
        if (std::find(namesToKeep.begin(), namesToKeep.end(), name) == namesToKeep.end()
            && std::find(contentTypes.begin(), contentTypes.end(), asset->contentType()) != contentTypes.end())
            names.push_back(name);
    for (const auto& name : names)
        clearAsset(name);
}

// ---- asking for assets

Variant AssetManager::loadAsset(const std::string& logicalName, bool autoPlay, double width, double height,
    Variant target, const std::optional<std::string>& pseudoStreamQuery)
{
    auto asset = getAssetFromCache(logicalName);
    if (!asset)
        return nullptr;
    if (pseudoStreamQuery) {
        std::string href = asset->href();
        auto cut = href.find("?startTime=");
        if (cut == std::string::npos)
            cut = href.find("?endTime");
        if (cut != std::string::npos)
            href.erase(cut);
        asset->setHref(href + *pseudoStreamQuery);
        asset->setIsLoaded(false);
        asset->setContent(nullptr);
    }
    const std::string& type = asset->contentType();

    if (contains(type, "content_image")) {
        auto container = AssetContent::displayAs<DisplayObjectContainer>(target);
        if (!container)
            container = std::make_shared<platform::display::Sprite>();
        asset->setStatus(AssetObject::STATUS_LOADING);
        auto entry = std::make_shared<AssetLoaderObject>(asset, AssetContent::of(std::shared_ptr<DisplayObject>(container)));
        entry->setTargetWidth(width);
        entry->setTargetHeight(height);
        m_queue().push_back(entry);
        loadNextAsset();
        return AssetContent::of(std::shared_ptr<DisplayObject>(container));
    }

    if (contains(type, "content_sound")) {
        auto kept = AssetContent::streamAs<content::IContentSound>(asset->content());
        if (asset->isLoaded() && kept) {
            m_sound = kept;
            if (autoPlay && kept->bytesLoaded() > 0) {
                kept->setAutoStart(true);
                kept->play();
            }
        } else if (!kept || asset->status() == AssetObject::STATUS_NOT_FOUND) {
            // A sound whose load failed is built anew, so that a passing network fault does not
            // silence it for the rest of the run.
            auto sound = createContentSound(logicalName, asset->href(), false);
            m_sound = sound;
            asset->setContent(AssetContent::of(std::shared_ptr<content::IContentStream>(sound)));
            if (asset->status() == AssetObject::STATUS_NOT_FOUND)
                asset->setStatus(AssetObject::STATUS_ADDED);
            auto entry = std::make_shared<AssetLoaderObject>(asset, asset->content());
            entry->setPlay(autoPlay);
            m_queue().push_back(entry);
            loadNextAsset();
        } else {
            m_sound = kept;
        }
        return m_sound ? AssetContent::of(std::shared_ptr<content::IContentStream>(m_sound)) : Variant(nullptr);
    }

    if (contains(type, "content_video")) {
        auto kept = AssetContent::streamAs<content::IContentVideo>(asset->content());
        if (asset->isLoaded() && kept) {
            m_video = kept;
            if (autoPlay) {
                kept->setAutoStart(true);
                kept->play();
            }
        } else if (!kept) {
            auto video = createContentVideoInstance(logicalName, asset->href(),
                std::isnan(width) ? 0 : std::floor(width), std::isnan(height) ? 0 : std::floor(height));
            m_video = video;
            asset->setContent(AssetContent::of(std::shared_ptr<content::IContentStream>(video)));
            auto entry = std::make_shared<AssetLoaderObject>(asset, asset->content());
            entry->setPlay(autoPlay);
            m_queue().push_back(entry);
            loadNextAsset();
        } else {
            m_video = kept;
            if (kept->notFound()) {
                auto entry = std::make_shared<AssetLoaderObject>(asset, asset->content());
                entry->setPlay(autoPlay);
                m_queue().push_back(entry);
                asset->setStatus(AssetObject::STATUS_ADDED);
                loadNextAsset();
            }
        }
        return m_video ? AssetContent::of(std::shared_ptr<content::IContentStream>(m_video)) : Variant(nullptr);
    }

    if (contains(type, "content_document")) {
        if (asset->isLoaded() && asset->content().isBytes()) {
            const auto& bytes = asset->content().asBytes();
            auto parsed = platform::xml::XMLDocument::parse(std::string_view(
                reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            if (!parsed)
                return nullptr;
            auto document = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
            document->root().normalize();
            return Variant::xml(document);
        }
        auto document = std::make_shared<platform::xml::XMLDocument>();
        document->setRoot(document->createElement("root"));
        auto entry = std::make_shared<AssetLoaderObject>(asset, Variant::xml(document));
        entry->setTargetWidth(width);
        entry->setTargetHeight(height);
        m_queue().push_back(entry);
        loadNextAsset();
        return Variant::xml(document);
    }

    if (AssetContent::display(asset->content()))
        return asset->content();
    return nullptr;
}

Variant AssetManager::loadAssetWithListener(const std::string& logicalName, bool autoPlay, double width,
    double height, const platform::core::Listener& listener, Variant target)
{
    if (listener)
        addEventListener(eventLoadedName(logicalName), listener);
    return loadAsset(logicalName, autoPlay, width, height, std::move(target));
}

// ---- preloading

void AssetManager::queueAsset(const std::shared_ptr<AssetObject>& asset, std::vector<AssetObject*>& taken)
{
    if (!asset || asset->isLoaded() || std::find(taken.begin(), taken.end(), asset.get()) != taken.end())
        return;
    taken.push_back(asset.get());
    auto entry = createAssetLoaderObject(asset);
    if (asset->content().isNullOrUndefined()) {
        if (entry->target().isNullOrUndefined() == false)
            asset->setContent(entry->target());
    } else {
        entry = std::make_shared<AssetLoaderObject>(asset, asset->content());
    }
    m_queue().push_back(entry);
}

void AssetManager::runPreload(bool quiet)
{
    if (m_queue().empty()) {
        assetsLoaded();
        return;
    }
    m_filesTotal = static_cast<int32_t>(m_queue().size());
    if (!quiet)
        dispatchEvent(BasicEvent::make(ASSETS_START_LOADING));
    loadNextAsset();
}

void AssetManager::preloadAllAssets()
{
    std::vector<AssetObject*> taken;
    const AssetTable snapshot = m_assets();
    for (const auto& [name, asset] : snapshot)
        queueAsset(asset, taken);
    runPreload(false);
}

void AssetManager::preloadAssetsFromList(const std::vector<Variant>& items, bool quiet)
{
    std::vector<AssetObject*> taken;
    for (const auto& item : items) {
        std::shared_ptr<dataModel::BaseObject> object;
        if (item.isString()) {
            object = dataModel::ObjectFactory::getObject(item.asString());
        } else if (item.isObject()) {
            if (Variant name = item.get("logicalName"); name.isString())
                object = dataModel::ObjectFactory::getObjectByLogicalName(name.asString());
            else if (Variant uid = item.get("uid"); uid.isString())
                object = dataModel::ObjectFactory::getObject(uid.asString());
        }
        auto model = std::dynamic_pointer_cast<contentModels::AbstractMediaModel>(object);
        if (model)
            queueAsset(getAssetFromCache(model->logicalName()), taken);
    }
    runPreload(quiet);
}

void AssetManager::preloadAssetsFromLogicalNames(const std::vector<std::string>& logicalNames)
{
    std::vector<AssetObject*> taken;
    for (const auto& name : logicalNames)
        queueAsset(getAssetFromCache(name), taken);
    runPreload(false);
}

void AssetManager::assetsLoaded()
{
    if (!m_isLoading) {
        m_activeLoaderObject.reset();
        m_activeObject.reset();
        m_activeTarget = nullptr;
    }
    m_filesTotal = 0;
    dispatchEvent(ASSETS_LOADED);
}

// ---- the queue

void AssetManager::loadNextAsset()
{
    for (;;) {
        if (m_isLoading)
            return;
        auto& queue = m_queue();
        if (queue.empty()) {
            assetsLoaded();
            return;
        }
        auto entry = std::move(queue.front());
        queue.pop_front();
        if (!entry || !entry->object() || entry->object()->href().empty())
            continue;
        m_activeLoaderObject = entry;
        m_activeObject = entry->object();
        m_activeTarget = entry->target();
        if (m_activeObject->status() != AssetObject::STATUS_NOT_FOUND) {
            loadData();
        } else {
            auto dummy = std::make_shared<platform::core::ErrorEvent>("dummy");
            onLoadError(*dummy);
        }
        return;
    }
}

std::shared_ptr<content::IContentSound> AssetManager::createContentSound(
    const std::string& logicalName, const std::string& url, bool policyCheck)
{
    auto sound = std::make_shared<content::ContentSound>(logicalName, url);
    if (policyCheck)
        sound->setCheckForPolicyFile(true);
    return sound;
}

AssetLoaderObjectPtr AssetManager::createAssetLoaderObject(const std::shared_ptr<AssetObject>& asset)
{
    auto model = mediaModel(asset->logicalName());
    if (auto video = std::dynamic_pointer_cast<contentModels::VideoModel>(model)) {
        m_video = createContentVideoInstance(asset->logicalName(), asset->href(), video->orgWidth(), video->orgHeight());
        return std::make_shared<AssetLoaderObject>(asset, AssetContent::of(std::shared_ptr<content::IContentStream>(m_video)));
    }
    if (std::dynamic_pointer_cast<contentModels::SoundModel>(model)) {
        m_sound = createContentSound(asset->logicalName(), asset->href(), policyCheckAsked());
        return std::make_shared<AssetLoaderObject>(asset, AssetContent::of(std::shared_ptr<content::IContentStream>(m_sound)));
    }
    return std::make_shared<AssetLoaderObject>(asset);
}

std::shared_ptr<content::IContentVideo> AssetManager::createContentVideoInstance(
    const std::string& logicalName, const std::string& url, double width, double height)
{
    auto connection = std::make_shared<net::StreamConnection>(url);
    connection->connect();
    auto stream = std::make_shared<content::Stream>(connection);
    stream->setCheckPolicyFile(policyCheckAsked());
    auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::VideoModel>(logicalName);
    return createContentVideo(model && model->isLoopable(), logicalName, stream, width, height);
}

std::shared_ptr<content::IContentVideo> AssetManager::createContentVideo(bool loopable, const std::string& logicalName,
    const std::shared_ptr<content::Stream>& stream, double width, double height)
{
    const int w = std::isnan(width) || width <= 0 ? 320 : static_cast<int>(width);
    const int h = std::isnan(height) || height <= 0 ? 240 : static_cast<int>(height);
    if (loopable)
        return std::make_shared<content::ContentVideoLoopable>(logicalName, stream, w, h);
    return std::make_shared<content::ContentVideo>(logicalName, stream, w, h);
}

bool AssetManager::isGIF(const AssetObject& asset) const
{
    if (!VISTREL_GIF_HACK)
        return false;
    auto model = mediaModel(asset.logicalName());
    if (!model)
        return false;
    if (model->mimeType() == "image/gif" || model->extension() == "gif")
        return true;
    return std::dynamic_pointer_cast<contentModels::ImageModel>(model) && contains(model->mediaURL(), ".gif");
}

void AssetManager::loadData()
{
    auto asset = m_activeObject;
    auto entry = m_activeLoaderObject;
    if (auto image = dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::ImageModel>(asset->logicalName());
        image && !image->transition().empty()) {
        if (!contains(image->transition(), "swf")) {
            asset->setStatus(AssetObject::STATUS_FINISHED);
            assetLoaded(true);
            return;
        }
        // Movies carry code that is never run: the picture loader takes their bytes as data only.
        CustomLogger::getInstance(this).info("Transition " + image->transition() + " of " + asset->logicalName()
                                             + " is loaded as data only; code it carries is not run");
    }

    m_isLoading = true;
    m_downloadStartTime = platform::runtime::Clock::wallClock();

    const std::string& type = asset->contentType();
    Variant loader;
    if (contains(type, "content_image") && !isGIF(*asset))
        loader = AssetContent::of(std::make_shared<platform::net::PictureLoader>());
    else if (contains(type, "content_sound") || contains(type, "content_video"))
        loader = entry->target();
    else
        loader = AssetContent::of(std::make_shared<platform::net::URLLoader>());
    entry->setLoader(loader);

    platform::net::URLRequest request(asset->href());
    using foundation::applications::cms::logging::HostEnvironment;
    if (HostEnvironment::getInstance().playerType() == HostEnvironment::PLAYER_TYPE_DESKTOP)
        request.addRequestHeader("Cache-Control", "no-cache, must-revalidate");

    if (auto stream = AssetContent::stream(loader)) {
        addEventListeners(loader);
        stream->loadMedia(entry->play());
    } else if (auto pictureLoader = AssetContent::pictureLoader(loader)) {
        const Variant& kept = asset->content();
        auto keptLoader = AssetContent::pictureLoader(kept);
        auto target = AssetContent::displayAs<DisplayObjectContainer>(entry->target());
        if (kept.isBytes() || (asset->isLoaded() && keptLoader && target)) {
            auto picture = keptLoader ? std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(
                                            keptLoader->content())
                                      : nullptr;
            if (picture && target) {
                auto bitmap = BitmapUtils::createBitmap(this, picture->bitmapData());
                bitmap->setSmoothing(true);
                target->addChild(bitmap);
                fitTarget(*target);
                m_isLoading = false;
                dispatchLoadedEvent(asset->logicalName(), entry->target());
                loadNextAsset();
                return;
            }
            addEventListeners(loader);
            if (kept.isBytes()) {
                pictureLoader->loadBytes(kept.asBytes());
                return;
            }
            // The bytes of a kept animation are not held: it is fetched again.
            pictureLoader->load(request);
        } else {
            if (!startLoad(loader, [&] { pictureLoader->load(request); }))
                return;
        }
    } else if (auto byteLoader = AssetContent::byteLoader(loader)) {
        byteLoader->setDataFormat(platform::net::URLLoaderDataFormat::BINARY);
        if (!startLoad(loader, [&] { byteLoader->load(request); }))
            return;
    }

    if (m_timeOutDuration > 0 && m_isLoading && m_activeLoaderObject == entry)
        m_timeOutInterval = platform::runtime::Scheduler::callAfter(m_timeOutDuration, [this] { requestTimedOut(); });
}

bool AssetManager::startLoad(const Variant& loader, const std::function<void()>& load)
{
    addEventListeners(loader);
    try {
        load();
        return true;
    } catch (const std::exception&) {
        // An address the loader refuses fails like an unreachable one.
        removeEventListeners(loader);
        auto failure = platform::core::ErrorEvent::make(IO_FAILURE, platform::core::ErrorEvent::IO_FAILURE_ID,
            platform::net::HTTPLoaderBase::NETWORK_FAILURE_WORDS + m_activeObject->href());
        onLoadError(*failure);
        return false;
    }
}

void AssetManager::cancelTimeOut()
{
    m_timeOutInterval.cancel();
    m_timeOutInterval = {};
}

namespace {

// The object whose load events a loader of any kind dispatches.
platform::core::IEventDispatcher* loadEventSource(const Variant& loader)
{
    if (auto stream = AssetContent::stream(loader))
        return stream.get();
    if (auto picture = AssetContent::pictureLoader(loader))
        return picture.get();
    if (auto bytes = AssetContent::byteLoader(loader))
        return bytes.get();
    return nullptr;
}

}  // namespace

void AssetManager::addEventListeners(const Variant& loader)
{
    auto* source = loadEventSource(loader);
    if (!source)
        return;
    source->addEventListener(PROGRESS, this, &AssetManager::onLoadProgress);
    source->addEventListener(COMPLETE, this, &AssetManager::onLoadComplete);
    source->addEventListener(IO_FAILURE, this, &AssetManager::onLoadError);
    source->addEventListener(SECURITY_FAILURE, this, &AssetManager::onLoadError);
}

void AssetManager::removeEventListeners(const Variant& loader)
{
    auto* source = loadEventSource(loader);
    if (!source)
        return;
    source->removeEventListener(PROGRESS, this, &AssetManager::onLoadProgress);
    source->removeEventListener(COMPLETE, this, &AssetManager::onLoadComplete);
    source->removeEventListener(IO_FAILURE, this, &AssetManager::onLoadError);
    source->removeEventListener(SECURITY_FAILURE, this, &AssetManager::onLoadError);
}

void AssetManager::closeActiveLoader()
{
    if (!m_activeLoaderObject)
        return;
    const Variant& loader = m_activeLoaderObject->loader();
    if (auto picture = AssetContent::pictureLoader(loader))
        picture->close();
    else if (auto bytes = AssetContent::byteLoader(loader))
        bytes->close();
    else if (auto stream = AssetContent::stream(loader))
        stream->stop(true);
}

// ---- the ends of a load

void AssetManager::onLoadProgress(Event& event)
{
    auto* progress = dynamic_cast<platform::core::ProgressEvent*>(&event);
    if (!progress)
        return;
    if (progress->bytesLoaded() > TIME_OUT_BYTES)
        cancelTimeOut();
    if (!m_activeObject)
        return;
    m_activeObject->setBytesLoaded(static_cast<int32_t>(progress->bytesLoaded()));
    m_activeObject->setBytesTotal(static_cast<int32_t>(progress->bytesTotal()));
    m_activeObject->setStatus(AssetObject::STATUS_LOADING);
    m_activeObject->setFileIndex(m_filesTotal - static_cast<int32_t>(m_queue().size()));
    m_activeObject->setFilesTotal(m_filesTotal);
    dispatchEvent(BasicEvent::make(ASSETS_LOADING_PROGRESS, Variant::native(m_activeObject)));
}

void AssetManager::requestTimedOut()
{
    cancelTimeOut();
    if (m_activeLoaderObject) {
        removeEventListeners(m_activeLoaderObject->loader());
        // A stalled download would otherwise stay open for the rest of the run.
        closeActiveLoader();
    }
    if (m_activeObject) {
        m_activeObject->setStatus(AssetObject::STATUS_TIME_OUT);
        CustomLogger::getInstance(this).warn("Error loading " + m_activeObject->href() + " Time out!");
    }
    m_isLoading = false;
    loadNextAsset();
}

void AssetManager::fitTarget(DisplayObject& target) const
{
    if (!m_activeLoaderObject)
        return;
    if (!std::isnan(m_activeLoaderObject->targetWidth()))
        target.setWidth(m_activeLoaderObject->targetWidth());
    if (!std::isnan(m_activeLoaderObject->targetHeight()))
        target.setHeight(m_activeLoaderObject->targetHeight());
}

void AssetManager::getCorrectContent()
{
    auto loader = AssetContent::pictureLoader(m_activeLoaderObject->loader());
    m_activeObject->setContent(m_activeLoaderObject->loader());
    auto target = AssetContent::displayAs<DisplayObjectContainer>(m_activeTarget);
    if (!loader || !target)
        return;
    std::shared_ptr<DisplayObject> shown;
    if (auto picture = std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(loader->content())) {
        auto bitmap = BitmapUtils::createBitmap(this, picture->bitmapData());
        bitmap->setSmoothing(true);
        shown = bitmap;
    } else if (auto object = std::dynamic_pointer_cast<DisplayObject>(loader->content())) {
        shown = object;
    }
    if (!shown)
        return;
    try {
        target->addChild(shown);
    } catch (const std::exception& error) {
        CustomLogger::getInstance(this).warn("URL: " + m_activeObject->href() + ", Message: " + error.what());
    }
    fitTarget(*target);
}

void AssetManager::onLoadComplete(Event&)
{
    cancelTimeOut();
    if (!m_activeObject)
        return;
    const double elapsed = platform::runtime::Clock::wallClock() - m_downloadStartTime;
    m_downloadTime = elapsed;
    const double rate = m_activeObject->bytesLoaded() / 1024.0 / (elapsed / 1000);
    m_averageDownloadRate = (m_averageDownloadRate * m_downloadCount + rate) / (m_downloadCount + 1);
    m_downloadCount += 1;

    m_activeObject->setStatus(AssetObject::STATUS_FINISHED);
    const Variant loader = m_activeLoaderObject->loader();
    bool fireLoadedEvent = true;
    if (AssetContent::stream(loader)) {
        removeEventListeners(loader);
    } else if (AssetContent::pictureLoader(loader)) {
        getCorrectContent();
        removeEventListeners(loader);
    } else if (auto bytes = AssetContent::byteLoader(loader)) {
        if (isGIF(*m_activeObject)) {
            auto sprite = std::make_shared<kernel::assets::GIFSprite>();
            sprite->setData(bytes->bytes());
            auto holder = std::make_shared<platform::display::Sprite>();
            holder->addChild(sprite);
            m_activeObject->setContent(AssetContent::of(std::shared_ptr<DisplayObject>(holder)));
            dispatchLoadedEvent(m_activeObject->logicalName(), m_activeObject->content());
            fireLoadedEvent = false;
        } else {
            m_activeObject->setContent(Variant::bytes(bytes->bytes()));
        }
        if (m_activeTarget.isXML()) {
            const auto& data = bytes->bytes();
            auto parsed = platform::xml::XMLDocument::parse(
                std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
            if (parsed) {
                auto& document = *m_activeTarget.asXML();
                auto imported = document.importNode(parsed.document().root());
                imported.normalize();
                document.root().appendChild(imported);
            } else {
                CustomLogger::getInstance(this).warn(
                    "URL: " + m_activeObject->href() + ", Message: " + parsed.error());
            }
        }
        removeEventListeners(loader);
    }
    assetLoaded(fireLoadedEvent);
}

void AssetManager::assetLoaded(bool fireLoadedEvent)
{
    auto asset = m_activeObject;
    const Variant target = m_activeTarget;
    if (asset && !asset->isLoaded()) {
        --m_unloadedAssets;
        asset->setIsLoaded(true);
    }
    m_isLoading = false;
    if (fireLoadedEvent && asset)
        dispatchLoadedEvent(asset->logicalName(), target);
    loadNextAsset();
}

void AssetManager::onLoadError(Event& event)
{
    cancelTimeOut();
    if (m_activeLoaderObject)
        removeEventListeners(m_activeLoaderObject->loader());
    if (auto asset = m_activeObject) {
        if (auto target = AssetContent::displayAs<DisplayObjectContainer>(m_activeTarget)) {
            setUseUnavailableImages(true);
            auto placeholder = BitmapUtils::createBitmap(this, m_imageNotAvailable);
            placeholder->setWidth(PLACEHOLDER_WIDTH);
            placeholder->setHeight(PLACEHOLDER_HEIGHT);
            target->addChild(placeholder);
            fitTarget(*target);
            dispatchLoadedEvent(asset->logicalName(), m_activeTarget);
        }
        auto* failure = dynamic_cast<platform::core::ErrorEvent*>(&event);
        const std::string message = failure && !failure->text().empty() ? failure->text() : " --";
        if (!m_mobileMode)
            CustomLogger::getInstance(this).error(ASSET_LOAD_ERROR + asset->href() + message);
        if (asset->status() != AssetObject::STATUS_NOT_FOUND) {
            const std::string warning = "Error loading: " + asset->href() + ", logicalTitle: " + asset->logicalName()
                                        + ", reason: " + event.type();
            CustomLogger::getInstance(this).warn(warning);
            if (hasEventListener(ASSETS_LOADING_ERROR))
                dispatchEvent(std::make_shared<platform::core::ErrorEvent>(ASSETS_LOADING_ERROR, warning));
        } else {
            CustomLogger::getInstance(this).info("Retry loading failed " + asset->href() + " " + asset->status());
        }
        asset->setStatus(AssetObject::STATUS_NOT_FOUND);
    }
    if (m_activeLoaderObject) {
        auto stream = AssetContent::stream(m_activeLoaderObject->loader());
        if (stream && m_video && stream.get() == static_cast<content::IContentStream*>(m_video.get()))
            m_video.reset();
        if (stream && m_sound && stream.get() == static_cast<content::IContentStream*>(m_sound.get()))
            m_sound.reset();
    }
    m_isLoading = false;
    loadNextAsset();
}

void AssetManager::dispatchLoadedEvent(const std::string& logicalName, const Variant& target)
{
    const std::string byName = eventLoadedName(logicalName);
    if (hasEventListener(byName)) {
        dispatchEvent(BasicEvent::make(byName, target));
        return;
    }
    auto object = AssetContent::display(target);
    if (object && !object->name().empty()) {
        const std::string byDisplayName = eventLoadedInstance(object->name());
        if (hasEventListener(byDisplayName))
            dispatchEvent(BasicEvent::make(byDisplayName, target));
    }
}

// ---- stopping

void AssetManager::stopLoading()
{
    if (m_activeLoaderObject) {
        cancelTimeOut();
        if (m_activeObject) {
            m_activeObject->setIsLoaded(false);
            m_activeObject->setContent(nullptr);
            m_activeObject.reset();
        }
        const Variant loader = m_activeLoaderObject->loader();
        removeEventListeners(loader);
        if (auto stream = AssetContent::stream(loader))
            stream->stop(true);
        m_activeLoaderObject.reset();
    }
    m_queue().clear();
    m_filesTotal = 0;
    m_isLoading = false;
    dispatchEvent(ASSETS_LOADING_STOPPED);
}

void AssetManager::stopStream(const std::shared_ptr<content::IContentStream>& stream)
{
    if (!stream)
        return;
    if (m_activeLoaderObject && AssetContent::stream(m_activeLoaderObject->loader()) == stream) {
        cancelTimeOut();
        stream->stop(true);
        removeEventListeners(m_activeTarget);
        m_activeTarget = nullptr;
        m_isLoading = false;
        if (m_activeObject) {
            m_activeObject->setIsLoaded(false);
            m_activeObject->setContent(nullptr);
            m_activeObject.reset();
        }
        loadNextAsset();
        return;
    }
    if ((m_video && stream.get() == static_cast<content::IContentStream*>(m_video.get()))
        || (m_sound && stream.get() == static_cast<content::IContentStream*>(m_sound.get())))
        stream->stop(true);
}

void AssetManager::stopAllStreams()
{
    if (m_queue().empty() && m_video)
        stopStream(m_video);
    if (m_sound && m_sound->playing())
        m_sound->stop(false);
}

std::optional<std::string> AssetManager::loadingLogicalName() const
{
    if (!m_activeLoaderObject)
        return std::nullopt;
    if (auto stream = AssetContent::stream(m_activeLoaderObject->loader()))
        return stream->logicalName();
    return std::nullopt;
}

void AssetManager::setUseUnavailableImages(bool value)
{
    if (!value || m_useUnavailableImages)
        return;
    m_useUnavailableImages = true;
    auto& resources = platform::resources::ResourceManager::getInstance();
    m_imageNotAvailable = resources.getPicture(COMMON_ASSETS, IMAGE_NOT_AVAILABLE, PICTURE_LOCALE);
    videoNotAvailable = resources.getPicture(COMMON_ASSETS, VIDEO_NOT_AVAILABLE, PICTURE_LOCALE);
}

}  // namespace kernel::assets
