#pragma once

#include "riaFramework/controllers/IController.h"

namespace riaFramework::controllers {

// A controller that plays a slide; it has the canvas while the editor is in navigation mode.
class IPlayerController : public virtual IController {
public:
    ~IPlayerController() override = default;
};

}  // namespace riaFramework::controllers
