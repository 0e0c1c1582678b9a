#include "platform/runtime/Scheduler.h"

#include "platform/core/Error.h"

#include <cmath>

namespace platform::runtime {

namespace {
std::function<void()>& validationPass()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& renderStep()
{
    static std::function<void()> hook;
    return hook;
}

void runHook(const std::function<void()>& hook)
{
    if (hook) {
        auto copy = hook;  // the hook may replace itself
        copy();
    }
}
}  // namespace

CallHandle Scheduler::callAfter(double delayMs, std::function<void()> fn)
{
    if (std::isnan(delayMs))
        throw Error("callAfter: the delay is not a number");
    auto& driver = Driver::require();
    auto id = driver.callAt(driver.now() + std::max(delayMs, 0.0), std::move(fn));
    return CallHandle(driver.weak_from_this(), id);
}

void Scheduler::callLater(std::function<void()> fn)
{
    Driver::require().callLater(std::move(fn));
}

void Scheduler::callNextFrame(std::function<void()> fn)
{
    Driver::require().callNextFrame(std::move(fn));
}

bool Scheduler::isRunningDeferred()
{
    auto driver = Driver::current();
    return driver && driver->isRunningDeferred();
}

double Scheduler::frameRate()
{
    return Driver::require().frameRate();
}

void Scheduler::setFrameRate(double fps)
{
    Driver::require().setFrameRate(fps);
}

std::function<void()> Scheduler::setValidationPass(std::function<void()> hook)
{
    std::swap(validationPass(), hook);
    return hook;
}

std::function<void()> Scheduler::setRenderStep(std::function<void()> hook)
{
    std::swap(renderStep(), hook);
    return hook;
}

void Scheduler::runValidationPass()
{
    runHook(validationPass());
}

void Scheduler::runRenderStep()
{
    runHook(renderStep());
}

}  // namespace platform::runtime
