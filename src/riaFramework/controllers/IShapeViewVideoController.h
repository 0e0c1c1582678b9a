#pragma once

#include "riaFramework/controllers/IShapeViewStreamController.h"

namespace riaFramework::controllers {

// The stream controller of a video shape view.
class IShapeViewVideoController : public virtual IShapeViewStreamController {
public:
    ~IShapeViewVideoController() override = default;

    // Destroys the stream and forgets it.
    virtual void close() = 0;
};

}  // namespace riaFramework::controllers
