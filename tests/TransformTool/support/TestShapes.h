/*
 * Supplies two minimal drawing objects, a box and a line, that the transform tools can edit in
 * tests. Each turns its fields into transform data on request and takes changed data back,
 * counting the accepted updates. Each creates its tool on first use and keeps it, so later calls
 * reach the same tool and its state. The fields are public, so tests can prepare and check
 * geometry without going through a tool.
 */
#pragma once

#include "TransformTool/ITransformable.h"
#include "TransformTool/Types/FreeTransformTool.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "TransformTool/Types/RectangularTransformTool.h"
#include "platform/display/Sprite.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace test::transform {

// A drawing object edited as a box: a filled rectangle that takes its geometry from the tool.
class TestBox : public platform::display::Sprite, public TransformTool::ITransformable {
public:
    TestBox(double x, double y, double width, double height,
        int32_t options = TransformTool::Types::RectangularTransformOptions::SHOW_ALL, double rotation = 0)
        : left(x), top(y), w(width), h(height), angle(rotation), transformOptions(options)
    {
        redraw();
    }

    // Writing to these directly does not redraw the box; the picture follows at the next
    // setTransformData().
    double left, top, w, h, angle;
    int32_t transformOptions;
    bool flippedH = false;
    bool flippedV = false;
    // A point of the object's own, such as a tail, under the key "cog".
    std::optional<TransformTool::ControlPoint> tail;
    // Passed on just once, when the tool is created, so it has to be set before the first call of
    // transformTool() or tool().
    double originalAspectRatio = std::numeric_limits<double>::quiet_NaN();
    int updates = 0;

    TransformTool::TransformDataPtr transformData() override
    {
        using namespace TransformTool;
        auto tl = std::make_shared<ControlPoint>(left, top);
        auto br = std::make_shared<ControlPoint>(left + w, top + h);
        auto data = std::make_shared<Types::RectangularTransformData>(
            tl, br, transformOptions, angle, flippedH, flippedV);
        // The tail is copied, so the tool can move its point without touching the box until the
        // data is handed back.
        if (tail)
            data->controlPoints->set("cog", std::make_shared<ControlPoint>(*tail));
        return data;
    }

    void setTransformData(const TransformTool::TransformDataPtr& data) override
    {
        // Data of another kind is ignored completely: no field changes and updates is not counted
        // up.
        auto box = std::dynamic_pointer_cast<TransformTool::Types::RectangularTransformData>(data);
        if (!box)
            return;
        const auto b = box->boundsCorrected();
        left = b.x;
        top = b.y;
        w = b.width;
        h = b.height;
        flippedH = box->isFlippedHorizontally();
        flippedV = box->isFlippedVertically();
        // A box without the rotation option keeps its own angle, whatever the data says. An option
        // value of exactly 1 also keeps it.
        if (transformOptions != 1 && (transformOptions & TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION))
            angle = box->rotation;
        if (tail)
            if (auto cog = box->controlPoints->get("cog")) {
                tail->x = cog->x;
                tail->y = cog->y;
            }
        ++updates;
        redraw();
    }

    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool() override
    {
        if (!m_tool) {
            auto tool = std::make_shared<TransformTool::Types::RectangularTransformTool>();
            tool->setOriginalAspectRatio(originalAspectRatio);
            m_tool = tool;
        }
        return m_tool;
    }
    TransformTool::Types::RectangularTransformTool& tool()
    {
        // The cast holds because transformTool() stores nothing but a RectangularTransformTool in
        // m_tool.
        return static_cast<TransformTool::Types::RectangularTransformTool&>(*transformTool());
    }

private:
    void redraw()
    {
        graphics().clear();
        graphics().beginFill(0xC0C0C0);
        // Drawn at left and top within the sprite and always upright, as angle is not applied to
        // the picture.
        graphics().drawRect(left, top, w, h);
        graphics().endFill();
    }

    std::shared_ptr<TransformTool::Types::TransformToolBase> m_tool;
};

// A line, or a curve when it has a control point.
class TestLine : public platform::display::Sprite, public TransformTool::ITransformable {
public:
    TestLine(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {}

    platform::display::geom::Point start, end;
    std::optional<platform::display::geom::Point> control;
    double angle = 0;
    int updates = 0;

    TransformTool::TransformDataPtr transformData() override
    {
        using namespace TransformTool;
        auto map = std::make_shared<ControlPointMap>();
        map->set("start", std::make_shared<ControlPoint>(start.x, start.y));
        map->set("end", std::make_shared<ControlPoint>(end.x, end.y));
        if (control)
            map->set("control", std::make_shared<ControlPoint>(control->x, control->y));
        // A straight line reports rotation 0 even if angle was set; the field counts for curves
        // alone.
        return std::make_shared<TransformData>(map, control ? angle : 0);
    }

    void setTransformData(const TransformTool::TransformDataPtr& data) override
    {
        const auto& map = *data->controlPoints;
        // Both ends must be present in the data, while the control point may be missing.
        start = map.get("start")->toPoint();
        end = map.get("end")->toPoint();
        // A control point in the data is taken over just by a curve, so an edit cannot turn a
        // straight line into one.
        if (control && map.get("control"))
            control = map.get("control")->toPoint();
        if (control)
            angle = data->rotation;
        ++updates;
    }

    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool() override
    {
        if (!m_tool)
            m_tool = std::make_shared<TransformTool::Types::FreeTransformTool>(false);
        return m_tool;
    }

private:
    std::shared_ptr<TransformTool::Types::TransformToolBase> m_tool;
};

inline bool near(double a, double b, double tolerance = 1e-6)
{
    // A difference equal to the tolerance still passes. NaN on either side gives false, because
    // comparisons with NaN fail.
    return std::abs(a - b) <= tolerance;
}

}  // namespace test::transform
