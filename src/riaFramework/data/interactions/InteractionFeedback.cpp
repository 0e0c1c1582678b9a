/*
 * Builds the feedback settings with their starting values, stores the sound actions and makes
 * partial copies. Writes through the setters go to Bindable::set, while clone() uses setSilently
 * on a newly built object.
 */
#include "riaFramework/data/interactions/InteractionFeedback.h"

#include "riaFramework/interaction/Action.h"

namespace riaFramework::data::interactions {

// Each field receives this object and its own property name, so a renamed property must be changed
// here too. The scores start at 0 for unanswered and 1 per correct answer.
InteractionFeedback::InteractionFeedback()
    : m_unansweredText(*this, "unansweredText")
    , m_wrongText(*this, "wrongText")
    , m_correctText(*this, "correctText")
    , m_partiallyCorrectText(*this, "partiallyCorrectText")
    , m_unansweredScore(*this, "unansweredScore", 0)
    , m_scoreForEveryCorrectAnswer(*this, "scoreForEveryCorrectAnswer", 1)
    , m_wrongSoundFeedback(*this, "wrongSoundFeedback")
    , m_correctSoundFeedback(*this, "correctSoundFeedback")
    , m_partiallyCorrectSoundFeedback(*this, "partiallyCorrectSoundFeedback")
{
}

void InteractionFeedback::setWrongSoundFeedback(ActionPtr value)
{
    m_wrongSoundFeedback.set(std::move(value));
}

void InteractionFeedback::setCorrectSoundFeedback(ActionPtr value)
{
    m_correctSoundFeedback.set(std::move(value));
}

void InteractionFeedback::setPartiallyCorrectSoundFeedback(ActionPtr value)
{
    m_partiallyCorrectSoundFeedback.set(std::move(value));
}

std::shared_ptr<InteractionFeedback> InteractionFeedback::clone() const
{
    // The copy starts with the constructor's defaults and six of them are then overwritten; the
    // three sound fields stay as constructed.
    auto copy = std::make_shared<InteractionFeedback>();
    copy->m_unansweredText.setSilently(unansweredText());
    copy->m_wrongText.setSilently(wrongText());
    copy->m_correctText.setSilently(correctText());
    copy->m_partiallyCorrectText.setSilently(partiallyCorrectText());
    copy->m_unansweredScore.setSilently(unansweredScore());
    copy->m_scoreForEveryCorrectAnswer.setSilently(scoreForEveryCorrectAnswer());
    return copy;
}

}  // namespace riaFramework::data::interactions
