#pragma once

#include "applications/cinefold/views/timeline/ITimelineViewerBase.h"
#include "platform/ui/Scroller.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class PointerEvent;
}
namespace platform::ui {
class Group;
}
namespace applications::cinefold::controls {
class ILayerSoundControl;
}
namespace applications::cinefold::data {
class LayerData;
}
namespace applications::cinefold::managers {
class ISMILManager;
class LayerManager;
}

namespace applications::cinefold::views {

class BaseResourceViewer;

// The left-hand column of the timeline editor: one layer header per layer of the movie, stacked in layer
// order, in a vertically scrolling content that also holds the tracks view to the right of the headers, so
// that headers and tracks scroll up and down together. It draws the grid between the rows, the line between
// headers and tracks and the background behind the tracks. The base column makes no header: a host's
// subclass overrides createLayerSoundControl and prepareLayer.
class TimelineViewerBase : public platform::ui::Scroller, public ITimelineViewerBase {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelineViewerBase", platform::ui::Scroller)
public:
    using HeaderPtr = std::shared_ptr<controls::ILayerSoundControl>;
    using Headers = std::vector<HeaderPtr>;

    static constexpr uint32_t DEFAULT_GRID_LINE_COLOR = 0x474747;
    static constexpr double DEFAULT_THUMBNAIL_HEIGHT = 68;
    static constexpr double DEFAULT_LAYER_WIDTH_DIFFERENCE = 187;
    static inline const std::vector<uint32_t> DEFAULT_LAYER_COLORS
        = {0xA1754E, 0x5AD932, 0x70B05C, 0x399FD0, 0x0CAEFF, 0xEF8321};

    // Takes the registered sequence manager and the layer manager.
    TimelineViewerBase();
    ~TimelineViewerBase() override;

    const std::shared_ptr<BaseResourceViewer>& resourceViewer() const { return m_resourceViewer; }
    // Becomes the tracks view's owner; with layers in the movie, the headers are built anew.
    void setResourceViewer(std::shared_ptr<BaseResourceViewer> value);

    // With a tracks view, the headers are built anew at the next property commit.
    void invalidate();
    // Binds every header to its track, colour and title.
    void updateLayerControllers() override;
    // Takes out the header at the index, after its layer has left the layer manager.
    virtual void removeLayerAt(int32_t index);
    // Puts a removed header back at its index, after its layer is back in the layer manager.
    virtual void addLayer(const HeaderPtr& header);
    // A track and a header for the layer just inserted into the layer manager at the index.
    virtual void addNewLayerAt(int32_t index);
    // Selects the header(s) of the layer and deselects the others; "" deselects all.
    void selectLayer(const std::string& layerId = "") override;

    // Observable ("propertyChange" of "selectedLayer").
    const HeaderPtr& selectedLayer() const { return m_selectedLayer; }
    void setSelectedLayer(HeaderPtr value);
    const Headers& layerControllers() const { return m_layerControllers; }
    void setLayerControllers(Headers value) { m_layerControllers = std::move(value); }

    // The tracks take the height and vertical position of their headers.
    void updateResourceViewerHeight();
    double differenceOnHorizontal() const { return m_differenceOnHorizontal; }
    bool collapsedOnHorizontal() const { return m_collapsedOnHorizontal; }
    // The vertical scroll bar's width while it shows, else 0.
    double getVerticalScrollBarWidth() const override;
    double gridLineThickness() const { return m_gridLineThickness; }
    // The container the column scrolls; it holds the content.
    const std::shared_ptr<platform::ui::Group>& contentGroup() const { return m_contentGroup; }
    // The scrolled content: the tracks view first, then the headers; the grid is drawn on it.
    const std::shared_ptr<platform::ui::UIComponent>& content() const { return m_content; }

