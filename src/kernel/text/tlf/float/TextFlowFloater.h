#pragma once

#include "kernel/text/tlf/float/Obstacle.h"
#include "platform/core/ClassName.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/TextFlow.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace kernel::text::tlf::floating {

// Lays one flow into a chain of containers so that the text runs around obstacles (absolute rectangles
// from outside, pictures of the flow floated left or right), or into given strips. The containers'
// sprites are children of the parent.
class TextFlowFloater {
    PLATFORM_CLASS_NAME("kernel.text.tlf.float::TextFlowFloater")
public:
    using Rectangle = platform::display::geom::Rectangle;

    static inline double OBSTACLE_PADDING = 10;

    TextFlowFloater(platform::text::flow::TextFlowPtr flow, platform::display::DisplayObjectContainer* parent);
    virtual ~TextFlowFloater() = default;

    // Replaces the absolute obstacles by the padded rectangles, which are written into the caller's
    // list; null drops them. Answers whether the obstacles changed.
    bool addAbsoluteObstacles(std::vector<Rectangle>* rectangles, double width);
    // "float" in the markup of the system; the word is taken in C++.
    virtual void floatText(double width, double height = std::numeric_limits<double>::quiet_NaN());
    virtual void wrapBubblesText(double width, double height, const std::vector<Rectangle>& strips);

    bool hasObstacles() const { return !m_obstacles.empty(); }
    bool multiline() const { return m_multiline; }
    void setMultiline(bool value) { m_multiline = value; }
    // Adopts another flow: the containers of the current one leave their chain; the obstacles of the
    // old flow's pictures are dropped.
    void setTextFlow(platform::text::flow::TextFlowPtr flow);
    const platform::text::flow::TextFlowPtr& textFlow() const { return m_flow; }

    const std::vector<Obstacle>& obstacles() const { return m_obstacles; }

private:
    platform::text::flow::FlowComposer& composer() const;
    platform::text::flow::ContainerControllerPtr getOrCreateController(int index);
    void updateControllerBounds(platform::text::flow::ContainerController& controller, const Rectangle& r);
    void composeUpTo(int index);
    double contentBottom(const platform::text::flow::ContainerController& controller) const;
    void updateControllersForObstacle(const Obstacle& obstacle, int start, double width);
    std::vector<Rectangle> getFloatAreasForAroundObstacle(const Rectangle& r, double width) const;
    double getFirstLineHeightOffset() const;
    void findFloatingObstacles();
    void removeUnusedControllers();
    void removeController(int index);
    void composeInitialize(double width);
    void cleanStringImgSource();
    Rectangle getPlaceHolder(const Obstacle& obstacle, double lineTop, double width) const;

    platform::text::flow::TextFlowPtr m_flow;
    platform::display::DisplayObjectContainer* m_parent;
    std::vector<Obstacle> m_obstacles;
    std::optional<std::vector<Rectangle>> m_previousAbsouluteObstacles;
    int m_lastRenderedController = 0;
    int m_lastFloatedController = 0;
    bool m_hasOnlyAbsoluteObstacles = false;
    std::vector<Rectangle> m_textContainers;
    std::size_t m_textContainersLength = 0;
    bool m_multiline = true;
};

}  // namespace kernel::text::tlf::floating
