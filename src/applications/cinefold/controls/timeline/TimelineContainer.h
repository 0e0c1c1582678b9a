#pragma once

#include "applications/cinefold/controls/timeline/ITimelineContainer.h"
#include "gui/controls/containers/SequenceContainer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::display {
class DisplayObject;
class Shape;
}  // namespace platform::display
namespace kernel::content {
class MediaClip;
}
namespace applications::cinefold::data {
class LayerData;
}
namespace applications::cinefold::itemRenderer {
class SMILItemRenderer;
}

namespace applications::cinefold::timeline {

class ITimelineResourceViewer;

// The track of one layer: one clip renderer per clip, placed from the clip's start time and sized from its
// length; once the view has told the visible range, a clip out of sight gets its renderer when first needed. It admits or refuses drags by the layer's rules, shows the drag feedback of one track (insertion
// gap, highlighter, cursor modes, the drag proxy) and reports each gesture as an item event; the tracks view
// turns those into commands, which call back into the track to add, remove and move renderers.
class TimelineContainer : public ::gui::controls::containers::SequenceContainer, public ITimelineContainer {
    PLATFORM_CLASS_NAME(
        "applications.cinefold.timeline::TimelineContainer", ::gui::controls::containers::SequenceContainer)
public:
    using MediaClipPtr = std::shared_ptr<kernel::content::MediaClip>;
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

    static inline const std::string EDIT_TimelineCLIP_CONTEXT_MENU = "editTimelineClipContextMenu";
    static inline const std::string DELETE_TimelineCLIP_CONTEXT_MENU = "deleteTimelineClipContextMenu";
    // Raised by the clip renderers' menu entries.
    static inline const std::string EDIT_SMILCLIP_CONTEXT_MENU = "editSMILClipContextMenu";
    static inline const std::string DELETE_SMILCLIP_CONTEXT_MENU = "deleteSMILClipContextMenu";
    static inline const std::string APPLICATION_STATE = "Editor";
    static inline const std::string OWNER_TYPE = "timeline";
    static inline const std::string ADDING_ITEM = "Adding item ";
    static constexpr uint32_t HIGHLIGHTER_COLOR = 0xDDDDDD;
    static constexpr double HIGHLIGHTER_ALPHA = 0.5;
    static constexpr int32_t NO_MINIMUM = -1;

    TimelineContainer();
    ~TimelineContainer() override;

    const std::shared_ptr<data::LayerData>& layerData() const override { return m_layerData; }
    // Listens to the layer's property changes and takes its colour for the renderers.
    void setLayerData(std::shared_ptr<data::LayerData> value);
    std::string resourceId() const;
    std::string type() const;
    bool overlapping() const;
    uint32_t rendererBackgroundColor() const { return m_rendererBackgroundColor; }
    // Also recolours every renderer.
    void setRendererBackgroundColor(uint32_t value);

    void addItemAt(const platform::core::Variant& item, int index = -1, const BitmapDataPtr& picture = nullptr,
        const platform::codecs::Bytes& bytes = {}, const std::string& waveformURL = "") override;
    void createRendererAndInvalidate(const platform::core::Variant& item, int index,
        const BitmapDataPtr& picture = nullptr, const platform::codecs::Bytes& bytes = {},
        const std::string& waveformURL = "") override;
    // Raises no selection event and keeps the selected index.
    void removeItemAt(int index) override;
    // Places the renderer at once, without animation, from its clip's start time and length.
    void updateSize(int index);
    void updateTotalSize();
    // Measures every renderer again and lays them out; the animation starts unless deferred.
    void updateDisplay(bool defer = false) override;
    // Lays out without the insertion gap, deferred.
    void updateDisplayWithoutRendererDisplacement();
    // The right edge of the last renderer; 0 for an empty track.
    double finalWidth() const;
    // Keeps on the display only the renderers that meet the scrolled range; placeholders keep the order.
    void adjustVirtualLayout(double horizontalScrollPosition, double viewportWidth);
    // The scrolled range the virtual layout keeps on the display. Once it is known, a layout tweens only the
    // renderers on the display that meet it; the others are placed at once and drawn when they are shown.
    void setVisibleRange(double horizontalScrollPosition, double viewportWidth);
    // A non-empty waveform address makes the renderer load it; else a picture becomes its thumbnail.
    void updateThumb(int index, const BitmapDataPtr& picture = nullptr, const platform::codecs::Bytes& bytes = {},
        const std::string& waveformURL = "") override;
    void inPointThumbnail(int index, const BitmapDataPtr& picture);
    void updateTitle(const std::string& title, int index) override {}
    // Shows or clears the selection of the clip's renderer and enables its menu entries.
    void selectClip(const MediaClipPtr& clip, bool selected);
    // While this track's drag proxy shows, moves it to the global vertical position.
    void snapToTimeline(double globalY);
    // Whether the layer takes the medium; the two switches do not change the answer.
    bool isDraggingAllowed(const std::string& logicalName, bool = false, bool = false) const;
    // For the drag highlights: not the recording layer, and the medium is admitted.
    bool layerSupports(const std::string& logicalName) const;
    void addProxyView(const DisplayObjectPtr& view);
    const std::vector<std::weak_ptr<platform::display::DisplayObject>>& proxyViews() const
    {
        return m_dragProxyViews;
    }
    bool alwaysShowDragThumbnail() const { return m_alwaysShowDragThumbnail; }
    void setAlwaysShowDragThumbnail(bool value) { m_alwaysShowDragThumbnail = value; }
    // Stores the index only: the drag-start event reports the item at it.
    void setSelectedRendererIndex(int index) override;
    platform::ui::UIComponentPtr selectedRenderer() const;
    // The tracks view: the owner of the track's owner.
    ITimelineResourceViewer* resourceViewer() const;
    void cleanup() override;

