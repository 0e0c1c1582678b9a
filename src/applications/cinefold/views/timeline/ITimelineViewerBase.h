#pragma once

#include <string>

namespace applications::cinefold::views {

// The layer header column as the tracks view calls it: the column owns the tracks view and implements this.
class ITimelineViewerBase {
public:
    virtual ~ITimelineViewerBase() = default;

    // Binds every header to its track, colour and title; called after each rebuild of the tracks.
    virtual void updateLayerControllers() = 0;
    // Selects the header of the layer ("" deselects all).
    virtual void selectLayer(const std::string& layerId = "") = 0;
    // The width of the column's vertical scroll bar while it shows, else 0.
    virtual double getVerticalScrollBarWidth() const = 0;
};

}  // namespace applications::cinefold::views
