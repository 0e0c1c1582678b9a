/*
 * Adds two operations to a factory: one hands out a sound feedback form through a shared pointer,
 * the other takes an on/off setting that cannot be read back here.
 */
#pragma once

#include <memory>

namespace applications::common::gui::forms {
class IAddSoundFeedbackActionForm;
}

namespace riaFramework::factories {

// Extras of the factory of the branching-presentation editor.
class IWanderlynxEditorFrameworkFactory {
public:
    virtual ~IWanderlynxEditorFrameworkFactory() = default;

    virtual std::shared_ptr<applications::common::gui::forms::IAddSoundFeedbackActionForm>
    createAddSoundFeedbackActionForm() const = 0;
    virtual void setUseDefaultBranchetTemplate(bool use) = 0;
};

}  // namespace riaFramework::factories
