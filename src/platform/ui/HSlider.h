#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

class Button;

// A horizontal slider: a value between minimum and maximum, snapped to snapInterval, shown by the
// place of the skin's "thumb" (a button) along its "track" (a button). The optional part
// "trackHighLight" is made as wide as the track up to the thumb's centre. The skin lays its parts out
// and then asks the slider to place the thumb (updateSkinDisplayList).
//
// Pressing the thumb and dragging moves it; pressing the track moves the thumb's centre under the
// pointer and goes on as a drag. Each value the user makes dispatches "change"; every change of the
// value, by the user or by code, dispatches "valueCommitted". While the user drags, a value tip from
// the skin's data tip factory (an HSliderSkin) shows the value above the thumb. A disabled slider
// takes no input. Without a "skinClass" style it takes HSliderSkin.
class HSlider : public SkinnableComponent {
    PLATFORM_CLASS_NAME("platform.ui::HSlider", SkinnableComponent)
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string TRACK = "track";
    static inline const std::string THUMB = "thumb";
    static inline const std::string TRACK_HIGHLIGHT = "trackHighLight";
    using DataTipFormatFunction = std::function<std::string(double value)>;

    HSlider();
    ~HSlider() override;

    double minimum() const { return m_minimum; }
    void setMinimum(double value);
    double maximum() const { return m_maximum; }
    void setMaximum(double value);
    // 0 or less: no snapping.
    double snapInterval() const { return m_snapInterval; }
    void setSnapInterval(double value);
    double value() const { return m_value; }
    // Taken within the bounds and snapped.
    void setValue(double value);

    // The tip's text; without a function the value with as many decimals as snapInterval has.
    const DataTipFormatFunction& dataTipFormatFunction() const { return m_formatFunction; }
    void setDataTipFormatFunction(DataTipFormatFunction function) { m_formatFunction = std::move(function); }
    std::string formatDataTip(double value) const;
    // The tip shown while the user drags, or null.
    const std::shared_ptr<UIComponent>& dataTip() const { return m_dataTip; }

    std::shared_ptr<Button> thumb() const;
    std::shared_ptr<Button> track() const;

    // Places the thumb (and highlight) for the value on the track as the skin laid it out.
    void updateSkinDisplayList();

    // The factory of HSliderSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void createChildren() override;

private:
    double nearestValid(double value) const;
    // The value whose thumb centre lies at x in the track's coordinates.
    double valueAtTrackX(double x) const;
    void commitValue(double value, bool byUser);
    void onThumbDown(core::Event& event);
    void onTrackDown(core::Event& event);
    void onStagePointerMove(core::Event& event);
    void onStagePointerUp(core::Event& event);
    void startDrag(core::Event& event, double thumbOffset);
    void endDrag();
    void updateDataTip();

    double m_minimum = 0;
    double m_maximum = 10;
    double m_snapInterval = 1;
    double m_value = 0;
    DataTipFormatFunction m_formatFunction;

    std::shared_ptr<Button> m_thumb;
    std::shared_ptr<Button> m_track;
    std::shared_ptr<UIComponent> m_highlight;
    std::shared_ptr<UIComponent> m_dataTip;
    std::weak_ptr<display::DisplayObject> m_dragStage;
    double m_thumbOffset = 0;  // where on the thumb the pointer holds it
};

using HSliderPtr = std::shared_ptr<HSlider>;

}  // namespace platform::ui
