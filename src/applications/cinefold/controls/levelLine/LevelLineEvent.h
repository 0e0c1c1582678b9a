#pragma once

#include "platform/core/Event.h"
#include "platform/display/geom/Point.h"

#include <memory>
#include <string>
#include <vector>

namespace applications::cinefold::controls::levelLine {

// The envelope editor's one notification: the user has finished an edit. Listeners read the points from
// the editor; `percentPoints` is kept for them and shared by copies, never filled by the editor.
class LevelLineEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.controls.levelLine::LevelLineEvent", platform::core::Event)
public:
    static inline const std::string UPDATED_POINTS = "updatedPoints";

    using PointList = std::vector<std::shared_ptr<platform::display::geom::Point>>;

    explicit LevelLineEvent(std::string type, std::shared_ptr<PointList> percentPoints = std::make_shared<PointList>())
        : Event(std::move(type)), m_percentPoints(std::move(percentPoints))
    {
    }

    const std::shared_ptr<PointList>& percentPoints() const { return m_percentPoints; }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<LevelLineEvent>(type(), m_percentPoints);
    }

private:
    std::shared_ptr<PointList> m_percentPoints;
};

}  // namespace applications::cinefold::controls::levelLine
