/*
 * Measures, lays out and paints a popup form: a description band, the content, an optional footer
 * and a bitmap copy of the form's trigger target. commitProperties brings the description and the
 * bitmap up to date and then asks for a new measure and layout. measure writes its result to the
 * form as well as to the skin. bandHeight serves measuring, layout and painting alike, so the
 * three agree on the band. Paddings, gaps and colours come through virtual methods, which lets a
 * subclass change them without touching the layout.
 */
#include "projects/cinefoldMobile/skins/MobileFormSkin.h"

#include "applications/cinefold/gui/Settings.h"
#include "gui/forms/Form.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutBase.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"

#include <cmath>

namespace projects::cinefoldMobile::skins {

namespace {

using Settings = applications::cinefold::gui::Settings;

// A style as a size: -1 when not set (or not a number).
double sizeStyle(const platform::ui::UIComponent* component, const std::string& name)
{
    if (!component)
        return -1;
    auto value = component->getStyle(name);
    if (!value.isSet())
        return -1;
    double number = value.toNumber();
    return std::isnan(number) ? -1 : number;
}

// The width the form is laid out at: its actual width, else its explicit width, else the form width.
double layoutWidthOf(const gui::forms::Form* form)
{
    if (!form)
        return 0;
    // Before the form has been given a size its width is 0, so the explicit width (NaN when unset)
    // and then the last measured width stand in.
    if (form->width() > 0)
        return form->width();
    if (!std::isnan(form->explicitWidth()))
        return form->explicitWidth();
    return form->measuredWidth() > 0 ? form->measuredWidth() : 0;
}

}  // namespace

MobileFormSkin::MobileFormSkin() = default;
MobileFormSkin::~MobileFormSkin() = default;

gui::forms::Form* MobileFormSkin::host() const
{
    // Null both for a missing host and for a host that is not a Form, so callers test the result.
    return dynamic_cast<gui::forms::Form*>(hostComponent());
}

void MobileFormSkin::setHostComponent(platform::ui::SkinnableComponent* host)
{
    MobilePanelSkin::setHostComponent(host);
}

void MobileFormSkin::styleChanged(const std::string& styleProp)
{
    MobilePanelSkin::styleChanged(styleProp);
    // Styles such as "hPadding" and "vGap" enter both the measured size and the placement, so both
    // are redone whatever styleProp names.
    invalidateSize();
    invalidateDisplayList();
}

double MobileFormSkin::hPadding() const
{
    const double style = sizeStyle(host(), "hPadding");
    // Zero is a valid padding; a negative style is treated like an unset one and gives the
    // Settings value. vPadding and vGap follow the same rule.
    return style >= 0 ? style : Settings::FORM_HPADDING;
}

double MobileFormSkin::vPadding() const
{
    const double style = sizeStyle(host(), "vPadding");
    return style >= 0 ? style : Settings::FORM_VPADDING;
}

double MobileFormSkin::vGap() const
{
    const double style = sizeStyle(host(), "vGap");
    return style >= 0 ? style : Settings::FORM_VGAP;
}

double MobileFormSkin::footerHeight() const
{
    // Zero when createChildren made no footer group, even if the form asks for a footer later, so
    // no empty room is reserved for it.
    return m_controlBarGroup && host() && host()->showFooter() ? FOOTER_HEIGHT : 0;
}

uint32_t MobileFormSkin::descriptionColorOf(const std::string& type)
{
    if (type == gui::forms::Form::INFO)
        return 0x99CC00;
    if (type == gui::forms::Form::ERROR)
        return 0xCC0000;
    if (type == gui::forms::Form::WARNING)
        return 0xFFBB33;
    return 0xEFEFEF;
}

uint32_t MobileFormSkin::descriptionTextColorOf(const std::string& type)
{
    // White text goes with the dark red error band; the lighter bands take dark grey.
    return type == gui::forms::Form::ERROR ? 0xFFFFFF : 0x333333;
}

uint32_t MobileFormSkin::descriptionColor() const
{
    return descriptionColorOf(host() ? host()->type() : std::string());
}

uint32_t MobileFormSkin::descriptionTextColor() const
{
    return descriptionTextColorOf(host() ? host()->type() : std::string());
}

bool MobileFormSkin::hasDescription() const
{
    auto* form = host();
    if (!form || form->type() == gui::forms::Form::NONE)
        return false;
    const auto& description = form->description();
    if (description.isNullOrUndefined())
        return false;
    if (description.isString())
        return !description.asString().empty();
    // A value that is not a string, such as a component used as the description, counts as present
    // without a look at its content.
    return true;
}

std::shared_ptr<platform::ui::LayoutBase> MobileFormSkin::createLayout()
{
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(CONTENT_GAP);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    return layout;
}

std::shared_ptr<platform::ui::StyleableTextField> MobileFormSkin::createTextField()
{
    auto field = std::make_shared<platform::ui::StyleableTextField>();
    field->setEditable(false);
    field->setSelectable(false);
    field->setMultiline(true);
    field->setWordWrap(true);
    return field;
}

void MobileFormSkin::createChildren()
{
    // The base call comes first because contentGroup() is dereferenced right after it.
    MobilePanelSkin::createChildren();
    contentGroup()->setLayout(createLayout());

    // The footer group is decided here once; later changes of showFooter() can just hide it or
    // show it again.
    if (host() && host()->showFooter()) {
        m_controlBarGroup = std::make_shared<platform::ui::Group>();
        auto row = std::make_shared<platform::ui::HorizontalLayout>();
        row->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
        row->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
        m_controlBarGroup->setLayout(row);
        addElement(m_controlBarGroup);
        setPart("controlBarGroup", m_controlBarGroup);
    }

    m_descriptionGroup = std::make_shared<platform::ui::Group>();
    auto band = std::make_shared<platform::ui::VerticalLayout>();
    // The band's padding comes straight from Settings, so an "hPadding" style on the form moves
    // the content but not the description.
    band->setPaddingLeft(Settings::FORM_HPADDING);
    band->setPaddingRight(Settings::FORM_HPADDING);
    band->setPaddingTop(Settings::FORM_VPADDING);
    band->setPaddingBottom(Settings::FORM_VPADDING);
    band->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    band->setHorizontalAlign(platform::ui::HorizontalAlign::JUSTIFY);
    m_descriptionGroup->setLayout(band);
    addElement(m_descriptionGroup);
    // Not added to the group yet: syncDescription adds it when the description is a string, as the
    // group may hold a component instead.
    m_descriptionText = createTextField();
}

void MobileFormSkin::commitProperties()
{
    MobilePanelSkin::commitProperties();
    syncDescription();
    updateTriggerPicture();
    invalidateSize();
    invalidateDisplayList();
}

void MobileFormSkin::syncDescription()
{
    // Nothing to fill until createChildren has run.
    if (!m_descriptionGroup)
        return;
    auto* form = host();
    if (!hasDescription()) {
        m_descriptionGroup->removeAllElements();
        m_descriptionGroup->setVisible(false);
        return;
    }
    const auto& description = form->description();
    std::shared_ptr<platform::ui::UIComponent> element;
    if (description.isString()) {
        auto textSize = form->getStyle("descriptionFontSize");
        // A font size of 0 counts as unset and leaves the field's size as it was.
        if (textSize.isSet() && textSize.toNumber() != 0)
            m_descriptionText->setStyle("fontSize", textSize);
        auto textColor = form->getStyle("descriptionColor");
        // The "descriptionColor" style sets the text colour, whereas descriptionColor() gives the
        // band's. A value of 0 counts as unset, so black falls back to the colour for the form's
        // type.
        const uint32_t color = textColor.isSet() && textColor.toColor() != 0 ? textColor.toColor() : descriptionTextColor();
        m_descriptionText->setStyle("color", platform::ui::StyleValue::color(color));
        m_descriptionText->setHtmlText(description.asString());
        element = m_descriptionText;
    } else {
        element = description.asNative<platform::ui::UIComponent>();
        if (!element)
            element = description.asNative<platform::ui::Group>();
    }
    // This runs on commits and again on layout passes, so the group is left alone when it already
    // holds just this element.
    if (element && (m_descriptionGroup->numElements() != 1 || m_descriptionGroup->getElementAt(0) != element)) {
        m_descriptionGroup->removeAllElements();
        m_descriptionGroup->addElement(element);
    }
    m_descriptionGroup->setVisible(true);
}

double MobileFormSkin::bandHeight() const
{
    if (!m_descriptionGroup || !hasDescription() || m_descriptionGroup->numElements() == 0)
        return 0;
    // The band laid out at the form's width.
    auto* form = host();
    double width = layoutWidthOf(form);
    // Wrapped text has no final height until its width is known, so the group is fixed to the
    // form's width and validated before it is asked. Though const, this method therefore changes
    // the group's explicit width and lays it out.
    m_descriptionGroup->setExplicitWidth(width);
    m_descriptionGroup->validateNow();
    return m_descriptionGroup->preferredHeight();
}

double MobileFormSkin::fullHeaderHeight() const
{
    return bandHeight() + headerHeight();
}

void MobileFormSkin::measure()
{
    auto content = contentGroup();
    const double contentWidth = content ? content->preferredWidth() : 0;
    const double contentHeight = content ? content->preferredHeight() : 0;
    // With a content of 200 by 100, hPadding 20, vPadding 10, vGap 8, no header, a band of 40 and
    // a footer of 70, the height is 100 + 20 + 40 + 8 + 70 = 238 and the width is 240.
    double height = contentHeight + 2 * vPadding() + headerHeight();
    if (hasDescription())
        height += bandHeight();
    if (footerHeight() > 0)
        height += vGap() + footerHeight();
    // The description does not count towards the width: a long text wraps and makes the band
    // taller.
    const double width = contentWidth + 2 * hPadding();
    setMeasuredWidth(width);
    setMeasuredHeight(height);
    setMeasuredMinWidth(width);
    setMeasuredMinHeight(height);
    // The form gets the same numbers, and layoutWidthOf can read the width back while the form has
    // no actual or explicit one.
    if (auto* form = host()) {
        form->setMeasuredWidth(width);
        form->setMeasuredHeight(height);
        form->setMeasuredMinWidth(width);
        form->setMeasuredMinHeight(height);
    }
}

void MobileFormSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // Calls Skin directly and so bypasses MobilePanelSkin's version; the parts are placed and the
    // background is painted below.
    platform::ui::Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    auto* form = host();
    // Has to come before bandHeight, which measures whatever the group holds.
    syncDescription();
    const double band = bandHeight();
    if (m_descriptionGroup) {
        m_descriptionGroup->move(0, headerHeight());
        m_descriptionGroup->setActualSize(unscaledWidth, band);
    }

