/*
 * Keeps the stacking order of a canvas in step across the locked and unlocked lists, the display
 * list, the shapes' Z values and the display children. A new view goes through file, which picks
 * its list and Z, and then place, which inserts it in Z order. The arranging methods edit the two
 * lists and end in arrangeCollection, which renumbers the shapes and hands the joined list to
 * setGraphicsViews. Changes to the children made here run under m_placingChildren, so noteDetached
 * can tell them from removals by others; those mark the list stale until it is pruned.
 */
#include "riaFramework/views/CanvasZOrder.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/CanvasViewLists.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace riaFramework::views {

using platform::display::DisplayObject;
using namespace canvasViews;

namespace {

// Marks one longest strictly increasing run (not necessarily contiguous) among the values that are 0 or more.
std::vector<bool> longestIncreasing(const std::vector<int>& values)
{
    // For the values 2, 0, -1, 1, 3 the tails end as the items holding 0, 1, 3, and walking back
    // through `before` marks those three. The item with 2 stays unmarked, and -1 is skipped.
    std::vector<std::size_t> tails;  // per run length, the item ending the run of that length with the least value
    std::vector<std::ptrdiff_t> before(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0)
            continue;
        // The first tail not below the value is replaced, which keeps the run strictly increasing;
        // the tail just before it becomes the item's predecessor.
        auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
            [&](std::size_t tail, int value) { return values[tail] < value; });
        if (at != tails.begin())
            before[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> marked(values.size(), false);
    for (auto i = tails.empty() ? std::ptrdiff_t(-1) : static_cast<std::ptrdiff_t>(tails.back()); i >= 0; i = before[static_cast<std::size_t>(i)])
        marked[static_cast<std::size_t>(i)] = true;
    return marked;
}

int32_t zOf(const ViewPtr& view)
{
    auto shape = view->shape();
    // A view without a shape sorts as Z 0, level with the backgrounds.
    return shape ? shape->Z() : 0;
}

}  // namespace

CanvasZOrder::CanvasZOrder(ArtCanvas& canvas)
    : m_canvas(canvas)
{
}

CanvasZOrder::ShapeViews CanvasZOrder::graphicsViews() const
{
    if (m_themeShapesAreUpdating)
        return m_localGraphicsData;
    if (!m_displayListStale)
        return m_displayList;
    // This method is const and cannot prune the stale list, so it returns a filtered copy.
    ShapeViews views;
    for (const auto& view : m_displayList)
        if (auto display = displayOf(view); display && display->parent() == &m_canvas)
            views.push_back(view);
    return views;
}

void CanvasZOrder::setGraphicsViews(const ShapeViews& views)
{
    if (m_themeShapesAreUpdating) {
        m_localGraphicsData = views;
        return;
    }
    // A view listed twice takes its last place.
    std::unordered_set<const shapes::IShapeView*> listed;
    ShapeViews list;
    list.reserve(views.size());
    // Walking from the back keeps the last place of a repeated view: A, B, A collects A, B and is
    // turned round to B, A. Views that are no display object are dropped, so later steps can rely
    // on having one.
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (displayOf(*view) && listed.insert(view->get()).second)
            list.push_back(*view);
    std::reverse(list.begin(), list.end());
    // Views that fell out of the list leave the canvas too, unless they already have another
    // parent.
    for (const auto& old : m_displayList)
        if (!listed.count(old.get()))
            if (auto display = displayOf(old); display && display->parent() == &m_canvas)
                removeChild(display);
    m_displayList = std::move(list);
    m_displayListStale = false;
    countBackgrounds();
    placeChildren();
}

void CanvasZOrder::setThemeShapesAreUpdating(bool value)
{
    // The private list is emptied when the update starts and also when it ends, so its content
    // must be read before the flag is turned off.
    m_themeShapesAreUpdating = value;
    m_localGraphicsData.clear();
}

void CanvasZOrder::countBackgrounds()
{
    m_backgroundCount = static_cast<std::size_t>(std::count_if(m_displayList.begin(), m_displayList.end(), isBackground));
}

void CanvasZOrder::pruneDetached()
{
    if (!m_displayListStale)
        return;
    std::erase_if(m_displayList, [this](const ViewPtr& view) {
        auto display = displayOf(view);
        return !display || display->parent() != &m_canvas;
    });
    countBackgrounds();
    m_displayListStale = false;
}

