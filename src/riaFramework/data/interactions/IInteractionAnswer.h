#pragma once

#include <memory>
#include <string>

namespace riaFramework::data {
class IShape;
class IShapeDecorator;
}

namespace riaFramework::data::interactions {

class IMpcTextInteraction;

// One answer of a multiple-choice text interaction.
class IInteractionAnswer {
public:
    virtual ~IInteractionAnswer() = default;

    virtual std::string answerText() const = 0;
    virtual void setAnswerText(const std::string& text) = 0;
    virtual std::string answerFeedback() const = 0;
    virtual void setAnswerFeedback(const std::string& feedback) = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool isSelected) = 0;
    virtual bool isCorrect() const = 0;
    virtual void setIsCorrect(bool isCorrect) = 0;
    virtual std::shared_ptr<IShapeDecorator> createDecorator(IShape& shape) = 0;
    // The question the answer belongs to; an event dispatcher that raises "interactionUpdated".
    virtual std::shared_ptr<IMpcTextInteraction> parentInteraction() const = 0;
    virtual void setParentInteraction(const std::shared_ptr<IMpcTextInteraction>& interaction) = 0;
};

}  // namespace riaFramework::data::interactions
