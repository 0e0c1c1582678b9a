#pragma once

#include <memory>

namespace riaFramework::data {
class IActionable;
}
namespace riaFramework::data::interactions {
class IInteraction;
class IInteractionSlideModel;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::serialization {
class IInteractionDeserializer;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::controllers {

// A controller of a slide's quiz interactions, supplied by a host. The operations past the slide model and the
// reader have no caller here and do nothing unless an implementation says otherwise.
class IInteractionController {
public:
    virtual ~IInteractionController() = default;

    virtual std::shared_ptr<data::interactions::IInteractionSlideModel> interactionSlideModel() const = 0;
    virtual void setInteractionSlideModel(std::shared_ptr<data::interactions::IInteractionSlideModel> value) = 0;
    virtual std::shared_ptr<serialization::IInteractionDeserializer> deserializer() const = 0;
    virtual void setDeserializer(std::shared_ptr<serialization::IInteractionDeserializer> value) = 0;

    virtual std::shared_ptr<factories::FrameworkFactory> factory() const { return nullptr; }
    virtual void setFactory(std::shared_ptr<factories::FrameworkFactory>) {}
    virtual std::shared_ptr<views::ArtCanvas> canvas() const { return nullptr; }
    virtual void setCanvas(std::shared_ptr<views::ArtCanvas>) {}
    virtual void updateInteractionAction(const std::shared_ptr<data::IActionable>&,
        const std::shared_ptr<data::interactions::IInteraction>&)
    {
    }
};

}  // namespace riaFramework::controllers
