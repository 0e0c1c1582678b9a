/*
 * Turns a trigger's source and code into a label for display. The kind of source is found at run
 * time, shape before slide, and captions are looked up by key when the label is made.
 */
#include "riaFramework/common/gui/controls/animation/data/Trigger.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ISlideData.h"

namespace applications::common::gui::controls::animation::data {

using foundation::kernel::captions::CaptionManager;

const std::map<int32_t, std::string>& Trigger::CAPTION_KEYS()
{
    static const std::map<int32_t, std::string> keys{{1, "SlideEnter"}, {2, "SlideExit"}, {6, "ShapeClick"}};
    return keys;
}

Trigger::Trigger(const std::shared_ptr<platform::core::IEventDispatcher>& target, int32_t type)
    : m_target(target)
    , m_type(type)
{
}

std::string Trigger::toString() const
{
    // The locked pointer keeps the source alive until the label is built. If the source has gone,
    // both casts give null and the "_ " form is used, so code 5 reads "_ 5".
    auto target = m_target.lock();
    if (auto* shape = dynamic_cast<riaFramework::data::IShape*>(target.get()))
        return CaptionManager::getCaption("ShapePrefix") + std::to_string(shape->tabIndex());
    const auto key = CAPTION_KEYS().find(m_type);
    const std::string caption = key == CAPTION_KEYS().end() ? std::to_string(m_type) : CaptionManager::getCaption(key->second);
    if (auto* slide = dynamic_cast<riaFramework::data::ISlideData*>(target.get()))
        return slide->title() + " " + caption;
    return "_ " + caption;
}

}  // namespace applications::common::gui::controls::animation::data
