/*
 * Gives each new comment a random colour, formats dates in local time, and implements the event
 * interface by passing each call to a dispatcher member. That dispatcher is constructed with the
 * comment itself.
 */
#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"

#include "platform/codecs/DateFormatter.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RandomNumbers.h"

#include <cmath>

namespace applications::common::gui::controls::comments::data {

// The fraction is cut off, not rounded: a random value of 0.5 gives 8388607.5 and so the colour
// 0x7FFFFF.
CommentInfo::CommentInfo()
    : m_color(static_cast<uint32_t>(std::trunc(platform::runtime::RandomNumbers::random() * 0xFFFFFF)))
{
}

std::string CommentInfo::formatDate(double date, const std::string& pattern)
{
    // NaN and the infinities give an empty string instead of a date.
    if (!std::isfinite(date))
        return {};
    // The offset is asked for the date being formatted, not for the present moment, since it can
    // differ between summer and winter.
    return platform::codecs::DateFormatter::format(
        date, pattern, platform::runtime::Clock::timeZoneOffsetAt(date));
}

platform::core::Listener CommentInfo::addListener(const std::string& type, const platform::core::Listener& listener,
    bool useCapture, int32_t priority, bool useWeakReference)
{
    return m_dispatcher.addListener(type, listener, useCapture, priority, useWeakReference);
}

void CommentInfo::removeListener(const std::string& type, const platform::core::Listener& listener, bool useCapture)
{
    m_dispatcher.removeListener(type, listener, useCapture);
}

bool CommentInfo::dispatchEvent(platform::core::EventPtr event)
{
    return m_dispatcher.dispatchEvent(std::move(event));
}

bool CommentInfo::hasEventListener(const std::string& type) const
{
    return m_dispatcher.hasEventListener(type);
}

bool CommentInfo::willTrigger(const std::string& type) const
{
    return m_dispatcher.willTrigger(type);
}

}  // namespace applications::common::gui::controls::comments::data
