#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::views::shapes {

// The view of a shape group. It sets the group's view when it takes the group and keeps the group's grouped
// shapes in step with its member views. The defaults answer as for a group that holds no member.
class IShapeViewGroup : public virtual IShapeViewGeometry,
                        public virtual ITextViewGroup,
                        public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewGroup() override = default;

    // The member views in display order, back to front.
    virtual std::vector<std::shared_ptr<IShapeView>> groupedShapeViews() const { return {}; }
    std::string textToSpeech() const override { return {}; }
};

}  // namespace riaFramework::views::shapes
