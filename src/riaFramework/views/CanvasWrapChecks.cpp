/*
 * Repeats the wrap check of the followed text views when shapes join or leave the canvas. Canvas
 * events arrive in onShapeChange, which either waits for a picture that is still loading or asks
 * schedule for a deferred run. Followers and loading shapes are held weakly, so nothing here keeps
 * them alive.
 */
#include "riaFramework/views/CanvasWrapChecks.h"

#include "platform/runtime/Scheduler.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

namespace riaFramework::views {

CanvasWrapChecks::CanvasWrapChecks(ArtCanvas& canvas)
    : m_canvas(canvas)
{
}

CanvasWrapChecks::~CanvasWrapChecks()
{
    // An expired shape took its listeners with it, so the live ones are all that need unhooking.
    for (const auto& [key, known] : m_assets)
        if (auto shape = known.lock())
            shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &CanvasWrapChecks::onAssetAdded);
}

void CanvasWrapChecks::follow(const std::shared_ptr<shapes::ShapeViewTLFEditor>& view)
{
    if (!view)
        return;
    // The canvas is heard once it has a view to check (a second add keeps one listener).
    m_canvas.addEventListener(events::CanvasEvent::SHAPE_ADD, this, &CanvasWrapChecks::onShapeChange);
    m_canvas.addEventListener(events::CanvasEvent::SHAPE_REMOVE, this, &CanvasWrapChecks::onShapeChange);
    m_followers.push_back(view);
}

void CanvasWrapChecks::onShapeChange(platform::core::Event& event)
{
    const auto* change = dynamic_cast<const events::CanvasEvent*>(&event);
    if (!change)
        return;
    const bool added = change->type() == events::CanvasEvent::SHAPE_ADD;
    auto shape = change->shapeView ? change->shapeView->shape() : nullptr;
    // Done before the test for followers, so a removed shape loses its listener even when nobody
    // is left to check.
    if (!added && shape)
        forgetAsset(shape);
    if (m_followers.empty())
        return;
    auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(shape);
    if (added && asset && asset->isLoadingAsset()) {
        // A shape added again while it loads finds its live entry and gets no second listener.
        auto [entry, fresh] = m_assets.try_emplace(shape.get(), shape);
        if (!fresh && entry->second.expired()) {
            entry->second = shape;  // another shape once stood at this address
            fresh = true;
        }
        if (fresh)
            shape->addEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &CanvasWrapChecks::onAssetAdded);
        return;
    }
    schedule();
}

void CanvasWrapChecks::forgetAsset(const std::shared_ptr<data::IShape>& shape)
{
    const auto known = m_assets.find(shape.get());
    if (known == m_assets.end())
        return;
    // The address alone is not enough: an entry left by an earlier shape at the same address says
    // nothing about a listener on this one.
    const bool listening = known->second.lock() == shape;
    m_assets.erase(known);
    if (listening)
        shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &CanvasWrapChecks::onAssetAdded);
}

void CanvasWrapChecks::onAssetAdded(platform::core::Event&)
{
    schedule();
}

void CanvasWrapChecks::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    // The canvas may be gone when the call comes, so the callback holds it weakly and reaches this
    // object through it.
    std::weak_ptr<platform::display::DisplayObject> self = m_canvas.weak_from_this();
    platform::runtime::Scheduler::callLater([self] {
        if (auto canvas = std::dynamic_pointer_cast<ArtCanvas>(self.lock()))
            canvas->m_wrapChecks->run();
    });
}

void CanvasWrapChecks::run()
{
    // Cleared before the checks, so that a change made during them can schedule another run.
    m_pending = false;
    std::erase_if(m_followers, [](const auto& follower) { return follower.expired(); });
    // The checks work on strong copies: a view added to m_followers meanwhile cannot upset the
    // loop, and the views stay alive through it.
    std::vector<std::shared_ptr<shapes::ShapeViewTLFEditor>> followers;
    followers.reserve(m_followers.size());
    for (const auto& follower : m_followers)
        if (auto view = follower.lock())
            followers.push_back(std::move(view));
    for (const auto& view : followers)
        view->checkWrap();
}

}  // namespace riaFramework::views
