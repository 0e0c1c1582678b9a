#include "riaFramework/views/ArtCanvas.h"

#include "applications/common/gui/controls/animation/control/AnimationManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/Sprite.h"
#include "platform/ui/UIComponent.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/data/SlideData.h"
#include "platform/core/Text.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"

#include "foundation/utils/BitmapUtils.h"
#include "gui/accessibility/FocusActivateEvent.h"
#include "gui/utils/Drawing.h"
#include "kernel/content/AnimationFrames.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/media/GIFPlayer.h"
#include "platform/media/MovieClip.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/HierarchicalFocusManager.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/enums/AspectRatios.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/enums/GridLineTypeEnum.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/TextToSpeechManager.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/utils/ShapeHighlighter.h"
#include "riaFramework/views/MouseCursor.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewCharacter.h"
#include "riaFramework/views/shapes/IShapeViewMpcMpr.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"
#include "TransformTool/Events/TransformContextEvent.h"
#include "TransformTool/GridModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace riaFramework::views {

using platform::display::DisplayObject;
using shapes::IShapeView;

namespace {

std::shared_ptr<DisplayObject> displayOf(const ArtCanvas::ViewPtr& view)
{
    return std::dynamic_pointer_cast<DisplayObject>(view);
}

bool isBackground(const ArtCanvas::ViewPtr& view)
{
    return std::dynamic_pointer_cast<shapes::ShapeViewBackground>(view) != nullptr;
}

// A background view whose shape shows no picture.
bool isBlankBackground(const ArtCanvas::ViewPtr& view)
{
    if (!isBackground(view))
        return false;
    auto shape = std::dynamic_pointer_cast<data::ShapeBackground>(view->shape());
    return !shape || shape->logicalName().empty();
}

void setViewVisible(const ArtCanvas::ViewPtr& view, bool visible)
{
    auto display = displayOf(view);
    if (!display)
        return;
    if (auto component = std::dynamic_pointer_cast<platform::ui::UIComponent>(display))
        component->setVisible(visible);
    else
        display->setVisible(visible);
}

int position(const ArtCanvas::ShapeViews& list, const ArtCanvas::ViewPtr& view)
{
    auto found = std::find(list.begin(), list.end(), view);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool erase(ArtCanvas::ShapeViews& list, const ArtCanvas::ViewPtr& view)
{
    auto found = std::find(list.begin(), list.end(), view);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void insertAt(ArtCanvas::ShapeViews& list, const ArtCanvas::ViewPtr& view, int index)
{
    const auto at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, view);
}

std::string numberText(double value)
{
    return platform::core::numberToString(value);
}

std::string booleanText(bool value)
{
    return value ? "true" : "false";
}

// The text form of a shape's property by its name: those of every shape, the box of a shape with geometry, the
// asset of an asset shape and the markup of a text shape; none when the shape has no such property.
std::optional<std::string> propertyText(data::IShape& shape, const std::string& property)
{
    using Read = std::optional<std::string> (*)(data::IShape&);
    static const std::map<std::string, Read, std::less<>> reads = {
        {"uid", [](data::IShape& s) -> std::optional<std::string> { return s.uid(); }},
        {"shapeName", [](data::IShape& s) -> std::optional<std::string> { return s.shapeName(); }},
        {"isHorizontalFlip", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isHorizontalFlip()); }},
        {"isVerticalFlip", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isVerticalFlip()); }},
        {"opacity", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.opacity()); }},
        {"isLocked", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isLocked()); }},
        {"isVisible", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isVisible()); }},
        {"tabIndex", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.tabIndex()); }},
        {"rotation", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.rotation()); }},
        {"Z", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.Z()); }},
        {"isInBackground", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isInBackground()); }},
        {"transformOptions", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.transformOptions()); }},
        {"editPermission", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.editPermission()); }},
        {"showTransformTool", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.showTransformTool()); }},
        {"id", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return basic->id();
             return std::nullopt;
         }},
        {"x", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->x());
             return std::nullopt;
         }},
        {"y", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->y());
             return std::nullopt;
         }},
        {"width", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->width());
             return std::nullopt;
         }},
        {"height", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->height());
             return std::nullopt;
         }},
        {"logicalName", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* asset = dynamic_cast<data::IShapeAsset*>(&s))
                 return asset->logicalName();
             return std::nullopt;
         }},
        {"source", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* asset = dynamic_cast<data::IShapeAsset*>(&s))
                 return asset->source();
             return std::nullopt;
         }},
        {"htmlText", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* text = dynamic_cast<data::ITextContainer*>(&s))
                 return text->htmlText();
             return std::nullopt;
         }},
    };
    auto read = reads.find(property);
    return read == reads.end() ? std::nullopt : read->second(shape);
}

}  // namespace

std::shared_ptr<data::ISlideData> ArtCanvas::slideOfCanvas() const
{
    auto slideManager = m_factory ? m_factory->slideManager() : nullptr;
    auto self = std::dynamic_pointer_cast<ArtCanvas>(std::const_pointer_cast<DisplayObject>(weak_from_this().lock()));
    if (!slideManager || !self)
        return nullptr;
    return slideManager->getSlideByView(self);
}

ArtCanvas::ArtCanvas(double width, double height)
    : m_originalWidth(width)
    , m_originalHeight(height)
{
    createLayers();
    setWidth(width);
    setHeight(height);
    addEventListener(events::CanvasEvent::SHAPE_ARRANGE_CHANGE, this, &ArtCanvas::onArrangeEvent);
    setTabFocusEnabled(false);
    setTabChildren(false);
    createBackground();
    addEventListener(DisplayObject::ATTACHED, this, &ArtCanvas::onTreeChanged);
    addEventListener(DisplayObject::DETACHED, this, &ArtCanvas::onTreeChanged);
    addMask();
    displayUpdate();
}

ArtCanvas::~ArtCanvas()
{
    // Shapes and views may outlive the canvas (another slide shows them): they keep no listener of it.
    ShapeViews views = m_lockedCollection;
    views.insert(views.end(), m_unlockedCollection.begin(), m_unlockedCollection.end());
    for (const auto& view : views) {
        removeShapeListeners(view);
        removePassThroughs(view);
    }
    for (const auto& known : m_backgroundListened)
        if (auto shape = known.lock()) {
            shape->removeEventListener(data::ShapeBasic::MOVE_TO_BACKGROUND, this, &ArtCanvas::onMoveToBackground);
            shape->removeEventListener(data::ShapeBasic::MOVE_TO_FOREGROUND, this, &ArtCanvas::onMoveToForeground);
        }
    for (const auto& [key, known] : m_wrapAssets)
        if (auto shape = known.lock())
            shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ArtCanvas::onWrapAssetAdded);
}

void ArtCanvas::setFactory(std::shared_ptr<factories::FrameworkFactory> value)
{
    m_factory = std::move(value);
    m_commandManager = m_factory ? m_factory->commandManager() : nullptr;
}

std::string ArtCanvas::playerMode() const
{
    return m_playerMode ? *m_playerMode : enums::PlayerMode::NORMAL();
}

// ---- drawing order ----

ArtCanvas::ShapeViews ArtCanvas::graphicsViews() const
{
    if (m_themeShapesAreUpdating)
        return m_localGraphicsData;
    if (!m_displayListStale)
        return m_displayList;
    ShapeViews views;
    for (const auto& view : m_displayList)
        if (auto display = displayOf(view); display && display->parent() == this)
            views.push_back(view);
    return views;
}

void ArtCanvas::setGraphicsViews(const ShapeViews& views)
{
    if (m_themeShapesAreUpdating) {
        m_localGraphicsData = views;
        return;
    }
    // A view listed twice takes its last place.
    std::unordered_set<const IShapeView*> listed;
    ShapeViews list;
    list.reserve(views.size());
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (displayOf(*view) && listed.insert(view->get()).second)
            list.push_back(*view);
    std::reverse(list.begin(), list.end());
    m_placingChildren = true;
    for (const auto& old : m_displayList)
        if (!listed.count(old.get()))
            if (auto display = displayOf(old); display && display->parent() == this)
                removeChild(display);
    m_placingChildren = false;
    m_displayList = std::move(list);
    m_displayListStale = false;
    m_backgroundCount = static_cast<std::size_t>(std::count_if(m_displayList.begin(), m_displayList.end(), isBackground));
    placeChildren();
}

ArtCanvas::Items ArtCanvas::graphicsData() const
{
    Items items;
    for (const auto& view : graphicsViews())
        items.push_back(displayOf(view));
    return items;
}

void ArtCanvas::setGraphicsData(Items items)
{
    ShapeViews views;
    for (const auto& item : items)
        if (auto view = std::dynamic_pointer_cast<IShapeView>(item))
            views.push_back(view);
    setGraphicsViews(views);
}

void ArtCanvas::pruneDetached()
{
    if (!m_displayListStale)
        return;
    std::erase_if(m_displayList, [this](const ViewPtr& view) {
        auto display = displayOf(view);
        return !display || display->parent() != this;
    });
    m_backgroundCount = static_cast<std::size_t>(std::count_if(m_displayList.begin(), m_displayList.end(), isBackground));
    m_displayListStale = false;
}

