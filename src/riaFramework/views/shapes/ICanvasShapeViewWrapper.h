#pragma once

namespace riaFramework::views::shapes {

// A toolkit component that wraps a canvas; a flow-text box view under one takes it for its canvas. Its
// component side is that of the UI component that implements it.
class ICanvasShapeViewWrapper {
public:
    virtual ~ICanvasShapeViewWrapper() = default;
};

}  // namespace riaFramework::views::shapes
