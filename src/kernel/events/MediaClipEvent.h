#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"
#include "platform/display/geom/Point.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kernel::filters {
class IFilter;
}

namespace kernel::events {

// A clip's announcement of a change to itself, and a clip edit passed between players and editors.
class MediaClipEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.events::MediaClipEvent", platform::core::Event)
public:
    using Filters = std::vector<std::shared_ptr<filters::IFilter>>;
    using Points = std::vector<std::shared_ptr<platform::display::geom::Point>>;

    static inline const std::string IN_POINT_CHANGED = "inPoint";
    static inline const std::string OUT_POINT_CHANGED = "outPoint";
    static inline const std::string ON_OUT_POINT_CHANGED = "onOutPointChanged";
    static inline const std::string ON_IN_POINT_CHANGED = "onInPointChanged";
    static inline const std::string ON_SPLIT_CLICKED = "onSplitClicked";
    static inline const std::string PLAY_MEDIA_CLIP = "playMediaClip";
    static inline const std::string SELECTED_CHANGED = "selectedChanged";
    static inline const std::string POSITION_CHANGED = "positionChanged";
    static inline const std::string FILTERS_CHANGED = "filtersChanged";
    static inline const std::string FILTERS_APPLIED = "filtersApplied";
    static inline const std::string FILTERS_CHANGING = "filtersChanging";
    static inline const std::string LOCK_GRAPH_EVENT = "lockGraphEvent";
    static inline const std::string CLIPS_SWAPPED = "clipsSwapped";
    static inline const std::string EDIT_FORM_CLOSED = "closeEditForm";
    static inline const std::string DELETE_CLIP = "deleteClip";
    static inline const std::string UPDATE_GRAPH_POINTS_EVENT = "updateGraphPointsEvent";
    static inline const std::string COLOR_CORRECTION_CHANGED = "colorCorrectionChanged";
    static inline const std::string COLOR_CORRECTION_CHANGING = "colorCorrectionChanging";
    static inline const std::string COLOR_CORRECTION_CANCELLED = "colorCorrectionCancelled";
    static inline const std::string NEIGHBOUR_CHANGED = "neighbourChanged";
    static inline const std::string VOLUME_CHANGED = "volumeChanged";

    explicit MediaClipEvent(std::string type, double newPoint = std::numeric_limits<double>::quiet_NaN(),
        bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), newPoint(newPoint)
    {
    }

    static std::shared_ptr<MediaClipEvent> make(
        std::string type, double newPoint = std::numeric_limits<double>::quiet_NaN())
    {
        return std::make_shared<MediaClipEvent>(std::move(type), newPoint);
    }

    double newPoint;
    platform::core::Variant properties = nullptr;
    std::shared_ptr<Filters> filters;
    std::shared_ptr<Filters> oldFilters;
    double volume = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<Points> newGraphPoints;
    std::shared_ptr<Points> oldGraphPoints;
    platform::core::Variant detail = nullptr;

    // Carries the point, filters, properties and volume; the graph-point lists are new lists of the same
    // points; the old filters and the detail stay behind.
    std::shared_ptr<platform::core::Event> clone() const override
    {
        auto copy = std::make_shared<MediaClipEvent>(type(), newPoint, bubbles(), cancelable());
        copy->filters = filters;
        copy->properties = properties;
        copy->volume = volume;
        if (newGraphPoints)
            copy->newGraphPoints = std::make_shared<Points>(*newGraphPoints);
        if (oldGraphPoints)
            copy->oldGraphPoints = std::make_shared<Points>(*oldGraphPoints);
        return copy;
    }
};

}  // namespace kernel::events
