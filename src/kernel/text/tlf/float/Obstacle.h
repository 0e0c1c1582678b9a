#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/text/flow/FlowElement.h"

#include <memory>
#include <string>

namespace kernel::text::tlf::floating {

// One area kept free of text: an absolute rectangle from outside, or a picture of the flow floated left
// or right.
class Obstacle {
public:
    static inline const std::string OBSTACLE_FLOAT_LEFT = "left";
    static inline const std::string OBSTACLE_FLOAT_RIGHT = "right";
    static inline const std::string OBSTACLE_ABSOLUTE = "absolute";

    explicit Obstacle(platform::text::flow::FlowElementPtr element = nullptr) : m_element(std::move(element)) {}

    const platform::text::flow::FlowElementPtr& element() const { return m_element; }
    std::optional<platform::display::geom::Rectangle> rectangle;
    std::shared_ptr<contentModels::AbstractMediaModel> model;
    std::string type = OBSTACLE_ABSOLUTE;

private:
    platform::text::flow::FlowElementPtr m_element;
};

}  // namespace kernel::text::tlf::floating
