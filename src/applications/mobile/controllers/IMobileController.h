#pragma once

#include "platform/core/IEventDispatcher.h"

#include <memory>

namespace applications::mobile::controllers {

// The application-level lifecycle of the device.
class IMobileController : public platform::core::IEventDispatcher {
public:
    // Ends the application.
    virtual void exitApplication() = 0;
};

using IMobileControllerPtr = std::shared_ptr<IMobileController>;

}  // namespace applications::mobile::controllers
