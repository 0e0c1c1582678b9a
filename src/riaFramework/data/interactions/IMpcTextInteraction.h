/*
 * Pure interface that joins the general interaction contract and the inline-text contract, and
 * adds a question, a type, a shuffle flag and shared answer objects. Cardinality and the correct
 * answers have no setter at this level.
 */
#pragma once

#include "platform/core/Variant.h"
#include "riaFramework/data/interactions/IInlineTextInteraction.h"
#include "riaFramework/data/interactions/IInteraction.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::data::interactions {

class IInteractionAnswer;

// A multiple-choice question.
class IMpcTextInteraction : public virtual IInteraction, public virtual IInlineTextInteraction {
public:
    virtual std::string cardinality() const = 0;
    virtual std::string question() const = 0;
    virtual void setQuestion(const std::string& question) = 0;
    virtual std::string type() const = 0;
    virtual void setType(const std::string& type) = 0;
    virtual bool shuffle() const = 0;
    virtual void setShuffle(bool shuffle) = 0;
    // The list comes back by value, so adding to it changes nothing in the interaction until it is
    // passed to setAnswers().
    virtual std::vector<std::shared_ptr<IInteractionAnswer>> answers() const = 0;
    virtual void setAnswers(const std::vector<std::shared_ptr<IInteractionAnswer>>& answers) = 0;
    virtual std::vector<platform::core::Variant> correctAnswers() const = 0;
    virtual void restoreUserAnswers() = 0;
};

}  // namespace riaFramework::data::interactions
