/*
 * Ties a text box to one answer of a question: the answer supplies the decorator, and the question
 * that owns the answer supplies the events the box follows. Changing the answer undoes the old
 * link before making the new one, then announces a reset.
 */
#include "riaFramework/data/ShapeOption.h"

#include "riaFramework/data/interactions/IInteractionAnswer.h"
#include "riaFramework/data/interactions/IMpcTextInteraction.h"
#include "riaFramework/events/InteractionEvent.h"

namespace riaFramework::data {

using events::InteractionEvent;

namespace {

platform::core::IEventDispatcher* questionOf(const std::shared_ptr<interactions::IInteractionAnswer>& answer)
{
    // Null without an answer, and also when the answer's parent is missing or is no event
    // dispatcher.
    return answer ? dynamic_cast<platform::core::IEventDispatcher*>(answer->parentInteraction().get()) : nullptr;
}

}  // namespace

ShapeOption::~ShapeOption()
{
    removeInteractionListeners(questionOf(m_interactionAnswer));
}

void ShapeOption::setInteractionAnswer(const std::shared_ptr<interactions::IInteractionAnswer>& value)
{
    if (value == m_interactionAnswer)
        return;
    setShapeDecorator(nullptr);
    // The old question is reached through the answer still held, so this must come before the
    // assignment.
    removeInteractionListeners(questionOf(m_interactionAnswer));
    m_interactionAnswer = value;
    if (m_interactionAnswer) {
        setShapeDecorator(m_interactionAnswer->createDecorator(*this));
        if (shapeDecorator())
            addInteractionListeners(questionOf(m_interactionAnswer));
    }
    auto event = std::make_shared<InteractionEvent>(InteractionEvent::INTERACTION_UPDATED);
    event->kind = InteractionEvent::INTERACTION_RESET;
    dispatchEvent(event);
}

}  // namespace riaFramework::data
