#pragma once

#include <memory>

namespace kernel::contentModels {
class ClipArtModel;
}

namespace applications::common::gui::forms {

// The form that adds a sound-feedback action in the branching-presentation editor.
class IAddSoundFeedbackActionForm {
public:
    virtual ~IAddSoundFeedbackActionForm() = default;

    virtual void show() = 0;
    // The root of the clipart library the sounds are chosen from.
    virtual void setSoundArtModel(const std::shared_ptr<kernel::contentModels::ClipArtModel>& model) = 0;
};

}  // namespace applications::common::gui::forms
