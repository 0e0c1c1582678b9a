#pragma once

#include <memory>

namespace riaFramework::data::interactions {
class IInteractionSlideModel;
}
namespace riaFramework::serialization {
class IInteractionDeserializer;
}

namespace riaFramework::controllers {

// A controller of a slide's quiz interactions.
class IInteractionController {
public:
    virtual ~IInteractionController() = default;

    virtual std::shared_ptr<data::interactions::IInteractionSlideModel> interactionSlideModel() const = 0;
    virtual void setInteractionSlideModel(std::shared_ptr<data::interactions::IInteractionSlideModel> value) = 0;
    virtual std::shared_ptr<serialization::IInteractionDeserializer> deserializer() const = 0;
    virtual void setDeserializer(std::shared_ptr<serialization::IInteractionDeserializer> value) = 0;
};

}  // namespace riaFramework::controllers
