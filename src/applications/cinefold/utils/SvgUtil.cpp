/*
 * Reaches a clip's canvas layer through the factory, its slide manager and the current slide, and
 * runs stored callbacks when a layer is announced as filled. addPopulatedCallBack stores the
 * callback and subscribes to the slide manager; onPopulatingFinished matches the event's layer to
 * a clip, and ends the subscription once no callback is waiting. m_listened remembers which slide
 * manager was subscribed to, so the subscription can be ended there even after the factory has
 * changed.
 */
#include "applications/cinefold/utils/SvgUtil.h"

#include "applications/cinefold/serialization/SerializationEvent.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>

namespace applications::cinefold::utils {

using serialization::SerializationEvent;

namespace {

// Null as soon as one link of the chain is missing, which callers treat as a clip without a layer.
std::shared_ptr<riaFramework::views::ArtCanvas> canvasOf(const riaFramework::factories::FrameworkFactory* factory)
{
    auto slides = factory ? factory->slideManager() : nullptr;
    auto slide = slides ? slides->currentSlide() : nullptr;
    return slide ? slide->view() : nullptr;
}

}  // namespace

SvgUtil::SvgUtil(std::shared_ptr<riaFramework::factories::FrameworkFactory> factory) : m_factory(std::move(factory)) {}

SvgUtil::~SvgUtil()
{
    // The slide manager can outlive this object and must not call into it afterwards.
    listen(false);
}

void SvgUtil::setFactory(std::shared_ptr<riaFramework::factories::FrameworkFactory> value)
{
    // Read first, because listen(false) clears m_listened. The old slide manager is left before
    // the factory is replaced, then the new one is joined if there was a subscription.
    const bool listening = !m_listened.expired();
    listen(false);
    m_factory = std::move(value);
    if (listening)
        listen(true);
}

void SvgUtil::listen(bool on)
{
    if (!on) {
        if (auto slides = m_listened.lock())
            slides->removeEventListener(SerializationEvent::POPULATE_FINISHED, this, &SvgUtil::onPopulatingFinished);
        m_listened.reset();
        return;
    }
    auto slides = m_factory ? m_factory->slideManager() : nullptr;
    // Already being subscribed to this slide manager ends the call here, so repeated
    // addPopulatedCallBack calls do not add the listener twice.
    if (!slides || m_listened.lock() == slides)
        return;
    slides->addEventListener(SerializationEvent::POPULATE_FINISHED, this, &SvgUtil::onPopulatingFinished);
    m_listened = slides;
}

void SvgUtil::addPopulatedCallBack(const kernel::content::MediaClipPtr& clip, Callback callback)
{
    if (!clip || !callback)
        return;
    // Compares clip pointers, not uids, so two clip objects with one uid keep separate entries. A
    // replaced callback keeps its place in the order.
    auto stored = std::find_if(m_callbacks.begin(), m_callbacks.end(), [&](const auto& entry) { return entry.first == clip; });
    if (stored != m_callbacks.end())
        stored->second = std::move(callback);
    else
        m_callbacks.emplace_back(clip, std::move(callback));
    listen(true);
}

void SvgUtil::onPopulatingFinished(platform::core::Event& event)
{
    auto* populated = dynamic_cast<SerializationEvent*>(&event);
    if (!populated)
        return;
    auto entry = std::find_if(m_callbacks.begin(), m_callbacks.end(),
        [&](const auto& stored) { return stored.first->uid() == populated->layer; });
    if (entry != m_callbacks.end()) {
        // Clip and callback are taken out and the entry erased before the call, because the
        // callback may store a new one and so change the vector. Ending the subscription first
        // also means that one started by the callback stays in force.
        auto clip = entry->first;
        auto callback = std::move(entry->second);
        m_callbacks.erase(entry);
        if (m_callbacks.empty())
            listen(false);
        callback(clip);
    }
}

SvgUtil::ShapeViews SvgUtil::getTextViews(const kernel::content::MediaClipPtr& clip) const
{
    ShapeViews texts;
    auto canvas = clip ? canvasOf(m_factory.get()) : nullptr;
    if (!canvas)
        return texts;
    // A layer the canvas does not know counts as one without views.
    for (const auto& view : canvas->getViewsForLayer(clip->uid()).value_or(ShapeViews{}))
        if (std::dynamic_pointer_cast<riaFramework::views::shapes::ITextView>(view))
            texts.push_back(view);
    return texts;
}

bool SvgUtil::isSvgClipPopulated(const kernel::content::MediaClipPtr& clip) const
{
    auto canvas = clip ? canvasOf(m_factory.get()) : nullptr;
    if (!canvas)
        return false;
    const auto& layers = canvas->layersMap();
    auto layer = layers.find(clip->uid());
    // A layer name mapped to null counts as not filled.
    return layer != layers.end() && layer->second && layer->second->populated();
}

bool SvgUtil::isClipSvg(const kernel::content::MediaClipPtr& clip)
{
    return clip && clip->contentType() == services::rpc::enums::ContentTypeConstants::SVG;
}

}  // namespace applications::cinefold::utils