void CanvasZOrder::noteDetached(DisplayObject* target)
{
    // The target must still be a child when this is called. The list is only marked here, because
    // the view's parent changes later and pruneDetached decides by the parent.
    if (!m_placingChildren && target && target->parent() == &m_canvas)
        m_displayListStale = true;
}

void CanvasZOrder::removeChild(const std::shared_ptr<DisplayObject>& display)
{
    // The flag is set back to false, not to its earlier value, so this must not be called in the
    // middle of placeChildren or insertChild.
    m_placingChildren = true;
    m_canvas.removeChild(display);
    m_placingChildren = false;
}

void CanvasZOrder::putChild(const std::shared_ptr<DisplayObject>& display, const DisplayObject* previous,
    const DisplayObject* next)
{
    auto& canvas = m_canvas;
    // Appends find their neighbour among the top children (under the keyboard cursor, say) without a search.
    auto indexNearTop = [&canvas](const DisplayObject* child) {
        const int count = canvas.numChildren();
        for (int at = count - 1; at >= std::max(0, count - 3); --at)
            if (canvas.getChildAt(at).get() == child)
                return at;
        return canvas.getChildIndex(child);
    };
    // The target is counted with the display object still in its old place; without any neighbour
    // it is the top.
    int target = canvas.numChildren();
    if (previous)
        target = indexNearTop(previous) + 1;
    else if (next)
        target = canvas.getChildIndex(next);
    if (display->parent() == &canvas) {
        const int from = canvas.getChildIndex(display.get());
        // Taking out a lower child shifts the ones above it down by one. Moving child 1 to just
        // after child 4 gives target 5, and the index to set is 4.
        canvas.setChildIndex(display.get(), from < target ? target - 1 : target);
    } else {
        canvas.addChildAt(display, target);
    }
}

void CanvasZOrder::placeChildren()
{
    const auto& list = m_displayList;
    std::unordered_map<const DisplayObject*, int> childIndex;
    if (const auto* kids = m_canvas.childList())
        for (std::size_t i = 0; i < kids->size(); ++i)
            childIndex.emplace((*kids)[i].get(), static_cast<int>(i));
    // Views that are not yet children keep -1, never count as staying, and so get added in the
    // second loop.
    std::vector<int> current(list.size(), -1);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto found = childIndex.find(displayOf(list[i]).get()); found != childIndex.end())
            current[i] = found->second;
    // The views already in the right order among themselves stay; the others move next to their neighbours.
    const auto stays = longestIncreasing(current);
    m_placingChildren = true;
    const DisplayObject* previous = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto display = displayOf(list[i]);
        if (!stays[i]) {
            // Just the first listed view can lack a previous one; it goes below the nearest later
            // view that stays. With children B, C, A and the list A, B, C, the indexes are 2, 0,
            // 1, so B and C stay and A moves before B. Children outside the list are not moved.
            const DisplayObject* next = nullptr;
            if (!previous)
                for (std::size_t j = i + 1; j < list.size() && !next; ++j)
                    if (stays[j])
                        next = displayOf(list[j]).get();
            putChild(display, previous, next);
        }
        previous = display.get();
    }
    m_placingChildren = false;
}

void CanvasZOrder::insertChild(const ViewPtr& view, std::size_t place)
{
    const auto& list = m_displayList;
    // The view must already stand at `place` in the display list, so its neighbours are at place -
    // 1 and place + 1. One that was taken off the canvas cannot serve as an anchor and counts as
    // absent.
    auto neighbour = [&](std::size_t at) -> const DisplayObject* {
        if (at >= list.size())
            return nullptr;
        auto display = displayOf(list[at]);
        return display && display->parent() == &m_canvas ? display.get() : nullptr;
    };
    const DisplayObject* previous = place > 0 ? neighbour(place - 1) : nullptr;
    m_placingChildren = true;
    putChild(displayOf(view), previous, previous ? nullptr : neighbour(place + 1));
    m_placingChildren = false;
}

