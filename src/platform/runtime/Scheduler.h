#pragma once

#include "platform/runtime/CallHandle.h"

#include <functional>

namespace platform::runtime {

// Calls run later on the UI thread, through the installed driver, and the frame rate. Each call that
// needs a driver throws platform::Error when none is installed.
class Scheduler {
public:
    // Runs `fn` once after `delayMs` (negative counts as 0); NaN throws.
    static CallHandle callAfter(double delayMs, std::function<void()> fn);
    // Runs `fn` in the next deferred-call pass, after the current event has been handled.
    static void callLater(std::function<void()> fn);
    // Runs `fn` on the next frame.
    static void callNextFrame(std::function<void()> fn);
    // True while the deferred calls of a pass run.
    static bool isRunningDeferred();

    static double frameRate();
    static void setFrameRate(double fps);

    // The hooks a frame runs after its deferred calls: the validation pass (which loops until clean)
    // and the render step. Each setter returns the hook it replaces.
    static std::function<void()> setValidationPass(std::function<void()> hook);
    static std::function<void()> setRenderStep(std::function<void()> hook);
    static void runValidationPass();
    static void runRenderStep();
};

}  // namespace platform::runtime
