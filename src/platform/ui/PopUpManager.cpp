#include "platform/ui/PopUpManager.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// The layout size of a component, else the drawn size.
std::pair<double, double> sizeOf(const display::DisplayObject& object)
{
    if (const auto* component = dynamic_cast<const UIComponent*>(&object))
        return {component->width(), component->height()};
    return {object.width(), object.height()};
}

}  // namespace

PopUpManager& PopUpManager::instance()
{
    static PopUpManager manager;
    return manager;
}

void PopUpManager::setApplicationRoot(std::shared_ptr<display::DisplayObject> root)
{
    m_root = root;
}

PopUpManager::Entry* PopUpManager::find(const display::DisplayObject* popUp)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    return it == m_entries.end() ? nullptr : &*it;
}

const PopUpManager::Entry* PopUpManager::find(const display::DisplayObject* popUp) const
{
    return const_cast<PopUpManager*>(this)->find(popUp);
}

void PopUpManager::sizeBlocker(display::Sprite& blocker, const display::Stage& stage)
{
    auto& g = blocker.graphics();
    g.clear();
    g.beginFill(0x000000, MODAL_BLOCKER_ALPHA);
    g.drawRect(0, 0, std::max(1, stage.stageWidth()), std::max(1, stage.stageHeight()));
    g.endFill();
}

std::shared_ptr<display::Sprite> PopUpManager::layerFor(display::Stage& stage)
{
    std::erase_if(m_layers, [](const Layer& l) { return l.stage.expired(); });
    for (const auto& l : m_layers)
        if (l.stage.lock().get() == &stage) {
            if (stage.getChildIndex(l.sprite.get()) != stage.numChildren() - 1)
                stage.addChild(l.sprite);  // another child went on top meanwhile
            return l.sprite;
        }
    Layer layer;
    layer.stage = std::static_pointer_cast<display::Stage>(stage.shared_from_this());
    layer.sprite = std::make_shared<display::Sprite>();
    layer.sprite->setName("popUpLayer");
    layer.sprite->setMouseEnabled(false);
    std::weak_ptr<display::Sprite> weakLayer = layer.sprite;
    display::Stage* stagePtr = &stage;
    layer.resize = stage.addEventListener(display::Stage::RESIZE, [this, weakLayer, stagePtr](core::Event&) {
        auto sprite = weakLayer.lock();
        for (auto& e : m_entries)
            if (e.blocker && e.layer.lock() == sprite)
                sizeBlocker(*e.blocker, *stagePtr);
    });
    stage.addChild(layer.sprite);
    m_layers.push_back(layer);
    return layer.sprite;
}

void PopUpManager::addPopUp(const std::shared_ptr<display::DisplayObject>& popUp,
    const std::shared_ptr<display::DisplayObject>& parent, bool modal)
{
    if (!popUp)
        throw Error("addPopUp needs a popup");
    std::shared_ptr<display::DisplayObject> over = parent ? parent : m_root.lock();
    display::Stage* stage = over ? over->stage() : nullptr;
    if (!stage)
        throw Error("addPopUp: the parent is not on a stage");
    if (find(popUp.get()))
        removePopUp(popUp);

    auto layer = layerFor(*stage);
    Entry entry;
    entry.popUp = popUp;
    entry.parent = over;
    entry.layer = layer;
    if (modal) {
        entry.blocker = std::make_shared<display::Sprite>();
        entry.blocker->setName("modalBlocker");
        sizeBlocker(*entry.blocker, *stage);
        layer->addChild(entry.blocker);
    }
    if (auto* component = dynamic_cast<UIComponent*>(popUp.get()))
        component->setOwner(dynamic_cast<display::DisplayObjectContainer*>(over.get()));
    layer->addChild(popUp);
    m_entries.push_back(std::move(entry));
}

void PopUpManager::centerPopUp(const std::shared_ptr<display::DisplayObject>& popUp)
{
    const Entry* entry = popUp ? find(popUp.get()) : nullptr;
    if (!entry)
        return;
    auto layer = entry->layer.lock();
    display::Stage* stage = layer ? layer->stage() : nullptr;
    if (!stage)
        return;
    display::geom::Rectangle area(0, 0, stage->stageWidth(), stage->stageHeight());
    auto parent = entry->parent.lock();
    if (parent && parent->stage() == stage && parent.get() != stage) {
        const auto [w, h] = sizeOf(*parent);
        const display::geom::Point topLeft = parent->localToGlobal({0, 0});
        const display::geom::Point bottomRight = parent->localToGlobal({w, h});
        area = display::geom::Rectangle(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
    const auto [w, h] = sizeOf(*popUp);
    const display::geom::Point at = layer->globalToLocal({area.x + (area.width - w) / 2, area.y + (area.height - h) / 2});
    if (auto* component = dynamic_cast<UIComponent*>(popUp.get()))
        component->move(std::round(at.x), std::round(at.y));
    else {
        popUp->setX(std::round(at.x));
        popUp->setY(std::round(at.y));
    }
}

void PopUpManager::removePopUp(const std::shared_ptr<display::DisplayObject>& popUp)
{
    auto it = std::find_if(
        m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.popUp.get() == popUp.get(); });
    if (it == m_entries.end())
        return;
    Entry entry = std::move(*it);
    m_entries.erase(it);
    if (auto* parent = entry.popUp->parent())
        parent->removeChild(entry.popUp.get());
    if (entry.blocker)
        if (auto* parent = entry.blocker->parent())
            parent->removeChild(entry.blocker.get());
}

void PopUpManager::bringToFront(const std::shared_ptr<display::DisplayObject>& popUp)
{
    Entry* entry = popUp ? find(popUp.get()) : nullptr;
    auto layer = entry ? entry->layer.lock() : nullptr;
    if (!layer || popUp->parent() != layer.get())
        return;
    if (entry->blocker && entry->blocker->parent() == layer.get())
        layer->addChild(entry->blocker);
    layer->addChild(popUp);
    // Keep the record order the same as the layer's so that later queries agree with what is shown.
    Entry moved = std::move(*entry);
    std::erase_if(m_entries, [&](const Entry& e) { return !e.popUp; });
    m_entries.push_back(std::move(moved));
}

bool PopUpManager::isPopUp(const display::DisplayObject* object) const
{
    return find(object) != nullptr;
}

bool PopUpManager::isModal(const display::DisplayObject* object) const
{
    const Entry* entry = find(object);
    return entry && entry->blocker;
}

int PopUpManager::modalWindowCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.blocker != nullptr; }));
}

std::shared_ptr<display::Sprite> PopUpManager::popUpLayer(const display::Stage* stage) const
{
    for (const auto& l : m_layers)
        if (l.stage.lock().get() == stage)
            return l.sprite;
    return nullptr;
}

void PopUpManager::reset()
{
    while (!m_entries.empty())
        removePopUp(m_entries.back().popUp);
    for (auto& l : m_layers) {
        if (auto stage = l.stage.lock()) {
            stage->removeEventListener(display::Stage::RESIZE, l.resize);
            if (l.sprite->parent())
                stage->removeChild(l.sprite.get());
        }
    }
    m_layers.clear();
    m_root.reset();
}

}  // namespace platform::ui
