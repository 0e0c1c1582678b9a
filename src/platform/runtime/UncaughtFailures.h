#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/runtime/UncaughtFailureEvent.h"

#include <exception>
#include <functional>
#include <string>

namespace platform::runtime {

// Where failures that nobody handled end up: dispatched as "uncaughtFailure" on the application
// object; unless a listener prevents the default, reported to the recorder, or to stderr without one.
class UncaughtFailures {
public:
    using Recorder = std::function<void(const UncaughtFailureEvent&)>;
    static constexpr int UNHANDLED_ERROR_EVENT = 3002;

    // Runs `fn`; what it throws is reported here and goes no further.
    static void guard(const std::function<void()>& fn);
    static void report(std::exception_ptr error);
    static void report(const std::string& text);

    // An error event that had no listener: "Error #3002: Unhandled <type>: <innerText>".
    static void reportUnhandledErrorEvent(const std::string& type, const std::string& innerText);
    // Dispatches an error event when something would hear it, otherwise reports it as unhandled.
    // Returns false when a listener prevented its default.
    static bool dispatchOrReport(core::IEventDispatcher& target, core::EventPtr event, const std::string& innerText);

    // The text form of a caught exception.
    static std::string describe(const std::exception_ptr& error);

    // Replaces the default report (stderr); returns the recorder it replaces.
    static Recorder setRecorder(Recorder recorder);
};

}  // namespace platform::runtime
