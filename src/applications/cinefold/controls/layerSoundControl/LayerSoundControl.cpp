/*
 * Draws a layer's header and keeps it in step with the layer it is bound to. The setters for
 * title, colour, selection and collapse return early when nothing changes; otherwise they store
 * the value and invalidate the display list, and updateDisplayList redraws the header from the
 * stored state. Title and colour changes are also announced by an event that carries the layer's
 * volume and the selection state. The listener on the layer is added in setLayerData and taken off
 * by cleanup, which the destructor runs as well.
 */
#include "applications/cinefold/controls/layerSoundControl/LayerSoundControl.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "platform/core/Text.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/ui/StyleableTextField.h"

#include <algorithm>

namespace applications::cinefold::controls {

LayerSoundControl::LayerSoundControl(std::shared_ptr<data::LayerData> layer, int32_t index, double height)
    : m_index(index)
{
    setLayerData(std::move(layer));
    if (m_layer) {
        // Assigned directly rather than through setTitle, so construction announces nothing. A
        // type without a label gets a title counted from one: index 0 gives "Layer 1". Without a
        // layer the title stays empty.
        m_title = managers::LayerManager::defaultLabel(m_layer->type());
        if (m_title.empty())
            m_title = "Layer " + std::to_string(index + 1);
    }
    setWidth(gui::Settings::LAYER_CONTROL_WIDTH);
    setHeight(height);
    // Pointer events then have the header itself as their target, not the title field or the mark
    // inside it.
    setMouseChildren(false);
}

LayerSoundControl::~LayerSoundControl()
{
    // The layer is shared and can outlive the header, so its listener, which refers to this
    // object, must be gone first.
    cleanup();
}

void LayerSoundControl::setLayerData(std::shared_ptr<data::LayerData> value)
{
    // The old layer is released before the pointer is replaced; afterwards it could no longer be
    // reached, and its changes would still call this header.
    if (m_layer)
        m_layer->removeEventListener(
            platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &LayerSoundControl::onLayerChange);
    m_layer = std::move(value);
    // A null layer leaves the header unbound but with the component id it had before.
    if (!m_layer)
        return;
    setId(m_layer->id());
    m_layer->addEventListener(
        platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &LayerSoundControl::onLayerChange);
    invalidateDisplayList();
}

void LayerSoundControl::cleanup()
{
    // m_layer itself is kept, so layerData() still answers after cleanup, but layer changes no
    // longer reach the header.
    if (m_layer)
        m_layer->removeEventListener(
            platform::core::PropertyChangeEvent::PROPERTY_CHANGE, this, &LayerSoundControl::onLayerChange);
}

void LayerSoundControl::setTimelineContainer(std::shared_ptr<timeline::TimelineContainer> value)
{
    m_timelineContainer = std::move(value);
}

void LayerSoundControl::setTitle(const std::string& value)
{
    if (value == m_title)
        return;
    m_title = value;
    invalidateDisplayList();
    announce(LayerSoundEvent::TITLE_CHANGE);
}

void LayerSoundControl::setLayerColor(uint32_t value)
{
    // Reduced to 24 bits before the comparison, so 0xFF112233 and 0x112233 count as the same
    // colour and raise no event.
    value &= 0xFFFFFF;
    if (value == m_layerColor)
        return;
    m_layerColor = value;
    invalidateDisplayList();
    announce(LayerSoundEvent::COLOR_CHANGE);
}

void LayerSoundControl::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    invalidateDisplayList();
}

void LayerSoundControl::setIsCollapsedOnHorizontal(bool value)
{
    if (value == m_collapsed)
        return;
    m_collapsed = value;
    invalidateDisplayList();
}

bool LayerSoundControl::isRecordLayer() const
{
    return m_layer && m_layer->preciseType() == managers::SMILManagerConstants::RECORD_AUDIO_LAYER;
}

// Callers store the new value first, so a handler that asks the header reads the new title or
// colour. Without a layer the event reports a volume of 100.
void LayerSoundControl::announce(const std::string& type)
{
    auto event = std::make_shared<LayerSoundEvent>(type);
    event->volume = m_layer ? m_layer->volume() : 100;
    event->isSelected = m_selected;
    dispatchEvent(event);
}

