/*
 * Defines the one interface through which code handles a shape without knowing its kind: identity,
 * geometry, state flags, interactions and copying. Being a dispatcher, a shape can be listened to
 * directly, and its actions come from the actionable side. Work that depends on the kind goes
 * through accept, which hands the shape to a visitor.
 */
#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"
#include "riaFramework/data/IActionable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::comments::data {
// Declared only, as pointers and references to these types need no definition. Code that uses
// their members includes their headers itself.
class CommentInfo;
}
namespace riaFramework::data::interactions {
class IInteraction;
class IPlayerInteraction;
}

namespace riaFramework::data {

class IShapeDecorator;
class IShapeVisitor;
class ShapeBasic;

// What the canvas, the controllers, the commands, the views and the documents use of any shape.
class IShape : public platform::core::IEventDispatcher, public IActionable {
public:
    using Point = platform::display::geom::Point;
    using Rectangle = platform::display::geom::Rectangle;
    using CommentInfo = applications::common::gui::controls::comments::data::CommentInfo;

    // Returned by reference, so an implementation has to store the string; a temporary would
    // dangle. The name below is returned by value and may be built on each call.
    virtual const std::string& uid() const = 0;
    virtual void setUid(const std::string& value) = 0;
    virtual std::string shapeName() const = 0;
    virtual void setShapeName(const std::string& value) = 0;
    virtual bool isHorizontalFlip() const = 0;
    virtual void setIsHorizontalFlip(bool value) = 0;
    virtual bool isVerticalFlip() const = 0;
    virtual void setIsVerticalFlip(bool value) = 0;
    // Not const, so it cannot be called through a const shape, and an implementation is free to
    // update itself while answering.
    virtual Rectangle bounds() = 0;
    virtual double opacity() const = 0;
    virtual void setOpacity(double value) = 0;
    virtual bool isLocked() const = 0;
    virtual void setIsLocked(bool value) = 0;
    virtual bool shouldRedraw() const = 0;
    virtual void setShouldRedraw(bool value) = 0;
    virtual bool isVisible() const = 0;
    virtual void setIsVisible(bool value) = 0;
    virtual int32_t tabIndex() const = 0;
    virtual void setTabIndex(int32_t value) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double value) = 0;
    virtual int32_t Z() const = 0;
    virtual void setZ(int32_t value) = 0;
    virtual bool isInBackground() const = 0;
    virtual void setIsInBackground(bool value) = 0;
    // One step of drawing the shape with the pointer; a kind may move `point` (see the box kinds).
    virtual void drag(Point& point) = 0;
    // Also not const: a caller holding a const shape cannot ask this.
    virtual bool isShapeValid() = 0;
    // The visitor is taken by non-const reference because it gathers its result in itself. Read
    // the result from the visitor after this returns.
    virtual void accept(IShapeVisitor& visitor) = 0;
    // Copies into `target`, or into a new shape of the same kind when none is given.
    virtual std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) = 0;
    virtual int32_t transformOptions() const = 0;
    virtual void setTransformOptions(int32_t value) = 0;
    // The reference is to the shape's own list. Copy it before calling the setter if the old
    // effects are still needed, as when a change must be undone.
    virtual const std::vector<int32_t>& effects() const = 0;
    virtual void setEffects(const std::vector<int32_t>& value) = 0;
    // No setter here: through this interface the list can only be read.
    virtual const std::vector<std::string>& transferableProperties() const = 0;
    // This and the player interaction are separate properties with their own setters, so setting
    // one through this interface does not by itself promise a change to the other.
    virtual std::shared_ptr<interactions::IInteraction> interaction() const = 0;
    virtual void setInteraction(const std::shared_ptr<interactions::IInteraction>& value) = 0;
    virtual std::shared_ptr<interactions::IPlayerInteraction> playerInteraction() const = 0;
    virtual void setPlayerInteraction(const std::shared_ptr<interactions::IPlayerInteraction>& value) = 0;
    // Read-only here as well, unlike the interactions around it.
    virtual std::shared_ptr<IShapeDecorator> shapeDecorator() const = 0;
    virtual std::shared_ptr<CommentInfo> comment() const = 0;
    virtual void setComment(const std::shared_ptr<CommentInfo>& value) = 0;
    virtual bool editPermission() const = 0;
    virtual void setEditPermission(bool value) = 0;
    virtual bool showTransformTool() const = 0;
    virtual void setShowTransformTool(bool value) = 0;
    virtual bool maintainAspectRatioForShapeCreation() const = 0;
    virtual void setMaintainAspectRatioForShapeCreation(bool value) = 0;
    // Both distances are signed, so an implementation has to cope with negative values.
    virtual void indent(int32_t dx, int32_t dy) = 0;
};

using IShapePtr = std::shared_ptr<IShape>;

}  // namespace riaFramework::data
