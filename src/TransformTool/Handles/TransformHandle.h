#pragma once

#include "TransformTool/Handles/ITransformHandle.h"
#include "platform/ui/FocusableComponent.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class Graphics;
}

namespace platform::ui {
class ClassFactory;
class Image;
}  // namespace platform::ui

namespace TransformTool::Handles {

// The on-canvas widget of one control point. It draws itself from the point's look (or shows the
// style sheet's image for the point's key) and turns a press on it, the pointer moves that follow
// anywhere on the stage and the release into "onInteractionStart", "onInteraction" and
// "onInteractionEnd". It never changes its point.
class TransformHandle : public platform::ui::FocusableComponent, public ITransformHandle {
    PLATFORM_CLASS_NAME("TransformTool.Handles::TransformHandle", platform::ui::FocusableComponent)
public:
    static inline const std::string STYLE_NAME = "com.Quibex.TransformTool.Handles.TransformHandle";
    static constexpr double IMAGE_SIZE = 30;

    explicit TransformHandle(const ControlPointPtr& point);
    ~TransformHandle() override;

    const ControlPointPtr& controlPoint() const override { return m_controlPoint; }
    void setControlPoint(const ControlPointPtr& point) override;
    void handleInteractionBegin(const Events::MoveEventProxyPtr& sample) override;
    void handleInteraction(const Events::MoveEventProxyPtr& sample) override;
    void handleInteractionEnd(const Events::MoveEventProxyPtr& sample) override;
    std::optional<platform::display::geom::Point> center() const override { return m_center; }

    // Listens, once on the stage, for one pointer release anywhere as the end of a drag of this handle.
    bool snapToGridWhenIsCreated() const { return m_snapToGridWhenIsCreated; }
    void setSnapToGridWhenIsCreated(bool value);

    // The styled image, when the style sheet gives one.
    const std::shared_ptr<platform::ui::Image>& image() const { return m_image; }

    // Draws the look of `point` as a handle of w by h, its own space placed into the drawing's by `at`
    // (translation and turn only; none for the handle's own drawing). Without `withLine` the line style
    // set last goes on. Answers whether a shape was drawn.
    static bool drawLook(platform::display::Graphics& g, const ControlPoint& point, double w, double h,
        const platform::display::geom::Matrix* at = nullptr, bool withLine = true);
    // The three steps of drawLook: the line style and fill, the shape's path, the end of the fill. Shapes of
    // handles whose fills match may share one fill.
    static void beginLook(platform::display::Graphics& g, const ControlPoint& point, double w, double h,
        const platform::display::geom::Matrix* at, bool withLine);
    static bool drawShape(platform::display::Graphics& g, const ControlPoint& point, double w, double h,
        const platform::display::geom::Matrix* at);
    static void endLook(platform::display::Graphics& g, const ControlPoint& point);

    void drawFocus(bool isFocused) override;
    // What the handle draws takes the pointer: its shape when filled, else its outline.
    bool hitTestContent(double x, double y) const override;

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void readStyles();
    void send(const std::string& type, const Events::MoveEventProxyPtr& sample, bool withPosition);
    void listenToStage(platform::display::Stage* stage);
    void stopListeningToStage();
    void onPointerDown(platform::core::Event& event);
    void onStageMove(platform::core::Event& event);
    void onStageUp(platform::core::Event& event);
    void onEnteredStage(platform::core::Event& event);

    ControlPointPtr m_controlPoint;
    double m_pressX = std::numeric_limits<double>::quiet_NaN();
    double m_pressY = std::numeric_limits<double>::quiet_NaN();
    std::weak_ptr<platform::display::DisplayObject> m_stage;
    std::optional<platform::display::geom::Point> m_center;
    std::shared_ptr<platform::ui::Image> m_image;
    std::shared_ptr<platform::ui::ClassFactory> m_upSource;
    std::shared_ptr<platform::ui::ClassFactory> m_touchSource;
    bool m_snapToGridWhenIsCreated = false;
    enum class HitShape { NONE, CIRCLE, RECTANGLE, RHOMBUS };
};

using TransformHandlePtr = std::shared_ptr<TransformHandle>;

}  // namespace TransformTool::Handles