    // Toggles the horizontal collapse of the headers.
    void onAllChangedHorizontal(platform::display::PointerEvent* click = nullptr);
    // Removes the selected layer through an undoable command.
    void onRemoveLayerClicked(platform::display::PointerEvent* click = nullptr);
    // The reaction to a click on a header (the click's current target).
    virtual void onLayerSoundControlClick(platform::display::PointerEvent& click);

    bool isInitialCollapsed() const { return m_isInitialCollapsed; }
    void setIsInitialCollapsed(bool value) { m_isInitialCollapsed = value; }
    double timelineHeight() const { return m_thumbnailHeight; }
    double thumbnailHeight() const { return m_thumbnailHeight; }

protected:
    // A new header for the layer at the index; none in the base column.
    virtual HeaderPtr createLayerSoundControl(const std::shared_ptr<data::LayerData>& layer, int32_t index = 0);
    // Called once the new header is in the column: the host places it and attaches the click handler.
    virtual void prepareLayer(const HeaderPtr& header) {}
    virtual void setRecordLayer(const HeaderPtr& header);
    virtual void removeLayerListeners(const HeaderPtr& header);
    // Whether the tracks view takes the keyboard focus when a header is clicked.
    virtual bool shouldFocus(const HeaderPtr& header, platform::display::PointerEvent& click) { return false; }
    // Builds every header anew.
    virtual void updateLayers();
    // Puts a header made for a new layer into the list.
    virtual void updateLayerPositioning(const HeaderPtr& header);
    // Called on each "updatePeak" of the sequence manager.
    virtual void updatePeak(platform::core::Event& event) {}
    // The top of the row before the grid gaps are added.
    virtual double getTimelineYPosition(int32_t count) const { return count * timelineHeight(); }
    virtual void drawVerticalLine(double length);
    virtual void drawBackground(double width, double height);
    virtual void getStyles();
    // Sizes the scrolled content.
    virtual void updateScrollBar(platform::core::Event* event = nullptr);

    managers::LayerManager& layerManager() const { return m_layerManager; }
    const std::shared_ptr<managers::ISMILManager>& smilManager() const { return m_smilManager; }

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // Looks read from the styles.
    uint32_t m_gridLineColor = DEFAULT_GRID_LINE_COLOR;
    double m_gridLineAlpha = 1;
    double m_gridLineThickness = 1;
    double m_thumbnailHeight = DEFAULT_THUMBNAIL_HEIGHT;
    std::vector<uint32_t> m_layerColors = DEFAULT_LAYER_COLORS;
    double m_layerWidthDifference = DEFAULT_LAYER_WIDTH_DIFFERENCE;
    std::vector<uint32_t> m_fillColors = {0x767676, 0x565656};
    std::vector<double> m_fillAlphas = {1, 1};
    std::vector<double> m_gradientRatios = {0, 255};

private:
    void onResize(platform::core::Event& event);
    void onUpdatePeak(platform::core::Event& event);
    void onContentUpdated(platform::core::Event& event);
    // Sizes the content, then the tracks view to the visible area.
    void sizeResourceViewer();
    void renumber();
    void narrow(const HeaderPtr& header, bool collapse);
    static bool hasOwnColor(double color);

    std::shared_ptr<platform::ui::UIComponent> m_content;
    std::shared_ptr<platform::ui::Group> m_contentGroup;
    Headers m_layerControllers;
    std::shared_ptr<BaseResourceViewer> m_resourceViewer;
    HeaderPtr m_selectedLayer;
    bool m_renderersDirty = false;
    bool m_tracksBuilt = false;
    bool m_collapsedOnHorizontal = false;
    double m_differenceOnHorizontal = 0;
    bool m_isInitialCollapsed = true;
    // Whether the column was collapsed when each removed header was taken out.
    std::map<std::weak_ptr<controls::ILayerSoundControl>, bool, std::owner_less<>> m_removedCollapsed;
    std::shared_ptr<managers::ISMILManager> m_smilManager;
    managers::LayerManager& m_layerManager;
};

}  // namespace applications::cinefold::views