    int32_t minDropDuration() const { return m_minDropDuration; }
    bool isDragging() const { return m_dragging; }
    const std::shared_ptr<platform::display::Shape>& highlighter() const { return m_highlighter; }
    // Half the drag proxy's width, from the pointer to the proxy's left edge.
    double dragCorrection() const override;

protected:
    virtual uint32_t getBackgroundColorFor(const platform::core::Variant& item) const;
    virtual void addEventsToRenderer(const platform::ui::UIComponentPtr& renderer);
    virtual void onEditClipContextMenu(platform::core::Event& event);
    virtual void onDeleteClipContextMenu(platform::core::Event& event);
    virtual void onLayerPropertyChange(platform::core::Event& event) {}
    virtual void updateMinDropDuration(platform::ui::DragEvent& event);
    virtual void processLayoutAnimation(platform::ui::DragEvent& event, bool sameTarget);
    virtual void prepareDrag(platform::display::PointerEvent& event);
    // The neighbours at the last pointer position are long enough for the dragged transition.
    virtual bool isDropAllowed() const;

    int findItemAt(double x, double y, bool insertion = false) override;
    void onPress(platform::display::PointerEvent& event) override;
    void onDoubleClick(platform::display::PointerEvent& event) override;
    void dragStart(platform::display::PointerEvent& event) override;
    void dragEnter(platform::ui::DragEvent& event) override;
    void allowDrag(platform::ui::DragEvent& event, const std::string& action = "move") override;
    void dragOver(platform::ui::DragEvent& event) override;
    void showDragFeedback(platform::ui::DragEvent& event, const std::string& action = "move") override;
    void dragOut(platform::ui::DragEvent& event) override;
    void dragDrop(platform::ui::DragEvent& event) override;
    void dragComplete(platform::ui::DragEvent& event) override;

    void commitProperties() override;
    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;
    void generateLayout() override;
    void createItemRenderers() override;
    void itemAdded(const platform::core::Variant& item, int index, bool invalidate = true) override;
    // A clip out of sight has no renderer until it comes into sight or is asked for: made then, off the display
    // and placed at its clip's place.
    platform::ui::UIComponentPtr makeRenderer(int index) override;
    std::optional<std::pair<double, double>> unmadeExtent(int index) const override;
    void rendererAskedFor(int index) override;
    void itemRemoved(const platform::core::Variant& item, int index, bool invalidate = true) override;

    // The logical name of the dragged thing; empty when the track cannot take it.
    std::string getLogicalNameForDrag(const platform::ui::DragEvent& event) const;
    // The clips on either side of x that a dropped transition would touch.
    std::vector<MediaClipPtr> findNeighborsAt(double x) const;
    // Pixels per millisecond at the present zoom; 0 without a tracks view.
    double pixelsPerMs() const;
    int32_t timeAt(double pixels) const;

