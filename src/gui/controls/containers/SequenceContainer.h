#pragma once

#include "gui/controls/containers/AbstractContainer.h"
#include "platform/display/geom/Point.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform::display {
class PointerEvent;
}
namespace platform::ui {
class DragEvent;
class DragSource;
}  // namespace platform::ui
namespace gui::controls {
class UIBitmap;
}

namespace gui::controls::containers {

// One row ("horizontal") or column ("vertical") of renderers at the home positions they report.
// While a drag hovers over it, the renderers from the insertion index on are pushed 60 pixels along.
// In the application state "editor" a press arms a drag that starts with the first pointer move; a
// drop inside the container is reported as "itemMove" (or "itemCopy" with Shift) for the owner to
// carry out through addItemAt(), removeItemAt() and moveItem().
class SequenceContainer : public AbstractContainer {
    PLATFORM_CLASS_NAME("gui.controls.containers::SequenceContainer", AbstractContainer)
public:
    static constexpr double GAP_SIZE = 60;
    static inline const std::string EDITOR_STATE = "editor";

    SequenceContainer();
    ~SequenceContainer() override;

    // The style "containerLayout", "horizontal" when it is not set.
    std::string containerLayout() const;
    // An empty value clears the style.
    void setContainerLayout(const std::string& value);

    void subscribeToEvents();
    void unsubscribeFromEvents();
    bool enableEvents() const { return m_enableEvents; }
    void setEnableEvents(bool value) { m_enableEvents = value; }

    // Inserts the item (-1: at the end) and makes its renderer; the owner lays the container out after.
    virtual void addItemAt(const platform::core::Variant& item, int index = -1, const BitmapDataPtr& picture = nullptr,
        const platform::codecs::Bytes& bytes = {}, const std::string& waveformURL = "");
    virtual void createRendererAndInvalidate(const platform::core::Variant& item, int index,
        const BitmapDataPtr& picture = nullptr, const platform::codecs::Bytes& bytes = {},
        const std::string& waveformURL = "");
    virtual void removeItemAt(int index);
    // The index to is counted without the moved item.
    void moveItem(int fromIndex, int toIndex);
    // Measures every renderer again, then runs the layout (started unless held).
    virtual void updateDisplay(bool hold = false);
    void updateThumb(int index, const BitmapDataPtr& picture = nullptr, const platform::codecs::Bytes& bytes = {},
        const std::string& waveformURL = "") override;
    virtual void updateTitle(const std::string& title, int index);
    double dragProxyAlpha() const { return m_dragProxyAlpha; }
    void setDragProxyAlpha(double value) { m_dragProxyAlpha = value; }

    double borderThickness() const { return m_borderThickness; }
    uint32_t borderColor() const { return m_borderColor; }
    // The insertion index under a drag (NaN: none).
    double dragTargetIndex() const { return _dragTargetIdx; }
    bool isArmed() const { return _isMouseActive; }

    // Called after an item is added, removed or moved.
    std::function<void(SequenceContainer&)> updateItems;

protected:
    // The renderer under (x, y) in container coordinates, or with insertion the index an item dropped
    // there would take; the number of renderers when none matches.
    virtual int findItemAt(double x, double y, bool insertion = false);
    virtual void onPress(platform::display::PointerEvent& event);
    virtual void onDoubleClick(platform::display::PointerEvent& event) {}
    virtual void dragStart(platform::display::PointerEvent& event);
    virtual std::shared_ptr<gui::controls::UIBitmap> createDragProxyImage(const platform::ui::UIComponentPtr& renderer);
    virtual double dragCorrection() const;
    virtual void doDrag(const std::shared_ptr<platform::ui::DragSource>& dragSource,
        const platform::display::PointerEvent& event, const std::shared_ptr<gui::controls::UIBitmap>& image = nullptr,
        double xOffset = 0, double yOffset = 0, double imageAlpha = 0.5);
    virtual void dragEnter(platform::ui::DragEvent& event);
    virtual void allowDrag(platform::ui::DragEvent& event, const std::string& action = "move");
    virtual void dragOver(platform::ui::DragEvent& event);
    virtual void showDragFeedback(platform::ui::DragEvent& event, const std::string& action = "move");
    virtual void dragOut(platform::ui::DragEvent& event);
    virtual void dragDrop(platform::ui::DragEvent& event);
    virtual void dragComplete(platform::ui::DragEvent& event);

    void generateLayout() override;
    void measure() override;
    void layoutContents(double width, double height) override;
    void getStyles() override;

    // Where the item lies along the layout (start and size) when its renderer is unmade, or made but not laid out
    // at the present scale; none where the renderer's own place serves, and always none in the base.
    virtual std::optional<std::pair<double, double>> unmadeExtent(int index) const { return std::nullopt; }
    // Where a renderer belongs along the layout: its reported home position, else where it stands.
    static double homeX(const platform::ui::UIComponent& renderer);
    static double homeY(const platform::ui::UIComponent& renderer);
    // A point of the event in container coordinates.
    platform::display::geom::Point pointerIn(double stageX, double stageY) const;

    bool _isMouseActive = false;
    double _dragTargetIdx = std::numeric_limits<double>::quiet_NaN();
    double _dragStartIdx = std::numeric_limits<double>::quiet_NaN();
    std::optional<platform::display::geom::Point> _dragMouseStart;
    std::optional<platform::display::geom::Point> _dragMousePos;
    std::optional<platform::display::geom::Point> _dragPosStart;
    std::string _dragAction;
    std::shared_ptr<gui::controls::UIBitmap> _dragImage;

private:
    void onRelease(platform::display::PointerEvent& event);
    bool startedHere(const platform::ui::DragEvent& event) const;

    bool m_dragStarted = false;
    bool m_enableEvents = true;
    bool m_subscribed = false;
    double m_dragProxyAlpha = 0.6;
    double m_borderThickness = 0;
    uint32_t m_borderColor = 0x000000;
};

using SequenceContainerPtr = std::shared_ptr<SequenceContainer>;

}  // namespace gui::controls::containers
