/*
 * Offers two background commands for a canvas, one that replaces the background and one that
 * alters it in place. Both take their picture content through a shared mixin, and the caller sets
 * it before initialize, where it is handed to the model. The altering command receives every new
 * value at once, while a mask decides which of them are applied and later undone. Old values are
 * kept in the command between execute and undo.
 */
#pragma once

#include "riaFramework/commands/CreateShapeCommand.h"
#include "platform/display/geom/Rectangle.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::vector {
class IFill;
class IStroke;
}
namespace riaFramework::data {
class ShapeBackground;
}
namespace riaFramework::views::shapes {
class IShapeViewBackground;
}

namespace riaFramework::commands {

// The picture content a caller loaded already, handed to the background it makes or changes.
class CarriedContent : public ICreateAssetCommand {
public:
    std::shared_ptr<platform::display::DisplayObject> tempContent() const override { return m_tempContent; }
    void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) override
    {
        m_tempContent = std::move(value);
    }

protected:
    // Null until a caller sets it; the command shares ownership of the content.
    std::shared_ptr<platform::display::DisplayObject> m_tempContent;
};

// Replaces the canvas's background view by a new locked one showing a picture on solid white; undo puts the
// old view back.
class CreateBackgroundImageCommand : public CommandBaseSingle, public CarriedContent {
    PLATFORM_CLASS_NAME("riaFramework.commands::CreateBackgroundImageCommand", CommandBaseSingle)
public:
    CreateBackgroundImageCommand(std::string logicalName,
        std::shared_ptr<platform::display::DisplayObjectContainer> content, std::string frameLabel = {});

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

private:
    std::string m_logicalName;
    std::shared_ptr<platform::display::DisplayObjectContainer> m_content;
    std::string m_frameLabel;
    // Holding the replaced view keeps it alive while it is off the canvas, so undo can add the
    // same view again. Null if there was none.
    ViewPtr m_oldShapeView;
};

// Changes the properties of the existing background that the mask selects; undo restores them.
class ChangeBackgroundPropertiesCommand : public CommandBaseSingle, public CarriedContent {
    PLATFORM_CLASS_NAME("riaFramework.commands::ChangeBackgroundPropertiesCommand", CommandBaseSingle)
public:
    using Rectangle = platform::display::geom::Rectangle;
    // Each property has its own bit, so they combine by OR: FILL | PICTURE is 5, for which
    // selected(PICTURE) is true (5 & 4 = 4) and selected(STROKE) is false (5 & 2 = 0).
    static constexpr int32_t FILL = 1;
    static constexpr int32_t STROKE = 2;
    static constexpr int32_t PICTURE = 4;
    static constexpr int32_t ZOOM_AREA = 8;
    static constexpr int32_t PATTERN = 16;

    // The mask defaults to 0, which applies none of the values and only sends the update event. A
    // patternType is needed only with PATTERN, and must then be a real number in place of the
    // default NaN, because it is converted to an integer.
    ChangeBackgroundPropertiesCommand(std::shared_ptr<platform::vector::IFill> fill,
        std::shared_ptr<platform::vector::IStroke> stroke, int32_t fillType = 0, std::string logicalName = {},
        int32_t propertyChange = 0, std::string frameLabel = {}, std::optional<Rectangle> zoomArea = std::nullopt,
        double patternType = std::numeric_limits<double>::quiet_NaN());

    // Fails when the bound canvas has no background view.
    bool initialize() override;
    // Needs a successful initialize, as it uses the background model without a null check; the
    // same holds for undo.
    bool execute() override;
    bool unExecute() override;

private:
    bool selected(int32_t bit) const { return (m_propertyChange & bit) != 0; }
    void rebuildDecorators(const std::shared_ptr<platform::vector::IStroke>& stroke, double patternType);
    double weightOf(const std::shared_ptr<platform::vector::IStroke>& stroke) const;
    void shapeUpdated();

    int32_t m_propertyChange;
    std::shared_ptr<platform::vector::IFill> m_newFill;
    int32_t m_newFillType;
    std::shared_ptr<platform::vector::IStroke> m_newStroke;
    double m_newStrokePatternType;
    std::string m_newBackgroundLogicalName;
    std::string m_newFrameLabel;
    std::optional<Rectangle> m_zoomArea;

    // The old values below are all saved by initialize, whatever the mask selects; undo reads
    // those its bits ask for.
    int32_t m_oldFillType = 0;
    std::shared_ptr<platform::vector::IFill> m_oldFill;
    std::shared_ptr<platform::vector::IStroke> m_oldStroke;
    int32_t m_oldStrokePatternType = 1;
    std::string m_oldBackgroundLogicalName;
    std::string m_oldFrameLabel;
    std::optional<Rectangle> m_oldZoomArea;
    std::shared_ptr<platform::display::DisplayObject> m_oldContent;

    // The view and its own model, both set once initialize has succeeded. They are held here, so
    // execute and undo act on this same background and do not ask the canvas for its current one.
    std::shared_ptr<views::shapes::IShapeViewBackground> m_shapeViewBackground;
    std::shared_ptr<data::ShapeBackground> m_shapeBackground;
};

}  // namespace riaFramework::commands
