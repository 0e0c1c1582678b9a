/*
 * Loads a shape's asset into a new sprite and makes sure the shape hears the end of it. A load
 * takes one of three ways out: the manager's loaded event for its own instance name, an error
 * event for its logical name, or the discovery that the manager no longer holds it. The last two
 * come through a list of waiting loads shared by the loaders of one manager, which a loader joins
 * before it asks for the asset and leaves before it reports. All ways meet in report, which stops
 * listening before it calls out to the shape.
 */
#include "riaFramework/utils/ShapeAssetLoader.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/IShapeFrame.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace riaFramework::utils {

using foundation::utils::logging::CustomLogger;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using platform::core::Event;

namespace {

// The counter runs on for the whole process, giving "instance1", "instance2" and so on. The loaded
// event's type is built from this name, so each load gets its own.
std::string uniqueInstanceName()
{
    static unsigned counter = 0;
    return "instance" + std::to_string(++counter);
}

}  // namespace

// Waiting loads in the order they were queued. The manager's queue is first in, first out and every load
// is queued as its loader joins, so the loads still queued are the latest ones from the first queued load
// on: a progress event finds that one from the front of the queue, and the loads before it, except the
// active one, were dropped. Each event costs the dropped loads plus the queue's foreign head.
class ShapeAssetLoader::Waiting : public std::enable_shared_from_this<Waiting> {
public:
    // The registry holds weak pointers only; the loaders that wait own the list. An entry whose
    // list has gone is replaced by a new one.
    static std::shared_ptr<Waiting> of(const std::shared_ptr<AssetManager>& manager)
    {
        auto& known = registry()[manager.get()];
        auto waiting = known.lock();
        if (!waiting) {
            waiting = std::make_shared<Waiting>(manager);
            known = waiting;
        }
        return waiting;
    }

    explicit Waiting(std::shared_ptr<AssetManager> manager) : m_manager(std::move(manager)) {}

    ~Waiting()
    {
        subscribe(false);
        auto found = registry().find(m_manager.get());
        // While this object is being destroyed its own weak pointer has expired. A live entry
        // therefore belongs to a newer list for the same manager and must stay.
        if (found != registry().end() && found->second.expired())
            registry().erase(found);
    }

    uint64_t join(ShapeAssetLoader& loader)
    {
        // Serials start at 1 and are never reused, which leaves 0 free to mean "no load" and makes
        // the order of the map the order of joining.
        const uint64_t serial = ++m_serial;
        const std::string name = loader.m_asset ? loader.m_asset->logicalName() : std::string();
        // Content and name are copied into the entry, so leave finds the same index keys even if
        // the loader is given another view or content meanwhile.
        m_order.emplace(serial, Entry{&loader, loader.m_content.get(), name});
        m_byContent[loader.m_content.get()] = serial;
        m_byName[name].insert(serial);
        // The manager's events are heard only while at least one load waits.
        if (m_order.size() == 1)
            subscribe(true);
        return serial;
    }

    void leave(uint64_t serial)
    {
        // Leaving twice or with an unknown serial does nothing.
        auto found = m_order.find(serial);
        if (found == m_order.end())
            return;
        m_byContent.erase(found->second.content);
        auto named = m_byName.find(found->second.name);
        named->second.erase(serial);
        // Empty sets are dropped, so a name found in the index has at least one waiting load.
        if (named->second.empty())
            m_byName.erase(named);
        m_order.erase(found);
        if (m_order.empty())
            subscribe(false);
    }

private:
    // Neither pointer owns anything. A loader leaves the list in its destructor, so the pointer to
    // it stays good while the entry exists; the content pointer serves only as a key to compare.
    struct Entry {
        ShapeAssetLoader* loader;
        const platform::display::DisplayObject* content;
        std::string name;
    };

