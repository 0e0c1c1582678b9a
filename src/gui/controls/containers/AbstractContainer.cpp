#include "gui/controls/containers/AbstractContainer.h"

#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "gui/controls/layout/AnimationEvent.h"
#include "gui/controls/layout/LayoutTarget.h"
#include "gui/interfaces/ISelectable.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/IBaseObject.h"
#include "platform/display/Graphics.h"
#include "platform/ui/IDataRenderer.h"

#include <algorithm>
#include <cmath>

namespace gui::controls::containers {

using gui::controls::layout::AnimationEvent;
using gui::controls::layout::LayoutAnimator;
using platform::core::Variant;
using platform::ui::UIComponent;
using platform::ui::UIComponentPtr;

namespace {

double styleOr(const UIComponent& component, const std::string& name, double fallback)
{
    const double value = component.getStyle(name).toNumber();
    return std::isnan(value) ? fallback : value;
}

// The data object of an item, looking through a data item.
std::shared_ptr<kernel::dataModel::IBaseObject> dataObjectOfItem(const Variant& data)
{
    if (auto item = data.asNative<kernel::dataModel::DataItem>())
        return item->data();
    return data.asNative<kernel::dataModel::IBaseObject>();
}

// The data object a renderer shows.
std::shared_ptr<kernel::dataModel::IBaseObject> dataObjectOf(const UIComponentPtr& renderer)
{
    auto* dataRenderer = dynamic_cast<platform::ui::IDataRenderer*>(renderer.get());
    return dataRenderer ? dataObjectOfItem(dataRenderer->data()) : nullptr;
}

// The item as a component of its own, when it is one.
UIComponentPtr itemAsComponent(const Variant& item)
{
    if (auto component = item.asNative<UIComponent>())
        return component;
    return std::dynamic_pointer_cast<UIComponent>(item.asNative<platform::display::DisplayObject>());
}

}  // namespace

AbstractContainer::AbstractContainer() : animator(std::make_unique<LayoutAnimator>())
{
    animator->layoutFunction = [this] { generateLayout(); };
    animator->finishFunction = [this, alive = std::weak_ptr<char>(m_alive)] {
        if (!alive.expired())
            animationEnded();
    };
}

AbstractContainer::~AbstractContainer()
{
    m_alive.reset();
}

void AbstractContainer::animationEnded()
{
    dispatchEvent(std::make_shared<AnimationEvent>(AnimationEvent::ANIMATION_END));
}

void AbstractContainer::setDataProvider(DataProviderPtr value)
{
    if (value == m_dataProvider)
        return;
    m_dataProvider = std::move(value);
    m_dataProviderChanged = true;
    invalidateProperties();
}

void AbstractContainer::setItemRenderer(platform::ui::ClassFactoryPtr value)
{
    m_itemRenderer = std::move(value);
    removeAllRenderers();
    invalidateProperties();
    m_itemRendererChanged = true;
}

void AbstractContainer::invalidateLayout()
{
    animator->invalidateLayout(true);
}

int AbstractContainer::selectedRendererIndex() const
{
    return std::isnan(_selectedRendererIndex) ? 0 : static_cast<int>(_selectedRendererIndex);
}

void AbstractContainer::setSelectedRendererIndex(int index)
{
    for (int i = numRenderers() - 1; i >= 0; --i) {
        const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)];
        // An unmade renderer's item is told through the data.
        const auto data = renderer ? dataObjectOf(renderer)
            : m_dataProvider && i < numElements() ? dataObjectOfItem(m_dataProvider->getItemAt(i))
                                                  : nullptr;
        if (auto* selectable = dynamic_cast<gui::interfaces::ISelectable*>(data.get()))
            selectable->setSelected(i == index);
        if (i == index)
            _selectedRendererIndex = index;
    }
    for (const auto& renderer : indexToRenderer)
        if (auto* tile = dynamic_cast<itemRenderers::AbstractItemRenderer*>(renderer.get()))
            tile->forceInvaldation();
}

UIComponentPtr AbstractContainer::rendererForItem(int index) const
{
    if (index < 0 || index >= numRenderers())
        return nullptr;
    if (auto made = indexToRenderer[static_cast<std::size_t>(index)]) {
        const_cast<AbstractContainer*>(this)->rendererAskedFor(index);
        return made;
    }
    // Made on first use: the slot is filled, the list keeps its length.
    return const_cast<AbstractContainer*>(this)->makeRenderer(index);
}

UIComponentPtr AbstractContainer::madeRendererAt(int index) const
{
    if (index < 0 || index >= numRenderers())
        return nullptr;
    return indexToRenderer[static_cast<std::size_t>(index)];
}

