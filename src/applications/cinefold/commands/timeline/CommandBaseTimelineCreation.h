#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseVisual.h"
#include "kernel/content/MediaClip.h"
#include "platform/codecs/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}
namespace riaFramework::views::shapes {
class IShapeView;
}
namespace applications::cinefold::managers {
class MovieSlideManager;
}

namespace applications::cinefold::commands {

// A timeline edit that inserts or removes one clip at an index of its track.
class CommandBaseTimelineCreation : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::CommandBaseTimelineCreation", CommandBaseVisual)
public:
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;
    using ShapeViews = std::vector<std::shared_ptr<riaFramework::views::shapes::IShapeView>>;

    CommandBaseTimelineCreation(Track track, kernel::content::MediaClipPtr clip, int32_t index);

    int32_t index() const { return m_index; }
    void setIndex(int32_t value) { m_index = value; }

    // Also keeps the factory's slide manager as the canvas bridge.
    void setFactory(FrameworkFactory* factory) override;

protected:
    // Takes the lock of the clip's layer, wraps the clip for the tracks view and inserts it.
    void addMediaClipAt(const kernel::content::MediaClipPtr& clip, int32_t index, const Bitmap& thumbnail = nullptr,
        const std::optional<platform::codecs::Bytes>& waveform = std::nullopt, const std::string& waveformURL = {});
    // Removes the item at the index; an active clip stops being active, and the preview forgets what it shows
    // of a clip that is not a graphics clip.
    void removeMediaClipAt(const kernel::content::MediaClipPtr& clip, int32_t index);
    // Removes the clip found by identity, searching from the last item; nothing when it is not on the track.
    void removeMediaClip(const kernel::content::MediaClipPtr& clip);
    // Inserts with the thumbnail, and for a sound whose model has a waveform address with its waveform too.
    void insertByThumbnailRule(const kernel::content::MediaClipPtr& clip, int32_t index, const Bitmap& thumbnail);
    // The cached thumbnail of the media model of the logical name.
    static Bitmap modelThumbnail(const std::string& logicalName);

    // Canvas steps; each does nothing without the bridge or its slide.
    bool canvasLayerExists(const std::string& layerName) const;
    // A new list of the layer's views.
    ShapeViews saveLayer(const std::string& layerName) const;
    void hideLayer(const std::string& layerName) const;
    Bitmap layerThumbnail(const std::string& layerName) const;

    int32_t m_index;
    kernel::content::MediaClipPtr m_mediaClip;
    managers::MovieSlideManager* m_movieSlideManager = nullptr;
    std::optional<ShapeViews> m_shapeViews;
};

}  // namespace applications::cinefold::commands