    static std::map<AssetManager*, std::weak_ptr<Waiting>>& registry()
    {
        // Never destroyed: loaders may outlive static destruction.
        static auto* all = new std::map<AssetManager*, std::weak_ptr<Waiting>>;
        return *all;
    }

    void subscribe(bool on)
    {
        // Makes repeated calls harmless, such as the destructor's after the last load has already
        // unsubscribed.
        if (on == m_subscribed)
            return;
        m_subscribed = on;
        auto& manager = *m_manager;
        if (on) {
            manager.addEventListener(AssetManager::ASSETS_LOADING_ERROR, this, &Waiting::onLoadingError);
            // Progress, loaded and stopped share one handler: each is taken as an occasion to look
            // for loads the manager has dropped.
            manager.addEventListener(AssetManager::ASSETS_LOADING_PROGRESS, this, &Waiting::onManagerProgress);
            manager.addEventListener(AssetManager::ASSETS_LOADED, this, &Waiting::onManagerProgress);
            manager.addEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &Waiting::onManagerProgress);
        } else {
            manager.removeEventListener(AssetManager::ASSETS_LOADING_ERROR, this, &Waiting::onLoadingError);
            manager.removeEventListener(AssetManager::ASSETS_LOADING_PROGRESS, this, &Waiting::onManagerProgress);
            manager.removeEventListener(AssetManager::ASSETS_LOADED, this, &Waiting::onManagerProgress);
            manager.removeEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &Waiting::onManagerProgress);
        }
    }

    // The waiting load whose content an entry of the manager fills; 0 for none.
    uint64_t waitingFor(const kernel::assets::AssetLoaderObjectPtr& entry) const
    {
        if (!entry)
            return 0;
        auto content = AssetContent::display(entry->target());
        // Entries that other code queued have contents not in the index and give 0.
        auto found = m_byContent.find(content.get());
        return found == m_byContent.end() ? 0 : found->second;
    }

    // Runs `act` on each of the loads, in order, that still wait as they waited when picked.
    void reportEach(const std::vector<std::pair<uint64_t, Entry>>& picked, void (ShapeAssetLoader::*act)())
    {
        // A report may release the last loader and with it the last owner of this list, so the
        // list holds itself until the loop is done.
        auto keep = shared_from_this();
        for (const auto& [serial, entry] : picked) {
            // Looked up again for each load, because a callback run for an earlier one may have
            // ended, restarted or destroyed this one. A restarted load has a new serial and is
            // passed over.
            auto found = m_order.find(serial);
            if (found != m_order.end() && found->second.content == entry.content)
                (found->second.loader->*act)();
        }
    }

    // A failed load ends every waiting load of the active asset's name.
    void onLoadingError(Event&)
    {
        const auto& active = m_manager->activeLoadingObject();
        if (!active)
            return;
        // Matched by name rather than content, so several loaders waiting for the same asset end
        // together.
        auto named = m_byName.find(active->logicalName());
        if (named == m_byName.end())
            return;
        // Copied out first, since each report takes its load out of the set and the map walked
        // here.
        std::vector<std::pair<uint64_t, Entry>> picked;
        for (uint64_t serial : named->second)
            picked.emplace_back(serial, m_order.at(serial));
        reportEach(picked, &ShapeAssetLoader::report);
    }

    void onManagerProgress(Event&)
    {
        // The active load is in progress and must be spared, though it may stand before the first
        // queued one.
        const uint64_t active = m_manager->isLoading() ? waitingFor(m_manager->activeLoaderObject()) : 0;
        // Stays 0 when none of the waiting loads is queued. No serial equals 0, so the loop below
        // then picks every load but the active one.
        uint64_t firstQueued = 0;
        for (const auto& entry : AssetManager::queue())
            if ((firstQueued = waitingFor(entry)))
                break;
        std::vector<std::pair<uint64_t, Entry>> picked;
        // With loads 3, 4, 5 and 6 waiting, 4 active and 5 first in the queue, only 3 is picked: 4
        // is skipped and the loop stops at 5.
        for (const auto& [serial, entry] : m_order) {
            if (serial == firstQueued)
                break;
            if (serial != active)
                picked.emplace_back(serial, entry);
        }
        reportEach(picked, &ShapeAssetLoader::abandoned);
    }

    std::shared_ptr<AssetManager> m_manager;
    // The main table; the two indexes below hold the same serials and are changed together with it
    // in join and leave.
    std::map<uint64_t, Entry> m_order;
    std::unordered_map<const platform::display::DisplayObject*, uint64_t> m_byContent;
    std::unordered_map<std::string, std::set<uint64_t>> m_byName;
    uint64_t m_serial = 0;
    bool m_subscribed = false;
};

