#include "foundation/utils/timer/TimerManager.h"

#include "platform/core/Error.h"
#include "platform/runtime/TimerEvent.h"

#include <algorithm>

namespace foundation::utils::timer {

using platform::core::Variant;
using platform::runtime::Timer;
using platform::runtime::TimerEvent;

TimerManager::~TimerManager()
{
    for (auto& watch : m_watches)
        watch.timer->removeEventListener(TimerEvent::TICK, this, &TimerManager::onTick);
}

void TimerManager::addTimer(TimerData::CallFunction callFunction, Variant callClass, std::vector<Variant> callParams,
    Variant object, std::string property, Variant propertyValue, TimerData::EndFunction endFunction)
{
    if (callParams.size() > MAX_PARAMS)
        throw platform::Error("Params array can only have maximum 3 parameters.");
    auto data = std::make_shared<TimerData>(std::move(callFunction), std::move(callClass), std::move(callParams),
        std::move(object), std::move(property), std::move(propertyValue), std::move(endFunction));

    auto running = std::find_if(
        m_watches.begin(), m_watches.end(), [&](const Watch& watch) { return watch.data->equals(*data); });
    if (running != m_watches.end()) {
        running->timer->reset();
        running->timer->start();
        return;
    }
    auto timer = std::make_unique<Timer>(m_callInterval);
    timer->addEventListener(TimerEvent::TICK, this, &TimerManager::onTick);
    Timer* started = timer.get();
    m_watches.push_back(Watch{std::move(timer), std::move(data)});
    started->start();
}

void TimerManager::onTick(platform::core::Event& event)
{
    auto found = std::find_if(m_watches.begin(), m_watches.end(),
        [&](const Watch& watch) { return watch.timer.get() == event.target(); });
    if (found == m_watches.end())
        return;
    std::shared_ptr<TimerData> data = found->data;
    const Timer& timer = *found->timer;
    if (timer.currentCount() * timer.delay() > m_timeout || data->isValid()) {
        Watch ended = std::move(*found);
        m_watches.erase(found);
        ended.timer->stop();
        ended.timer->removeEventListener(TimerEvent::TICK, this, &TimerManager::onTick);
        if (data->endFunction) {
            try {
                data->endFunction(data->isValid());
            } catch (...) {
                // The watch has ended already; a failing end function changes nothing.
            }
        }
        return;
    }
    data->call();
}

}  // namespace foundation::utils::timer