int CanvasZOrder::file(const ViewPtr& view, int index)
{
    auto display = displayOf(view);
    auto shape = view->shape();
    pruneDetached();
    auto& list = viewList();
    // A view that is already on this canvas is taken out of the order first, so it is not listed
    // twice and does not count in the size below. The background count covers the display list
    // alone, hence no change during a theme update.
    if (display->parent() == &m_canvas && erase(list, view) && !m_themeShapesAreUpdating && isBackground(view))
        --m_backgroundCount;
    const int size = static_cast<int>(list.size());
    int at = size;
    if (isBackground(view)) {
        at = 0;
        if (shape)
            shape->setZ(0);
        display->setName("background");
        m_lockedCollection.insert(m_lockedCollection.begin(), view);
    } else if (shape && shape->isLocked()) {
        // Z values run from 1 above a background at 0, so the size is the next free one: a
        // background and two more views make 3, and the new view gets Z 3.
        shape->setZ(size);
        m_lockedCollection.push_back(view);
    } else if (index == -1 || index >= size) {
        if (shape)
            shape->setZ(size);
        m_unlockedCollection.push_back(view);
    } else {
        // One index serves as drawing place, Z and place in the unlocked list. An unlocked list
        // too short for it takes the view at its end.
        at = std::max(index, 0);
        if (shape)
            shape->setZ(index);
        if (static_cast<int>(m_unlockedCollection.size()) <= index)
            m_unlockedCollection.push_back(view);
        else
            insertAt(m_unlockedCollection, view, index);
    }
    return at;
}

void CanvasZOrder::place(const ViewPtr& view, int at)
{
    // The list is in Z order: the view takes the place a stable ordering by Z gives it, among the views of its Z
    // at the place it was put.
    auto& placed = viewList();
    const int32_t z = zOf(view);
    std::ptrdiff_t place = static_cast<std::ptrdiff_t>(placed.size());
    // Views added on top (a document read in order) go last without a search.
    if (at < static_cast<int>(placed.size()) || (!placed.empty() && zOf(placed.back()) > z)) {
        // Both searches need the list sorted by Z. With Z values 0, 1, 1, 2 and a new view of Z 1,
        // low is 1 and high is 3, so a wanted place of 0 becomes 1 while 2 is kept.
        const auto low = std::partition_point(placed.begin(), placed.end(), [z](const ViewPtr& v) { return zOf(v) < z; });
        const auto high = std::partition_point(low, placed.end(), [z](const ViewPtr& v) { return zOf(v) <= z; });
        place = std::clamp<std::ptrdiff_t>(at, low - placed.begin(), high - placed.begin());
    }
    placed.insert(placed.begin() + place, view);
    if (!m_themeShapesAreUpdating) {
        if (isBackground(view))
            ++m_backgroundCount;
        // Comes after the insertion above, since insertChild reads the neighbours from the list.
        insertChild(view, static_cast<std::size_t>(place));
    }
}

void CanvasZOrder::unfile(const ViewPtr& view)
{
    // The caller does not say which list holds the view, and erasing from the other one does
    // nothing.
    erase(m_lockedCollection, view);
    erase(m_unlockedCollection, view);
}

void CanvasZOrder::unplace(const ViewPtr& view)
{
    if (m_themeShapesAreUpdating)
        erase(m_localGraphicsData, view);
    // The display list and the canvas lose the view even during a theme update. The count drops
    // only if the view was really listed, which keeps it equal to the backgrounds there.
    if (erase(m_displayList, view) && isBackground(view))
        --m_backgroundCount;
    if (auto display = displayOf(view); display && display->parent() == &m_canvas)
        removeChild(display);
}

void CanvasZOrder::arrangeCollection()
{
    ShapeViews list = m_lockedCollection;
    list.insert(list.end(), m_unlockedCollection.begin(), m_unlockedCollection.end());
    // Backgrounds keep their own Z and use up no number: a locked background and L with unlocked U
    // and V give L 1, U 2, V 3. The numbers are set before the list is handed on, and the event is
    // raised last, when the order is complete.
    int32_t z = 1;
    for (const auto& view : list)
        if (!isBackground(view))
            if (auto shape = view->shape())
                shape->setZ(z++);
    setGraphicsViews(list);
    m_canvas.raiseArrangeEvent();
}

