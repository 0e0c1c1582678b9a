#include "gui/controls/itemRenderers/AbstractItemRenderer.h"

#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/IIndexable.h"
#include "gui/controls/UIBitmap.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/IBaseObject.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Error.h"
#include "platform/core/EventTypes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/net/PictureLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/text/TextFormatAlign.h"

#include <cmath>

namespace gui::controls::itemRenderers {

using foundation::utils::BitmapUtils;
using kernel::dataModel::DataItem;
using kernel::dataModel::IBaseObject;
using platform::core::EventTypes;
using platform::core::Variant;
using platform::display::PointerEvent;

namespace {

// A style as an unsigned whole number: unset (or not a number) gives the default, 0 included counts.
uint32_t styleUint(const platform::ui::UIComponent& component, const std::string& name, uint32_t fallback)
{
    const auto value = component.getStyle(name);
    if (value.isUnset())
        return fallback;
    const double number = value.toNumber();
    if (std::isnan(number))
        return fallback;
    if (number <= 0)
        return 0;
    if (number >= 4294967295.0)
        return 0xFFFFFFFFu;
    return static_cast<uint32_t>(std::trunc(number));
}

}  // namespace

AbstractItemRenderer::AbstractItemRenderer() = default;

AbstractItemRenderer::~AbstractItemRenderer()
{
    if (m_loader) {
        stopListening();
        m_loader->close();
    }
}

void AbstractItemRenderer::setData(const Variant& value)
{
    if (auto item = value.asNative<DataItem>())
        m_data = item->data() ? Variant::native(item->data()) : Variant(nullptr);
    else
        m_data = value;
    m_loaded = false;
    dispatchEvent(DATA_CHANGE);
}

std::shared_ptr<IBaseObject> AbstractItemRenderer::dataObject() const
{
    return m_data.asNative<IBaseObject>();
}

void AbstractItemRenderer::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    forceInvaldation();
}

int AbstractItemRenderer::itemIndex() const
{
    if (auto* indexable = dynamic_cast<foundation::utils::IIndexable*>(dataObject().get()))
        return static_cast<int>(indexable->index());
    return m_listIndex;
}

void AbstractItemRenderer::setItemIndex(int value)
{
    // The data keeps its own index; a list's place is only remembered for data without one.
    m_listIndex = value;
}

void AbstractItemRenderer::forceInvaldation(platform::core::Event*)
{
    // NaN never equals a size, so the next update redraws even at an unchanged (or zero) width.
    m_rememberedWidth = std::nan("");
    invalidateDisplayList();
}

void AbstractItemRenderer::initStyles()
{
    m_stylesRead = true;
    m_backgroundColor = styleUint(*this, "backgroundColor", 0x555555);
    m_selectionColor = styleUint(*this, "selectionColor", 0x888888);
    m_rollOverColor = styleUint(*this, "rollOverColor", 0x666666);
    m_borderColor = styleUint(*this, "borderColor", 0x0000FF);
    m_borderSelectionColor = styleUint(*this, "borderSelectionColor", 0xFF0000);
    m_borderRollOverColor = styleUint(*this, "borderRollOverColor", 0x00FF00);
    m_borderAlpha = styleUint(*this, "borderAlpha", 1);
    m_borderWidth = styleUint(*this, "borderWidth", 1);
    m_textColor = styleUint(*this, "textColor", 0xFFFFFF);
    m_textSize = styleUint(*this, "textSize", 10);
    m_thumbnailWidth = styleUint(*this, "thumbnailWidth", 72);
    m_thumbnailHeight = styleUint(*this, "thumbnailHeight", 54);
    m_titleHeight = styleUint(*this, "titleHeight", 20);

    m_textFormat = platform::text::TextFormat();
    const auto family = getStyle("fontFamily");
    if (family.isSet())
        m_textFormat.font = family.toText();
    m_textFormat.size = m_textSize;
    m_textFormat.color = m_textColor;
    m_textFormat.align = platform::text::TextFormatAlign::CENTER;
}

void AbstractItemRenderer::createChildren()
{
    UIComponent::createChildren();
    if (!m_stylesRead)
        initStyles();
    installHoverListeners();
    m_backgroundFrame = std::make_shared<platform::display::Shape>();
    addChild(m_backgroundFrame);
    m_borderFrame = std::make_shared<platform::display::Shape>();
    addChild(m_borderFrame);
    m_loader = std::make_shared<platform::net::PictureLoader>();
}

void AbstractItemRenderer::installHoverListeners()
{
    if (m_hoverListenersInstalled || isMobile())
        return;
    m_hoverListenersInstalled = true;
    addEventListener(PointerEvent::POINTER_ENTER, this, &AbstractItemRenderer::onRollOver);
    addEventListener(PointerEvent::POINTER_LEAVE, this, &AbstractItemRenderer::onRollOut);
}

