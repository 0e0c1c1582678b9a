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

namespace riaFramework::utils {

using foundation::utils::logging::CustomLogger;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using platform::core::Event;

namespace {

std::string uniqueInstanceName()
{
    static unsigned counter = 0;
    return "instance" + std::to_string(++counter);
}

}  // namespace

ShapeAssetLoader::ShapeAssetLoader() : m_assetManager(AssetManager::sharedInstance()) {}

ShapeAssetLoader::~ShapeAssetLoader()
{
    listen(false);
}

void ShapeAssetLoader::setView(const std::shared_ptr<views::shapes::IShapeView>& view)
{
    m_view = view;
    m_shape = view ? view->shape() : nullptr;
    m_asset = dynamic_cast<data::IShapeAsset*>(m_shape.get());
}

bool ShapeAssetLoader::isLoadableAddress(const std::string& url)
{
    // A scheme is letters, digits, "+", "-" and "." after a first letter, ended by ":" before any "/", "?" or "#".
    const auto end = url.find_first_of(":/?#");
    if (end == std::string::npos || url[end] != ':' || end == 0)
        return true;
    const std::string scheme = url.substr(0, end);
    const bool isScheme = std::isalpha(static_cast<unsigned char>(scheme[0]))
                          && std::all_of(scheme.begin(), scheme.end(), [](char c) {
                                 return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
                             });
    if (!isScheme)
        return true;
    std::string lower = scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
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
        asset->setIsLoadingAsset(false);
        if (auto callback = asset->callback()) {
            callback();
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
    listen(false);
    m_content = std::make_shared<platform::display::Sprite>();
    std::string name = uniqueInstanceName();
    if (auto* frame = dynamic_cast<data::IShapeFrame*>(m_shape.get()))
        name = frame->frameLabel() + "_" + name;
    m_content->setName(name);
    if (!m_asset)
        return;
    m_asset->setIsLoadingAsset(true);
    m_loading = true;
    const std::string logicalName = m_asset->logicalName();

    auto record = m_assetManager->getAssetFromCache(logicalName);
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
        dispatchEvent(COMPLETE);
        report();
        return;
    }

    m_loadedType = AssetManager::eventLoadedInstance(name);
    listen(true);
    m_assetManager->updateImageProxyURL(logicalName);
    auto target = AssetContent::of(std::shared_ptr<platform::display::DisplayObject>(m_content));
    auto result = m_assetManager->loadAsset(logicalName, false, AssetManager::NaN, AssetManager::NaN, target);
    if (m_loading && !AssetContent::display(result))
        report();
}

void ShapeAssetLoader::listen(bool on)
{
    if (!m_assetManager || m_loadedType.empty())
        return;
    auto& manager = *m_assetManager;
    if (on) {
        manager.addEventListener(m_loadedType, this, &ShapeAssetLoader::onLoaded);
        manager.addEventListener(AssetManager::ASSETS_LOADING_ERROR, this, &ShapeAssetLoader::onLoadingError);
        manager.addEventListener(AssetManager::ASSETS_LOADING_PROGRESS, this, &ShapeAssetLoader::onManagerProgress);
        manager.addEventListener(AssetManager::ASSETS_LOADED, this, &ShapeAssetLoader::onManagerProgress);
        manager.addEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &ShapeAssetLoader::onManagerProgress);
    } else {
        manager.removeEventListener(m_loadedType, this, &ShapeAssetLoader::onLoaded);
        manager.removeEventListener(AssetManager::ASSETS_LOADING_ERROR, this, &ShapeAssetLoader::onLoadingError);
        manager.removeEventListener(AssetManager::ASSETS_LOADING_PROGRESS, this, &ShapeAssetLoader::onManagerProgress);
        manager.removeEventListener(AssetManager::ASSETS_LOADED, this, &ShapeAssetLoader::onManagerProgress);
        manager.removeEventListener(AssetManager::ASSETS_LOADING_STOPPED, this, &ShapeAssetLoader::onManagerProgress);
        m_loadedType.clear();
    }
}

void ShapeAssetLoader::onLoaded(Event&)
{
    if (!m_loading)
        return;
    dispatchEvent(COMPLETE);
    report();
}

void ShapeAssetLoader::onLoadingError(Event&)
{
    const auto& active = m_assetManager->activeLoadingObject();
    if (m_loading && m_asset && active && active->logicalName() == m_asset->logicalName())
        report();
}

bool ShapeAssetLoader::loadStillHeld() const
{
    auto holds = [this](const kernel::assets::AssetLoaderObjectPtr& entry) {
        return entry && AssetContent::display(entry->target()) == m_content;
    };
    if (m_assetManager->isLoading() && holds(m_assetManager->activeLoaderObject()))
        return true;
    const auto& queue = AssetManager::queue();
    return std::any_of(queue.begin(), queue.end(), holds);
}

void ShapeAssetLoader::onManagerProgress(Event&)
{
    if (!m_loading || loadStillHeld())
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
    listen(false);
    m_loading = false;
    reportOnShape(m_shape, m_view.lock());
}

}  // namespace riaFramework::utils
