/*
 * Joins geometry, text group and speech into one type for a menu's view and adds a switch for its
 * edit button; virtual inheritance keeps a base reached by several paths single.
 */
#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"

namespace riaFramework::Branchet::views {

// The view of a branching-menu shape.
class IShapeViewBranchet : public virtual riaFramework::views::shapes::IShapeViewGeometry,
                           public virtual riaFramework::views::shapes::ITextViewGroup,
                           public virtual riaFramework::data::ITextToSpeechShape {
public:
    virtual void setEditButtonVisibility(bool visible) = 0;
};

}  // namespace riaFramework::Branchet::views
