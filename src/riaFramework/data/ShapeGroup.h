#pragma once

#include "riaFramework/data/IFillable.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeBasic.h"

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::views::shapes {
class IShapeViewGroup;
}

namespace riaFramework::data {

// Several shapes bound into one that is moved, resized, rotated, flipped and copied as a whole. Each
// child keeps its place as fractions of the group box (its percent fields); whenever the box, the
// rotation or a flip changes, every child is placed again from them: boxes by their corners and a
// rotation, lines and curves point by point, a bubble's tail as its "cog" handle. On an axis where the
// children span nothing the fractions are 0, so the children stay on that line with their own size.
// The group's own fill, stroke and text are inert; formatting reaches the leaves through fillShapes
// and strokeShapes.
class ShapeGroup : public ShapeBasic, public ITextContainer, public IFillable, public IStrokeable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeGroup", ShapeBasic)
public:
    using Shapes = std::vector<std::shared_ptr<IShape>>;
    IFillable* asFillable() override { return this; }
    IStrokeable* asStrokeable() override { return this; }

    ShapeGroup();
    ~ShapeGroup() override;

    // The children in ascending Z; sorted in place first unless the first child's Z is 0.
    const Shapes& groupedShapes();
    // Takes the children. Unless the group is a cloned group, the box becomes the box over the children
    // and their fractions are taken from it; the children are not moved.
    void setGroupedShapes(Shapes value);
    // Places every child again from its fractions, then clears the force flags.
    void updateGroupedShapes();
    // Marks or unmarks every nested group, at any depth, to mirror its children on the axis.
    void updateFlipForNestedGroups(bool on, bool vertical = false);
    void setUpdateHorizontalFlipForNestedGroups(bool value) { m_updateHorizontalFlipForNestedGroups = value; }
    void setUpdateVerticalFlipForNestedGroups(bool value) { m_updateVerticalFlipForNestedGroups = value; }

    // Each stores the value and, while the re-layout switch is on, places the children again.
    void setX(double value) override;
    void setY(double value) override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setRotation(double value) override;
    // Store the flag only; the children keep their places, flags and rotations.
    void setIsHorizontalFlip(bool value) override;
    void setIsVerticalFlip(bool value) override;
    // Set the flag and mirror every child once on that axis, nested groups included when top-level.
    void setChangeHorizontalFlip(bool value);
    void setChangeVerticalFlip(bool value);
    void setOldHorizontalFlip(bool value) { m_oldHorizontalFlip = value; }

    // Takes box, flips and rotation from the data and lays the children out against the state before;
    // sends "shapeUpdated" whether or not the transform tool is shown.
    void setTransformData(const TransformTool::TransformDataPtr& data) override;
    // The box, unrotated.
    Rectangle bounds() override;
    void accept(IShapeVisitor& visitor) override;
    // A copy with copies of the children at the same fractions; actions of the copied children that
    // target a child of this group target that child's copy, other targets are kept.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;
    // Moves the box and every shape inside exactly once.
    void indent(int32_t dx, int32_t dy) override;

    void setMustUpdateGroupedShapes(bool value) { m_updateGroupedShapes = value; }
    // Once set the group keeps its box and its children's fractions when children are assigned.
    void setIsClonedGroup(bool value) { m_isClonedGroup = m_isClonedGroup || value; }
    bool isClonedGroup() const { return m_isClonedGroup; }
    std::shared_ptr<views::shapes::IShapeViewGroup> view() const { return m_view.lock(); }
    void setView(const std::shared_ptr<views::shapes::IShapeViewGroup>& value) { m_view = value; }
    // Has a view whose display parent is not a group view.
    bool isTopLevel() const;
    // The fillable and the strokeable leaves inside, nested groups flattened.
    const Shapes& fillShapes() const { return m_fillShapes; }
    const Shapes& strokeShapes() const { return m_strokeShapes; }

    // ITextContainer, IFillable, IStrokeable: read empty, writes do nothing.
    std::string htmlText() const override { return {}; }
    void setHtmlText(const std::string&) override {}
    const std::shared_ptr<platform::vector::IFill>& fill() const override;
    void setFill(std::shared_ptr<platform::vector::IFill>) override {}
    int32_t fillType() const override { return 0; }
    void setFillType(int32_t) override {}
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override;
    void setStroke(std::shared_ptr<platform::vector::IStroke>) override {}
    int32_t patternType() const override { return 0; }
    void setPatternType(int32_t) override {}

private:
    struct State {
        double x, y, width, height, rotation;
        bool horizontalFlip, verticalFlip;
    };
    struct Layout;

    State state() const;
    void setOldState(const State& value);
    // The plain flip setter of the axis: the flag and the previous flip, no re-layout.
    void storeFlip(bool vertical, bool value);
    bool isExcluded(const IShape& shape) const;
    // The box over the children's turned boxes; kept when no child takes part.
    void computeBox();
    void computePercents();
    void layoutBox(ShapeBasic& child, const Layout& layout);
    void layoutPoints(ShapeBasic& child, const Layout& layout);
    template <class Setter>
    void setAndLayout(Setter set, double& old, double value);

    Shapes m_groupedShapes;
    double m_oldX = 0;
    double m_oldY = 0;
    double m_oldWidth = 0;
    double m_oldHeight = 0;
    double m_oldRotation = 0;
    bool m_oldHorizontalFlip = false;
    bool m_oldVerticalFlip = false;
    bool m_updateGroupedShapes = true;
    bool m_isClonedGroup = false;
    double m_groupXMin = NaN;
    double m_groupXMax = NaN;
    double m_groupYMin = NaN;
    double m_groupYMax = NaN;
    bool m_changeHorizontalFlip = false;
    bool m_changeVerticalFlip = false;
    bool m_updateHorizontalFlipForNestedGroups = false;
    bool m_updateVerticalFlipForNestedGroups = false;
    std::weak_ptr<views::shapes::IShapeViewGroup> m_view;
    Shapes m_fillShapes;
    Shapes m_strokeShapes;
    std::vector<const IShape*> m_boundsComputationExcludedShapes;
};

using ShapeGroupPtr = std::shared_ptr<ShapeGroup>;

}  // namespace riaFramework::data