void LayerSoundControl::onLayerChange(platform::core::Event& event)
{
    // The unchecked cast holds because this handler is registered for PROPERTY_CHANGE alone. Of
    // the layer's properties only preciseType matters here, since it decides whether the record
    // mark is shown.
    if (static_cast<platform::core::PropertyChangeEvent&>(event).property() == "preciseType")
        invalidateDisplayList();
}

void LayerSoundControl::createChildren()
{
    ILayerSoundControl::createChildren();
    m_titleField = std::make_shared<platform::ui::StyleableTextField>();
    m_titleField->setEditable(false);
    m_titleField->setSelectable(false);
    m_titleField->setMultiline(false);
    m_titleField->setWordWrap(false);
    m_titleField->setMouseEnabled(false);
    // The default is set on the field only while the header has no colour style, so that it does
    // not replace a styled colour.
    if (getStyle("color").isUnset())
        m_titleField->setStyle("color", platform::ui::StyleValue::color(DEFAULT_TEXT_COLOR));
    addChild(m_titleField);
    m_recordMark = std::make_shared<platform::display::Shape>();
    addChild(m_recordMark);
}

void LayerSoundControl::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    ILayerSoundControl::updateDisplayList(unscaledWidth, unscaledHeight);
    const double strip = std::min<double>(gui::Settings::LAYER_COLOR_WIDTH, unscaledWidth);
    auto& g = graphics();
    g.clear();
    g.beginFill(m_selected ? getStyle("selectionColor").toColor(DEFAULT_SELECTION_COLOR)
                           : getStyle("backgroundColor").toColor(DEFAULT_BACKGROUND_COLOR));
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
    g.beginFill(m_layerColor);
    g.drawRect(0, 0, strip, unscaledHeight);
    g.endFill();

    const bool record = isRecordLayer();
    // At a width of 200 the mark spans 180 to 192, leaving PADDING at the right. It is hidden once
    // it would reach into the colour strip.
    const double markLeft = unscaledWidth - PADDING - 2 * RECORD_MARK_RADIUS;
    auto& mark = m_recordMark->graphics();
    mark.clear();
    m_recordMark->setVisible(record && markLeft >= strip);
    if (record) {
        mark.beginFill(RECORD_MARK_COLOR);
        mark.drawCircle(markLeft + RECORD_MARK_RADIUS, unscaledHeight / 2, RECORD_MARK_RADIUS);
        mark.endFill();
    }

    // The title takes the room between the strip and the mark; a long one is shortened with an ellipsis.
    const double textLeft = strip + PADDING;
    // At that width the title ends at 172 beside a mark and at 192 without one.
    const double textRight = record ? markLeft - PADDING : unscaledWidth - PADDING;
    const double room = textRight - textLeft;
    // Styles are committed before the text is measured, because the measured width depends on
    // them.
    m_titleField->commitStyles();
    m_titleField->setText(m_title);
    // Each pass cuts one UTF-16 unit from the title and measures again with the ellipsis added, so
    // the loop ends with the longest start that fits, or at zero.
    std::size_t length = platform::core::utf16Length(m_title);
    while (length > 0 && m_titleField->textWidth() + 4 > room) {
        --length;
        m_titleField->setText(platform::core::utf16Slice(m_title, 0, length) + "\u2026");
    }
    const double textWidth = m_titleField->textWidth() + 4;
    const double textHeight = m_titleField->textHeight() + 4;
    // A length of zero hides both an empty title and one cut down to the ellipsis alone. The field
    // is still sized and moved while hidden.
    const bool fits = !m_collapsed && length > 0 && room >= textWidth && unscaledHeight >= textHeight;
    m_titleField->setVisible(fits);
    m_titleField->setActualSize(textWidth, textHeight);
    m_titleField->move(textLeft, std::max(0.0, (unscaledHeight - textHeight) / 2));
}

}  // namespace applications::cinefold::controls