    int32_t m_minDropDuration = NO_MINIMUM;

private:
    void onStageMouseMove(platform::display::PointerEvent& event);
    void onStageMouseUp(platform::display::PointerEvent& event);
    void onRelease(platform::display::PointerEvent& event);
    void listenOnStage(bool on);
    void raiseHighlighter();
    void showThumbnailFor(const platform::ui::UIComponentPtr& renderer);
    void setHelpFlags(const std::string& logicalName) const;
    bool startedHere(const platform::ui::DragEvent& event) const;
    itemRenderer::SMILItemRenderer* clipRendererAt(int index) const;
    MediaClipPtr clipAt(int index) const;
    // The same clip, read without taking a share of it (for loops over every item).
    const kernel::content::MediaClip* clipSeenAt(int index) const;
    bool meetsVisibleRange(double left, double width) const;
    // Each slot's clip start and length (ms), read from the items again only when a slot comes or goes, the list
    // changes or a clip's timing changes: the loops over the slots out of sight need not reach their clips.
    struct SlotTiming {
        bool clip = false;
        uint32_t start = 0;
        uint32_t length = 0;
    };
    const std::vector<SlotTiming>& slotTimings() const;
    // The clip's place and length in pixels at the present zoom; none without a clip or a tracks view.
    std::optional<std::pair<double, double>> clipExtent(int index) const;
    // Puts the renderer where the layout wants it without the tween.
    void placeAtOnce(const platform::ui::UIComponentPtr& renderer, double x);
    // Where the layout puts the renderer at the index: its home, after the insertion gap when one shows.
    double layoutX(int index, const platform::ui::UIComponent& renderer) const;
    // The clip renderer that stands off the display where an earlier layout left it; null for any other.
    // A slot given is where the renderer stands in indexToRenderer: its kind is kept there too.
    itemRenderer::SMILItemRenderer* unplaced(
        const platform::ui::UIComponent* renderer, std::size_t slot = NO_SLOT) const;
    // The renderer as a clip renderer (null for another kind), found once while it lives: the loops over every
    // renderer ask it often.
    itemRenderer::SMILItemRenderer* clipRendererOf(
        const platform::ui::UIComponent* renderer, std::size_t slot = NO_SLOT) const;
    static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);
    // Whether the renderer in the slot is unplaced as its slot's entry knows it, read without the renderer: the
    // loops over every slot pass over those.
    bool knownUnplaced(std::size_t slot) const;
    // Marks the clip renderer in the slot unplaced or not, and its slot's entry with it.
    void setUnplaced(itemRenderer::SMILItemRenderer& clipRenderer, std::size_t slot, bool value);
    // A clip renderer off the display is left where it stands, without a tween target, until it shows or is
    // asked for.
    void leaveUnplaced(
        const platform::ui::UIComponentPtr& renderer, itemRenderer::SMILItemRenderer& clipRenderer, std::size_t slot);
    // Measures an unplaced renderer and puts it where the layout wants it; nothing for one laid out.
    void placeUnplaced(int index);
    void showRenderer(std::size_t index, bool shown);
    void noteTargetsHeld();

    std::shared_ptr<data::LayerData> m_layerData;
    uint32_t m_rendererBackgroundColor = 0;
    std::shared_ptr<platform::display::Shape> m_highlighter;
    std::vector<std::weak_ptr<platform::display::DisplayObject>> m_dragProxyViews;
    // The placeholder that stands in the child order for a renderer the virtual layout took off the display.
    std::unordered_map<const platform::ui::UIComponent*, DisplayObjectPtr> m_placeholders;
    bool m_rangeKnown = false;
    // The scale while the renderers are made for a new list.
    std::optional<double> m_passPerMs;
    double m_rangeLeft = 0;
    double m_rangeRight = 0;
    // Renderers without a tween target: new ones (which grow in when first tweened) and those placed at once.
    std::unordered_set<const platform::ui::UIComponent*> m_fresh;
    struct KnownRenderer {
        std::weak_ptr<const platform::display::DisplayObject> life;
        itemRenderer::SMILItemRenderer* clipRenderer = nullptr;
    };
    mutable std::unordered_map<const platform::ui::UIComponent*, KnownRenderer> m_known;
    // The same by slot, for the loops over every slot: an entry holds while its renderer lives in that slot.
    // One learnt since the last renderer left the track (m_slotsAt) names a renderer that lives: it is
    // taken without asking whether it does, and tells whether its renderer is unplaced.
    struct KnownSlot {
        const platform::ui::UIComponent* renderer = nullptr;
        KnownRenderer known;
        uint64_t at = 0;
        bool unplaced = false;
    };
    mutable std::vector<KnownSlot> m_knownSlots;
    // Counts the changes of the slots that may end a renderer's life.
    mutable uint64_t m_slotsAt = 1;
    std::unordered_set<const platform::ui::UIComponent*> m_placedAtOnce;
    mutable std::vector<SlotTiming> m_slotTimings;
    mutable bool m_slotTimingsValid = false;
    mutable uint64_t m_slotTimingsAt = 0;
    mutable const void* m_slotTimingsOf = nullptr;
    // Whether the tween may hold targets of this track; a layout's own completion callback clears it.
    bool m_targetsHeld = false;
    uint64_t m_layoutSerial = 0;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    bool m_alwaysShowDragThumbnail = false;
    bool m_dragging = false;
    bool m_startDragRaised = false;
    bool m_firstProxyViewAdded = false;
    double m_proxyWidth = 0;
    std::weak_ptr<platform::display::DisplayObject> m_pressedPart;
    std::weak_ptr<platform::display::DisplayObject> m_listenedStage;
};

using TimelineContainerPtr = std::shared_ptr<TimelineContainer>;

}  // namespace applications::cinefold::timeline
