#pragma once

#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace platform::ui {

class Group;
class UIComponent;

// Measures and places the elements of a group. The base is the absolute layout: each element keeps its
// position and takes its percent of the group's size or its preferred size.
class LayoutBase {
    PLATFORM_CLASS_NAME("platform.ui::LayoutBase")
public:
    LayoutBase() = default;
    LayoutBase(const LayoutBase&) = delete;
    LayoutBase& operator=(const LayoutBase&) = delete;
    virtual ~LayoutBase() = default;

    Group* target() const { return m_target; }
    void setTarget(Group* target) { m_target = target; }

    // Sets the target's measured sizes.
    virtual void measure();
    // Sizes and places the elements and sets the target's content size.
    virtual void updateDisplayList(double width, double height);

protected:
    // Asks the target for a new measure and layout.
    void invalidateTargetSizeAndDisplayList();

private:
    Group* m_target = nullptr;
};

using LayoutBasePtr = std::shared_ptr<LayoutBase>;

}  // namespace platform::ui
