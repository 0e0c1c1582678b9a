/*
 * Matches pictures to waiting image streams by logical name. A request records its target in
 * m_imagesMap, then takes the picture from the comic store, from a loaded event of the asset
 * manager, or from the configured fallback. These paths all end in deliver(), which takes one
 * record off the map, sizes the target and announces it. Animated GIFs make a detour through
 * m_decoding and reach deliver() once their player reports completion or failure. Pictures can
 * arrive inside the request itself, so records and listeners have to be in place before the
 * loading call.
 */
#include "applications/cinefold/managers/ImageManager.h"

#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/transitions/types/SWFTransition.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/DrawUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/GIFSprite.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/transitions/ITransitionManager.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/EventTypes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/media/GIFPlayer.h"
#include "platform/ui/ClassFactory.h"

namespace applications::cinefold::managers {

using foundation::utils::BasicEvent;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::media::GIFPlayer;

namespace {

// Seven characters: an event type "loaded_clip7" gives the name "clip7".
const std::size_t LOADED_PREFIX = std::string("loaded_").size();

}  // namespace

// Returns the slot by reference so that setInstance() can replace its content; after a null is
// installed, the next sharedInstance() builds a new manager.
std::shared_ptr<ImageManager>& ImageManager::installed()
{
    static std::shared_ptr<ImageManager> instance;
    return instance;
}

std::shared_ptr<ImageManager> ImageManager::sharedInstance()
{
    auto& manager = installed();
    if (!manager)
        manager = std::make_shared<ImageManager>();
    return manager;
}

// The reference stays good while the slot or another owner holds the manager, so don't keep it
// across setInstance().
ImageManager& ImageManager::getInstance()
{
    return *sharedInstance();
}

void ImageManager::setInstance(std::shared_ptr<ImageManager> manager)
{
    installed() = std::move(manager);
}

// m_stopSource is copied from m_assetManager, which therefore has to stay declared before it in
// the class.
ImageManager::ImageManager()
    : m_assetManager(AssetManager::sharedInstance())
    , m_stopSource(m_assetManager)
{
    m_assetManager->addEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &ImageManager::onAssetsLoadingStopped);
}

ImageManager::~ImageManager()
{
    // The stop listener sits on the manager current at construction, which setAssetManager() may
    // have replaced since; the weak pointer also covers one already gone.
    if (auto source = m_stopSource.lock())
        source->removeEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &ImageManager::onAssetsLoadingStopped);
    for (const auto& [name, records] : m_imagesMap)
        unsubscribe(name);
    // Players still decoding may have other owners, so their listeners are taken off before this
    // object goes.
    for (const auto& player : m_decoding) {
        player->removeEventListener(GIFPlayer::COMPLETE, this, &ImageManager::onGIFFrame);
        player->removeEventListener(platform::core::EventTypes::IO_FAILURE, this, &ImageManager::onGIFFrame);
    }
}

// Counts records, not distinct targets; an unknown name gives 0 and adds no map entry.
std::size_t ImageManager::waitingFor(const std::string& logicalName) const
{
    auto found = m_imagesMap.find(logicalName);
    return found == m_imagesMap.end() ? 0 : found->second.size();
}

void ImageManager::unsubscribe(const std::string& name)
{
    if (m_assetManager)
        m_assetManager->removeEventListener(AssetManager::eventLoadedName(name), this, &ImageManager::onAssetLoaded);
}

void ImageManager::updateImageUrlPath(const std::string& logicalName, const platform::core::Variant&)
{
    m_assetManager->updateImageProxyURL(logicalName);
}

void ImageManager::loadAssetToImage(const TargetPtr& target, double width, double height, bool map)
{
    if (!target)
        return;
    const std::string name = target->logicalName();
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(name);
    if (map) {
        // A target waits once, at the size it was last asked for: an earlier request's size (a surface
        // not laid out yet) would otherwise come last and undo the fit.
        auto& waiting = m_imagesMap[name];
        std::erase_if(waiting, [&target](const ImageInfo& info) { return info.target == target; });
        waiting.push_back({target, width, height});
    }
    // A comic picture is there at once, so this path needs no listener and no asset request.
    if (auto picture = comicImage(name)) {
        deliver(name, picture, true);
        return;
    }
    // The asset manager may deliver inside the request.
    m_assetManager->addEventListener(AssetManager::eventLoadedName(name), this, &ImageManager::onAssetLoaded);
    updateImageUrlPath(name);
    const auto content = m_assetManager->loadAsset(name);
    // With content returned, completion is left to the loaded event.
    if (!content.isNullOrUndefined())
        return;
    // The fallback is used only when no further content is expected: the name has no model, or its
    // model has already loaded. Otherwise the target keeps waiting with its listener in place.
    const bool modelDone = !model || model->contentLoaded();
    if (modelDone && gui::Settings::IMAGE_NOT_AVAILABLE) {
        unsubscribe(name);
        deliver(name, gui::Settings::IMAGE_NOT_AVAILABLE->newInstance(), true);
    }
}

void ImageManager::loadAssetsToImages(const std::vector<TargetPtr>& targets, double width, double height)
{
    if (!targets.empty())
        m_batchLoading = true;
    // All records go in before the first load. If the first of three targets is delivered at once,
    // two records remain, so deliver() doesn't end the batch early.
    for (const auto& target : targets)
        if (target)
            m_imagesMap[target->logicalName()].push_back({target, width, height});
    for (const auto& target : targets)
        loadAssetToImage(target, width, height, false);
}

