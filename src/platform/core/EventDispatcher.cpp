#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform::core {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::EventDispatcher(IEventDispatcher* outerTarget) : m_outer(outerTarget) {}

EventDispatcher::~EventDispatcher() = default;

Listener EventDispatcher::addListener(
    const std::string& type, const Listener& listener, bool useCapture, int32_t priority, bool /*useWeakReference*/)
{
    if (!listener)
        throw std::invalid_argument("addEventListener: empty listener for \"" + type + "\"");
    auto& list = m_listeners[type];
    for (const auto& entry : list)
        if (!entry->removed && entry->capture == useCapture && entry->listener.sameAs(listener))
            return listener;
    auto entry = std::make_shared<Entry>(Entry{listener, useCapture, priority});
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    list.insert(at, std::move(entry));
    return listener;
}

void EventDispatcher::removeListener(const std::string& type, const Listener& listener, bool useCapture)
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->capture == useCapture && (*e)->listener.sameAs(listener)) {
            (*e)->removed = true;  // a dispatch in progress holds its own copy of the list
            list.erase(e);
            break;
        }
    }
    if (list.empty())
        m_listeners.erase(it);
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& [type, list] : m_listeners)
        for (auto& entry : list)
            entry->removed = true;
    m_listeners.clear();
}

int EventDispatcher::listenerCount(const std::string& type) const
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
        [](const auto& e) { return !e->removed && !e->listener.expired(); }));
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return listenerCount(type) > 0;
}

bool EventDispatcher::willTrigger(const std::string& type) const
{
    for (auto* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

bool EventDispatcher::invokeListeners(Event& event, bool capture, int phase)
{
    auto it = m_listeners.find(event.type());
    if (it == m_listeners.end())
        return true;
    EntryList snapshot;
    for (const auto& entry : it->second)
        if (entry->capture == capture)
            snapshot.push_back(entry);
    if (snapshot.empty())
        return true;

    std::weak_ptr<char> alive = lifetime();
    event.m_currentTarget = self();
    event.m_phase = phase;
    for (const auto& entry : snapshot) {
        if (entry->removed)
            continue;
        if (entry->listener.expired()) {
            removeListener(event.type(), entry->listener, entry->capture);
            continue;
        }
        Listener listener = entry->listener;  // the entry may be dropped by the call
        listener(event);
        if (alive.expired())
            return false;
        if (event.isImmediatePropagationStopped())
            break;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(EventPtr event)
{
    if (!event)
        throw std::invalid_argument("dispatchEvent: no event");
    if (event->m_target)
        event = event->clone();
    event->m_target = self();

    std::vector<std::pair<EventDispatcher*, std::weak_ptr<char>>> path;
    for (auto* p = eventParent(); p; p = p->eventParent())
        path.emplace_back(p, p->lifetime());

    std::weak_ptr<char> alive = lifetime();
    auto finish = [&] {
        event->m_currentTarget = nullptr;
        event->m_phase = Event::NONE;
        return !event->isDefaultPrevented();
    };

    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (it->second.expired())
            continue;
        it->first->invokeListeners(*event, true, Event::CAPTURING_PHASE);
        if (event->isPropagationStopped())
            return finish();
    }
    if (!alive.expired() && !invokeListeners(*event, false, Event::AT_TARGET))
        return finish();
    if (event->isPropagationStopped() || !event->bubbles())
        return finish();
    for (auto& [p, life] : path) {
        if (life.expired())
            continue;
        p->invokeListeners(*event, false, Event::BUBBLING_PHASE);
        if (event->isPropagationStopped())
            break;
    }
    return finish();
}

}  // namespace platform::core
