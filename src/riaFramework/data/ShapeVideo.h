#pragma once

#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeBasic.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::contentModels {
class VideoModel;
}

namespace riaFramework::data {

// A video clip of the content registry on a slide: the item's identity, the played range, volume and
// mute, and what its view shows and loads. The view's controller plays it and paints it as a video fill.
class ShapeVideo : public ShapeBasic, public IShapeAsset, public IStrokeable {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeVideo", ShapeBasic)
public:
    IStrokeable* asStrokeable() override { return this; }
    static inline const std::string ON_IN_POINT_CHANGED = "onInPointChanged";
    static inline const std::string ON_OUT_POINT_CHANGED = "onOutPointChanged";
    static inline const std::string ON_VOLUME_CHANGED = "onVolumeChanged";
    static inline const std::string ON_MUTE_CHANGED = "onMuteChanged";

    ShapeVideo();
    ~ShapeVideo() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeBasic)

    // IShapeAsset
    const std::string& logicalName() const override { return m_logicalName; }
    void setLogicalName(const std::string& value) override { m_logicalName = value; }
    const std::string& source() const override { return m_source; }
    void setSource(const std::string& value) override { m_source = value; }
    bool isLoadingAsset() const override { return m_isLoadingAsset; }
    // Turning it false sends "shapeUpdated".
    void setIsLoadingAsset(bool value) override;
    const Callback& callback() const override { return m_callback; }
    void setCallback(Callback value) override { m_callback = std::move(value); }
    // -1 until the model's number is found; then that number, kept.
    double contentItemId() const override;
    void setContentItemId(double value) override { m_contentItemId = value; }
    const std::shared_ptr<platform::display::DisplayObject>& tempContent() const override { return m_tempContent; }
    void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) override
    {
        m_tempContent = std::move(value);
    }

    // IStrokeable
    const std::shared_ptr<platform::vector::IStroke>& stroke() const override { return Geometry::stroke(); }
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) override { Geometry::setStroke(std::move(value)); }
    int32_t patternType() const override { return m_patternType; }
    void setPatternType(int32_t value) override { m_patternType = value; }

    // Each write sends its own plain event.
    uint32_t inPoint() const { return m_inPoint; }
    void setInPoint(uint32_t value);
    uint32_t outPoint() const { return m_outPoint; }
    void setOutPoint(uint32_t value);
    double volume() const { return m_volume; }
    void setVolume(double value);
    bool mute() const { return m_mute; }
    void setMute(bool value);
    // Each write sends "shapeUpdated".
    bool showPlayer() const { return m_showPlayer; }
    void setShowPlayer(bool value);
    bool useThumbnail() const { return m_useThumbnail; }
    void setUseThumbnail(bool value);
    // Each write sends "loadAsset".
    bool loadVideo() const { return m_loadVideo; }
    void setLoadVideo(bool value);
    bool usePseudoStreaming() const { return m_usePseudoStreaming; }
    void setUsePseudoStreaming(bool value) { m_usePseudoStreaming = value; }
    bool createController() const { return m_createController; }
    void setCreateController(bool value) { m_createController = value; }
    // The range asked for while pseudo-streaming; -1 follows inPoint and outPoint.
    int32_t pseudoInPoint() const { return m_pseudoInPoint == -1 ? static_cast<int32_t>(m_inPoint) : m_pseudoInPoint; }
    void setPseudoInPoint(int32_t value) { m_pseudoInPoint = value; }
    int32_t pseudoOutPoint() const { return m_pseudoOutPoint == -1 ? static_cast<int32_t>(m_outPoint) : m_pseudoOutPoint; }
    void setPseudoOutPoint(int32_t value) { m_pseudoOutPoint = value; }

    // The video model registered under the logical name, looked up until found and then kept.
    std::shared_ptr<kernel::contentModels::VideoModel> model() const;
    // The natural size of the video from its model; without one, the shape's own (no ratio).
    double orgWidth() const override;
    double orgHeight() const override;

    // The unrotated box.
    Rectangle bounds() override { return Rectangle(x(), y(), width(), height()); }
    void preDraw() override;
    void draw(platform::display::Graphics& graphics,
        const std::optional<platform::display::geom::Rectangle>& rect = std::nullopt) override;
    void accept(IShapeVisitor& visitor) override;
    const std::vector<std::string>& transferableProperties() const override;
    // The box, the base copy and the playback settings (through the setters, so the copy announces
    // them), a stroke of its own, the pattern, decorators and effects.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

private:
    std::string m_logicalName;
    mutable double m_contentItemId = -1;
    std::string m_source;
    bool m_isLoadingAsset = false;
    Callback m_callback;
    uint32_t m_inPoint = 0;
    uint32_t m_outPoint = 0;
    double m_volume = 0.5;
    bool m_mute = false;
    bool m_showPlayer = true;
    bool m_usePseudoStreaming = false;
    int32_t m_patternType = 1;
    bool m_useThumbnail = false;
    bool m_loadVideo = true;
    bool m_createController = true;
    mutable std::shared_ptr<kernel::contentModels::VideoModel> m_model;
    int32_t m_pseudoInPoint = -1;
    int32_t m_pseudoOutPoint = -1;
    std::shared_ptr<platform::display::DisplayObject> m_tempContent;
};

using ShapeVideoPtr = std::shared_ptr<ShapeVideo>;

}  // namespace riaFramework::data
