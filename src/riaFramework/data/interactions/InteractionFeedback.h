/*
 * Holds what a quiz slide shows, scores and plays for the outcomes of an answer. Each setting
 * lives in a Bindable that is tied to this object, so a write through a setter can notify the
 * listeners of this dispatcher. Getters read the Bindable directly, and clone() gives a separate
 * object with its own listeners.
 */
#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace riaFramework::interaction {
// A forward declaration is enough for the shared pointers here; code that uses an action's members
// must include Action.h.
class Action;
}

namespace riaFramework::data::interactions {

// The feedback settings of a quiz slide: its texts, the points of every correct answer and the sounds of the
// verdicts. Every write that changes a field dispatches "propertyChange" with the field's name.
class InteractionFeedback : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.data.interactions::InteractionFeedback", platform::core::EventDispatcher)
public:
    using ActionPtr = std::shared_ptr<interaction::Action>;

    // Four outcome keys. They are identifiers, not the texts shown to the user, which are in the
    // fields below.
    static inline const std::string FEEDBACK_CORRECT = "feedback_correct";
    static inline const std::string FEEDBACK_WRONG = "feedback_wrong";
    static inline const std::string FEEDBACK_PARTIALLY_CORRECT = "feedback_partially_correct";
    static inline const std::string FEEDBACK_UNANSWERED = "feedback_unanswered";

    InteractionFeedback();

    // The text getters return references; copy the text if it must survive a later setter call or
    // this object.
    const std::string& unansweredText() const { return m_unansweredText; }
    // Taken by value and moved on, so a caller's temporary string is not copied.
    void setUnansweredText(std::string value) { m_unansweredText.set(std::move(value)); }
    const std::string& wrongText() const { return m_wrongText; }
    void setWrongText(std::string value) { m_wrongText.set(std::move(value)); }
    const std::string& correctText() const { return m_correctText; }
    void setCorrectText(std::string value) { m_correctText.set(std::move(value)); }
    const std::string& partiallyCorrectText() const { return m_partiallyCorrectText; }
    void setPartiallyCorrectText(std::string value) { m_partiallyCorrectText.set(std::move(value)); }
    // Scores are doubles, so fractional points are possible, and the setter applies no range
    // check.
    double unansweredScore() const { return m_unansweredScore; }
    void setUnansweredScore(double value) { m_unansweredScore.set(value); }
    double scoreForEveryCorrectAnswer() const { return m_scoreForEveryCorrectAnswer; }
    void setScoreForEveryCorrectAnswer(double value) { m_scoreForEveryCorrectAnswer.set(value); }
    // Hands out the shared pointer itself; copying it keeps the action alive after the field is
    // replaced.
    const ActionPtr& wrongSoundFeedback() const { return m_wrongSoundFeedback; }
    void setWrongSoundFeedback(ActionPtr value);
    const ActionPtr& correctSoundFeedback() const { return m_correctSoundFeedback; }
    void setCorrectSoundFeedback(ActionPtr value);
    const ActionPtr& partiallyCorrectSoundFeedback() const { return m_partiallyCorrectSoundFeedback; }
    void setPartiallyCorrectSoundFeedback(ActionPtr value);

    // The four texts and the two numbers; no sound actions.
    std::shared_ptr<InteractionFeedback> clone() const;

private:
    // Every Bindable here is constructed with this object as its owner, so clone() transfers
    // values and not the Bindables themselves.
    platform::core::Bindable<std::string> m_unansweredText;
    platform::core::Bindable<std::string> m_wrongText;
    platform::core::Bindable<std::string> m_correctText;
    platform::core::Bindable<std::string> m_partiallyCorrectText;
    platform::core::Bindable<double> m_unansweredScore;
    platform::core::Bindable<double> m_scoreForEveryCorrectAnswer;
    platform::core::Bindable<ActionPtr> m_wrongSoundFeedback;
    platform::core::Bindable<ActionPtr> m_correctSoundFeedback;
    platform::core::Bindable<ActionPtr> m_partiallyCorrectSoundFeedback;
};

}  // namespace riaFramework::data::interactions