namespace {

// Marks one longest strictly increasing run (not necessarily contiguous) among the values that are 0 or more.
std::vector<bool> longestIncreasing(const std::vector<int>& values)
{
    std::vector<std::size_t> tails;  // per run length, the item ending the run of that length with the least value
    std::vector<std::ptrdiff_t> before(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0)
            continue;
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

int32_t zOf(const ArtCanvas::ViewPtr& view)
{
    auto shape = view->shape();
    return shape ? shape->Z() : 0;
}

}  // namespace

void ArtCanvas::putChild(const std::shared_ptr<DisplayObject>& display, const DisplayObject* previous,
    const DisplayObject* next)
{
    // Appends find their neighbour among the top children (under the keyboard cursor, say) without a search.
    auto indexNearTop = [this](const DisplayObject* child) {
        const int count = numChildren();
        for (int at = count - 1; at >= std::max(0, count - 3); --at)
            if (getChildAt(at).get() == child)
                return at;
        return getChildIndex(child);
    };
    int target = numChildren();
    if (previous)
        target = indexNearTop(previous) + 1;
    else if (next)
        target = getChildIndex(next);
    if (display->parent() == this) {
        const int from = getChildIndex(display.get());
        setChildIndex(display.get(), from < target ? target - 1 : target);
    } else {
        addChildAt(display, target);
    }
}

void ArtCanvas::placeChildren()
{
    const auto& list = m_displayList;
    std::unordered_map<const DisplayObject*, int> childIndex;
    if (const auto* kids = childList())
        for (std::size_t i = 0; i < kids->size(); ++i)
            childIndex.emplace((*kids)[i].get(), static_cast<int>(i));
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

void ArtCanvas::insertChild(const ViewPtr& view, std::size_t place)
{
    const auto& list = m_displayList;
    auto neighbour = [&](std::size_t at) -> const DisplayObject* {
        if (at >= list.size())
            return nullptr;
        auto display = displayOf(list[at]);
        return display && display->parent() == this ? display.get() : nullptr;
    };
    const DisplayObject* previous = place > 0 ? neighbour(place - 1) : nullptr;
    m_placingChildren = true;
    putChild(displayOf(view), previous, previous ? nullptr : neighbour(place + 1));
    m_placingChildren = false;
}

void ArtCanvas::setThemeShapesAreUpdating(bool value)
{
    m_themeShapesAreUpdating = value;
    m_localGraphicsData.clear();
}

void ArtCanvas::addShape(const ViewPtr& view, int index, bool fromDocument)
{
    auto display = displayOf(view);
    if (!view || !display)
        return;
    auto shape = view->shape();
    if (m_factory && shape) {
        data::ShapesInventory::instance().addElement(shape, slideOfCanvas());
    }
    addPassThroughs(view);

    pruneDetached();
    auto& list = viewList();
    if (display->parent() == this && erase(list, view) && !m_themeShapesAreUpdating && isBackground(view))
        --m_backgroundCount;
    const bool background = isBackground(view);
    const int size = static_cast<int>(list.size());
    int at = size;
    if (background) {
        at = 0;
        if (shape)
            shape->setZ(0);
        display->setName("background");
        m_lockedCollection.insert(m_lockedCollection.begin(), view);
        updateBackground(view);
    } else if (shape && shape->isLocked()) {
        shape->setZ(size);
        m_lockedCollection.push_back(view);
    } else if (index == -1 || index >= size) {
        if (shape)
            shape->setZ(size);
        m_unlockedCollection.push_back(view);
    } else {
        at = std::max(index, 0);
        if (shape)
            shape->setZ(index);
        if (static_cast<int>(m_unlockedCollection.size()) <= index)
            m_unlockedCollection.push_back(view);
        else
            insertAt(m_unlockedCollection, view, index);
    }
    if (!background)
        addShapeListeners(view);
    // The list is in Z order: the view takes the place a stable ordering by Z gives it, among the views of its Z
    // at the place it was put.
    auto& placed = viewList();
    const int32_t z = zOf(view);
    std::ptrdiff_t place = static_cast<std::ptrdiff_t>(placed.size());
    // Views added on top (a document read in order) go last without a search.
    if (at < static_cast<int>(placed.size()) || (!placed.empty() && zOf(placed.back()) > z)) {
        const auto low = std::partition_point(placed.begin(), placed.end(), [z](const ViewPtr& v) { return zOf(v) < z; });
        const auto high = std::partition_point(low, placed.end(), [z](const ViewPtr& v) { return zOf(v) <= z; });
        place = std::clamp<std::ptrdiff_t>(at, low - placed.begin(), high - placed.begin());
    }
    placed.insert(placed.begin() + place, view);
    if (!m_themeShapesAreUpdating) {
        if (background)
            ++m_backgroundCount;
        insertChild(view, static_cast<std::size_t>(place));
    }
    if (!background && shape && shape->isLocked())
        lockShape(view);

    if (!m_themeShapesAreUpdating) {
        raiseArrangeEvent();
        if (auto image = std::dynamic_pointer_cast<shapes::ShapeViewImage>(view)) {
            startSpritePlayback(*image);
            if (auto content = image->content())
                if (auto* animation = dynamic_cast<platform::media::IFrameAnimation*>(content.get()))
                    if (!std::dynamic_pointer_cast<platform::media::MovieClip>(content))
                        animation->gotoAndStop(1);
        }
        auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_ADD);
        event->shapeView = view;
        event->deserializeShape = fromDocument;
        dispatchEvent(event);
    }
    if (m_registerActions) {
        registerActionsForView(view);
        if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view))
            registerActionsInsideGroup(view);
    }
}

void ArtCanvas::removeShape(const ViewPtr& view)
{
    if (!view)
        return;
    auto shape = view->shape();
    if (shape)
        data::ShapesInventory::instance().deleteElement(shape);
    auto display = displayOf(view);
    if (!display || display->parent() != this)
        return;
    if (auto playable = std::dynamic_pointer_cast<data::IPlayableShape>(view))
        playable->stop();
    removeShapeListeners(view);
    removePassThroughs(view);
    erase(m_lockedCollection, view);
    erase(m_unlockedCollection, view);
    if (isBackground(view))
        removeBackground();
    if (m_themeShapesAreUpdating)
        erase(m_localGraphicsData, view);
    if (erase(m_displayList, view) && isBackground(view))
        --m_backgroundCount;
    if (display->parent() == this) {
        m_placingChildren = true;
        removeChild(display);
        m_placingChildren = false;
    }
    if (!m_themeShapesAreUpdating) {
        if (shape) {
            auto shapeEvent = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_REMOVE);
            shapeEvent->shape = shape;
            shapeEvent->shapeView = view;
            shape->dispatchEvent(shapeEvent);
        }
        auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_REMOVE);
        event->shapeView = view;
        dispatchEvent(event);
        if (std::dynamic_pointer_cast<shapes::ShapeViewImage>(view))
            updateSpritePosition(*display, 0);
    }
}

void ArtCanvas::arrangeCollection()
{
    ShapeViews list = m_lockedCollection;
    list.insert(list.end(), m_unlockedCollection.begin(), m_unlockedCollection.end());
    int32_t z = 1;
    for (const auto& view : list)
        if (!isBackground(view))
            if (auto shape = view->shape())
                shape->setZ(z++);
    setGraphicsViews(list);
    raiseArrangeEvent();
}

void ArtCanvas::setItemIndex(const ViewPtr& view, int index)
{
    erase(m_unlockedCollection, view);
    insertAt(m_unlockedCollection, view, index);
}

int ArtCanvas::getItemIndex(const ViewPtr& view) const
{
    return position(m_unlockedCollection, view);
}

int ArtCanvas::indexOf(const ViewPtr& view) const
{
    return position(graphicsViews(), view);
}

void ArtCanvas::bringToFront(const ViewPtr& view)
{
    setItemIndex(view, static_cast<int>(m_unlockedCollection.size()) - 1);
    arrangeCollection();
}

void ArtCanvas::sendToBack(const ViewPtr& view)
{
    setItemIndex(view, 0);
    arrangeCollection();
}

void ArtCanvas::bringForward(const ViewPtr& view, int steps)
{
    int target = getItemIndex(view) + steps;
    const auto layer = view ? getLayerFromShape(view->shape()) : std::string();
    if (!layer.empty())
        target = arrangeAllowedIndex(layer, view, target, enums::ArrangeActions::BRING_FORWARD);
    if (target == -1)
        return;
    if (target < static_cast<int>(m_unlockedCollection.size()))
        setItemIndex(view, target);
    arrangeCollection();
}

void ArtCanvas::sendBackward(const ViewPtr& view, int index)
{
    int target = index != -1 ? index : getItemIndex(view) - 1;
    const auto layer = view ? getLayerFromShape(view->shape()) : std::string();
    if (!layer.empty())
        target = arrangeAllowedIndex(layer, view, target, enums::ArrangeActions::SEND_BACKWARD);
    if (target == -1)
        return;
    if (target >= 0)
        setItemIndex(view, target);
    arrangeCollection();
}

int ArtCanvas::arrangeAllowedIndex(const std::string& layer, const ViewPtr&, int index, const std::string& action) const
{
    auto views = layerShapes(layer);
    if (!views)
        return -1;
    if (action == enums::ArrangeActions::SEND_BACKWARD) {
        int low = static_cast<int>(m_unlockedCollection.size());
        for (const auto& view : *views)
            if (!isBackground(view))
                low = std::min(low, getItemIndex(view));
        return index >= low ? index : -1;
    }
    if (action == enums::ArrangeActions::BRING_FORWARD) {
        int high = -1;
        for (const auto& view : *views)
            if (!isBlankBackground(view))
                high = std::max(high, getItemIndex(view));
        return index <= high ? index : -1;
    }
    return -1;
}

