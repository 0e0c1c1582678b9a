#pragma once

#include "applications/mobile/controllers/IMobileController.h"

namespace applications::mobile {

// The application root as a device application.
class IMobileApplication {
public:
    virtual ~IMobileApplication() = default;
    virtual controllers::IMobileControllerPtr mobileController() const = 0;
};

}  // namespace applications::mobile
