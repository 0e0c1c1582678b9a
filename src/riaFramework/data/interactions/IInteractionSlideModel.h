/*
 * Declares the contract through which a slide's quiz settings are read, changed and copied, with
 * no state or behaviour of its own. Most settings come as a setter and getter pair, while a few
 * values can only be read through it.
 */
#pragma once

#include <memory>
#include <string>

namespace riaFramework::interaction {
// A declaration is enough because the type appears only inside shared_ptr; code that uses its
// members needs the full definition.
class TransactionAsset;
}

namespace riaFramework::data::interactions {

class InteractionFeedback;

// The quiz settings of one slide.
class IInteractionSlideModel {
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IInteractionSlideModel() = default;

    virtual void setMarkInteractions(bool mark) = 0;
    virtual bool markInteractions() const = 0;
    virtual void setHideFeedbackBox(bool hide) = 0;
    virtual bool hideFeedbackBox() const = 0;
    virtual void setInteractionFeedback(const std::shared_ptr<InteractionFeedback>& feedback) = 0;
    virtual std::shared_ptr<InteractionFeedback> interactionFeedback() const = 0;
    virtual void setPromptMessage(const std::string& message) = 0;
    virtual std::string promptMessage() const = 0;
    // Has no setter here, like hasActiveArea and slideType, so callers of the interface cannot
    // change it.
    virtual std::string baseType() const = 0;
    virtual void setCardinality(const std::string& cardinality) = 0;
    virtual std::string cardinality() const = 0;
    virtual void setScoreAsset(const std::shared_ptr<interaction::TransactionAsset>& asset) = 0;
    virtual std::shared_ptr<interaction::TransactionAsset> scoreAsset() const = 0;
    virtual bool hasActiveArea() const = 0;
    virtual std::string slideType() const = 0;
    // Fills the target, or a new model when none is given.
    virtual std::shared_ptr<IInteractionSlideModel> clone(
        const std::shared_ptr<IInteractionSlideModel>& target = nullptr) const = 0;
    virtual void setShowFeedback(bool show) = 0;
    virtual bool showFeedback() const = 0;
    // "scored/maximum", two whole numbers.
    virtual void setScoreWhenAnswersRestored(const std::string& score) = 0;
    virtual std::string scoreWhenAnswersRestored() const = 0;
};

}  // namespace riaFramework::data::interactions
