#include "foundation/utils/ComponentCache.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/ui/Group.h"
#include "platform/ui/UIComponent.h"

#include <exception>

namespace foundation::utils {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Sprite;
using platform::ui::Group;
using platform::ui::UIComponent;

namespace {

// Layout size and position for components, display size and position for other objects.
double widthOf(const DisplayObject& object)
{
    auto* component = dynamic_cast<const UIComponent*>(&object);
    return component ? component->width() : object.width();
}
double heightOf(const DisplayObject& object)
{
    auto* component = dynamic_cast<const UIComponent*>(&object);
    return component ? component->height() : object.height();
}
double xOf(const DisplayObject& object)
{
    auto* component = dynamic_cast<const UIComponent*>(&object);
    return component ? component->x() : object.x();
}
double yOf(const DisplayObject& object)
{
    auto* component = dynamic_cast<const UIComponent*>(&object);
    return component ? component->y() : object.y();
}

}  // namespace

const ComponentCache::FilterPtr& ComponentCache::BLUR_FILTER()
{
    static const FilterPtr filter = std::make_shared<platform::display::filters::BlurFilter>(6, 6);
    return filter;
}

const ComponentCache::FilterPtr& ComponentCache::BW_FILTER()
{
    static const FilterPtr filter = std::make_shared<platform::display::filters::ColorMatrixFilter>(
        platform::display::filters::ColorMatrixFilter::Matrix{
            0.3, 0.59, 0.11, 0, -10,
            0.3, 0.59, 0.11, 0, -10,
            0.3, 0.59, 0.11, 0, -10,
            0, 0, 0, 0.4, 0,
        });
    return filter;
}

std::shared_ptr<BitmapData> ComponentCache::captureComponent(BitmapUtils::Owner owner, const DisplayObject& object,
    bool transparent, uint32_t fillColor, const std::vector<FilterPtr>& filters)
{
    auto data = BitmapUtils::createBitmapData(owner, widthOf(object), heightOf(object), transparent, fillColor);
    if (data == BitmapUtils::DEFAULT_BITMAP_DATA())
        return data;  // the shared fallback is never drawn on
    try {
        data->draw(object);
        const platform::display::geom::Rectangle whole(0, 0, data->width(), data->height());
        for (const auto& filter : filters)
            if (filter)
                data->applyFilter(*data, whole, {0, 0}, *filter);
    } catch (const std::exception&) {
        // What was drawn so far stays.
    }
    return data;
}

CacheRecord ComponentCache::cacheComponent(const std::shared_ptr<DisplayObject>& object)
{
    auto snapshot = captureComponent(this, *object, true, 0xFFFFFF, {BW_FILTER(), BLUR_FILTER()});

    const bool element = std::dynamic_pointer_cast<UIComponent>(object) != nullptr;
    std::shared_ptr<Sprite> placeholder;
    if (element) {
        auto component = std::make_shared<UIComponent>();
        component->setWidth(widthOf(*object));
        component->setHeight(heightOf(*object));
        component->move(xOf(*object), yOf(*object));
        placeholder = component;
    } else {
        // A plain sprite takes its size from the snapshot drawn in it.
        placeholder = std::make_shared<Sprite>();
        placeholder->setX(object->x());
        placeholder->setY(object->y());
    }
    auto& g = placeholder->graphics();
    g.beginBitmapFill(snapshot);
    g.drawRect(0, 0, snapshot->width(), snapshot->height());
    g.endFill();
    placeholder->setCacheAsBitmap(true);

    object->setCacheAsBitmap(true);

    if (element)
        swapElements(object, placeholder);
    else
        swapChildren(object, placeholder);
    return CacheRecord{object, placeholder};
}

void ComponentCache::uncacheComponent(CacheRecord& record)
{
    if (!record.cached)
        return;
    if (std::dynamic_pointer_cast<UIComponent>(record.component))
        swapElements(record.cached, record.component);
    else
        swapChildren(record.cached, record.component);
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(record.cached))
        sprite->graphics().clear();
    record.cached.reset();
}

void ComponentCache::swapChildren(const std::shared_ptr<DisplayObject>& old, const std::shared_ptr<DisplayObject>& replacement)
{
    if (!old || !replacement || !old->parent())
        return;
    auto* parent = old->parent();
    parent->addChildAt(replacement, parent->getChildIndex(old.get()));
    parent->removeChild(old.get());
}

void ComponentCache::swapElements(const std::shared_ptr<DisplayObject>& old, const std::shared_ptr<DisplayObject>& replacement)
{
    if (!old || !replacement || !old->parent())
        return;
    auto* group = dynamic_cast<Group*>(old->parent());
    auto oldElement = std::dynamic_pointer_cast<UIComponent>(old);
    auto newElement = std::dynamic_pointer_cast<UIComponent>(replacement);
    const int index = group && oldElement ? group->getElementIndex(oldElement.get()) : -1;
    if (index < 0 || !newElement) {
        swapChildren(old, replacement);
        return;
    }
    group->addElementAt(newElement, index);
    group->removeElement(oldElement);
}

}  // namespace foundation::utils