void ArtCanvas::lockShape(const ViewPtr& view)
{
    if (!view || isBackground(view))
        return;
    erase(m_unlockedCollection, view);
    erase(m_lockedCollection, view);
    m_lockedCollection.push_back(view);
    arrangeCollection();
    showLock(view);
}

void ArtCanvas::unlockShape(const ViewPtr& view, int z)
{
    if (!view || isBackground(view))
        return;
    const int lockedCount = static_cast<int>(m_lockedCollection.size());
    erase(m_unlockedCollection, view);
    insertAt(m_unlockedCollection, view, z == -1 ? 0 : z - lockedCount + 1);
    erase(m_lockedCollection, view);
    arrangeCollection();
    hideLock(view);
}

void ArtCanvas::raiseArrangeEvent()
{
    dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_ARRANGE_CHANGE));
}

void ArtCanvas::onArrangeEvent(platform::core::Event& event)
{
    onShapeArrangeChange(&event);
}

void ArtCanvas::onShapeArrangeChange(platform::core::Event*)
{
    // Each child already in its place stays untouched: this runs after every added view.
    if (m_mouseCursor && m_mouseCursor->parent() == this && getChildAt(numChildren() - 1) != m_mouseCursor)
        setChildIndex(m_mouseCursor.get(), numChildren() - 1);
    if (m_mask && m_mask->parent() == this && getChildAt(0) != m_mask)
        setChildIndex(m_mask.get(), 0);
    if (numChildren() >= 2) {
        const bool inPlace = getChildAt(1)->name() == "background" && getChildAt(0)->name() != "background";
        if (!inPlace)
            if (auto background = getChildByName("background"))
                setChildIndex(background.get(), 1);
    }
    if (numChildren() >= 3 && m_grid && m_grid->parent() == this && getChildAt(2) != m_grid)
        setChildIndex(m_grid.get(), 2);
}

// ---- flow-text wraps ----

void ArtCanvas::followWraps(const std::shared_ptr<shapes::ShapeViewTLFEditor>& view)
{
    if (!view)
        return;
    // The canvas hears its own adds and removals once it has a view to check (a second add keeps one listener).
    addEventListener(events::CanvasEvent::SHAPE_ADD, this, &ArtCanvas::onWrapShapeChange);
    addEventListener(events::CanvasEvent::SHAPE_REMOVE, this, &ArtCanvas::onWrapShapeChange);
    m_wrapFollowers.push_back(view);
}

void ArtCanvas::onWrapShapeChange(platform::core::Event& event)
{
    const auto* change = dynamic_cast<const events::CanvasEvent*>(&event);
    if (!change)
        return;
    const bool added = change->type() == events::CanvasEvent::SHAPE_ADD;
    auto shape = change->shapeView ? change->shapeView->shape() : nullptr;
    if (!added && shape)
        forgetWrapAsset(shape);
    if (m_wrapFollowers.empty())
        return;
    auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(shape);
    if (added && asset && asset->isLoadingAsset()) {
        auto [entry, fresh] = m_wrapAssets.try_emplace(shape.get(), shape);
        if (!fresh && entry->second.expired()) {
            entry->second = shape;  // another shape once stood at this address
            fresh = true;
        }
        if (fresh)
            shape->addEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ArtCanvas::onWrapAssetAdded);
        return;
    }
    scheduleWrapChecks();
}

void ArtCanvas::forgetWrapAsset(const std::shared_ptr<data::IShape>& shape)
{
    const auto known = m_wrapAssets.find(shape.get());
    if (known == m_wrapAssets.end())
        return;
    const bool listening = known->second.lock() == shape;
    m_wrapAssets.erase(known);
    if (listening)
        shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ArtCanvas::onWrapAssetAdded);
}

void ArtCanvas::onWrapAssetAdded(platform::core::Event&)
{
    scheduleWrapChecks();
}

void ArtCanvas::scheduleWrapChecks()
{
    if (m_wrapCheckPending)
        return;
    m_wrapCheckPending = true;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    platform::runtime::Scheduler::callLater([self] {
        if (auto canvas = std::dynamic_pointer_cast<ArtCanvas>(self.lock()))
            canvas->runWrapChecks();
    });
}

void ArtCanvas::runWrapChecks()
{
    m_wrapCheckPending = false;
    std::erase_if(m_wrapFollowers, [](const auto& follower) { return follower.expired(); });
    std::vector<std::shared_ptr<shapes::ShapeViewTLFEditor>> followers;
    followers.reserve(m_wrapFollowers.size());
    for (const auto& follower : m_wrapFollowers)
        if (auto view = follower.lock())
            followers.push_back(std::move(view));
    for (const auto& view : followers)
        view->checkWrap();
}

// ---- layers ----

void ArtCanvas::createLayer(const std::string& name)
{
    if (m_layers.count(name))
        return;
    auto layer = std::make_shared<data::LayerObject>();
    layer->setName(name);
    layer->setOwner(name);
    m_layers[name] = layer;
    m_currentLayers.push_back(name);
}

void ArtCanvas::setLayerHierarchy(std::shared_ptr<LayerHierarchy> value)
{
    m_layerHierarchy = value ? std::move(value) : std::make_shared<LayerHierarchy>();
}

void ArtCanvas::changeOwnerCounts(const std::string& owner, int delta)
{
    auto record = m_layerHierarchy->find(owner);
    if (record == m_layerHierarchy->end())
        return;
    const auto index = record->second.index;
    for (auto& [name, other] : *m_layerHierarchy)
        if (name == owner || other.index < index)
            other.count += delta;
}

void ArtCanvas::placeOwned(const std::string& owner, const ViewPtr& view, int index)
{
    if (isBlankBackground(view)) {
        hideLock(view);
        return;
    }
    const int target = index == -1 ? m_layerHierarchy->at(owner).count : index;
    erase(m_lockedCollection, view);
    setItemIndex(view, std::max(0, target));
    arrangeCollection();
    changeOwnerCounts(owner, 1);
}

void ArtCanvas::addShapeToLayer(const std::string& name, const ViewPtr& view, int index, bool visible)
{
    if (!view)
        return;
    std::string owner;
    bool owned = false;
    if (auto layer = m_layers.find(name); layer != m_layers.end()) {
        layer->second->addShape(view);
        owner = layer->second->owner();
        owned = m_layerHierarchy->count(owner) > 0;
    }
    addShape(view, index);
    if (owned)
        placeOwned(owner, view, index);
    if (!visible)
        setViewVisible(view, false);
    if (name == enums::SlideLayerTypes::BACKGROUND)
        if (auto shape = view->shape()) {
            if (!shape->isInBackground())
                shape->setIsInBackground(true);
            const bool listened = std::any_of(m_backgroundListened.begin(), m_backgroundListened.end(),
                [&](const std::weak_ptr<data::IShape>& known) { return known.lock() == shape; });
            if (!listened) {
                m_backgroundListened.push_back(shape);
                shape->addEventListener(data::ShapeBasic::MOVE_TO_BACKGROUND, this, &ArtCanvas::onMoveToBackground);
                shape->addEventListener(data::ShapeBasic::MOVE_TO_FOREGROUND, this, &ArtCanvas::onMoveToForeground);
            }
        }
    if (m_themeShapesAreUpdating)
        return;
    updateGridVisibility();
    if (std::dynamic_pointer_cast<shapes::IShapeViewTLFEditor>(view)
        || std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view)) {
        auto event = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
        event->shape = view->shape();
        dispatchEvent(event);
    }
}

void ArtCanvas::onMoveToBackground(platform::core::Event& event)
{
    moveBetweenLayers(event, enums::SlideLayerTypes::FOREGROUND, enums::SlideLayerTypes::BACKGROUND);
}

void ArtCanvas::onMoveToForeground(platform::core::Event& event)
{
    moveBetweenLayers(event, enums::SlideLayerTypes::BACKGROUND, enums::SlideLayerTypes::FOREGROUND);
}

void ArtCanvas::moveBetweenLayers(platform::core::Event& event, const std::string& from, const std::string& to)
{
    auto* target = dynamic_cast<data::IShape*>(event.target());
    if (!target)
        return;
    ViewPtr view;
    for (const auto& candidate : allViews())
        if (candidate->shape().get() == target) {
            view = candidate;
            break;
        }
    if (!view)
        return;
    removeShapeFromLayer(from, view);
    addShapeToLayer(to, view, -1, true);
    updateGridVisibility();
}

void ArtCanvas::removeShapeFromLayer(const std::string& name, const ViewPtr& view)
{
    auto display = displayOf(view);
    if (!display || display->parent() != this)
        return;
    auto layer = m_layers.find(name);
    if (layer == m_layers.end() || !layer->second->removeShape(view))
        return;
    if (m_layerHierarchy->count(layer->second->owner()) && !isBlankBackground(view))
        changeOwnerCounts(layer->second->owner(), -1);
    clearShapeGraphicsTarget(view->shape());
    removeShape(view);
}