void AbstractItemRenderer::measure()
{
    setMeasuredWidth(m_thumbnailWidth + 2.0 * m_borderWidth);
    setMeasuredHeight(m_thumbnailHeight + 2.0 * m_borderWidth);
}

void AbstractItemRenderer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    if (unscaledWidth == m_rememberedWidth && unscaledHeight == m_rememberedHeight)
        return;
    if (m_backgroundFrame)
        m_backgroundFrame->graphics().clear();
    if (m_borderFrame)
        m_borderFrame->graphics().clear();
    drawBackground(unscaledWidth, unscaledHeight);
    layoutContents(unscaledWidth, unscaledHeight);
    m_rememberedWidth = unscaledWidth;
    m_rememberedHeight = unscaledHeight;
}

void AbstractItemRenderer::loadImage(const std::string& url)
{
    // One thumbnail per life: after the first load the call is ignored.
    if (!m_loader)
        return;
    m_loaded = false;
    const bool relative = url.find("://") == std::string::npos
        && (hostName.empty() || url.find(hostName) == std::string::npos);
    const std::string address = relative ? hostName + url : url;
    m_loader->addEventListener(EventTypes::COMPLETE, this, &AbstractItemRenderer::onLoadComplete);
    m_loader->addEventListener(EventTypes::IO_FAILURE, this, &AbstractItemRenderer::onLoadFailed);
    m_loader->addEventListener(EventTypes::SECURITY_FAILURE, this, &AbstractItemRenderer::onLoadFailed);
    try {
        m_loader->load(platform::net::URLRequest(address));
    } catch (const platform::Error&) {
        // An address that cannot be requested ends like a failed load.
        platform::core::Event failure(EventTypes::IO_FAILURE);
        loadFailed(failure);
    }
}

void AbstractItemRenderer::stopListening()
{
    m_loader->removeEventListener(EventTypes::COMPLETE, this, &AbstractItemRenderer::onLoadComplete);
    m_loader->removeEventListener(EventTypes::IO_FAILURE, this, &AbstractItemRenderer::onLoadFailed);
    m_loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &AbstractItemRenderer::onLoadFailed);
}

void AbstractItemRenderer::loadFailed(platform::core::Event& event)
{
    if (m_loader) {
        m_loader->removeEventListener(EventTypes::IO_FAILURE, this, &AbstractItemRenderer::onLoadFailed);
        m_loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &AbstractItemRenderer::onLoadFailed);
    }
    loadComplete(event);
}

void AbstractItemRenderer::loadComplete(platform::core::Event&)
{
    if (!m_loader)
        return;
    stopListening();
    auto object = dataObject();
    auto model = object ? kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<
                              kernel::contentModels::AbstractMediaModel>(object->logicalName())
                        : nullptr;
    if (model && !model->thumbnailBitmapData()) {
        const auto& content = m_loader->content();
        std::shared_ptr<platform::display::BitmapData> pixels;
        if (auto picture = std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(content)) {
            pixels = picture->bitmapData()->clone();
        } else if (auto* drawable = dynamic_cast<const platform::display::DisplayObject*>(content.get())) {
            pixels = BitmapUtils::createBitmapData(this, content->width(), content->height(), true, 0);
            if (pixels != BitmapUtils::DEFAULT_BITMAP_DATA())
                pixels->draw(*drawable);
        } else {
            pixels = BitmapUtils::createBitmapData(
                this, m_thumbnailWidth, m_thumbnailHeight, false, 0xFF000000u | m_backgroundColor);
        }
        model->setThumbnailBitmapData(pixels);
    }
    auto finished = std::move(m_loader);
    m_loader.reset();
    finished->unload();
    m_loaded = true;
}

std::shared_ptr<gui::controls::UIBitmap> AbstractItemRenderer::createProxy()
{
    const bool wasSelected = m_selected;
    if (wasSelected) {
        setSelected(false);
        validateNow();
    }
    auto image = createDragImage();
    if (wasSelected)
        setSelected(true);
    return image;
}

std::shared_ptr<gui::controls::UIBitmap> AbstractItemRenderer::createDragImage()
{
    return std::make_shared<gui::controls::UIBitmap>(
        std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this()),
        platform::display::Bitmap::SNAP_NEVER);
}

void AbstractItemRenderer::mouseOverHandler(PointerEvent& event)
{
    if (event.buttonDown())
        return;
    m_hovered = true;
    forceInvaldation();
}

void AbstractItemRenderer::mouseOutHandler(PointerEvent&)
{
    m_hovered = false;
    forceInvaldation();
}

}  // namespace gui::controls::itemRenderers
