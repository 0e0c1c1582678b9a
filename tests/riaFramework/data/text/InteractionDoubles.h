/*
 * Gives tests small interaction objects that can be attached to a shape, asked for a decorator and
 * made to raise an update. A template base implements the contract shared by both interactions,
 * and each concrete class adds the members of its own contract. An answer stands apart from that
 * base and points to a question. Few values are really kept, and most getters return a fixed
 * neutral result. Setters raise no event: a test changes the state first and then calls update on
 * the interaction, which notifies the listeners.
 */
#pragma once

// Quiz interactions: contracts that nothing in the system implements, so the text shapes meet them
// through these doubles.

#include "platform/core/EventDispatcher.h"
#include "riaFramework/data/IShapeDecorator.h"
#include "riaFramework/data/interactions/IInteractionAnswer.h"
#include "riaFramework/data/interactions/IMpcTextInteraction.h"
#include "riaFramework/data/interactions/ITextInteraction.h"
#include "riaFramework/events/InteractionEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace texttest {

namespace ri = riaFramework::data::interactions;
using platform::core::Variant;

// Carries no sprite and no state, so a shape holding one can be tested for having a decorator but
// has nothing to draw from it.
class Decorator : public riaFramework::data::IShapeDecorator {
public:
    std::shared_ptr<platform::display::DisplayObject> sprite() const override { return nullptr; }
    std::string state() const override { return {}; }
    void update() override {}
};

// Every member of the interaction and inline contracts, stored and given back.
template <class Contract>
class InteractionBase : public Contract, public platform::core::EventDispatcher {
public:
    // Set it to false before the interaction is given to a shape to exercise the path where no
    // decorator is made.
    bool decorates = true;
    std::shared_ptr<riaFramework::data::IShapeDecorator> createDecorator(riaFramework::data::IShape&) override
    {
        // Each call makes a new decorator, so two calls give different pointers. The shape passed
        // in plays no part.
        return decorates ? std::make_shared<Decorator>() : nullptr;
    }
    // Hands back the target itself without copying this object's identifier or value into it. A
    // null target gives null.
    std::shared_ptr<ri::IInteraction> clone(const std::shared_ptr<ri::IInteraction>& target) const override { return target; }
    void targetsClone(const riaFramework::interaction::ClonesMap&, riaFramework::Branchet::views::IBranchetArtCanvas*) override {}
    // Of the setters in this template, the ones for the identifier and the value are the two that
    // store their argument. The others drop it, so setScore followed by score gives an empty
    // Variant.
    void setIdentifier(const std::string& v) override { m_id = v; }
    std::string identifier() const override { return m_id; }
    void setValue(const Variant& v) override { m_value = v; }
    Variant value() const override { return m_value; }
    bool showAnswer() const override { return false; }
    void setShowAnswer(bool) override {}
    void setFeedback(const Variant&) override {}
    Variant feedback() const override { return {}; }
    void setScore(const Variant&) override {}
    Variant score() const override { return {}; }
    // The one flag of this template that is fixed at true. The remaining ones answer false
    // whatever was set before.
    bool isActive() const override { return true; }
    void setIsActive(bool) override {}
    bool isUnderDefinition() const override { return false; }
    void setIsUnderDefinition(bool) override {}
    bool playerMode() const override { return false; }
    void setPlayerMode(bool) override {}
    std::string interactionType() const override { return {}; }
    void setIsSelected(bool) override {}
    bool isSelected() const override { return false; }
    // No relations and no drag or drop target, so code that walks them has to cope with empty and
    // null results.
    std::vector<std::shared_ptr<platform::core::IEventDispatcher>> relations() const override { return {}; }
    std::shared_ptr<riaFramework::data::IShape> dragTarget() const override { return nullptr; }
    std::shared_ptr<riaFramework::data::IShape> dropTarget() const override { return nullptr; }
    void setSoundAction(const std::shared_ptr<riaFramework::interaction::Action>&) override {}
    std::shared_ptr<riaFramework::interaction::Action> soundAction() const override { return nullptr; }
    void setForceEvaluate(bool) override {}
    bool forceEvaluate() const override { return false; }
    platform::display::geom::Point canvasInsertionPoint() const override { return {}; }
    void setCanvasInsertionPoint(const platform::display::geom::Point&) override {}
    std::string parentTextContainerUID() const override { return {}; }
    void setParentTextContainerUID(const std::string&) override {}
    int32_t textIndex() const override { return 0; }
    void setTextIndex(int32_t) override {}
    int32_t oldTextIndex() const override { return 0; }