ShapeAssetLoader::ShapeAssetLoader() : m_assetManager(AssetManager::sharedInstance()) {}

ShapeAssetLoader::~ShapeAssetLoader()
{
    // Takes the loader off the waiting list, whose entry would otherwise point to a destroyed
    // object.
    listen(false);
}

void ShapeAssetLoader::setView(const std::shared_ptr<views::shapes::IShapeView>& view)
{
    m_view = view;
    // The shape is owned while the view is held weakly, so a load can still report on its shape
    // after the view has gone.
    m_shape = view ? view->shape() : nullptr;
    // Points into the object m_shape owns, so the two must change together. It is null for no
    // shape or one without an asset, and load then only makes an empty sprite.
    m_asset = dynamic_cast<data::IShapeAsset*>(m_shape.get());
}

bool ShapeAssetLoader::isLoadableAddress(const std::string& url)
{
    // A scheme is letters, digits, "+", "-" and "." after a first letter, ended by ":" before any "/", "?" or "#".
    const auto end = url.find_first_of(":/?#");
    // No colon, or a "/", "?" or "#" before it, means a relative address: "media/a:b.png" passes.
    if (end == std::string::npos || url[end] != ':' || end == 0)
        return true;
    const std::string scheme = url.substr(0, end);
    const bool isScheme = std::isalpha(static_cast<unsigned char>(scheme[0]))
                          && std::all_of(scheme.begin(), scheme.end(), [](char c) {
                                 return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
                             });
    // A prefix that is no scheme, as in "1a:b", leaves the address relative.
    if (!isScheme)
        return true;
    std::string lower = scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Compared in lower case, so "HTTP" passes while "ftp", "file" and "data" do not.
    return lower == "http" || lower == "https";
}

std::string ShapeAssetLoader::addressForLog(const std::string& url)
{
    return url.substr(0, url.find_first_of("?#"));
}

void ShapeAssetLoader::reportOnShape(
    const std::shared_ptr<data::IShape>& shape, const std::shared_ptr<views::shapes::IShapeView>& view)
{
    if (!shape)
        return;
    auto* asset = dynamic_cast<data::IShapeAsset*>(shape.get());
    if (asset) {
        // Cleared before the callback runs, so that a load the callback starts keeps the mark it
        // sets.
        asset->setIsLoadingAsset(false);
        if (auto callback = asset->callback()) {
            callback();
            // Callback and event exclude each other: a shape with a callback sends no
            // "shapeAssetAdded".
            return;
        }
    }
    auto event = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_ASSET_ADDED);
    event->shape = shape;
    event->shapeView = view;
    shape->dispatchEvent(event);
}

