#include "platform/runtime/UncaughtFailures.h"

#include "platform/core/Error.h"
#include "platform/runtime/Application.h"

#include <iostream>

namespace platform::runtime {

namespace {
UncaughtFailures::Recorder& recorder()
{
    static UncaughtFailures::Recorder instance;
    return instance;
}

int& reportDepth()
{
    static int depth = 0;
    return depth;
}

void defaultReport(const UncaughtFailureEvent& event)
{
    if (auto current = recorder()) {
        current(event);
        return;
    }
    std::cerr << "uncaughtFailure: " << event.text() << std::endl;
}

void deliver(std::shared_ptr<UncaughtFailureEvent> event)
{
    // A failure inside an "uncaughtFailure" listener is not dispatched again.
    if (reportDepth() > 0) {
        defaultReport(*event);
        return;
    }
    ++reportDepth();
    bool proceed = true;
    try {
        proceed = Application::getInstance().dispatchEvent(event);
    } catch (...) {
        try {
            defaultReport(UncaughtFailureEvent(UncaughtFailures::describe(std::current_exception()),
                std::current_exception()));
        } catch (...) {
        }
    }
    --reportDepth();
    if (proceed)
        defaultReport(*event);
}
}  // namespace

void UncaughtFailures::guard(const std::function<void()>& fn)
{
    if (!fn)
        return;
    try {
        fn();
    } catch (...) {
        report(std::current_exception());
    }
}

void UncaughtFailures::report(std::exception_ptr error)
{
    deliver(std::make_shared<UncaughtFailureEvent>(describe(error), error));
}

void UncaughtFailures::report(const std::string& text)
{
    deliver(std::make_shared<UncaughtFailureEvent>(text));
}

void UncaughtFailures::reportUnhandledErrorEvent(const std::string& type, const std::string& innerText)
{
    report("Error #" + std::to_string(UNHANDLED_ERROR_EVENT) + ": Unhandled " + type + ": " + innerText);
}

bool UncaughtFailures::dispatchOrReport(
    core::IEventDispatcher& target, core::EventPtr event, const std::string& innerText)
{
    if (!event)
        throw Error("dispatchOrReport: no event");
    if (target.willTrigger(event->type()))
        return target.dispatchEvent(std::move(event));
    reportUnhandledErrorEvent(event->type(), innerText);
    return true;
}

std::string UncaughtFailures::describe(const std::exception_ptr& error)
{
    if (!error)
        return "Unknown failure";
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        std::string message = e.what();
        if (e.errorID() != 0 && message.find("Error #") == std::string::npos)
            return "Error #" + std::to_string(e.errorID()) + ": " + message;
        return message;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

UncaughtFailures::Recorder UncaughtFailures::setRecorder(Recorder next)
{
    std::swap(recorder(), next);
    return next;
}

}  // namespace platform::runtime
