#pragma once

#include "applications/cinefold/controls/layerSoundControl/ILayerSoundControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::display {
class Shape;
}
namespace platform::ui {
class StyleableTextField;
}

namespace applications::cinefold::controls {

// The editor's layer header: the layer's colour as a strip at the left edge, its title, a selection
// background and a round mark while the layer is the record layer. Collapsed, it shows the strip and the mark
// alone. It raises "titleChange" and "colorChange" when its title or colour changes.
class LayerSoundControl : public ILayerSoundControl {
    PLATFORM_CLASS_NAME("applications.cinefold.controls::LayerSoundControl", ILayerSoundControl)
public:
    static constexpr double DEFAULT_HEIGHT = 68;
    static constexpr uint32_t DEFAULT_BACKGROUND_COLOR = 0x3C3C3C;
    static constexpr uint32_t DEFAULT_SELECTION_COLOR = 0x56708A;
    static constexpr uint32_t DEFAULT_TEXT_COLOR = 0xF0F0F0;
    static constexpr uint32_t RECORD_MARK_COLOR = 0xE02020;
    static constexpr double PADDING = 8;
    static constexpr double RECORD_MARK_RADIUS = 6;

    // Bound to the layer, with its id as component id and a default title from the layer's type; as wide as
    // the header area and `height` high.
    LayerSoundControl(std::shared_ptr<data::LayerData> layer, int32_t index, double height = DEFAULT_HEIGHT);
    ~LayerSoundControl() override;

    int32_t index() const override { return m_index; }
    void setIndex(int32_t value) override { m_index = value; }
    void setIsCollapsedOnHorizontal(bool value) override;
    bool isCollapsedOnHorizontal() const { return m_collapsed; }
    std::shared_ptr<timeline::TimelineContainer> timelineContainer() const override { return m_timelineContainer; }
    void setTimelineContainer(std::shared_ptr<timeline::TimelineContainer> value) override;
    std::shared_ptr<data::LayerData> layerData() const override { return m_layer; }
    void setLayerData(std::shared_ptr<data::LayerData> value) override;
    std::string title() const override { return m_title; }
    void setTitle(const std::string& value) override;
    uint32_t layerColor() const override { return m_layerColor; }
    void setLayerColor(uint32_t value) override;
    bool selected() const override { return m_selected; }
    void setSelected(bool value) override;
    void cleanup() override;

    // Whether the layer is the record layer, which the header marks.
    bool isRecordLayer() const;
    const std::shared_ptr<platform::ui::StyleableTextField>& titleField() const { return m_titleField; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onLayerChange(platform::core::Event& event);
    void announce(const std::string& type);

    std::shared_ptr<data::LayerData> m_layer;
    std::shared_ptr<timeline::TimelineContainer> m_timelineContainer;
    std::shared_ptr<platform::ui::StyleableTextField> m_titleField;
    std::shared_ptr<platform::display::Shape> m_recordMark;
    int32_t m_index;
    std::string m_title;
    uint32_t m_layerColor = 0;
    bool m_selected = false;
    bool m_collapsed = false;
};

}  // namespace applications::cinefold::controls
