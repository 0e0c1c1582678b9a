#include "platform/ui/ContextMenuManager.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ContextMenuEvent.h"
#include "platform/ui/ContextMenuItem.h"
#include "platform/ui/PopUpManager.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::ui {

namespace {

using display::InteractiveObject;
using display::PointerEvent;

constexpr int CAPTION_PIXEL_SIZE = 12;

QFont captionFont()
{
    QFont font;
    font.setPixelSize(CAPTION_PIXEL_SIZE);
    return font;
}

double captionWidth(const std::string& caption)
{
    return QFontMetrics(captionFont()).horizontalAdvance(QString::fromStdString(caption));
}

// The caption drawn in `rgb` on a transparent bitmap one row high.
std::shared_ptr<display::Bitmap> captionBitmap(const std::string& caption, int width, uint32_t rgb)
{
    const int height = static_cast<int>(ContextMenuManager::ITEM_HEIGHT);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(captionFont());
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)));
        painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromStdString(caption));
    }
    auto data = display::BitmapData::create(width, height, true, 0);
    if (!data)
        return nullptr;
    auto& pixels = data->pixels();
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels.pixels[static_cast<std::size_t>(y) * width], image.constScanLine(y),
            static_cast<std::size_t>(width) * sizeof(uint32_t));
    return std::make_shared<display::Bitmap>(data);
}

}  // namespace

ContextMenuManager& ContextMenuManager::instance()
{
    static ContextMenuManager manager;
    return manager;
}

void ContextMenuManager::setStage(const std::shared_ptr<display::Stage>& stage)
{
    close();
    if (auto old = m_stage.lock())
        old->setRightClickHandler({});
    m_stage = stage;
    if (stage)
        stage->setRightClickHandler([this](double x, double y, uint32_t) { rightClick(x, y); });
}

void ContextMenuManager::setContextMenu(
    const std::shared_ptr<InteractiveObject>& object, std::shared_ptr<ContextMenu> menu)
{
    if (!object)
        return;
    // The menus of objects gone are swept once the table has doubled since the last sweep: constant on average.
    if (m_menus.size() >= 2 * m_sweptTo + 16) {
        std::erase_if(m_menus, [](const auto& entry) { return entry.second.object.expired(); });
        m_sweptTo = m_menus.size();
    }
    if (menu)
        m_menus[object.get()] = {object, std::move(menu)};
    else
        m_menus.erase(object.get());
}

std::shared_ptr<ContextMenu> ContextMenuManager::contextMenu(const InteractiveObject* object) const
{
    // An object made where a gone one was does not take its menu.
    const auto found = m_menus.find(object);
    return found != m_menus.end() && found->second.object.lock().get() == object ? found->second.menu : nullptr;
}

void ContextMenuManager::rightClick(double x, double y)
{
    close();
    auto stage = m_stage.lock();
    if (!stage)
        return;
    auto target = stage->objectUnderPoint(x, y);
    std::shared_ptr<InteractiveObject> owner;
    std::shared_ptr<ContextMenu> menu;
    for (display::DisplayObject* o = target.get(); o && !menu; o = o->parent())
        if (auto* io = dynamic_cast<InteractiveObject*>(o); io && (menu = contextMenu(io)))
            owner = std::static_pointer_cast<InteractiveObject>(io->shared_from_this());
    if (!menu)
        return;
    menu->dispatchEvent(std::make_shared<ContextMenuEvent>(ContextMenuEvent::MENU_OPENING, target, owner));
    if (menu->customItems().empty() || !owner->stage())
        return;
    m_openMenu = menu;
    m_openOwner = owner;
    m_openTarget = target;
    show(x, y);
}

