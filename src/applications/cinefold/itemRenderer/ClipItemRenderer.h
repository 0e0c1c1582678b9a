#pragma once

#include "applications/cinefold/itemRenderer/SMILItemRenderer.h"
#include "platform/runtime/CallHandle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class ContextMenu;
class ContextMenuItem;
}  // namespace platform::ui
namespace applications::common::gui::waveform {
class Waveform;
}
namespace applications::cinefold::controls::levelLine {
class LevelLine;
}

namespace applications::cinefold::itemRenderer {

// The editor's clip renderer for every layer and for transitions: a rounded outline, a translucent fill
// (a two-part gradient for a transition), the thumbnail and texts in place, a sound's waveform strip with
// reloads after a failure, the volume or alpha envelope line whose edits go to the tracks view, the hover
// cursor, a tool tip and a context menu with an edit and a delete entry.
class ClipItemRenderer : public SMILItemRenderer {
    PLATFORM_CLASS_NAME("applications.cinefold.itemRenderer::ClipItemRenderer", SMILItemRenderer)
public:
    static inline const std::string EDIT_SMILCLIP_CONTEXT_MENU = "editSMILClipContextMenu";
    static inline const std::string DELETE_SMILCLIP_CONTEXT_MENU = "deleteSMILClipContextMenu";
    static inline const std::string LEVEL_CONTROL_ADDED = "levelControlAdded";
    static constexpr int32_t MAXIMUM_RELOAD_ATTEMPTS = 5;
    static constexpr double RELOAD_TIME = 2000;
    static constexpr double CORNER = 12;
    static constexpr double TEXT_GAP = 4;

    ClipItemRenderer();
    ~ClipItemRenderer() override;

    void setData(const platform::core::Variant& value) override;
    void loadWaveForm(const std::string& url) override;

    const std::shared_ptr<common::gui::waveform::Waveform>& waveform() const { return m_waveform; }
    const std::string& waveformUrl() const { return m_waveformUrl; }
    int32_t reloadingAttempts() const { return m_reloadingAttempts; }
    const std::shared_ptr<controls::levelLine::LevelLine>& levelLine() const { return m_levelLine; }
    const std::shared_ptr<platform::ui::ContextMenu>& contextMenu() const { return m_contextMenu; }
    // The edit entry and the delete entry, in this order.
    const std::vector<std::shared_ptr<platform::ui::ContextMenuItem>>& contextMenuItems() const
    {
        return m_contextMenuItems;
    }
    const std::shared_ptr<platform::display::Sprite>& clipMask() const { return m_mask; }
    uint32_t envelopeHighlightColor() const { return m_switchColors ? m_darkestColor : m_backgroundColor; }

    // The toolkit's percentage brightness: darkening scales each channel by (100 - p) / 100, lightening
    // adds p % of its distance to 255; each channel is cut to a whole number.
    static uint32_t darken(uint32_t color, double percent);
    static uint32_t lighten(uint32_t color, double percent);

protected:
    ArrowButtonPtr createArrowButton(const std::string& orientation) override;
    // A subclass adds its edit buttons here.
    virtual void createEditButtons() {}
    // For such buttons: the event goes on to the track, then the tracks view enters clip editing.
    void onFXMouseClick(platform::display::PointerEvent& event);
    virtual void configureContextMenu();
    virtual void drawMask(double width, double height);

    void createChildren() override;
    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;
    void layoutAfterTween(double width, double height) override;
    void onArrowMouseDown(platform::display::PointerEvent& event) override;
    void onStageMouseUp(platform::display::PointerEvent& event) override;
    void mouseOverHandler(platform::display::PointerEvent& event) override;
    void mouseOutHandler(platform::display::PointerEvent& event) override;

    std::shared_ptr<controls::levelLine::LevelLine> m_levelLine;

private:
    void configureLevelLine();
    // The line's domain, points and lock from the clip (false, and the line dropped, for a clip without an
    // envelope); then its edits are followed and it is announced.
    bool setUpLevelLine();
    void announceLevelLine();
    void dropLevelLine();
    void listenToClip(bool on);
    void deriveEnvelopeColor();
    void layoutThumbnail(double width, double height);
    void layoutTexts();
    void onUpdatedPoints(platform::core::Event& event);
    void onClipGraphPoints(platform::core::Event& event);
    void onClipLock(platform::core::Event& event);
    void onWaveformLoaded(platform::core::Event& event);
    void onWaveformFailed(platform::core::Event& event);
    void onEditChosen(platform::core::Event& event);
    void onDeleteChosen(platform::core::Event& event);

    std::shared_ptr<common::gui::waveform::Waveform> m_waveform;
    std::string m_waveformUrl;
    int32_t m_reloadingAttempts = 0;
    platform::runtime::CallHandle m_reload;
    bool m_preventEvents = false;
    uint32_t m_darkestColor = 0;
    bool m_switchColors = false;
    std::shared_ptr<platform::display::Sprite> m_mask;
    double m_padding = 2;
    bool m_preventStyleInitialization = false;
    std::shared_ptr<platform::ui::ContextMenu> m_contextMenu;
    std::vector<std::shared_ptr<platform::ui::ContextMenuItem>> m_contextMenuItems;
    MediaClipPtr m_listenedClip;
    bool m_levelLineDropped = false;
    // The places and sizes of the texts their bands were last drawn for.
    std::optional<std::array<double, 8>> m_textBands;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

using ClipItemRendererPtr = std::shared_ptr<ClipItemRenderer>;

}  // namespace applications::cinefold::itemRenderer