void ArtCanvas::removeShapesFromLayer(const std::string& name, bool includeBackgrounds)
{
    std::erase_if(m_shapesWithoutView, [&name](const ShapeWithoutView& kept) { return kept.layer == name; });
    auto views = layerShapes(name);
    if (!views)
        return;
    for (const auto& view : *views) {
        if (!includeBackgrounds && isBackground(view))
            continue;
        removeShapeFromLayer(name, view);
        if (!includeBackgrounds)
            if (auto basic = std::dynamic_pointer_cast<data::ShapeBasic>(view->shape()))
                basic->setGraphicsTargets({});
    }
}

void ArtCanvas::removeAllLayers()
{
    const auto layers = m_layers;
    for (const auto& [name, layer] : layers) {
        for (const auto& video : getVideosFromLayer(name))
            if (auto controller = video->controller())
                controller->close();
        removeShapesFromLayer(name);
    }
    m_layers = Layers();
    m_shapesWithoutView.clear();
}

void ArtCanvas::showLayer(const std::string& name, bool keepOthers, bool record)
{
    auto views = layerShapes(name);
    if (!views)
        return;
    if (!keepOthers)
        m_currentLayers.clear();
    if (record)
        m_currentLayers.push_back(name);
    for (const auto& view : *views)
        setViewVisible(view, true);
    if (name != enums::SlideLayerTypes::CONTENT)
        triggerActionForRandomizingShape(*views);
    updateGridVisibility();
}

void ArtCanvas::hideLayer(const std::string& name)
{
    auto views = layerShapes(name);
    if (!views)
        return;
    for (const auto& view : *views)
        setViewVisible(view, false);
    std::erase(m_currentLayers, name);
    updateGridVisibility();
}

void ArtCanvas::hideAllLayers()
{
    m_currentLayers.clear();
    const auto layers = m_layers;
    for (const auto& [name, layer] : layers)
        hideLayer(name);
}

void ArtCanvas::updateLayer(const std::string& name, const ShapeViews& views, bool cloneShapes)
{
    const auto current = layerShapes(name).value_or(ShapeViews{});
    auto shows = [](const ShapeViews& list, const std::shared_ptr<data::IShape>& shape) {
        return std::any_of(list.begin(), list.end(), [&](const ViewPtr& v) { return v->shape() == shape; });
    };
    for (const auto& source : views) {
        auto shape = source->shape();
        if (!shape || shows(current, shape))
            continue;
        auto sourceVideo = std::dynamic_pointer_cast<shapes::ShapeViewVideo>(source);
        auto videoShape = std::dynamic_pointer_cast<data::ShapeVideo>(shape);
        if (!cloneShapes && sourceVideo && videoShape)
            videoShape->setCreateController(false);
        auto model = cloneShapes ? shape->clone() : shape;
        auto visitor = factories::Visitor::instance();
        model->accept(*visitor);
        auto view = visitor->view();
        if (view)
            addShapeToLayer(name, view, isBackground(view) ? 0 : -1, true);
        if (!cloneShapes && sourceVideo && videoShape) {
            if (auto video = std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view)) {
                video->hidePlayer();
                video->setController(sourceVideo->controller());
            }
            videoShape->setCreateController(true);
        }
    }
    for (const auto& view : current)
        if (!shows(views, view->shape()))
            removeShapeFromLayer(name, view);
    showLayer(name, true);
}

// ---- queries ----

std::optional<ArtCanvas::ShapeViews> ArtCanvas::layerShapes(const std::string& name) const
{
    auto layer = m_layers.find(name);
    if (layer == m_layers.end())
        return std::nullopt;
    return layer->second->shapes();
}

std::optional<ArtCanvas::ShapeViews> ArtCanvas::getViewsForLayer(const std::string& name) const
{
    return layerShapes(name);
}

ArtCanvas::Shapes ArtCanvas::getShapesFromViews(const ShapeViews& views)
{
    Shapes shapes;
    for (const auto& view : views)
        shapes.push_back(view ? view->shape() : nullptr);
    return shapes;
}

std::optional<ArtCanvas::Shapes> ArtCanvas::getShapesForLayer(const std::string& name) const
{
    auto views = layerShapes(name);
    if (!views)
        return std::nullopt;
    return withShapesWithoutView(getShapesFromViews(*views), &name);
}

std::optional<ArtCanvas::Shapes> ArtCanvas::getShapesForLayerExceptBackground(const std::string& name) const
{
    auto shapes = getShapesForLayer(name);
    if (shapes)
        std::erase_if(*shapes, [](const auto& shape) {
            return std::dynamic_pointer_cast<data::ShapeBackground>(shape) != nullptr;
        });
    return shapes;
}

std::string ArtCanvas::getLayerFromShape(const std::shared_ptr<data::IShape>& shape, bool throughParents) const
{
    for (const auto& [name, layer] : m_layers)
        if (isShapeInLayer(shape, name, throughParents))
            return name;
    return {};
}

bool ArtCanvas::isShapeInLayer(const std::shared_ptr<data::IShape>& shape, const std::string& name,
    bool throughParents) const
{
    auto views = layerShapes(name);
    if (!views || !shape)
        return false;
    for (const auto& view : *views)
        if (view->shape() == shape)
            return true;
    if (!throughParents)
        return false;
    auto view = getViewForShape(shape);
    auto display = displayOf(view);
    if (!display || display->parent() == this)
        return false;
    for (auto* parent = display->parent(); parent && parent != this; parent = parent->parent())
        if (auto* parentView = dynamic_cast<IShapeView*>(parent))
            return isShapeInLayer(parentView->shape(), name, true);
    return false;
}

int ArtCanvas::getCountFromLayers(const std::vector<std::string>& names) const
{
    int count = 0;
    for (const auto& name : names)
        if (auto views = layerShapes(name))
            count += static_cast<int>(std::count_if(views->begin(), views->end(),
                [](const ViewPtr& view) { return !isBlankBackground(view); }));
    return count;
}

std::vector<std::string> ArtCanvas::getShapesLogicalNameFromLayer(const std::string& name) const
{
    std::vector<std::string> names;
    for (const auto& view : layerShapes(name).value_or(ShapeViews{}))
        if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(view->shape()))
            names.push_back(asset->logicalName());
    return names;
}

namespace {

ArtCanvas::VideoViews videosOf(const ArtCanvas::ShapeViews& views)
{
    ArtCanvas::VideoViews videos;
    for (const auto& view : views)
        if (auto video = std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view))
            videos.push_back(video);
    return videos;
}

}  // namespace

ArtCanvas::VideoViews ArtCanvas::getVideosFromLayer(const std::string& name) const
{
    return videosOf(layerShapes(name).value_or(ShapeViews{}));
}

ArtCanvas::VideoViews ArtCanvas::getVideosFromDisplayList() const
{
    return videosOf(graphicsViews());
}

ArtCanvas::VideoViews ArtCanvas::getAllVideos() const
{
    VideoViews videos;
    for (const auto& [name, layer] : m_layers) {
        auto own = getVideosFromLayer(name);
        videos.insert(videos.end(), own.begin(), own.end());
    }
    return videos;
}

ArtCanvas::ShapeViews ArtCanvas::allViews() const
{
    return views::FeedbackUtils::allViewsFromSlideViews(graphicsViews());
}

std::shared_ptr<data::IShape> ArtCanvas::getShapeByUID(const std::string& uid) const
{
    for (const auto& view : allViews())
        if (auto shape = view->shape(); shape && shape->uid() == uid)
            return shape;
    return nullptr;
}

ArtCanvas::ViewPtr ArtCanvas::getViewForShape(const std::shared_ptr<data::IShape>& shape) const
{
    if (!shape)
        return nullptr;
    for (const auto& view : allViews())
        if (view->shape() == shape)
            return view;
    return nullptr;
}

ArtCanvas::ViewPtr ArtCanvas::getViewByLogicalName(const std::string& name) const
{
    for (const auto& view : allViews())
        if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(view->shape()); asset && asset->logicalName() == name)
            return view;
    return nullptr;
}

ArtCanvas::Shapes ArtCanvas::getShapesByPropertyValue(const std::string& property, const std::string& value,
    bool topLevelOnly) const
{
    Shapes shapes;
    for (const auto& view : topLevelOnly ? graphicsViews() : allViews()) {
        if (isBackground(view))
            continue;
        auto shape = view->shape();
        if (!shape)
            continue;
        auto found = propertyText(*shape, property);
        if (found && *found == value)
            shapes.push_back(shape);
    }
    return shapes;
}

std::vector<std::shared_ptr<DisplayObject>> ArtCanvas::children() const
{
    return *childList();
}

ArtCanvas::ShapeViews ArtCanvas::shapeViewList() const
{
    return graphicsViews();
}

void ArtCanvas::updateTextContainers(const ViewPtr& view)
{
    auto container = std::dynamic_pointer_cast<data::ITextContainer>(view->shape());
    auto text = std::dynamic_pointer_cast<shapes::ITextView>(view);
    if (!container || !text)
        return;
    // A shape that already holds the view's markup is left alone: its text-changed round trip lays the view out again.
    auto markup = text->htmlText();
    if (!markup.empty() && markup != container->htmlText())
        container->setHtmlText(markup);
}

ArtCanvas::Shapes ArtCanvas::shapeDataList()
{
    Shapes shapes;
    for (const auto& view : graphicsViews()) {
        updateTextContainers(view);
        if (auto shape = view->shape())
            shapes.push_back(shape);
    }
    return withShapesWithoutView(std::move(shapes), nullptr);
}

