#pragma once

#include "TransformTool/Types/TransformToolBase.h"

namespace TransformTool::Types {

// The per-object tool of lines and curves: each point ("start", "end", a curve's "control") has a
// handle that moves it alone; with grid snapping an end point slides onto the nearest grid line.
class FreeTransformTool : public TransformToolBase {
    PLATFORM_CLASS_NAME("TransformTool.Types::FreeTransformTool", TransformToolBase)
public:
    explicit FreeTransformTool(bool mouseFocus = false);

    void executeInteraction(Events::TransformEvent& event) override;
    std::string getRectanglePoint1() const override { return "start"; }
    std::string getRectanglePoint2() const override { return "end"; }
    ControlPointMapPtr getSnapableControlPoints() override;
    // Always one axis per point.
    void executeResizeSnap(ControlPointMap& points, bool oneAxis = false) override;

protected:
    std::optional<Events::TransformInfo> updateHandles(Events::TransformEvent& event) override;
    virtual void moveHandle(Events::TransformEvent& event);
    void adjustFocusRect() override;
};

}  // namespace TransformTool::Types
