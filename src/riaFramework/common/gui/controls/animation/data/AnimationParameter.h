#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"
#include "platform/display/geom/Rectangle.h"

#include <functional>
#include <memory>
#include <string>

namespace riaFramework::data {
class IShape;
}

namespace applications::common::gui::controls::animation::data {

// One animated property of a model: its name and how its start and end values follow from the shape and
// the slide area. The functions read and change nothing.
class AnimationParameter {
public:
    using Area = platform::display::geom::Rectangle;
    using Function = std::function<double(const riaFramework::data::IShape& shape, const Area& area)>;

    static AnimationParameterPtr create(std::string parameter, Function start, Function end);

    const std::string& parameter() const { return m_parameter; }
    void setParameter(std::string value) { m_parameter = std::move(value); }
    const Function& start() const { return m_start; }
    void setStart(Function value) { m_start = std::move(value); }
    const Function& end() const { return m_end; }
    void setEnd(Function value) { m_end = std::move(value); }

private:
    std::string m_parameter;
    Function m_start;
    Function m_end;
};

}  // namespace applications::common::gui::controls::animation::data