void ArtCanvas::keepShapeWithoutView(const std::string& layer, std::shared_ptr<data::IShape> shape,
    const std::shared_ptr<data::IShape>& readAfter)
{
    if (!shape || std::any_of(m_shapesWithoutView.begin(), m_shapesWithoutView.end(),
                      [&shape](const ShapeWithoutView& kept) { return kept.shape == shape; }))
        return;
    m_shapesWithoutView.push_back({layer, std::move(shape), readAfter});
}

ArtCanvas::Shapes ArtCanvas::withShapesWithoutView(Shapes listed, const std::string* layer) const
{
    // In the order they were read, so that one read after another goes after it; a shape read first, or
    // after one that is gone, goes before the others.
    std::size_t front = 0;
    for (const auto& kept : m_shapesWithoutView) {
        if (layer && kept.layer != *layer)
            continue;
        std::size_t at = front;
        if (auto after = kept.readAfter.lock()) {
            if (auto found = std::find(listed.begin(), listed.end(), after); found != listed.end())
                at = static_cast<std::size_t>(found - listed.begin()) + 1;
        }
        if (at <= front)
            ++front;
        listed.insert(listed.begin() + static_cast<std::ptrdiff_t>(at), kept.shape);
    }
    return listed;
}

std::shared_ptr<IShapeView> ArtCanvas::backgroundView() const
{
    if (m_lockedCollection.empty() || !isBackground(m_lockedCollection.front()))
        return nullptr;
    return m_lockedCollection.front();
}

std::shared_ptr<DisplayObject> ArtCanvas::backgroundShapeView() const
{
    return displayOf(backgroundView());
}

ArtCanvas::TabOrder ArtCanvas::correctsTabIndexes()
{
    const auto list = shapeDataList();
    std::vector<std::size_t> sort(list.size());
    std::iota(sort.begin(), sort.end(), 0);
    std::stable_sort(sort.begin(), sort.end(),
        [&](std::size_t a, std::size_t b) { return list[a]->tabIndex() < list[b]->tabIndex(); });
    std::vector<int32_t> start;
    for (auto at : sort)
        start.push_back(list[at]->tabIndex());
    // The numbers no shape holds, from one walk along the sorted indexes.
    std::vector<int32_t> free;
    std::size_t held = 0;
    for (int32_t number = 1; number <= static_cast<int32_t>(list.size()); ++number) {
        while (held < start.size() && start[held] < number)
            ++held;
        if (held == start.size() || start[held] != number)
            free.push_back(number);
    }
    std::size_t next = 0;
    for (std::size_t i = 1; i < sort.size(); ++i)
        if (start[i] == start[i - 1] && next < free.size())
            list[sort[i]]->setTabIndex(free[next++]);
    TabOrder order;
    for (auto at : sort)
        order.shapes.push_back(list[at]);
    order.sort = std::move(sort);
    return order;
}


// ---- background, mask, grid, lock badges, thumbnails and copies ----

void ArtCanvas::createBackground()
{
    auto shape = std::make_shared<data::ShapeBackground>(m_originalWidth, m_originalHeight);
    shape->setIsLocked(true);
    shape->setFill(utils::FormattingUtils::createFill(0, {0xFFFFFF, 0xFFFFFF}, 1));
    shape->setStroke(utils::FormattingUtils::createStroke(0, 0, 0));
    auto view = std::make_shared<shapes::ShapeViewBackground>();
    auto basic = std::static_pointer_cast<data::ShapeBasic>(shape);
    auto targets = basic->graphicsTargets();
    targets.push_back(std::weak_ptr<DisplayObject>(view));
    basic->setGraphicsTargets(std::move(targets));
    view->setShape(shape);
    addBackground(view);
}

void ArtCanvas::addBackground(const ViewPtr& view)
{
    addShape(view);
}

void ArtCanvas::updateBackground(const ViewPtr& view)
{
    auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::BACKGROUND_UPDATE);
    event->shapeView = view;
    dispatchEvent(event);
}

void ArtCanvas::removeBackground()
{
    dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::BACKGROUND_UPDATE));
}

bool ArtCanvas::hitTestContent(double x, double y) const
{
    return BasicSurface::hitTestContent(x, y) || (x >= 0 && y >= 0 && x < width() && y < height());
}

void ArtCanvas::addMask()
{
    if (m_mask)
        return;
    m_mask = std::make_shared<platform::display::Sprite>();
    m_mask->setName("mask");
    m_mask->graphics().beginFill(0xFFFFFF, 1);
    m_mask->graphics().drawRect(0, 0, 1, 1);
    m_mask->graphics().endFill();
    addChild(m_mask);
    setMask(m_mask);
}

void ArtCanvas::createChildren()
{
    FocusableComponent::createChildren();
    if (auto color = getStyle("gridLinesColor"); color.isSet() && color.toColor() != 0)
        m_gridLinesColor = color.toColor();
    if (auto alpha = getStyle("gridLinesAlpha").toNumber(); !std::isnan(alpha) && alpha != 0)
        m_gridLinesAlpha = alpha;
    if (auto dash = getStyle("gridDashSize").toNumber(); !std::isnan(dash))
        m_gridDashSize = dash;
    if (auto gap = getStyle("gridLineSpacing").toNumber(); !std::isnan(gap))
        m_gridLineSpacing = gap;
}

void ArtCanvas::childrenCreated()
{
    FocusableComponent::childrenCreated();
    addMask();
    if (!m_grid) {
        m_grid = std::make_shared<platform::display::Sprite>();
        m_grid->setName("grid");
        setGridType(enums::GridLineTypeEnum::GRID_LINES_NONE);
        hideGrid();
        addChild(m_grid);
    }
    onShapeArrangeChange();
}

void ArtCanvas::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    FocusableComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    displayUpdate();
}

void ArtCanvas::displayUpdate()
{
    if (m_mask) {
        double w = width();
        double h = height();
        // In a player the mask is sized in the canvas's own units.
        if (applications::common::gui::controls::animation::control::AnimationManager::PLAYER_MODE) {
            if (scaleX() != 0)
                w /= scaleX();
            if (scaleY() != 0)
                h /= scaleY();
        }
        if (m_aspectRatio == enums::AspectRatios::NORMAL) {
            placeMask(0, 0, w, h);
        } else if (m_aspectRatio == enums::AspectRatios::WIDE) {
            const double bandHeight = std::ceil(w / (16.0 / 9.0));
            placeMask(0, std::ceil((h - bandHeight) / 2), w, bandHeight);
        }
        if (m_aspectRatioChanged) {
            m_aspectRatioChanged = false;
            auto event = std::make_shared<TransformTool::Events::TransformContextEvent>(
                TransformTool::Events::TransformContextEvent::ASPECT_RATIO_CHANGE);
            event->maskRectangle = maskRectangle();
            dispatchEvent(event);
        }
    }
    if (!m_gridType.empty() && m_gridModel)
        drawGrid(*m_gridModel, m_gridType);
}

void ArtCanvas::placeMask(double x, double y, double width, double height)
{
    m_mask->setX(x);
    m_mask->setY(y);
    m_mask->setScaleX(width);
    m_mask->setScaleY(height);
}

ArtCanvas::Rectangle ArtCanvas::maskRectangle() const
{
    if (!m_mask)
        return {};
    return {m_mask->x(), m_mask->y(), m_mask->scaleX(), m_mask->scaleY()};
}

void ArtCanvas::setAspectRatio(const std::string& value)
{
    if (value != m_aspectRatio) {
        m_aspectRatio = value;
        m_aspectRatioChanged = true;
        if (auto view = backgroundView())
            if (auto shape = std::dynamic_pointer_cast<data::ShapeBackground>(view->shape()))
                shape->setAspectRatio(value);
    }
    invalidateDisplayList();
    displayUpdate();
}

ArtCanvas::Rectangle ArtCanvas::correctBounds() const
{
    if (m_aspectRatio != enums::AspectRatios::WIDE)
        return {0, 0, m_originalWidth, m_originalHeight};
    // The visible band of a wide slide, worked out from the canvas's own size as the mask is.
    const double bandHeight = std::ceil(m_originalWidth / (16.0 / 9.0));
    return {0, std::ceil((m_originalHeight - bandHeight) / 2), m_originalWidth, bandHeight};
}

void ArtCanvas::setGridType(const std::string& value)
{
    m_gridType = value;
    if (!value.empty()) {
        if (!m_gridModel)
            m_gridModel = std::make_shared<TransformTool::GridModel>();
        double rows = std::numeric_limits<double>::quiet_NaN();
        double columns = rows;
        if (value == enums::GridLineTypeEnum::GRID_LINES_DEFAULT) {
            columns = std::floor(width() / utils::Defaults::ARTCANVAS_GRID_STEP + 0.5);
            rows = std::floor(height() / utils::Defaults::ARTCANVAS_GRID_STEP + 0.5);
        } else {
            const auto& drawable = enums::GridLineTypeEnum::drawableGridLineTypesNames();
            if (std::find(drawable.begin(), drawable.end(), value) != drawable.end()) {
                const auto cut = value.find('_');
                rows = std::stod(value.substr(0, cut));
                columns = std::stod(value.substr(cut + 1));
            }
        }
        m_gridModel->setGridBounds(correctBounds());
        m_gridModel->setRowsCount(rows);
        m_gridModel->setColumnsCount(columns);
    } else if (m_gridModel) {
        m_gridModel->setSnapToGrid(false);
    }
    if (m_grid)
        m_grid->graphics().clear();
    invalidateDisplayList();
}

