/*
 * Pure interface for an interaction answered by typing, on top of the general and the inline-text
 * contracts. It keeps the accepted answers, the text the user typed and the case rule side by
 * side; the feedback can only be read.
 */
#pragma once

#include "platform/core/Variant.h"
#include "riaFramework/data/interactions/IInlineTextInteraction.h"
#include "riaFramework/data/interactions/IInteraction.h"

#include <string>
#include <vector>

namespace riaFramework::data::interactions {

// A typed-answer gap in a text.
class ITextInteraction : public virtual IInteraction, public virtual IInlineTextInteraction {
public:
    virtual void setBaseType(const std::string& baseType) = 0;
    virtual std::string baseType() const = 0;
    // What the text box adds to its markup on each "interactionUpdated".
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual void setCorrectAnswers(const std::vector<platform::core::Variant>& answers) = 0;
    // Returned by value: editing the result has no effect until it is handed to
    // setCorrectAnswers().
    virtual std::vector<platform::core::Variant> correctAnswers() const = 0;
    // Held apart from text(), which is markup content and not the user's answer.
    virtual void setUserAnswerText(const std::string& text) = 0;
    virtual std::string userAnswerText() const = 0;
    virtual void setCaseSensitive(bool caseSensitive) = 0;
    virtual bool caseSensitive() const = 0;
    virtual std::string answerFeedback() const = 0;
};

}  // namespace riaFramework::data::interactions