void CanvasZOrder::setItemIndex(const ViewPtr& view, int index)
{
    // The index counts places after the view is taken out: in A, B, C, moving A to 2 gives B, C,
    // A. A view that was not in the unlocked list is added to it.
    erase(m_unlockedCollection, view);
    insertAt(m_unlockedCollection, view, index);
}

int CanvasZOrder::getItemIndex(const ViewPtr& view) const
{
    return position(m_unlockedCollection, view);
}

int CanvasZOrder::indexOf(const ViewPtr& view) const
{
    return position(graphicsViews(), view);
}

void CanvasZOrder::bringToFront(const ViewPtr& view)
{
    setItemIndex(view, static_cast<int>(m_unlockedCollection.size()) - 1);
    arrangeCollection();
}

void CanvasZOrder::sendToBack(const ViewPtr& view)
{
    setItemIndex(view, 0);
    arrangeCollection();
}

void CanvasZOrder::bringForward(const ViewPtr& view, int steps)
{
    int target = getItemIndex(view) + steps;
    const auto layer = view ? m_canvas.getLayerFromShape(view->shape()) : std::string();
    if (!layer.empty())
        target = m_canvas.arrangeAllowedIndex(layer, view, target, enums::ArrangeActions::BRING_FORWARD);
    if (target == -1)
        return;
    // A target past the end leaves the unlocked order alone, yet the shapes are still renumbered
    // and the event raised; a target of -1 stops before both.
    if (target < static_cast<int>(m_unlockedCollection.size()))
        setItemIndex(view, target);
    arrangeCollection();
}

void CanvasZOrder::sendBackward(const ViewPtr& view, int index)
{
    // An index of -1 asks for one step down. The lowest unlocked view then gets -1 and, if it has
    // no layer, the call ends without an event.
    int target = index != -1 ? index : getItemIndex(view) - 1;
    const auto layer = view ? m_canvas.getLayerFromShape(view->shape()) : std::string();
    if (!layer.empty())
        target = m_canvas.arrangeAllowedIndex(layer, view, target, enums::ArrangeActions::SEND_BACKWARD);
    if (target == -1)
        return;
    if (target >= 0)
        setItemIndex(view, target);
    arrangeCollection();
}

void CanvasZOrder::lock(const ViewPtr& view)
{
    erase(m_unlockedCollection, view);
    erase(m_lockedCollection, view);
    // The end of the locked list is the place just under the lowest unlocked view.
    m_lockedCollection.push_back(view);
    arrangeCollection();
}

void CanvasZOrder::unlock(const ViewPtr& view, int z)
{
    const int lockedCount = static_cast<int>(m_lockedCollection.size());
    erase(m_unlockedCollection, view);
    // The count still includes the view itself. With a background, L and this view locked, z 4
    // becomes 4 - 3 + 1 = 2; two unlocked views stay below it and renumbering gives it Z 4 again.
    // A z of -1 puts it at the bottom of the unlocked views.
    insertAt(m_unlockedCollection, view, z == -1 ? 0 : z - lockedCount + 1);
    erase(m_lockedCollection, view);
    arrangeCollection();
}

void CanvasZOrder::placeInBlock(const ViewPtr& view, int index)
{
    erase(m_lockedCollection, view);
    setItemIndex(view, std::max(0, index));
    arrangeCollection();
}

CanvasZOrder::ViewPtr CanvasZOrder::backgroundView() const
{
    // Relies on `file` putting a background at the front of the locked list.
    if (m_lockedCollection.empty() || !isBackground(m_lockedCollection.front()))
        return nullptr;
    return m_lockedCollection.front();
}

std::optional<DisplayObject*> CanvasZOrder::topHeadingBackground()
{
    pruneDetached();
    std::size_t heading = 0;
    while (heading < m_displayList.size() && isBackground(m_displayList[heading]))
        ++heading;
    // If the leading backgrounds are fewer than the total, another one lies deeper in the list and
    // no answer is given. An optional holding null is a different result: it says that there is no
    // background.
    if (heading != m_backgroundCount || m_themeShapesAreUpdating)
        return std::nullopt;
    if (heading == 0)
        return nullptr;
    return displayOf(m_displayList[heading - 1]).get();
}

}  // namespace riaFramework::views