void ArtCanvas::drawGrid(TransformTool::GridModel& model, const std::string& type)
{
    if (!m_grid)
        return;
    auto& g = m_grid->graphics();
    g.clear();
    if (!m_grid->visible() || !model.gridBounds())
        return;
    const double rows = model.rowsCount();
    const double columns = model.columnsCount();
    if (std::isnan(rows) || std::isnan(columns))
        return;
    if (type == enums::GridLineTypeEnum::GRID_LINES_DEFAULT)
        gui::utils::Drawing::drawGrid(g, *model.gridBounds(), static_cast<int>(rows), static_cast<int>(columns),
            utils::Defaults::ARTCANVAS_GRID_COLOR, utils::Defaults::ARTCANVAS_GRID_ALPHA,
            gui::utils::Drawing::LINE_STYLE_CONTINUOUS);
    else
        gui::utils::Drawing::drawGrid(g, *model.gridBounds(), static_cast<int>(rows), static_cast<int>(columns),
            m_gridLinesColor, m_gridLinesAlpha, m_gridLineSpacing, m_gridDashSize);
}

void ArtCanvas::showGrid()
{
    if (!m_grid)
        return;
    setGridIndex();
    m_grid->setVisible(true);
    invalidateDisplayList();
    dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHOW_HIDE_GRID));
}

void ArtCanvas::hideGrid()
{
    if (!m_grid)
        return;
    m_grid->setVisible(false);
    invalidateDisplayList();
    dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHOW_HIDE_GRID));
}

void ArtCanvas::setGridIndex()
{
    if (!m_grid || m_grid->parent() != this)
        return;
    const int gridAt = getChildIndex(m_grid.get());
    // The topmost background: the last of the backgrounds that head the display list when they are all there.
    pruneDetached();
    std::size_t heading = 0;
    while (heading < m_displayList.size() && isBackground(m_displayList[heading]))
        ++heading;
    if (heading == m_backgroundCount && !m_themeShapesAreUpdating) {
        if (heading > 0)
            if (const int at = getChildIndex(displayOf(m_displayList[heading - 1]).get()); at > gridAt)
                setChildIndex(m_grid.get(), at);
        return;
    }
    for (int at = numChildren() - 1; at >= 0; --at) {
        auto child = getChildAt(at);
        if (!std::dynamic_pointer_cast<shapes::ShapeViewBackground>(child))
            continue;
        if (at > gridAt)
            setChildIndex(m_grid.get(), at);
        return;
    }
}

bool ArtCanvas::isShowGrid() const
{
    return m_grid && m_grid->visible();
}

void ArtCanvas::setIsPlaying(bool value)
{
    m_isPlaying = value;
    updateGridVisibility();
}

void ArtCanvas::updateGridVisibility()
{
    if (!m_grid)
        return;
    auto drawingManager = m_factory ? m_factory->drawingManager() : nullptr;
    if (drawingManager && drawingManager->currentDrawingMode() == enums::DrawingModes::NAVIGATION_MODE)
        hideGrid();
    else if (!m_isPlaying && !m_currentLayers.empty() && !m_gridType.empty())
        showGrid();
    else
        hideGrid();
}

std::shared_ptr<platform::display::BitmapData> ArtCanvas::createLockImage()
{
    // A padlock: the shackle over a filled body with a key hole, on a transparent square.
    platform::display::Sprite picture;
    auto& g = picture.graphics();
    g.lineStyle(2.5, 0x4A4A4A, 1);
    g.moveTo(6, 10);
    g.lineTo(6, 6);
    g.curveTo(6, 2, 10, 2);
    g.curveTo(14, 2, 14, 6);
    g.lineTo(14, 10);
    g.lineStyle();
    g.beginFill(0xF2B632, 1);
    g.drawRoundRect(3, 9, 14, 10, 3, 3);
    g.endFill();
    g.beginFill(0x4A4A4A, 1);
    g.drawCircle(10, 13.5, 1.6);
    g.drawRect(9.3, 14, 1.4, 3);
    g.endFill();
    auto data = foundation::utils::BitmapUtils::createBitmapData(this, LOCK_SIZE, LOCK_SIZE, true, 0);
    data->draw(picture, {}, std::nullopt, "normal", std::nullopt, true);
    return data;
}

void ArtCanvas::resizeLockImage(DisplayObject& bitmap)
{
    bitmap.setWidth(LOCK_SIZE);
    bitmap.setHeight(LOCK_SIZE);
}

void ArtCanvas::showLock(const ViewPtr& view)
{
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view);
    if (!container || container->getChildByName("lockImage"))
        return;
    auto bitmap = foundation::utils::BitmapUtils::createBitmap(this, createLockImage());
    bitmap->setName("lockImage");
    resizeLockImage(*bitmap);
    if (auto shape = std::dynamic_pointer_cast<data::ShapeBasic>(view->shape())) {
        bitmap->setX(shape->x() + (shape->width() - LOCK_SIZE) / 2);
        bitmap->setY(shape->y() + (shape->height() - LOCK_SIZE) / 2);
    }
    container->addChild(bitmap);
}

void ArtCanvas::hideLock(const ViewPtr& view)
{
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view);
    if (!container)
        return;
    if (auto badge = container->getChildByName("lockImage"))
        container->removeChild(badge);
}

std::shared_ptr<platform::display::BitmapData> ArtCanvas::getThumb(double scale, const std::optional<Rectangle>& area)
{
    const bool wasVisible = visible();
    const bool detached = parent() == nullptr;
    if (detached) {
        // Created and laid out on the spot, so that its children, mask and grid exist for the picture.
        FocusableComponent::setVisible(false);
        initialize();
        validateNow();
        displayUpdate();
    }
    const bool gridVisible = isShowGrid();
    if (m_grid)
        m_grid->setVisible(false);

    std::shared_ptr<platform::display::BitmapData> data;
    platform::display::geom::Matrix matrix;
    matrix.scale(scale, scale);
    if (!area) {
        data = foundation::utils::BitmapUtils::createBitmapData(
            this, m_originalWidth * scale, m_originalHeight * scale, false, 0xFF000000);
    } else {
        data = foundation::utils::BitmapUtils::createBitmapData(
            this, area->width * scale, area->height * scale, false, 0xFF000000);
        matrix.translate(-area->x * scale, -area->y * scale);
    }
    // Drawn as if shown, whatever the canvas's own visibility.
    const bool shown = visible();
    DisplayObject::setVisible(true);
    data->draw(*this, matrix, std::nullopt, "normal", std::nullopt, true);
    DisplayObject::setVisible(shown);

    if (m_grid)
        m_grid->setVisible(gridVisible);
    if (detached)
        FocusableComponent::setVisible(wasVisible);
    return data;
}

std::shared_ptr<ArtCanvas> ArtCanvas::createCanvasClone(double width, double height) const
{
    return std::make_shared<ArtCanvas>(width, height);
}

void ArtCanvas::clone(ArtCanvas& target)
{
    target.setCanvasId(id());
    target.setX(x());
    target.setY(y());
    target.setScaleX(scaleX());
    target.setScaleY(scaleY());
    target.setAspectRatio(aspectRatio());
    auto clones = std::make_shared<ClonesMap>();
    const auto children = *childList();
    for (const auto& child : children) {
        auto view = std::dynamic_pointer_cast<IShapeView>(child);
        auto shape = view ? view->shape() : nullptr;
        if (!shape)
            continue;
        auto copy = shape->clone();
        clones->set(shape, copy);
        if (auto background = std::dynamic_pointer_cast<data::ShapeBackground>(copy)) {
            auto targetView = std::dynamic_pointer_cast<shapes::ShapeViewBackground>(target.backgroundView());
            if (!targetView)
                continue;
            targetView->setShape(background);
            targetView->zoomBackground(background->hotSpot());
            auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHAPE_ADD);
            event->shapeView = targetView;
            target.dispatchEvent(event);
            continue;
        }
        auto visitor = factories::Visitor::instance();
        copy->accept(*visitor);
        if (auto copyView = visitor->view())
            target.addShape(copyView);
    }
    m_clonesMap = clones;
}

// ---- animated content ----

namespace {

void seekOne(DisplayObject& object, double time)
{
    if (auto* image = dynamic_cast<shapes::ShapeViewImage*>(&object)) {
        if (auto* animation = dynamic_cast<platform::media::GIFPlayer*>(image->content().get()))
            kernel::content::AnimationFrames::seek(*animation, time);
    } else if (auto* movie = dynamic_cast<platform::media::MovieClip*>(&object)) {
        kernel::content::AnimationFrames::seek(*movie, time);
    } else if (auto* video = dynamic_cast<shapes::ShapeViewVideo*>(&object)) {
        if (auto controller = video->controller())
            controller->setPlayhead(time);
    }
}

void playOne(DisplayObject& object)
{
    if (auto* image = dynamic_cast<shapes::ShapeViewImage*>(&object)) {
        if (auto* animation = dynamic_cast<platform::media::GIFPlayer*>(image->content().get()))
            animation->play();
    } else if (auto* movie = dynamic_cast<platform::media::MovieClip*>(&object)) {
        movie->play();
    } else if (auto* video = dynamic_cast<shapes::ShapeViewVideo*>(&object)) {
        if (auto controller = video->controller())
            controller->play();
    }
}

}  // namespace