void AbstractContainer::updateThumb(int, const BitmapDataPtr&, const platform::codecs::Bytes&, const std::string&) {}

uint32_t AbstractContainer::maxRowLength() const
{
    if (_maxRowLength >= static_cast<double>(NO_ROW_LIMIT))
        return NO_ROW_LIMIT;
    return static_cast<uint32_t>(_maxRowLength);
}

void AbstractContainer::setMaxRowLength(uint32_t value)
{
    _maxRowLength = value == NO_ROW_LIMIT ? std::numeric_limits<double>::max() : value;
    invalidateSize();
    invalidateDisplayList();
}

void AbstractContainer::removeRendererAt(int index)
{
    if (index < 0 || index >= numRenderers())
        return;
    auto renderer = madeRendererAt(index);
    if (!renderer) {
        itemRemoved(Variant(), index, true);
        return;
    }
    auto* dataRenderer = dynamic_cast<platform::ui::IDataRenderer*>(renderer.get());
    const Variant item = m_itemRenderer && dataRenderer ? dataRenderer->data() : Variant::native(renderer);
    itemRemoved(item, index, true);
}

void AbstractContainer::removeAllRenderers()
{
    for (int i = numRenderers() - 1; i >= 0; --i) {
        auto renderer = indexToRenderer[static_cast<std::size_t>(i)];
        auto* dataRenderer = dynamic_cast<platform::ui::IDataRenderer*>(renderer.get());
        const Variant item = m_itemRenderer && dataRenderer ? dataRenderer->data() : Variant::native(renderer);
        itemRemoved(item, i, false);
    }
    indexToRenderer.clear();
}

int AbstractContainer::numElements() const
{
    return m_dataProvider ? static_cast<int>(m_dataProvider->length()) : 0;
}

void AbstractContainer::createItemRenderers()
{
    if (!m_dataProvider) {
        removeAllRenderers();
        return;
    }
    if (!m_itemRenderer) {
        removeAllRenderers();
        invalidateSize();
        invalidateDisplayList();
        return;
    }
    const int n = numElements();
    for (int i = numRenderers() - 1; i >= n; --i)
        removeRendererAt(i);
    const int kept = numRenderers();
    for (int i = 0; i < kept; ++i)
        if (const auto& renderer = indexToRenderer[static_cast<std::size_t>(i)])
            setUpItemRenderer(renderer, i, m_dataProvider->getItemAt(i));
    for (int i = kept; i < n; ++i)
        itemAdded(m_dataProvider->getItemAt(i), i, false);
}

