#pragma once

#include "platform/core/Event.h"
#include "platform/runtime/CallHandle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::display {
class DisplayObject;
class InteractiveObject;
class Sprite;
class Stage;
}  // namespace platform::display

namespace platform::ui {

class ToolTip;

// Tool tips of a stage, in a layer above everything else (popups included).
//
// Tips made by code: createToolTip shows one at a stage point until destroyToolTip; the caller may set
// its style name, styles and scale, and move it.
//
// Hover tips: an object given a tool-tip text shows it in a tip once the pointer has rested over the
// object for the show delay; the tip stands at the pointer, CURSOR_OFFSET_Y below it, kept inside the
// stage, and goes when the pointer leaves the object, presses on it, or the object leaves the stage.
class ToolTipManager {
public:
    static constexpr double SHOW_DELAY = 500;
    static constexpr double CURSOR_OFFSET_Y = 22;

    static ToolTipManager& instance();

    // A tip with the text at (x, y) on the stage of `context`, or of the popup manager's application
    // root when none is given, laid out at once. An empty border style is ToolTip::TOOL_TIP. Throws
    // platform::Error when there is no such stage or the border style is unknown.
    std::shared_ptr<ToolTip> createToolTip(const std::string& text, double x, double y,
        const std::string& borderStyle = "", const display::DisplayObject* context = nullptr);
    // Takes the tip off the screen; unknown tips are ignored.
    void destroyToolTip(const std::shared_ptr<ToolTip>& tip);

    // The hover text of an object; empty takes it away. The object must be held by a shared pointer
    // (platform::Error otherwise).
    void setToolTip(display::InteractiveObject& target, const std::string& text);
    std::string toolTipOf(const display::DisplayObject& target) const;

    double showDelay() const { return m_showDelay; }
    void setShowDelay(double ms) { m_showDelay = ms < 0 ? 0 : ms; }

    // The hover tip shown now and the object it belongs to, or null.
    const std::shared_ptr<ToolTip>& currentToolTip() const { return m_hoverTip; }
    std::shared_ptr<display::DisplayObject> currentTarget() const;

    // The layer of the given stage, or null when no tip went there yet.
    std::shared_ptr<display::Sprite> toolTipLayer(const display::Stage* stage) const;

    // Takes every tip down and forgets every hover text (tests).
    void reset();

private:
    struct Entry {
        std::weak_ptr<display::DisplayObject> target;
        const display::DisplayObject* raw = nullptr;
        std::string text;
    };
    struct Layer {
        std::weak_ptr<display::Stage> stage;
        std::shared_ptr<display::Sprite> sprite;
    };

    ToolTipManager() = default;
    Entry* find(const display::DisplayObject* target);
    const Entry* find(const display::DisplayObject* target) const;
    // Drops the entries of destroyed objects once the table has doubled since the last sweep.
    void sweep();
    std::shared_ptr<display::Sprite> layerFor(display::Stage& stage);
    void listen(display::InteractiveObject& target, bool on);
    void onTargetEnter(core::Event& event);
    void onTargetLeave(core::Event& event);
    void showHoverTip();
    void hideHoverTip();

    // By object address; an entry whose object is gone counts as absent.
    std::unordered_map<const display::DisplayObject*, Entry> m_entries;
    std::size_t m_sweepAt = 64;
    std::vector<Layer> m_layers;
    std::vector<std::shared_ptr<ToolTip>> m_tips;
    double m_showDelay = SHOW_DELAY;
    std::weak_ptr<display::DisplayObject> m_hoverTarget;  // under the pointer, tip pending or shown
    std::shared_ptr<ToolTip> m_hoverTip;
    runtime::CallHandle m_showCall;
};

}  // namespace platform::ui
