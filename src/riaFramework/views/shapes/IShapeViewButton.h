#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IRichTextViewer.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"

#include <memory>
#include <string>

namespace platform::media {
class MovieClip;
}

namespace riaFramework::views::shapes {

// The view of a button shape. A multi-frame clip can be its skin: frame 3 while pressed, frame 2 while the
// pointer is over it or released on it, frame 1 after the pointer leaves. The defaults answer as for a
// button without skin or listeners.
class IShapeViewButton : public virtual IShapeViewGeometry,
                         public virtual IRichTextViewer,
                         public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewButton() override = default;

    virtual void addEventListeners() {}
    virtual void removeEventListeners() {}
    // Takes the clip as the button's look.
    virtual void addNewSkin(const std::shared_ptr<platform::media::MovieClip>& skin) {}
    virtual std::shared_ptr<platform::media::MovieClip> customButton() const { return nullptr; }
    virtual void setCustomButton(std::shared_ptr<platform::media::MovieClip>) {}

    std::string textToSpeech() const override { return {}; }
};

}  // namespace riaFramework::views::shapes
