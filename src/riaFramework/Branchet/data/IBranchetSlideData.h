#pragma once

#include "riaFramework/data/ISlideData.h"

#include <memory>

namespace riaFramework::data::interactions {
class IInteractionSlideModel;
}

namespace riaFramework::Branchet::data {

// A slide of a branching presentation: its frame rate and its quiz settings.
class IBranchetSlideData : public virtual riaFramework::data::ISlideData {
public:
    virtual void setFrameRate(double frameRate) = 0;
    virtual double frameRate() const = 0;
    virtual std::shared_ptr<riaFramework::data::interactions::IInteractionSlideModel> interactionSlideModel() const = 0;
    virtual void setInteractionSlideModel(
        const std::shared_ptr<riaFramework::data::interactions::IInteractionSlideModel>& model) = 0;
};

}  // namespace riaFramework::Branchet::data
