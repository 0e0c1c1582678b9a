#pragma once

#include "riaFramework/views/IArtCanvas.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace riaFramework::views {

class ArtCanvas;

// The drawing order of a slide canvas: its locked and unlocked views, the display list they make (the
// background, the locked views, then the unlocked views) and the canvas's display children following it,
// moved as little as possible. While theme shapes update, a private list stands in for the display list.
class CanvasZOrder {
public:
    using ViewPtr = std::shared_ptr<shapes::IShapeView>;
    using ShapeViews = IArtCanvas::ShapeViews;

    explicit CanvasZOrder(ArtCanvas& canvas);

    // The views in drawing order (the private list while theme shapes update).
    ShapeViews graphicsViews() const;
    void setGraphicsViews(const ShapeViews& views);
    bool themeShapesAreUpdating() const { return m_themeShapesAreUpdating; }
    void setThemeShapesAreUpdating(bool value);

    // Files a view that comes onto the canvas in the locked or the unlocked list and gives its shape a Z;
    // returns the place in the drawing order asked for.
    int file(const ViewPtr& view, int index);
    // Puts a filed view into the drawing order at the place `file` gave, among the views of its Z.
    void place(const ViewPtr& view, int at);
    // Takes a view that leaves the canvas out of the two lists; `unplace` takes it out of the drawing order.
    void unfile(const ViewPtr& view);
    void unplace(const ViewPtr& view);

    void arrangeCollection();
    void setItemIndex(const ViewPtr& view, int index);
    int getItemIndex(const ViewPtr& view) const;
    int indexOf(const ViewPtr& view) const;
    void bringToFront(const ViewPtr& view);
    void sendToBack(const ViewPtr& view);
    void bringForward(const ViewPtr& view, int steps);
    void sendBackward(const ViewPtr& view, int index);
    void lock(const ViewPtr& view);
    void unlock(const ViewPtr& view, int z);
    // A view of an owned layer leaves the locked list for its owner's block of the unlocked list.
    void placeInBlock(const ViewPtr& view, int index);

    const ShapeViews& locked() const { return m_lockedCollection; }
    const ShapeViews& unlocked() const { return m_unlockedCollection; }
    ViewPtr backgroundView() const;
    // The display object of the topmost background when the backgrounds head the display list (none
    // when there is no background), or nothing when that cannot be told from the list.
    std::optional<platform::display::DisplayObject*> topHeadingBackground();
    // Notes a display child that an outsider takes off the canvas: it leaves the display list.
    void noteDetached(platform::display::DisplayObject* target);

private:
    // The list the drawing order is kept in: the display list, or the private list while theme shapes update.
    ShapeViews& viewList() { return m_themeShapesAreUpdating ? m_localGraphicsData : m_displayList; }
    // Drops from the display list the views that an outsider took off the canvas.
    void pruneDetached();
    void countBackgrounds();
    // Makes the display children of the listed views follow the display list, moving as few as possible.
    void placeChildren();
    // Puts the view's display object among the children beside its neighbours at `place` of the display list.
    void insertChild(const ViewPtr& view, std::size_t place);
    // Moves or adds the display object right after `previous`, else right before `next`, else on top.
    void putChild(const std::shared_ptr<platform::display::DisplayObject>& display,
        const platform::display::DisplayObject* previous, const platform::display::DisplayObject* next);
    void removeChild(const std::shared_ptr<platform::display::DisplayObject>& display);

    ArtCanvas& m_canvas;
    ShapeViews m_lockedCollection;
    ShapeViews m_unlockedCollection;
    ShapeViews m_localGraphicsData;
    // The views in drawing order as the display shows them; each is a display child unless an outsider took it
    // off (then m_displayListStale holds until the list is pruned).
    ShapeViews m_displayList;
    std::size_t m_backgroundCount = 0;  // background views in the display list
    bool m_displayListStale = false;
    bool m_placingChildren = false;
    bool m_themeShapesAreUpdating = false;
};

}  // namespace riaFramework::views