void ShapeAssetLoader::load()
{
    // Drops the listeners of an earlier load while its event type is still known. The new sprite
    // below keeps a late result of that load out of the new content.
    listen(false);
    m_content = std::make_shared<platform::display::Sprite>();
    std::string name = uniqueInstanceName();
    // A frame's label goes in front, as in "Intro_instance7"; the counter keeps frames with equal
    // labels apart.
    if (auto* frame = dynamic_cast<data::IShapeFrame*>(m_shape.get()))
        name = frame->frameLabel() + "_" + name;
    m_content->setName(name);
    if (!m_asset)
        return;
    m_asset->setIsLoadingAsset(true);
    m_loading = true;
    const std::string logicalName = m_asset->logicalName();

    auto record = m_assetManager->getAssetFromCache(logicalName);
    // Without a cached record there is no address to judge, and the manager is left to deal with
    // the name.
    if (record && !isLoadableAddress(record->href())) {
        // An address of another kind is never fetched: the picture shows as missing.
        CustomLogger::getInstance(this).warn(
            "Media address not loaded: " + addressForLog(record->href()) + ", logicalTitle: " + logicalName);
        m_assetManager->setUseUnavailableImages(true);
        if (const auto& missing = m_assetManager->imageNotAvailable()) {
            auto placeholder = foundation::utils::BitmapUtils::createBitmap(this, missing);
            placeholder->setWidth(AssetManager::PLACEHOLDER_WIDTH);
            placeholder->setHeight(AssetManager::PLACEHOLDER_HEIGHT);
            m_content->addChild(placeholder);
        }
        // Sent even when there is no placeholder picture, and before the report, so listeners have
        // the content before the shape's callback runs.
        dispatchEvent(COMPLETE);
        report();
        return;
    }

    m_loadedType = AssetManager::eventLoadedInstance(name);
    // Must come before loadAsset: the load may end during that call, and joining first keeps the
    // serials in the order of the queue.
    listen(true);
    m_assetManager->updateImageProxyURL(logicalName);
    auto target = AssetContent::of(std::shared_ptr<platform::display::DisplayObject>(m_content));
    auto result = m_assetManager->loadAsset(logicalName, false, AssetManager::NaN, AssetManager::NaN, target);
    // No display result means nothing will arrive later, so the load ends here; otherwise the
    // shape would stay marked as loading. If the load already ended during the call, m_loading is
    // false and no second report goes out.
    if (m_loading && !AssetContent::display(result))
        report();
}

void ShapeAssetLoader::listen(bool on)
{
    // The event type doubles as the sign that the loader is listening: load sets it before
    // switching on, and switching off clears it, so switching off again does nothing.
    if (!m_assetManager || m_loadedType.empty())
        return;
    if (on) {
        m_assetManager->addEventListener(m_loadedType, this, &ShapeAssetLoader::onLoaded);
        m_waiting = Waiting::of(m_assetManager);
        m_waitingSerial = m_waiting->join(*this);
    } else {
        m_assetManager->removeEventListener(m_loadedType, this, &ShapeAssetLoader::onLoaded);
        m_loadedType.clear();
        // The last waiting load of the manager takes the shared listeners along.
        if (auto waiting = std::move(m_waiting))
            waiting->leave(m_waitingSerial);
    }
}

void ShapeAssetLoader::onLoaded(Event&)
{
    if (!m_loading)
        return;
    // Goes out while the loader still counts as loading; only the report ends that.
    dispatchEvent(COMPLETE);
    report();
}

void ShapeAssetLoader::abandoned()
{
    // Unlike onLoaded, this way out sends no "complete", only the report.
    if (!m_loading)
        return;
    // The manager moved on without a word: its time-out abandoned the load, or its queue was emptied.
    std::string address;
    if (auto record = m_asset ? m_assetManager->getAssetFromCache(m_asset->logicalName()) : nullptr)
        address = addressForLog(record->href());
    CustomLogger::getInstance(this).warn("Error loading: " + address + ", logicalTitle: "
                                         + (m_asset ? m_asset->logicalName() : std::string()) + ", reason: abandoned");
    report();
}

void ShapeAssetLoader::report()
{
    // Listening and the loading flag end before the shape is told, so its callback may call load
    // again without this report undoing the new load.
    listen(false);
    m_loading = false;
    reportOnShape(m_shape, m_view.lock());
}

}  // namespace riaFramework::utils
