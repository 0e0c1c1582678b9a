#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::dataModel {
class DataItem;
}
namespace platform::display {
class BitmapData;
}
namespace applications::cinefold::data {
class LayerData;
}

namespace applications::cinefold::timeline {

class ITimelineResourceViewer;

// The track of one layer in the timeline editor.
class TimelineContainer {
public:
    using Item = std::shared_ptr<kernel::dataModel::DataItem>;
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;
    using Bytes = std::vector<uint8_t>;

    virtual ~TimelineContainer() = default;

    // The items in index order, each a DataItem holding a clip.
    virtual std::vector<Item> dataProvider() const { return {}; }
    // The layer id.
    virtual std::string resourceId() const { return {}; }
    virtual bool overlapping() const { return false; }
    virtual std::shared_ptr<data::LayerData> layerData() const { return nullptr; }
    // The tracks view that owns the track (the owner of its owner).
    virtual ITimelineResourceViewer* resourceViewer() const { return nullptr; }

    // Inserts the item with its renderer, shows the thumbnail or loads the waveform from the address, and
    // re-lays the track.
    virtual void addItemAt(const Item& item, int32_t index, const Bitmap& thumbnail = nullptr,
        const std::optional<Bytes>& waveform = std::nullopt, const std::string& waveformURL = {})
    {
    }
    // Removes the item at the index and re-lays the track.
    virtual void removeItemAt(int32_t index) {}
    // Moves the item and its renderer and re-lays the track.
    virtual void moveItem(int32_t from, int32_t to) {}
    // Runs the tracks view's re-layout for this track.
    virtual void updateItems() {}
    // A new thumbnail for the renderer at the index.
    virtual void inPointThumbnail(int32_t index, const Bitmap& bitmap) {}
};

}  // namespace applications::cinefold::timeline