void AbstractContainer::itemAdded(const Variant& item, int index, bool invalidate)
{
    UIComponentPtr renderer = m_itemRenderer ? m_itemRenderer->newInstanceAs<UIComponent>() : itemAsComponent(item);
    if (!renderer)
        return;
    const int slot = index < 0 ? numRenderers() : std::min(index, numRenderers());
    indexToRenderer.insert(indexToRenderer.begin() + slot, renderer);
    if (index < 0)
        addChild(renderer);
    else
        addChildAt(renderer, std::min(index, numChildren()));
    setUpItemRenderer(renderer, slot, item);
    if (invalidate) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void AbstractContainer::itemRemoved(const Variant& item, int index, bool invalidate)
{
    if (index < 0 || index >= numRenderers())
        return;
    auto renderer = indexToRenderer[static_cast<std::size_t>(index)];
    indexToRenderer.erase(indexToRenderer.begin() + index);
    if (!renderer) {
        if (invalidate) {
            invalidateSize();
            invalidateDisplayList();
        }
        return;
    }
    animator->removeTarget(renderer);
    auto* dataRenderer = dynamic_cast<platform::ui::IDataRenderer*>(renderer.get());
    if (dataRenderer && itemAsComponent(item) != renderer)
        dataRenderer->setData(nullptr);
    if (renderer->parent() == this)
        removeChild(renderer);
    if (invalidate) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void AbstractContainer::setUpItemRenderer(const UIComponentPtr& renderer, int, const Variant& item)
{
    renderer->setOwner(this);
    auto* dataRenderer = dynamic_cast<platform::ui::IDataRenderer*>(renderer.get());
    if (dataRenderer && itemAsComponent(item) != renderer)
        dataRenderer->setData(item);
}

void AbstractContainer::getStyles()
{
    _paddingWidth = styleOr(*this, "padding", DEFAULT_PADDING_WIDTH);
    m_horizontalGap = styleOr(*this, "horizontalGap", DEFAULT_HGAP);
    m_verticalGap = styleOr(*this, "verticalGap", DEFAULT_VGAP);
}

void AbstractContainer::createChildren()
{
    UIComponent::createChildren();
    getStyles();
}

void AbstractContainer::styleChanged(const std::string& styleProp)
{
    UIComponent::styleChanged(styleProp);
}

double AbstractContainer::getRendererWidth()
{
    if ((std::isnan(m_rendererWidth) || m_rendererWidth == 0) && !indexToRenderer.empty() && indexToRenderer.front())
        m_rendererWidth = indexToRenderer.front()->getExplicitOrMeasuredWidth();
    return std::isnan(m_rendererWidth) ? 0 : m_rendererWidth;
}

double AbstractContainer::getRendererHeight()
{
    if ((std::isnan(m_rendererHeight) || m_rendererHeight == 0) && !indexToRenderer.empty() && indexToRenderer.front())
        m_rendererHeight = indexToRenderer.front()->getExplicitOrMeasuredHeight();
    return std::isnan(m_rendererHeight) ? 0 : m_rendererHeight;
}

void AbstractContainer::measure()
{
    const int n = numRenderers();
    if (n == 0)
        return;
    const uint32_t rowLength = std::max<uint32_t>(1, m_rowLength);
    const int columns = std::min(n, static_cast<int>(rowLength));
    const int rows = static_cast<int>(std::ceil(static_cast<double>(n) / rowLength));
    setMeasuredWidth(columns * getRendererWidth() + (columns - 1) * m_horizontalGap);
    setMeasuredHeight(rows * getRendererHeight() + (rows - 1) * m_verticalGap);
}

void AbstractContainer::commitProperties()
{
    if (m_itemRendererChanged || m_dataProviderChanged) {
        m_itemRendererChanged = false;
        createItemRenderers();
        m_dataProviderChanged = false;
        for (int i = numElements() - 1; i >= 0; --i)
            updateThumb(i);
        _selectedRendererIndex = 0;
    }
    UIComponent::commitProperties();
}

void AbstractContainer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    if (unscaledWidth == m_lastWidth && unscaledHeight == m_lastHeight)
        return;
    if (unscaledHeight != m_lastHeight)
        layoutContents(unscaledWidth, unscaledHeight);
    m_lastWidth = unscaledWidth;
    m_lastHeight = unscaledHeight;
    drawBackground(unscaledWidth, unscaledHeight);
    drawBorder(unscaledWidth, unscaledHeight);
}

void AbstractContainer::invalidateDisplay()
{
    m_lastWidth = std::nan("");
    invalidateDisplayList();
}

void AbstractContainer::drawBackground(double width, double height)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

layout::LayoutTarget* AbstractContainer::targetFromCurrentPlace(const platform::ui::UIComponentPtr& renderer)
{
    auto* target = animator->targetFor(renderer);
    if (!target)
        return nullptr;
    const auto m = renderer->matrix();
    target->item = renderer;
    target->startUnscaledWidth = renderer->width();
    target->startUnscaledHeight = renderer->height();
    target->unscaledWidth = renderer->getExplicitOrMeasuredWidth();
    target->unscaledHeight = renderer->getExplicitOrMeasuredHeight();
    target->startX = m.tx;
    target->startY = m.ty;
    target->startScaleX = m.a;
    target->startScaleY = m.d;
    return target;
}

void AbstractContainer::layoutContents(double, double)
{
    animator->invalidateLayout(false);
}

void AbstractContainer::generateLayout()
{
    const int n = numRenderers();
    if (n == 0)
        return;
    const double rendererWidth = getRendererWidth();
    const double rendererHeight = getRendererHeight();
    const double available = width() - 2 * _paddingWidth;
    const double cell = m_horizontalGap + rendererWidth;
    const double fitting = cell > 0 ? std::floor(available / cell) : static_cast<double>(n);
    const double limited = std::min(static_cast<double>(n), std::min(_maxRowLength, fitting));
    const auto rowLength = static_cast<uint32_t>(std::max(1.0, limited));
    const auto rows = static_cast<uint32_t>(std::ceil(static_cast<double>(n) / rowLength));
    for (uint32_t c = 0; c < rows; ++c) {
        for (uint32_t r = 0; r < rowLength; ++r) {
            const uint32_t i = c * rowLength + r;
            if (i >= static_cast<uint32_t>(n))
                break;
            const auto& renderer = indexToRenderer[i];
            if (!renderer)
                continue;
            auto* target = targetFromCurrentPlace(renderer);
            if (!target)
                continue;
            target->x = _paddingWidth + r * (rendererWidth + m_horizontalGap) + rendererWidth / 2
                - target->unscaledWidth / 2;
            target->y = m_verticalGap + c * (rendererHeight + m_verticalGap) + rendererHeight / 2
                - target->unscaledHeight / 2;
            target->cacheAsBitmap = true;
            target->onlyPosTween = true;
        }
    }
}

}  // namespace gui::controls::containers