void ImageManager::onAssetLoaded(platform::core::Event& event)
{
    auto* loaded = dynamic_cast<BasicEvent*>(&event);
    auto holder = loaded ? AssetContent::displayAs<DisplayObjectContainer>(loaded->detail()) : nullptr;
    if (!holder)
        return;
    const std::string name = event.type().substr(LOADED_PREFIX);
    // Checked before deliver() removes the record: the last waiting target drops the listener,
    // while with two waiting it stays for the next event.
    if (waitingFor(name) == 1)
        unsubscribe(name);
    auto first = holder->numChildren() > 0 ? holder->getChildAt(0) : nullptr;
    if (auto gif = std::dynamic_pointer_cast<::kernel::assets::GIFSprite>(first)) {
        auto player = std::make_shared<GIFPlayer>();
        // The name travels with the player, because onGIFFrame() has nothing else to find the
        // record by.
        player->setName(name);
        player->addEventListener(GIFPlayer::COMPLETE, this, &ImageManager::onGIFFrame);
        player->addEventListener(platform::core::EventTypes::IO_FAILURE, this, &ImageManager::onGIFFrame);
        // The list owns the player while it decodes, and it is filled before loadBytes() so that a
        // result arriving inside that call still finds its entry.
        m_decoding.push_back(player);
        player->loadBytes(gif->data().value_or(std::vector<uint8_t>{}));
    } else {
        // An empty container completes the target without adding a child or changing its size.
        deliver(name, holder, holder->numChildren() > 0);
    }
    handOffToTransition(name, event);
}

void ImageManager::onGIFFrame(platform::core::Event& event)
{
    auto* player = dynamic_cast<GIFPlayer*>(event.currentTarget());
    if (!player)
        return;
    player->removeEventListener(GIFPlayer::COMPLETE, this, &ImageManager::onGIFFrame);
    player->removeEventListener(platform::core::EventTypes::IO_FAILURE, this, &ImageManager::onGIFFrame);
    // Takes over ownership before the list entry is erased; otherwise the player could be
    // destroyed in the middle of its own event.
    std::shared_ptr<GIFPlayer> kept;
    for (auto it = m_decoding.begin(); it != m_decoding.end(); ++it)
        if (it->get() == player) {
            kept = *it;
            m_decoding.erase(it);
            break;
        }
    if (!kept)
        return;
    if (event.type() == GIFPlayer::COMPLETE) {
        deliver(kept->name(), kept, true);
        return;
    }
    // Bytes that hold no GIF complete the target without a picture, so that nothing waits for it.
    foundation::utils::logging::CustomLogger::getInstance(this).warn("Could not read the animated picture " + kept->name());
    deliver(kept->name(), nullptr, false);
}

// Serves one record per call, the newest first; a name without records is ignored, which is how
// results arriving after a stop fall away.
void ImageManager::deliver(const std::string& name, const std::shared_ptr<DisplayObject>& picture, bool fit)
{
    auto found = m_imagesMap.find(name);
    if (found == m_imagesMap.end() || found->second.empty())
        return;
    // Copied because pop_back() destroys the record, while its target is still needed for the
    // event below.
    const ImageInfo info = found->second.back();
    found->second.pop_back();
    if (fit && picture) {
        auto& target = *info.target;
        const auto size =
            foundation::utils::DrawUtils::getRectFitSize(target.orgWidth(), target.orgHeight(), info.width, info.height);
        // A target that already has a child keeps it, yet still takes the new size.
        if (target.numChildren() == 0)
            target.addChild(picture);
        target.setWidth(size.width);
        target.setHeight(size.height);
        target.setIsInitialized(true);
    }
    // The empty entry goes before the events, since an empty map is what marks the batch as
    // finished and listeners may start new requests.
    if (found->second.empty())
        m_imagesMap.erase(found);
    info.target->dispatchEvent(ASSET_LOADED);
    // The map holds single requests too, so one made during a batch also delays the batch's end.
    // The flag is cleared first so that a listener can start another batch.
    if (m_batchLoading && m_imagesMap.empty()) {
        m_batchLoading = false;
        dispatchEvent(ASSETS_LOADED);
    }
}

// Passes the event on only for an image model that names a transition, and only while the
// registered SWFTransition is not yet loaded.
void ImageManager::handOffToTransition(const std::string& name, platform::core::Event& event)
{
    auto transitions = m_transitionManager.lock();
    if (!transitions)
        return;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ImageModel>(name);
    if (!model || model->transition().empty())
        return;
    auto transition = std::dynamic_pointer_cast<transitions::types::SWFTransition>(
        transitions::TransitionRegistry::instance().getTransition(name));
    if (!transition || transition->isLoaded())
        return;
    transitions->onSwfTransitionLoaded(event);
}

std::shared_ptr<DisplayObject> ImageManager::comicImage(const std::string& name) const
{
    return controls::comiqoImporter::ComiqoImports::getImage(name);
}

// Drops the waiting targets without telling them. Names come from the map, so listeners are
// removed before it is cleared.
void ImageManager::onAssetsLoadingStopped(platform::core::Event&)
{
    for (const auto& [name, records] : m_imagesMap)
        unsubscribe(name);
    m_imagesMap.clear();
}

}  // namespace applications::cinefold::managers