void ContextMenuManager::show(double x, double y)
{
    auto stage = m_stage.lock();
    auto owner = m_openOwner.lock();
    m_shownItems = m_openMenu->customItems();

    double widest = 0;
    for (const auto& item : m_shownItems)
        widest = std::max(widest, captionWidth(item->caption()));
    const double width = std::ceil(std::max(MIN_WIDTH, widest + 2 * TEXT_INSET));
    const double height = 2 * PADDING + ITEM_HEIGHT * static_cast<double>(m_shownItems.size());

    m_view = std::make_shared<display::Sprite>();
    m_view->setName("contextMenu");
    auto& g = m_view->graphics();
    g.lineStyle(1, BORDER_COLOR);
    g.beginFill(BACKGROUND_COLOR);
    g.drawRect(0, 0, width, height);
    g.endFill();
    for (std::size_t i = 0; i < m_shownItems.size(); ++i) {
        const auto& item = m_shownItems[i];
        auto row = std::make_shared<display::Sprite>();
        row->setName("item" + std::to_string(i));
        row->setY(PADDING + ITEM_HEIGHT * static_cast<double>(i));
        row->graphics().beginFill(BACKGROUND_COLOR);
        row->graphics().drawRect(0, 0, width, ITEM_HEIGHT);
        row->graphics().endFill();
        row->setMouseChildren(false);
        if (auto caption = captionBitmap(item->caption(), static_cast<int>(width - 2 * TEXT_INSET),
                item->enabled() ? TEXT_COLOR : DISABLED_TEXT_COLOR)) {
            caption->setX(TEXT_INSET);
            row->addChild(caption);
        }
        row->addEventListener(PointerEvent::CLICK, [this, i](core::Event&) { choose(i); });
        m_view->addChild(row);
    }

    PopUpManager::instance().addPopUp(m_view, owner, false);
    // At the pointer, moved back inside the stage where it would stick out.
    const double left = std::max(0.0, std::min(x, stage->stageWidth() - width));
    const double top = std::max(0.0, std::min(y, stage->stageHeight() - height));
    const auto local = m_view->parent()->globalToLocal({left, top});
    m_view->setX(local.x);
    m_view->setY(local.y);

    m_pressCapture = stage->addEventListener(
        PointerEvent::POINTER_DOWN, [this](core::Event& e) { onStagePress(e); }, true);
    m_pressAtStage = stage->addEventListener(PointerEvent::POINTER_DOWN, [this](core::Event& e) {
        if (e.eventPhase() == core::Event::AT_TARGET)
            onStagePress(e);
    });
    m_keyListener = runtime::Application::getInstance().addEventListener(
        runtime::KeyboardEvent::KEY_DOWN, [this](runtime::KeyboardEvent& e) {
            if (e.keyCode() == runtime::KeyboardEvent::ESCAPE)
                close();
        });
}

void ContextMenuManager::onStagePress(core::Event& event)
{
    auto* target = dynamic_cast<display::DisplayObject*>(event.target());
    if (!m_view || (target && m_view->contains(target)))
        return;
    close();
}

void ContextMenuManager::choose(std::size_t index)
{
    if (!m_view || index >= m_shownItems.size() || !m_shownItems[index]->enabled())
        return;
    auto item = m_shownItems[index];
    auto owner = m_openOwner.lock();
    auto target = m_openTarget.lock();
    close();
    item->dispatchEvent(std::make_shared<ContextMenuEvent>(ContextMenuEvent::MENU_ITEM_CHOSEN, target, owner));
}

display::geom::Rectangle ContextMenuManager::itemBounds(int index) const
{
    if (!m_view || index < 0 || index >= m_view->numChildren())
        return {};
    return m_view->getChildAt(index)->getBounds(m_view->stage());
}

void ContextMenuManager::close()
{
    if (auto stage = m_stage.lock()) {
        stage->removeEventListener(PointerEvent::POINTER_DOWN, m_pressCapture, true);
        stage->removeEventListener(PointerEvent::POINTER_DOWN, m_pressAtStage);
    }
    runtime::Application::getInstance().removeEventListener(runtime::KeyboardEvent::KEY_DOWN, m_keyListener);
    m_pressCapture = {};
    m_pressAtStage = {};
    m_keyListener = {};
    if (m_view) {
        auto view = std::move(m_view);
        PopUpManager::instance().removePopUp(view);
    }
    m_shownItems.clear();
    m_openMenu.reset();
    m_openOwner.reset();
    m_openTarget.reset();
}

void ContextMenuManager::reset()
{
    close();
    setStage(nullptr);
    m_menus.clear();
    m_sweptTo = 0;
}

}  // namespace platform::ui
