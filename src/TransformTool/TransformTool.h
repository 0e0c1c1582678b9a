#pragma once

#include "TransformTool/Events/TransformCommandEvent.h"
#include "TransformTool/Events/TransformEvent.h"
#include "TransformTool/ITransformTool.h"
#include "TransformTool/Types/TransformInfoLabels.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace TransformTool {

namespace Types {
class TransformToolBase;
}

// The transform tool of one canvas: it places the per-object tools of the selected objects in the
// canvas, mirrors every gesture made on one of them to the others, nudges, aligns and distributes the
// selection, keeps the grid model of all tools, and sends one "onTransformCommand" per gesture or
// operation.
class TransformTool : public platform::core::EventDispatcher, public ITransformTool {
    PLATFORM_CLASS_NAME("TransformTool::TransformTool", platform::core::EventDispatcher)
public:
    using Rectangle = platform::display::geom::Rectangle;
    using ToolPtr = std::shared_ptr<Types::TransformToolBase>;

    static inline const std::string ON_MOUSE_OVER_CP = "cursorOverControlPoint";
    static inline const std::string ON_MOUSE_OUT_CP = "cursorOutControlPoint";
    // Process-wide: corner moves keep the aspect, sizes are capped, other handles hide during gestures.
    static inline bool MOBILE_MODE = false;

    explicit TransformTool(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
        bool enableAccessibility = false, bool showTransformInfo = false);
    ~TransformTool() override;

    void startDrag(const ITransformablePtr& object,
        const std::optional<platform::display::geom::Point>& from = std::nullopt,
        const std::optional<platform::display::geom::Point>& at = std::nullopt) override;
    void showTransformInfoForTransformable(const ITransformablePtr& object, bool show = true) override;
    void bringToFront() override;
    void moveHandleStart(Handles::ITransformHandle* handle, double x, double y) override;
    void moveHandle(Handles::ITransformHandle* handle, double x, double y) override;
    void moveHandleEnd(Handles::ITransformHandle* handle, double x, double y) override;
    void alignSelectedObjects(int32_t code) override;
    void updatePositions() override;
    ITransformToolBase* getTransform(const ITransformablePtr& object) const override;
    const std::optional<Rectangle>& canvasBounds() const override { return m_canvasBounds; }
    void setCanvasBounds(const std::optional<Rectangle>& bounds) override { m_canvasBounds = bounds; }
    const GridModelPtr& gridModel() const override { return m_gridModel; }
    void setGridModel(const GridModelPtr& model) override;
    void moveTransformTool(Types::TransformToolBase* tool, double dx, double dy, bool restart = false) override;

    void moveSelectedObjects(double dx, double dy, bool withoutSnapping = false);
    bool isContaining(const ITransformablePtr& object) const;
    void clear();
    void addTransformable(
        const ITransformablePtr& object, bool snapOnAdd = false, bool snapToGridWhenIsCreated = false);
    void removeTransformable(const ITransformablePtr& object);

    const std::shared_ptr<platform::display::DisplayObjectContainer>& container() const { return m_container; }
    void setContainer(const std::shared_ptr<platform::display::DisplayObjectContainer>& container);
    bool visible() const { return m_visible; }
    void setVisible(bool value);
    bool showTransformInfo() const { return m_showTransformInfo; }
    void setShowTransformInfo(bool value);
    const Types::TransformInfoLabelsPtr& transformInfoLabels() const { return m_transformInfoLabels; }
    void setTransformInfoLabels(const Types::TransformInfoLabelsPtr& labels);

    // The record under assembly, or the last one sent.
    const Events::TransformCommandEventPtr& record() const { return m_record; }
    // The held tools, in the order their objects were added.
    const std::vector<ToolPtr>& tools() const { return m_tools; }

private:
    void onToolStart(platform::core::Event& event);
    void onToolMove(platform::core::Event& event);
    void onToolEnd(platform::core::Event& event);
    void onToolOver(platform::core::Event& event);
    void onToolOut(platform::core::Event& event);
    void onAspectRatioChange(platform::core::Event& event);
    void listenTo(Types::TransformToolBase& tool, bool listen);
    void attachTo(Types::TransformToolBase& tool, bool listen);
    void installFreshGridModel(const std::optional<Rectangle>& bounds);
    void startRecord();
    void sendRecord();
    void relayInMobileMode(const Events::TransformEvent& event);
    void rememberData(std::size_t index, const TransformDataPtr& data);
    static bool sameGeometry(const TransformData& a, const TransformData& b);
    static std::string commandOf(const Events::TransformEvent& event);
    static Rectangle boundsOf(const Types::TransformToolBase& tool);
    // The per-object tool that holds the handle, or null.
    static Types::TransformToolBase* toolOf(Handles::ITransformHandle* handle);
    std::shared_ptr<Events::TransformEvent> handleMoveEvent(
        const std::string& type, Handles::ITransformHandle* handle, double x, double y) const;

    Events::TransformCommandEventPtr m_record;
    std::shared_ptr<platform::display::DisplayObjectContainer> m_container;
    bool m_enableAccessibility = false;
    bool m_visible = false;
    double m_handleStartX = 0;
    double m_handleStartY = 0;
    GridModelPtr m_gridModel;
    bool m_showTransformInfo = false;
    Types::TransformInfoLabelsPtr m_transformInfoLabels;
    std::optional<Rectangle> m_canvasBounds;
    std::vector<ToolPtr> m_tools;
    // The geometry each held tool had when it was last recorded, parallel to m_tools.
    std::vector<TransformDataPtr> m_lastData;
    bool m_gestureOpen = false;
    std::map<const ITransformable*, std::pair<ITransformablePtr, ToolPtr>> m_toolsByObject;
};

}  // namespace TransformTool
