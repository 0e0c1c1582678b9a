#pragma once

#include "foundation/utils/IIndexable.h"
#include "kernel/content/ITimelineClip.h"
#include "kernel/content/PropertyGraph.h"
#include "kernel/dataModel/IBaseObject.h"
#include "kernel/filters/IFilter.h"
#include "kernel/syncronization/ISyncronizedElement.h"
#include "platform/core/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kernel::contentModels {
class StreamModel;
}
namespace kernel::dataModel {
class BaseObject;
}

namespace kernel::content {

// One media asset placed on a timeline layer: where it starts, which part of the media it plays (in and
// out points), how it sounds (volume, pan, mute, a volume envelope), its timed filters and its neighbours.
// Times are whole milliseconds.
class MediaClip : public platform::core::EventDispatcher,
                  public foundation::utils::IIndexable,
                  public ITimelineClip,
                  public syncronization::ISyncronizedElement,
                  public dataModel::IBaseObject,
                  public std::enable_shared_from_this<MediaClip> {
    PLATFORM_CLASS_NAME("kernel.content::MediaClip", platform::core::EventDispatcher)
public:
    static constexpr uint32_t defaultDuration = 20000;
    static inline uint32_t MINIMUM_DURATION = 400;
    // Snap start, in and out points to frames of 25 per second.
    static inline bool CORRECT_POSITION = true;

    explicit MediaClip(std::string logicalName, std::string uid = {});
    // A clip over in..out of its media with the envelope given, taken as it is; a null one gives the flat
    // envelope of createPropertyGraph. No model is looked up.
    MediaClip(std::string logicalName, std::string uid, uint32_t inPoint, uint32_t outPoint, PropertyGraphPtr envelope);
    ~MediaClip() override = default;

    const std::string& logicalName() const override { return m_logicalName; }
    void setLogicalName(const std::string& value) override
    {
        m_logicalName = value;
        m_modelAt = 0;
    }
    const std::string& uid() const override { return m_uid; }
    uint32_t index() const override { return m_index; }
    void setIndex(uint32_t value) override { m_index = value; }
    bool selected() const override { return m_selected; }
    void setSelected(bool value);
    // Taken from the model under the logical name on first read while unset.
    std::string contentType() const override { return knownContentType(); }
    // The same, without a copy.
    const std::string& knownContentType() const;
    void setContentType(std::optional<std::string> value) { m_contentType = std::move(value); }
    const std::string& label() const override { return m_label; }
    void setLabel(std::string value) { m_label = std::move(value); }
    uint32_t startTime() const override { return m_startTime; }
    void setStartTime(uint32_t value);
    uint32_t inPoint() const { return m_inPoint; }
    virtual void setInPoint(uint32_t value);
    uint32_t outPoint() const { return m_outPoint; }
    virtual void setOutPoint(uint32_t value);
    double volume() const { return m_volume; }
    void setVolume(double value);
    bool mute() const { return m_mute; }
    void setMute(bool value) { m_mute = value; }
    double pan() const { return m_pan; }
    void setPan(double value) { m_pan = value; }
    // The stored list while filters apply, else an empty list.
    const filters::Filters& filters() const override;
    void setFilters(filters::Filters value);
    bool applyFilters() const { return m_applyFilters; }
    void setApplyFilters(bool value) { m_applyFilters = value; }
    const std::string& layerId() const { return m_layerId; }
    void setLayerId(std::string value) { m_layerId = std::move(value); }
    const std::string& layerType() const { return m_layerType; }
    void setLayerType(std::string value) { m_layerType = std::move(value); }
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool value);
    const PropertyGraphPtr& propertyGraph() const { return m_propertyGraph; }
    void setPropertyGraph(PropertyGraphPtr graph);
    // A new list of the envelope's points (the points are shared).
    PropertyGraph::Points graphPoints() const;
    void setGraphPoints(PropertyGraph::Points points);
    bool updatePointsOnResize() const { return m_updatePointsOnResize; }
    virtual void setUpdatePointsOnResize(bool value) { m_updatePointsOnResize = value; }
    // The explicit length, else the registered model's.
    double duration() const;
    // -1 returns to the model's length.
    virtual void setDuration(double value) { m_duration = value; }
    bool hasExplicitDuration() const { return m_duration != -1; }
    bool reloadThumbnail() const { return m_reloadThumbnail; }
    void setReloadThumbnail(bool value) { m_reloadThumbnail = value; }
    bool thumbnailNeedsFilters() const { return m_thumbnailNeedsFilters; }
    void setThumbnailNeedsFilters(bool value) { m_thumbnailNeedsFilters = value; }
    std::shared_ptr<MediaClip> leftClip() const { return m_leftClip.lock(); }
    virtual void setLeftClip(const std::shared_ptr<MediaClip>& clip);
    std::shared_ptr<MediaClip> rightClip() const { return m_rightClip.lock(); }
    virtual void setRightClip(const std::shared_ptr<MediaClip>& clip);

    // Counts the changes of any clip's start, in or out point: a record of clip timings holds while it stays.
    static uint64_t timingChanges() { return s_timingChanges; }

    uint32_t endTime() const override { return m_startTime + totalDuration(); }
    uint32_t totalDuration() const override { return m_outPoint > m_inPoint ? m_outPoint - m_inPoint : 0; }
    // Whether the clip may not be longer than its media.
    virtual bool durationLimit() const;
    std::string name() const { return "dummy"; }
    platform::media::SoundTransform soundTransform() const;

    virtual std::shared_ptr<MediaClip> clone() const;
    std::shared_ptr<syncronization::ISyncronizedElement> cloneElement() const override { return clone(); }
    // A new envelope over in..out whose two points are 1; no event.
    void createPropertyGraph();
    // Re-anchors the envelope at the clip's current in point or out point.
    void updateGraphPointsAtPosition(uint32_t position);
    std::string toString() const;

protected:
    // The empty copy that clone fills.
    virtual std::shared_ptr<MediaClip> createClone() const;
    void dispatchClipEvent(const std::string& type);
    static void noteTimingChange() { ++s_timingChanges; }

    uint32_t m_inPoint = 0;
    uint32_t m_outPoint = 0;
    std::weak_ptr<MediaClip> m_leftClip;
    std::weak_ptr<MediaClip> m_rightClip;

private:
    static uint32_t snapped(uint32_t value);
    // The model registered under the logical name, looked up again only when the registry changed.
    const dataModel::BaseObject* model() const;
    static inline uint64_t s_timingChanges = 0;
    static void registerIndexable();

    std::string m_logicalName;
    std::string m_uid;
    uint32_t m_index = 0;
    bool m_selected = false;
    mutable std::optional<std::string> m_contentType;
    std::string m_label;
    uint32_t m_startTime = 0;
    double m_volume = 1;
    bool m_mute = false;
    double m_pan = 0;
    filters::Filters m_filters;
    bool m_applyFilters = true;
    std::string m_layerId;
    std::string m_layerType;
    bool m_isLocked = false;
    PropertyGraphPtr m_propertyGraph;
    bool m_updatePointsOnResize = true;
    double m_duration = -1;
    mutable uint64_t m_modelAt = 0;  // ObjectFactory::changes() when m_model was found; 0 for never
    mutable const dataModel::BaseObject* m_model = nullptr;
    mutable const contentModels::StreamModel* m_stream = nullptr;
    bool m_reloadThumbnail = false;
    bool m_thumbnailNeedsFilters = false;
    filters::Filters m_dummyFilters;
};

using MediaClipPtr = std::shared_ptr<MediaClip>;

}  // namespace kernel::content
