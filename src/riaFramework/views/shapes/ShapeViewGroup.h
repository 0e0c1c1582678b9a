#pragma once

#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewGeometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::data {
class ShapeGroup;
}
namespace riaFramework::factories {
class Visitor;
}

namespace riaFramework::views::shapes {

// The view of a shape group: the member views are its display children, back to front, and the group model is
// its only geometry item (it draws nothing itself). Loaded groups build their member views through the shape
// visitor; groups made from a selection are given their views. The view is always fully opaque; its members
// show their own opacity.
class ShapeViewGroup : public ShapeViewGeometry, public virtual IShapeViewGroup {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewGroup", ShapeViewGeometry)
public:
    using Views = std::vector<std::shared_ptr<IShapeView>>;

    // With a list, its views are the members from the start; the model set later is then not touched.
    explicit ShapeViewGroup(std::optional<Views> members = std::nullopt);
    ~ShapeViewGroup() override;

    // A new ShapeViewGroupController for this view on every call.
    Controller createController() override;
    Controller controller() const override { return m_controller; }
    void setController(Controller value) override { m_controller = std::move(value); }

    // Adds the view on top and collects its text views; with `append`, also lists it as a member when it is not
    // one. Once the view has its model, the model takes the view's shape and lays its members out again.
    void addShapeView(const std::shared_ptr<IShapeView>& view, bool append = false);
    // Takes the view out of the members, the display children and the text views; the model is not changed.
    void removeShapeView(const std::shared_ptr<IShapeView>& view);
    // A flow-text box's view added is marked grouped on its shape; removed, unmarked.
    std::shared_ptr<platform::display::DisplayObject> addChild(const std::shared_ptr<platform::display::DisplayObject>& child);
    std::shared_ptr<platform::display::DisplayObject> removeChild(const std::shared_ptr<platform::display::DisplayObject>& child);
    // A plain "shapeUpdated" on the shape of every member, and the same inside member groups.
    void updateGroupedShapes();

    std::shared_ptr<data::IShape> shape() const override;
    // Takes the group model; builds the member views through the current visitor when the view has none yet.
    void setShape(std::shared_ptr<data::IShape> value) override;

    Views groupedShapeViews() const override { return m_groupedShapeViews.value_or(Views{}); }
    // The members that are not groups, each member group replaced by its own such members, depth first.
    Views allGroupedShapeViews() const;
    TextViews textViews() const override { return m_textViews; }
    bool isTextContainerWithInnerShapesGroup() const { return m_isTextContainerWithInnerShapesGroup; }
    void setIsTextContainerWithInnerShapesGroup(bool value) { m_isTextContainerWithInnerShapesGroup = value; }
    // The texts of the members that can be read aloud, each followed by " <break/> ".
    std::string textToSpeech() const override;

protected:
    void updatePropertiesFromShape(const events::ShapeEvent* event) override;

private:
    Views buildMemberViews();
    void addMembers(const Views& views);

    std::shared_ptr<data::ShapeGroup> m_group;
    std::optional<Views> m_groupedShapeViews;
    // Taken once; held weakly, as the visitor keeps the last view it made.
    std::weak_ptr<factories::Visitor> m_visitor;
    Controller m_controller;
    TextViews m_textViews;
    bool m_isTextContainerWithInnerShapesGroup = false;
};

}  // namespace riaFramework::views::shapes
