#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Variant.h"
#include "riaFramework/interaction/ClonesMap.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::data {
class IShape;
class IShapeDecorator;
}
namespace riaFramework::interaction {
class Action;
}
namespace riaFramework::Branchet::views {
class IBranchetArtCanvas;
}

namespace riaFramework::data::interactions {

// A quiz interaction attached to a shape. An implementation is also an event dispatcher: it raises
// "interactionUpdated" whenever its shape must show a change, which the shape forwards.
class IInteraction {
public:
    virtual ~IInteraction() = default;

    // The overlay that shows the interaction on the shape; null for none.
    virtual std::shared_ptr<IShapeDecorator> createDecorator(IShape& shape) = 0;
    // Fills the target, or a new interaction when none is given.
    virtual std::shared_ptr<IInteraction> clone(const std::shared_ptr<IInteraction>& target = nullptr) const = 0;
    virtual void targetsClone(const interaction::ClonesMap& clonesMap, Branchet::views::IBranchetArtCanvas* canvas) = 0;
    virtual void setIdentifier(const std::string& identifier) = 0;
    virtual std::string identifier() const = 0;
    // "correct" or "wrong" once evaluated.
    virtual void setValue(const platform::core::Variant& value) = 0;
    virtual platform::core::Variant value() const = 0;
    virtual bool showAnswer() const = 0;
    virtual void setShowAnswer(bool showAnswer) = 0;
    virtual void setFeedback(const platform::core::Variant& feedback) = 0;
    virtual platform::core::Variant feedback() const = 0;
    virtual void setScore(const platform::core::Variant& score) = 0;
    virtual platform::core::Variant score() const = 0;
    virtual bool isActive() const = 0;
    virtual void setIsActive(bool isActive) = 0;
    virtual bool isUnderDefinition() const = 0;
    virtual void setIsUnderDefinition(bool isUnderDefinition) = 0;
    virtual bool playerMode() const = 0;
    virtual void setPlayerMode(bool playerMode) = 0;
    // One of the values of InteractionTypes.
    virtual std::string interactionType() const = 0;
    virtual void setIsSelected(bool isSelected) = 0;
    virtual bool isSelected() const = 0;
    // "dragAndDrop": its sub-interactions, each relating two shapes; "matching": the two shapes.
    virtual std::vector<std::shared_ptr<platform::core::IEventDispatcher>> relations() const = 0;
    virtual std::shared_ptr<IShape> dragTarget() const = 0;
    virtual std::shared_ptr<IShape> dropTarget() const = 0;
    virtual void setSoundAction(const std::shared_ptr<interaction::Action>& action) = 0;
    virtual std::shared_ptr<interaction::Action> soundAction() const = 0;
    virtual void setForceEvaluate(bool forceEvaluate) = 0;
    virtual bool forceEvaluate() const = 0;
};

}  // namespace riaFramework::data::interactions