    auto content = contentGroup();
    double contentBottom = 0;
    if (content) {
        // With the numbers used in measure, the band ends at 40, the content runs from 50 to 150
        // and the footer from 158 to 228, leaving the bottom padding of 10.
        const double y = band + vPadding() + headerHeight();
        content->move(hPadding(), y);
        content->setActualSize(unscaledWidth - 2 * hPadding(), content->preferredHeight());
        contentBottom = y + content->preferredHeight();
    }
    if (m_controlBarGroup) {
        const bool shown = form && form->showFooter();
        m_controlBarGroup->setVisible(shown);
        if (shown) {
            m_controlBarGroup->move(hPadding(), contentBottom + vGap());
            m_controlBarGroup->setActualSize(unscaledWidth - 2 * hPadding(), FOOTER_HEIGHT);
        }
    }
    if (m_triggerPicture && form) {
        if (auto target = form->triggerTarget(); target && target->parent()) {
            // The target's x and y are in its parent's coordinates, so the point goes from the
            // parent to the stage and from there into this skin.
            auto onStage = target->parent()->localToGlobal({target->x(), target->y()});
            auto local = globalToLocal(onStage);
            m_triggerPicture->setX(local.x);
            m_triggerPicture->setY(local.y);
        }
    }
    drawBackground(unscaledWidth, unscaledHeight);
}

