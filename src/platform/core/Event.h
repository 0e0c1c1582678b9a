#pragma once

#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace platform::core {

class IEventDispatcher;

// An event in flight: type, propagation flags and the objects it has reached.
class Event {
    PLATFORM_CLASS_NAME("platform.core::Event")
public:
    enum Phase : int { NONE = 0, CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    static std::shared_ptr<Event> make(std::string type, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    IEventDispatcher* target() const { return m_target; }
    IEventDispatcher* currentTarget() const { return m_currentTarget; }
    int eventPhase() const { return m_phase; }

    // Finishes the listeners of the current object, then stops.
    void stopPropagation() { m_stopped = true; }
    // Stops at once, also for the remaining listeners of the current object.
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediately = true; }
    // Acts only on a cancelable event.
    void preventDefault()
    {
        if (m_cancelable)
            m_defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return m_defaultPrevented; }
    bool isPropagationStopped() const { return m_stopped; }
    bool isImmediatePropagationStopped() const { return m_stoppedImmediately; }

    // A fresh copy for re-dispatch: same type and flags, not yet dispatched. Subclasses copy their data.
    virtual std::shared_ptr<Event> clone() const;
    // "[Event type="x" bubbles=false cancelable=false eventPhase=2]"
    virtual std::string toString() const;

protected:
    // For toString() of subclasses: "[ClassShortName type="x" ... extra]".
    std::string formatToString(std::string_view className, const std::string& extra = {}) const;
    // Clears the dispatch state so that a copy made with the copy constructor can be dispatched again.
    void resetDispatchState();

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    IEventDispatcher* m_target = nullptr;
    IEventDispatcher* m_currentTarget = nullptr;
    int m_phase = NONE;
    bool m_stopped = false;
    bool m_stoppedImmediately = false;
    bool m_defaultPrevented = false;
    int m_typeNumber = -1;  // the dispatcher's number for m_type, taken at the first dispatch
};

using EventPtr = std::shared_ptr<Event>;

}  // namespace platform::core