void ArtCanvas::updateSpritePosition(DisplayObject& container, double time)
{
    seekOne(container, time);
    if (const auto* children = container.childList()) {
        const auto snapshot = *children;
        for (const auto& child : snapshot)
            if (child->childList())
                updateSpritePosition(*child, time);
    }
}

void ArtCanvas::startSpritePlayback(DisplayObject& container)
{
    playOne(container);
    if (const auto* children = container.childList()) {
        const auto snapshot = *children;
        for (const auto& child : snapshot)
            if (child->childList())
                startSpritePlayback(*child);
    }
}

void ArtCanvas::updateClipPosition(const std::string& layer, double time)
{
    for (const auto& view : layerShapes(layer).value_or(ShapeViews{}))
        if (auto display = displayOf(view))
            updateSpritePosition(*display, time);
}

void ArtCanvas::startClipPlayback(const std::string& layer)
{
    for (const auto& view : layerShapes(layer).value_or(ShapeViews{}))
        if (auto display = displayOf(view))
            startSpritePlayback(*display);
}

void ArtCanvas::stopClipPlayback(const std::string& layer)
{
    updateClipPosition(layer, 0);
}

void ArtCanvas::loadVideos(const std::string& layer)
{
    auto found = m_layers.find(layer);
    if (found == m_layers.end())
        return;
    found->second->setUseThumbnails(false);
    for (const auto& view : found->second->shapes())
        if (auto video = std::dynamic_pointer_cast<data::ShapeVideo>(view->shape()); video && video->useThumbnail())
            video->setUseThumbnail(false);
}

void ArtCanvas::changeLayerAlpha(const std::string& layer, double factor)
{
    for (const auto& view : layerShapes(layer).value_or(ShapeViews{}))
        if (auto display = displayOf(view); display && view->shape())
            display->setAlpha(factor == -1 ? view->shape()->opacity() : view->shape()->opacity() * factor);
}

// ---- actions ----

void ArtCanvas::registerActionsForView(const ViewPtr& view)
{
    auto shape = view ? view->shape() : nullptr;
    if (!shape || !m_factory)
        return;
    auto actionManager = m_factory->actionManager();
    if (!actionManager)
        return;
    const auto actions = shape->actions();
    for (const auto& action : actions)
        actionManager->registerAction(shape, shape, action);
}

void ArtCanvas::registerActionsInsideGroup(const ViewPtr& group)
{
    auto groupView = std::dynamic_pointer_cast<shapes::ShapeViewGroup>(group);
    if (!groupView)
        return;
    for (const auto& member : groupView->groupedShapeViews()) {
        registerActionsForView(member);
        if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(member))
            registerActionsInsideGroup(member);
    }
}

void ArtCanvas::registerAction(const std::shared_ptr<data::IActionable>&,
    const std::shared_ptr<data::interactions::IInteraction>&)
{
}

// ---- view listeners and pointer events ----

namespace {

using platform::display::PointerEvent;

const std::vector<std::string>& forwardedPointerTypes()
{
    static const std::vector<std::string> types{PointerEvent::POINTER_OVER, PointerEvent::CLICK,
        PointerEvent::DOUBLE_CLICK, PointerEvent::POINTER_LEAVE, PointerEvent::POINTER_ENTER};
    return types;
}

const std::vector<std::string>& mediaTypes()
{
    static const std::vector<std::string> types{kernel::events::CustomMediaEvent::MEDIA_PLAY,
        kernel::events::CustomMediaEvent::MEDIA_PAUSE, kernel::events::CustomMediaEvent::MEDIA_STOP,
        kernel::events::CustomMediaEvent::MEDIA_POSITION};
    return types;
}

// The shared pointer of a display object through its parent's child list (or its own weak reference).
ArtCanvas::ViewPtr viewOf(DisplayObject* object)
{
    if (!object)
        return nullptr;
    return std::dynamic_pointer_cast<IShapeView>(object->weak_from_this().lock());
}

}  // namespace

ArtCanvas::ViewPtr ArtCanvas::getShapeView(DisplayObject* object)
{
    while (object) {
        auto* parent = object->parent();
        auto* grandparent = parent ? parent->parent() : nullptr;
        const bool stop = dynamic_cast<IShapeView*>(object) && !dynamic_cast<shapes::ShapeViewGroup*>(parent)
            && !dynamic_cast<shapes::IShapeViewMpcMpr*>(grandparent)
            && !dynamic_cast<Branchet::views::IShapeViewBranchet*>(parent);
        if (stop)
            return viewOf(object);
        object = parent;
    }
    return nullptr;
}

void ArtCanvas::addShapeListeners(const ViewPtr& view)
{
    auto display = displayOf(view);
    if (!display)
        return;
    display->addEventListener(PointerEvent::POINTER_ENTER, this, &ArtCanvas::onRollOver);
    display->addEventListener(PointerEvent::POINTER_LEAVE, this, &ArtCanvas::onRollOut);
    display->addEventListener(PointerEvent::DOUBLE_CLICK, this, &ArtCanvas::onDoubleClick, false, TOP_PRIORITY);
    display->addEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeMouseDown, false, TOP_PRIORITY);
    display->addEventListener(PointerEvent::POINTER_UP, this, &ArtCanvas::onShapeMouseUp, false, TOP_PRIORITY);
    for (const auto& type : forwardedPointerTypes())
        display->addEventListener(type, this, &ArtCanvas::onShapeEvent);
    if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view))
        registerGroupedShapesEvents(view, true);
    display->addEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeEvent, false, 1);
    addShapeViewVideoListeners(view);
    display->addEventListener(gui::accessibility::FocusActivateEvent::KEY_PRESS_ACTIVATE, this,
        &ArtCanvas::onShapePassThrough);
}

void ArtCanvas::addShapeViewVideoListeners(const ViewPtr& view)
{
    if (!std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view))
        return;
    auto display = displayOf(view);
    for (const auto& type : mediaTypes())
        display->addEventListener(type, this, &ArtCanvas::onShapeEvent);
}

void ArtCanvas::removeShapeViewVideoListeners(const ViewPtr& view)
{
    if (!std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view))
        return;
    auto display = displayOf(view);
    for (const auto& type : mediaTypes())
        display->removeEventListener(type, this, &ArtCanvas::onShapeEvent);
}

void ArtCanvas::registerGroupedShapesEvents(const ViewPtr& group, bool add)
{
    auto groupView = std::dynamic_pointer_cast<shapes::ShapeViewGroup>(group);
    if (!groupView)
        return;
    for (const auto& member : groupView->groupedShapeViews()) {
        auto display = displayOf(member);
        if (!display)
            continue;
        if (add) {
            display->addEventListener(PointerEvent::POINTER_ENTER, this, &ArtCanvas::onRollOver);
            display->addEventListener(PointerEvent::POINTER_LEAVE, this, &ArtCanvas::onRollOut);
            display->addEventListener(
                PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeMouseDown, false, TOP_PRIORITY - 1);
            display->addEventListener(PointerEvent::POINTER_UP, this, &ArtCanvas::onShapeMouseUp, false, TOP_PRIORITY - 1);
            for (const auto& type : forwardedPointerTypes())
                display->addEventListener(type, this, &ArtCanvas::onShapeEvent);
            display->addEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeEvent, false, 1);
        } else {
            display->removeEventListener(PointerEvent::POINTER_ENTER, this, &ArtCanvas::onRollOver);
            display->removeEventListener(PointerEvent::POINTER_LEAVE, this, &ArtCanvas::onRollOut);
            display->removeEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeMouseDown);
            display->removeEventListener(PointerEvent::POINTER_UP, this, &ArtCanvas::onShapeMouseUp);
            for (const auto& type : forwardedPointerTypes())
                display->removeEventListener(type, this, &ArtCanvas::onShapeEvent);
            display->removeEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeEvent);
        }
        if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(member))
            registerGroupedShapesEvents(member, add);
    }
}

void ArtCanvas::removeShapeListeners(const ViewPtr& view)
{
    auto display = displayOf(view);
    if (!display)
        return;
    removeShapeVisibilityChangeListeners(view);
    display->removeEventListener(PointerEvent::POINTER_ENTER, this, &ArtCanvas::onRollOver);
    display->removeEventListener(PointerEvent::POINTER_LEAVE, this, &ArtCanvas::onRollOut);
    display->removeEventListener(PointerEvent::DOUBLE_CLICK, this, &ArtCanvas::onDoubleClick);
    display->removeEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeMouseDown);
    display->removeEventListener(PointerEvent::POINTER_UP, this, &ArtCanvas::onShapeMouseUp);
    for (const auto& type : forwardedPointerTypes())
        display->removeEventListener(type, this, &ArtCanvas::onShapeEvent);
    display->removeEventListener(PointerEvent::POINTER_DOWN, this, &ArtCanvas::onShapeEvent);
    if (std::dynamic_pointer_cast<shapes::ShapeViewGroup>(view))
        registerGroupedShapesEvents(view, false);
    removeShapeViewVideoListeners(view);
    display->removeEventListener(gui::accessibility::FocusActivateEvent::KEY_PRESS_ACTIVATE, this,
        &ArtCanvas::onShapePassThrough);
}

