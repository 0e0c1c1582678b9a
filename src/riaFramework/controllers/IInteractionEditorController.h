#pragma once

#include "riaFramework/controllers/IInteractionController.h"

namespace riaFramework::serialization {
class IInteractionSerializer;
}

namespace riaFramework::controllers {

// The interaction controller of an editor, which also writes the interactions.
class IInteractionEditorController : public IInteractionController {
public:
    ~IInteractionEditorController() override = default;

    virtual std::shared_ptr<serialization::IInteractionSerializer> serializer() const = 0;
    virtual void setSerializer(std::shared_ptr<serialization::IInteractionSerializer> value) = 0;
};

}  // namespace riaFramework::controllers
