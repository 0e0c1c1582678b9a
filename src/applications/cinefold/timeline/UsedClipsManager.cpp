/*
 * Keeps a use count per logical name beside a list of the names in use, ordered by first use.
 * Direct calls and canvas shape events both end in countUse or releaseUse, which only mark a
 * change when a name enters or leaves the list. The public methods then call notify, so a batch
 * raises at most one event. setFactory moves the canvas listeners to the current slide of the new
 * factory.
 */
#include "applications/cinefold/timeline/UsedClipsManager.h"

#include "applications/cinefold/events/TimelineEvent.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>
#include <optional>

namespace applications::cinefold::timeline {

using riaFramework::events::CanvasEvent;

namespace {

// The logical name of the asset a canvas event's view shows, or none.
std::optional<std::string> assetOf(platform::core::Event& event)
{
    auto* canvasEvent = dynamic_cast<CanvasEvent*>(&event);
    // Without a view there is no shape to ask; a shape that is not an asset fails the cast below
    // and also gives no name, so neither alters a count.
    if (!canvasEvent || !canvasEvent->shapeView)
        return std::nullopt;
    auto asset = std::dynamic_pointer_cast<riaFramework::data::IShapeAsset>(canvasEvent->shapeView->shape());
    return asset ? std::optional<std::string>(asset->logicalName()) : std::nullopt;
}

}  // namespace

UsedClipsManager& UsedClipsManager::getInstance()
{
    static UsedClipsManager manager;
    return manager;
}

UsedClipsManager::~UsedClipsManager()
{
    // The canvas may outlive this object, and its listeners are bound to this pointer.
    stopListening();
}

void UsedClipsManager::countUse(const std::string& logicalName)
{
    if (logicalName.empty())
        return;
    auto [entry, added] = m_counts.try_emplace(logicalName, 0);
    // Only the step from 0 to 1 lists the name. Adding "a", "a", "b" to an empty manager gives
    // counts 2 and 1, the list "a", "b" and one event.
    if (++entry->second == 1) {
        m_usedClips.push_back(logicalName);
        m_changed = true;
    }
}

void UsedClipsManager::releaseUse(const std::string& logicalName)
{
    auto entry = m_counts.find(logicalName);
    if (entry == m_counts.end() || entry->second <= 0)
        return;
    if (--entry->second > 0)
        return;
    // Count and list entry go together, so both hold the same names; a name used again later joins
    // the end of the list.
    m_counts.erase(entry);
    std::erase(m_usedClips, logicalName);
    m_changed = true;
}

void UsedClipsManager::notify()
{
    if (!m_changed)
        return;
    // Cleared before dispatching, so a listener that adds or deletes clips raises its own event
    // and the flag it sets is not lost.
    m_changed = false;
    dispatchEvent(platform::core::Event::make(events::TimelineEvent::TIMELINE_CLIPS_UPDATED));
}

void UsedClipsManager::addClip(const std::string& logicalName)
{
    countUse(logicalName);
    notify();
}

void UsedClipsManager::addClips(const std::vector<std::string>& logicalNames)
{
    for (const auto& name : logicalNames)
        countUse(name);
    notify();
}

void UsedClipsManager::deleteClip(const std::string& logicalName)
{
    releaseUse(logicalName);
    notify();
}

void UsedClipsManager::deleteClips(const std::vector<std::string>& logicalNames)
{
    for (const auto& name : logicalNames)
        releaseUse(name);
    notify();
}

void UsedClipsManager::reset()
{
    m_usedClips.clear();
    m_counts.clear();
    // Set even when nothing was counted, since notify would otherwise stay silent.
    m_changed = true;
    notify();
}

int32_t UsedClipsManager::getNumberOfUsage(const std::string& logicalName) const
{
    auto found = m_counts.find(logicalName);
    return found == m_counts.end() ? 0 : found->second;
}

void UsedClipsManager::setFactory(std::shared_ptr<riaFramework::factories::FrameworkFactory> value)
{
    m_factory = std::move(value);
    addEventListeners();
}

void UsedClipsManager::stopListening()
{
    if (auto canvas = m_canvas.lock()) {
        canvas->removeEventListener(CanvasEvent::SHAPE_ADD, this, &UsedClipsManager::onShapeAdd);
        canvas->removeEventListener(CanvasEvent::SHAPE_REMOVE, this, &UsedClipsManager::onShapeRemove);
    }
    m_canvas.reset();
}

void UsedClipsManager::addEventListeners()
{
    // Detaching first keeps a repeated call from leaving listeners on the former canvas, even when
    // no new canvas is found. Shapes already on the new canvas are not counted.
    stopListening();
    auto slides = m_factory ? m_factory->slideManager() : nullptr;
    auto slide = slides ? slides->currentSlide() : nullptr;
    auto canvas = slide ? slide->view() : nullptr;
    if (!canvas)
        return;
    canvas->addEventListener(CanvasEvent::SHAPE_ADD, this, &UsedClipsManager::onShapeAdd);
    canvas->addEventListener(CanvasEvent::SHAPE_REMOVE, this, &UsedClipsManager::onShapeRemove);
    m_canvas = canvas;
}

void UsedClipsManager::onShapeAdd(platform::core::Event& event)
{
    if (auto name = assetOf(event))
        addClip(*name);
}

void UsedClipsManager::onShapeRemove(platform::core::Event& event)
{
    if (auto name = assetOf(event))
        deleteClip(*name);
}

}  // namespace applications::cinefold::timeline
