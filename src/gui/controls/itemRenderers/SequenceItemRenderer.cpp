#include "gui/controls/itemRenderers/SequenceItemRenderer.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/DrawUtils.h"
#include "gui/controls/containers/AbstractContainer.h"
#include "gui/interfaces/ISelectable.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/dataModel/IBaseObject.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace gui::controls::itemRenderers {

using foundation::utils::BitmapUtils;

bool SequenceItemRenderer::showsSelected() const
{
    if (m_selected)
        return true;
    auto* selectable = dynamic_cast<gui::interfaces::ISelectable*>(dataObject().get());
    return selectable && selectable->selected();
}

void SequenceItemRenderer::commitProperties()
{
    if (!m_preventUpdate)
        AbstractItemRenderer::commitProperties();
}

void SequenceItemRenderer::createChildren()
{
    AbstractItemRenderer::createChildren();
    m_thumbnailHolder = std::make_shared<platform::display::Sprite>();
    m_thumbnailHolder->setMouseEnabled(false);
    addChild(m_thumbnailHolder);
}

void SequenceItemRenderer::drawBackground(double width, double height)
{
    const uint32_t color = showsSelected() ? m_selectionColor : m_hovered ? m_rollOverColor : m_backgroundColor;
    const double bw = m_borderWidth;
    auto& g = m_backgroundFrame->graphics();
    g.beginFill(color);
    g.drawRect(bw, bw, width - 2 * bw, height - 2 * bw);
    g.endFill();
}

void SequenceItemRenderer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    AbstractItemRenderer::updateDisplayList(unscaledWidth, unscaledHeight);
    drawSelection(showsSelected());
}

void SequenceItemRenderer::drawSelection(bool on)
{
    const double bw = m_borderWidth;
    const uint32_t color = on ? m_borderSelectionColor : m_hovered ? m_borderRollOverColor : m_borderColor;
    auto& g = graphics();
    g.clear();
    g.lineStyle(bw, color, m_borderAlpha >= 1 ? 1.0 : 0.0);
    g.drawRect(bw / 2, bw / 2, width() - bw, height() - bw);
}

void SequenceItemRenderer::setThumbBitmap(const std::shared_ptr<platform::display::BitmapData>& pixels)
{
    if (!m_thumbnailHolder)
        initialize();
    while (m_thumbnailHolder->numChildren() > 0)
        m_thumbnailHolder->removeChildAt(0);
    auto bitmap = BitmapUtils::createBitmap(this, pixels);
    const double bw = m_borderWidth;
    const auto fit = foundation::utils::DrawUtils::getRectFitSize(bitmap->width(), bitmap->height(),
        m_thumbnailWidth, static_cast<double>(m_thumbnailHeight) - m_titleHeight);
    bitmap->setWidth(fit.width);
    bitmap->setHeight(fit.height);
    bitmap->setX(fit.x + bw);
    bitmap->setY(fit.y + bw);
    m_thumbnailHolder->addChild(bitmap);
    forceInvaldation();
}

std::shared_ptr<platform::display::Bitmap> SequenceItemRenderer::thumbnail() const
{
    if (!m_thumbnailHolder || m_thumbnailHolder->numChildren() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<platform::display::Bitmap>(m_thumbnailHolder->getChildAt(0));
}

double SequenceItemRenderer::horizontalGap() const
{
    auto* container = dynamic_cast<containers::AbstractContainer*>(owner());
    return container ? container->horizontalGap() : 0;
}

double SequenceItemRenderer::verticalGap() const
{
    auto* container = dynamic_cast<containers::AbstractContainer*>(owner());
    return container ? container->verticalGap() : 0;
}

void SequenceItemRenderer::loadComplete(platform::core::Event& event)
{
    AbstractItemRenderer::loadComplete(event);
    auto object = dataObject();
    if (!object)
        return;
    auto& thumbnails = kernel::contentModels::ThumbnailManager::instance();
    if (auto thumb = thumbnails.getThumbByLogicalName(object->logicalName()))
        setThumbBitmap(thumb);
}

}  // namespace gui::controls::itemRenderers
