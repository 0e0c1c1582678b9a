/*
 * Adds the editing side to the interaction controller: a concrete class must supply the serializer
 * pair besides the four accessors it inherits, and can override the rest one by one. The base is
 * virtual, so an object that is both editor and player controller holds one IInteractionController
 * and one set of its accessors.
 */
#pragma once

#include "riaFramework/controllers/IInteractionController.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::events {
class InteractionEvent;
}
namespace riaFramework::managers {
class ISelectionManager;
}
namespace riaFramework::serialization {
class IInteractionSerializer;
}

namespace riaFramework::controllers {

// A declaration is enough here, as a std::shared_ptr to an incomplete type can be passed and
// returned.
class IInteractionPlayerController;

// The interaction controller of an editor, which also writes the interactions. Beyond the writer, nothing here
// calls its operations; they do nothing unless an implementation says otherwise.
class IInteractionEditorController : public virtual IInteractionController {
public:
    using Interactions = std::vector<std::shared_ptr<data::interactions::IInteraction>>;

    ~IInteractionEditorController() override = default;

    virtual std::shared_ptr<serialization::IInteractionSerializer> serializer() const = 0;
    virtual void setSerializer(std::shared_ptr<serialization::IInteractionSerializer> value) = 0;

    virtual std::shared_ptr<managers::ISelectionManager> selectionManager() const { return nullptr; }
    virtual void setSelectionManager(std::shared_ptr<managers::ISelectionManager>) {}
    virtual std::shared_ptr<data::interactions::IInteraction> selectedInteraction() const { return nullptr; }
    virtual void setSelectedInteraction(std::shared_ptr<data::interactions::IInteraction>) {}
    virtual void onProperitesChanged(events::InteractionEvent&) {}
    virtual void onFeedbackModelUpdated(events::InteractionEvent&) {}
    // The list comes by value: a caller that changes it changes only its copy, while the
    // interactions in it are shared.
    virtual Interactions interactions() const { return {}; }
    virtual std::shared_ptr<IInteractionPlayerController> playerController() const { return nullptr; }
    virtual void setPlayerController(std::shared_ptr<IInteractionPlayerController>) {}
    virtual void changeGameMode(const std::string&) {}
};

}  // namespace riaFramework::controllers