    // What the interaction raises when its shape must show a change.
    void update()
    {
        // A new event object is made for each call, so nothing a listener does to one event
        // carries over to the next.
        dispatchEvent(std::make_shared<riaFramework::events::InteractionEvent>(
            riaFramework::events::InteractionEvent::INTERACTION_UPDATED));
    }

private:
    std::string m_id;
    Variant m_value;
};

// The text is held apart from the value of the base: setText leaves value() as it was, and
// setValue leaves text() as it was.
class TextInteraction : public InteractionBase<ri::ITextInteraction> {
public:
    void setBaseType(const std::string&) override {}
    std::string baseType() const override { return {}; }
    void setText(const std::string& t) override { m_text = t; }
    std::string text() const override { return m_text; }
    void setCorrectAnswers(const std::vector<Variant>&) override {}
    std::vector<Variant> correctAnswers() const override { return {}; }
    void setUserAnswerText(const std::string&) override {}
    std::string userAnswerText() const override { return {}; }
    void setCaseSensitive(bool) override {}
    bool caseSensitive() const override { return false; }
    std::string answerFeedback() const override { return {}; }

private:
    // Empty until setText is called.
    std::string m_text;
};

// Adds no state of its own. Answers passed to setAnswers are dropped, so the link between the two
// runs one way, from an answer to its question.
class Question : public InteractionBase<ri::IMpcTextInteraction> {
public:
    std::string cardinality() const override { return {}; }
    std::string question() const override { return {}; }
    void setQuestion(const std::string&) override {}
    std::string type() const override { return {}; }
    void setType(const std::string&) override {}
    bool shuffle() const override { return false; }
    void setShuffle(bool) override {}
    std::vector<std::shared_ptr<ri::IInteractionAnswer>> answers() const override { return {}; }
    void setAnswers(const std::vector<std::shared_ptr<ri::IInteractionAnswer>>&) override {}
    std::vector<Variant> correctAnswers() const override { return {}; }
    void restoreUserAnswers() override {}
};

// Raises no events itself. A test that wants a change to be noticed calls update on the question.
class Answer : public ri::IInteractionAnswer {
public:
    // Independent of the switch in the question, so an answer can be decorated while its question
    // is not, and the other way round.
    bool decorates = true;
    // Created together with the answer, so parentInteraction() is not null unless a test assigns
    // null here. It is public so that tests can raise its events.
    std::shared_ptr<Question> question = std::make_shared<Question>();
    std::string answerText() const override { return {}; }
    void setAnswerText(const std::string&) override {}
    std::string answerFeedback() const override { return {}; }
    void setAnswerFeedback(const std::string&) override {}
    bool isSelected() const override { return false; }
    void setIsSelected(bool) override {}
    bool isCorrect() const override { return false; }
    void setIsCorrect(bool) override {}
    std::shared_ptr<riaFramework::data::IShapeDecorator> createDecorator(riaFramework::data::IShape&) override
    {
        return decorates ? std::make_shared<Decorator>() : nullptr;
    }
    std::shared_ptr<ri::IMpcTextInteraction> parentInteraction() const override { return question; }
    // Ignored. To give the answer another parent, assign the question field directly.
    void setParentInteraction(const std::shared_ptr<ri::IMpcTextInteraction>&) override {}
};

}  // namespace texttest