namespace {

// The text views of a view whose shape holds text: the members of a text-view group, else the view itself.
std::vector<platform::core::IEventDispatcher*> textViewsOf(const ArtCanvas::ViewPtr& view)
{
    std::vector<platform::core::IEventDispatcher*> out;
    if (!std::dynamic_pointer_cast<data::ITextContainer>(view->shape()))
        return out;
    if (auto group = std::dynamic_pointer_cast<shapes::ITextViewGroup>(view)) {
        for (const auto& member : group->textViews())
            if (auto* dispatcher = dynamic_cast<platform::core::IEventDispatcher*>(member.get());
                dispatcher && dynamic_cast<shapes::ITextView*>(member.get()))
                out.push_back(dispatcher);
        if (!out.empty())
            return out;
    }
    if (std::dynamic_pointer_cast<shapes::ITextView>(view))
        if (auto display = displayOf(view))
            out.push_back(display.get());
    return out;
}

}  // namespace

void ArtCanvas::addPassThroughs(const ViewPtr& view)
{
    auto shape = view->shape();
    if (!shape)
        return;
    shape->addEventListener(events::ShapeEvent::SHAPE_VISIBLE, this, &ArtCanvas::onShapePassThrough);
    shape->addEventListener(events::ShapeEvent::SHAPE_INVISIBLE, this, &ArtCanvas::onShapePassThrough);
    if (std::dynamic_pointer_cast<shapes::IShapeViewCharacter>(view))
        shape->addEventListener(events::ShapeEvent::SHAPE_SIZE_CHANGED, this, &ArtCanvas::onShapePassThrough);
    for (auto* text : textViewsOf(view)) {
        text->addEventListener(events::TextFormatEvent::START_EDITING, this, &ArtCanvas::onShapePassThrough);
        text->addEventListener(events::TextFormatEvent::FINISH_EDITING, this, &ArtCanvas::onShapePassThrough);
    }
}

void ArtCanvas::removePassThroughs(const ViewPtr& view)
{
    removeShapeVisibilityChangeListeners(view);
    auto shape = view->shape();
    if (shape)
        shape->removeEventListener(events::ShapeEvent::SHAPE_SIZE_CHANGED, this, &ArtCanvas::onShapePassThrough);
    for (auto* text : textViewsOf(view)) {
        text->removeEventListener(events::TextFormatEvent::START_EDITING, this, &ArtCanvas::onShapePassThrough);
        text->removeEventListener(events::TextFormatEvent::FINISH_EDITING, this, &ArtCanvas::onShapePassThrough);
    }
}

void ArtCanvas::removeShapeVisibilityChangeListeners(const ViewPtr& view)
{
    if (auto shape = view->shape()) {
        shape->removeEventListener(events::ShapeEvent::SHAPE_VISIBLE, this, &ArtCanvas::onShapePassThrough);
        shape->removeEventListener(events::ShapeEvent::SHAPE_INVISIBLE, this, &ArtCanvas::onShapePassThrough);
    }
}

void ArtCanvas::onShapePassThrough(platform::core::Event& event)
{
    dispatchEvent(event.clone());
}

void ArtCanvas::raiseViewEvent(const std::string& type, const ViewPtr& view, platform::core::Event& event)
{
    auto canvasEvent = std::make_shared<events::CanvasEvent>(type);
    canvasEvent->shapeView = view;
    if (auto* pointer = dynamic_cast<PointerEvent*>(&event))
        canvasEvent->relatedMouseEvent = std::static_pointer_cast<PointerEvent>(pointer->clone());
    dispatchEvent(canvasEvent);
}

void ArtCanvas::onRollOver(platform::core::Event& event)
{
    auto* source = dynamic_cast<DisplayObject*>(event.currentTarget());
    raiseViewEvent(events::CanvasEvent::SHAPE_ROLL_OVER, viewOf(source), event);
}

void ArtCanvas::onRollOut(platform::core::Event& event)
{
    auto* source = dynamic_cast<DisplayObject*>(event.currentTarget());
    raiseViewEvent(events::CanvasEvent::SHAPE_ROLL_OUT, viewOf(source), event);
}

void ArtCanvas::onDoubleClick(platform::core::Event& event)
{
    raiseViewEvent(events::CanvasEvent::SHAPE_MOUSE_DOUBLE_CLICK,
        getShapeView(dynamic_cast<DisplayObject*>(event.target())), event);
}

void ArtCanvas::onShapeMouseDown(platform::core::Event& event)
{
    auto listenerView = viewOf(dynamic_cast<DisplayObject*>(event.currentTarget()));
    const bool tts = managers::TextToSpeechManager::instance().isTTSMode();
    ViewPtr named;
    if (std::dynamic_pointer_cast<shapes::IShapeViewCanvas>(listenerView)
        || (tts && std::dynamic_pointer_cast<shapes::IShapeViewMpcMpr>(listenerView)))
        named = listenerView;
    else if (std::dynamic_pointer_cast<shapes::IShapeViewTLFEditor>(listenerView)) {
        auto box = std::dynamic_pointer_cast<data::ShapeTLFBox>(listenerView->shape());
        if (box && box->isOneLineShape)
            named = listenerView;
    }
    if (!named)
        named = getShapeView(dynamic_cast<DisplayObject*>(event.target()));
    if (tts && named)
        if (auto shape = named->shape())
            for (const auto& action : shape->actions())
                if (action && action->actionType() == interaction::ActionRegistry::ACTION_ACTIVATE_TTS
                    && action->triggerType() == interaction::ActionRegistry::TRIGGER_MOUSE_CLICK)
                    utils::ShapeHighlighter::undoHighlight(named);
    raiseViewEvent(events::CanvasEvent::SHAPE_MOUSE_DOWN, named, event);
}

void ArtCanvas::onShapeMouseUp(platform::core::Event& event)
{
    auto listenerView = viewOf(dynamic_cast<DisplayObject*>(event.currentTarget()));
    ViewPtr named;
    if (managers::TextToSpeechManager::instance().isTTSMode()
        && std::dynamic_pointer_cast<shapes::IShapeViewMpcMpr>(listenerView))
        named = listenerView;
    else
        named = getShapeView(dynamic_cast<DisplayObject*>(event.target()));
    raiseViewEvent(events::CanvasEvent::SHAPE_MOUSE_UP, named, event);
}

void ArtCanvas::onShapeEvent(platform::core::Event& event)
{
    auto* view = dynamic_cast<IShapeView*>(event.currentTarget());
    if (!view)
        return;
    if (auto shape = view->shape())
        shape->dispatchEvent(event.clone());
}

// ---- focus and the keyboard cursor ----

void ArtCanvas::onTreeChanged(platform::core::Event& event)
{
    // A view that an outsider takes off the canvas leaves the display list.
    if (!m_placingChildren && event.type() == DisplayObject::DETACHED)
        if (auto* target = dynamic_cast<DisplayObject*>(event.target()); target && target->parent() == this)
            m_displayListStale = true;
    if (m_rescanPending)
        return;
    m_rescanPending = true;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    platform::runtime::Scheduler::callLater([self] {
        auto canvas = std::dynamic_pointer_cast<ArtCanvas>(self.lock());
        if (!canvas)
            return;
        canvas->m_rescanPending = false;
        if (auto* manager = dynamic_cast<platform::ui::HierarchicalFocusManager*>(
                platform::ui::FocusManager::getFocusManager(canvas.get())))
            manager->refreshScan(canvas);
    });
}

void ArtCanvas::drawFocus(bool show)
{
    if (m_mouseCursor && m_mouseCursor->visible())
        FocusableComponent::drawFocus(show);
}

void ArtCanvas::showMouseCursor()
{
    if (!m_mouseCursor) {
        m_mouseCursor = std::make_shared<MouseCursor>();
        m_mouseCursor->setX(width() / 2);
        m_mouseCursor->setY(height() / 2);
        m_mouseCursor->setVisible(false);
        addChild(m_mouseCursor);
    }
    m_mouseCursor->setTabFocusEnabled(true);
    m_mouseCursor->setVisible(true);
}

void ArtCanvas::hideMouseCursor()
{
    if (!m_mouseCursor)
        return;
    m_mouseCursor->setTabFocusEnabled(false);
    m_mouseCursor->setVisible(false);
}

std::shared_ptr<DisplayObject> ArtCanvas::accessibilityComponent() const
{
    return m_mouseCursor;
}

void ArtCanvas::raiseCursorPointer(const std::string& type, const Point& point)
{
    if (!m_mouseCursor)
        return;
    m_mouseCursor->setX(point.x);
    m_mouseCursor->setY(point.y);
    auto event = std::make_shared<PointerEvent>(type, true, false, point.x, point.y);
    event->setDelta(-1);
    dispatchEvent(event);
}

void ArtCanvas::beginMove(const Point& point)
{
    raiseCursorPointer(PointerEvent::POINTER_DOWN, point);
}

void ArtCanvas::updateMove(const Point& point)
{
    raiseCursorPointer(PointerEvent::POINTER_MOVE, point);
}

void ArtCanvas::endMove(const Point& point)
{
    raiseCursorPointer(PointerEvent::POINTER_UP, point);
}

}  // namespace riaFramework::views
