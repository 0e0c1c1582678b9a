#pragma once

#include "kernel/content/MediaClip.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace applications::cinefold::data {

// The view model the players and the timeline editor share: the active clip, the clip whose picture is shown,
// the playhead (marker) on the movie timeline and the zoom with the numbers that turn times into pixels. In a
// track w pixels wide, t ms lie at t * scaleFactor() * w pixels.
class ModelLocator : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.data::ModelLocator", platform::core::EventDispatcher)
public:
    static inline const std::string MARKER_POSITION_CHANGE = "markerPositionChange";
    static inline const std::string ZOOM_CHANGE = "zoomChange";
    // Makes the quiet marker setter announce the move too.
    static inline bool ALWAYS_DISPATCH_MARKER_POSITION_CHANGE = false;
    static inline double MAX_ZOOM = 400;
    static inline double MIN_ZOOM = 1;

    static ModelLocator& getInstance();
    ~ModelLocator() override;

    double zoom() const { return m_zoom; }
    // Not clamped to MIN_ZOOM and MAX_ZOOM; announced every time.
    void setZoom(double value);
    double oldZoom() const { return m_oldZoom; }
    uint32_t timelineFPS() const { return m_timelineFPS; }
    uint32_t numMiliSeconds() const { return m_numMiliSeconds; }
    void setNumMiliSeconds(uint32_t value) { m_numMiliSeconds = value; }
    uint32_t resolution() const { return m_resolution; }
    const kernel::content::MediaClipPtr& currentVideo() const { return m_currentVideo; }
    void setCurrentVideo(kernel::content::MediaClipPtr value) { m_currentVideo = std::move(value); }
    const kernel::content::MediaClipPtr& activeClip() const { return m_activeClip; }
    // Deselects the previous clip, selects the new one and announces "selectionChange".
    void setActiveClip(kernel::content::MediaClipPtr value);
    int32_t markerPosition() const { return m_markerPosition; }
    // A negative position is ignored; any other is announced, changed or not.
    void setMarkerPosition(int32_t value);
    // A negative position is ignored; announced only while ALWAYS_DISPATCH_MARKER_POSITION_CHANGE is set.
    void setMarkerPositionNoDispatch(int32_t value);
    uint32_t totalInterval() const { return static_cast<uint32_t>(m_totalInterval); }
    void setTotalInterval(uint32_t value) { m_totalInterval = static_cast<int32_t>(value); }
    double scaleFactor() const { return m_zoom / m_numMiliSeconds; }

private:
    class MarkerEvent;

    ModelLocator();
    void dispatchMarkerPositionChange();

    double m_zoom = 100;
    double m_oldZoom = std::numeric_limits<double>::quiet_NaN();
    uint32_t m_timelineFPS = 25;
    uint32_t m_numMiliSeconds = 344;
    uint32_t m_resolution = 1000;
    kernel::content::MediaClipPtr m_currentVideo;
    kernel::content::MediaClipPtr m_activeClip;
    kernel::content::MediaClipPtr m_previousClip;
    int32_t m_markerPosition = 0;
    int32_t m_totalInterval = 0;
    std::shared_ptr<MarkerEvent> m_markerEvent;
};

}  // namespace applications::cinefold::data
