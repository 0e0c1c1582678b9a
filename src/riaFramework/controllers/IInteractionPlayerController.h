#pragma once

#include "platform/core/Variant.h"
#include "riaFramework/controllers/IInteractionController.h"

#include <memory>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::controllers {

// The playing side of a slide's interaction controller, supplied by a host.
class IInteractionPlayerController : public virtual IInteractionController {
public:
    ~IInteractionPlayerController() override = default;

    virtual void executeAllInteractions(bool flag = false) = 0;
    virtual void resetAllInteractions() = 0;
    virtual void openFeedbackComponent(const std::shared_ptr<data::SlideData>& slide = nullptr) = 0;
    // The answers record is the implementation's own.
    virtual void restoreUserAnswers(const platform::core::Variant& answers) = 0;
    virtual bool answersRestored() const = 0;
};

}  // namespace riaFramework::controllers