void MobileFormSkin::drawBackground(double unscaledWidth, double unscaledHeight)
{
    auto& g = background()->graphics();
    // Without the clear, each pass would add its shapes to those of the pass before.
    g.clear();
    g.beginFill(backgroundColor());
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
    if (hasDescription()) {
        // Painted after the full background so that the band covers its top part.
        g.beginFill(descriptionColor());
        g.drawRect(0, 0, unscaledWidth, bandHeight());
        g.endFill();
    }
}

void MobileFormSkin::updateTriggerPicture()
{
    auto* form = host();
    auto target = form ? form->triggerTarget() : nullptr;
    if (!target) {
        if (m_triggerPicture) {
            if (m_triggerPicture->parent())
                m_triggerPicture->parent()->removeChild(m_triggerPicture);
            m_triggerPicture.reset();
        }
        return;
    }
    // The old copy is detached before a new one is tried, so a target that now has no usable size
    // leaves no outdated picture behind.
    if (m_triggerPicture && m_triggerPicture->parent())
        m_triggerPicture->parent()->removeChild(m_triggerPicture);
    // Brings the target's size and content up to date before they are copied.
    target->validateNow();
    // Rounded up so that a fractional edge still fits: 99.5 gives 100 pixels.
    const int width = static_cast<int>(std::ceil(target->width()));
    const int height = static_cast<int>(std::ceil(target->height()));
    if (width <= 0 || height <= 0 || !platform::display::BitmapData::isAllowedSize(width, height)) {
        m_triggerPicture.reset();
        return;
    }
    auto pixels = platform::display::BitmapData::create(width, height, true, 0);
    pixels->draw(*target);
    m_triggerPicture = std::make_shared<platform::display::Bitmap>(pixels);
    // Added on top of the other children; its position is set in updateDisplayList, which
    // commitProperties requests afterwards.
    addChild(m_triggerPicture);
}

}  // namespace projects::cinefoldMobile::skins
