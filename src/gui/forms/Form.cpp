#include "gui/forms/Form.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldAutoSize.h"
#include "platform/text/TextFieldType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TextStyles.h"
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

namespace gui::forms {

using foundation::kernel::captions::CaptionManager;
using platform::core::Event;
using platform::core::Variant;
using platform::ui::Button;
using platform::ui::Group;
using platform::ui::UIComponent;


Form::Form()
    : m_cancel([](const Variant&) {})
    , m_cancelCaption(CaptionManager::getCaption("Cancel"))
    , m_ok([](const Variant&) {})
    , m_okCaption(CaptionManager::getCaption("OK"))
{
    setPercentWidth(100);
    setPercentHeight(100);
    addEventListener(UIComponent::CREATED, this, &Form::onCreated);
}

Form::~Form()
{
    if (auto stage = m_listenedStage.lock()) {
        stage->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &Form::onKeyDown);
        stage->removeEventListener(platform::display::Stage::RESIZE, this, &Form::onStageResize);
    }
}

std::shared_ptr<UIComponent> Form::formComponent()
{
    return std::static_pointer_cast<UIComponent>(shared_from_this());
}

void Form::setAllowCancelation(bool value)
{
    m_allowCancelation = value;
    if (m_cancelButton)
        m_cancelButton->setEnabled(value && m_showFooter);
}

void Form::setAllowConfirmation(bool value)
{
    m_allowConfirmation = value;
    if (m_okButton)
        m_okButton->setEnabled(value && m_showFooter);
}

void Form::setCancelCaption(const std::string& value)
{
    m_cancelCaption = value;
    if (m_cancelButton)
        m_cancelButton->setLabel(value);
}

void Form::setOkCaption(const std::string& value)
{
    m_okCaption = value;
    if (m_okButton)
        m_okButton->setLabel(value);
}

void Form::setDescription(const Variant& value)
{
    if (Variant::strictEquals(m_description, value))
        return;
    m_description = value;
    invalidateSkinProperties();
}

void Form::setType(const std::string& value)
{
    const std::string type = value == ERROR || value == WARNING || value == INFO ? value : NONE;
    if (type == m_type)
        return;
    m_type = type;
    invalidateSkinProperties();
}

void Form::invalidateSkinProperties()
{
    if (skin())
        skin()->invalidateProperties();
}

void Form::setShowFooter(bool value)
{
    m_showFooter = value;
    applyFooter();
}

void Form::applyFooter()
{
    if (!m_buttonsHGroup)
        return;
    m_buttonsHGroup->setVisible(m_showFooter);
    m_buttonsHGroup->setIncludeInLayout(m_showFooter);
    m_buttonsHGroup->setEnabled(m_showFooter);
    // The row's enabled state reaches its children; the allow flags have the last word.
    if (m_okButton)
        m_okButton->setEnabled(m_allowConfirmation && m_showFooter);
    if (m_cancelButton)
        m_cancelButton->setEnabled(m_allowCancelation && m_showFooter);
    invalidateSize();
    invalidateDisplayList();
}

void Form::setTitle(const std::string& value)
{
    m_title = value;
    if (auto label = std::dynamic_pointer_cast<platform::ui::Label>(m_titleDisplay.lock()))
        label->setText(value);
}

void Form::setControlBarButtonsHPadding(double value)
{
    m_controlBarButtonsHPadding = value;
    if (!m_buttonsHGroup)
        return;
    if (auto row = std::dynamic_pointer_cast<platform::ui::LinearLayout>(m_buttonsHGroup->layout()))
        row->setGap(value);
}

void Form::setPadding(double value)
{
    m_padding = value;
    applyPadding();
}

void Form::applyPadding()
{
    auto content = contentGroup();
    if (!content)
        return;
    if (auto vertical = std::dynamic_pointer_cast<platform::ui::VerticalLayout>(content->layout()))
        vertical->setPadding(m_padding);
}

void Form::setButtonsHGroup(const std::shared_ptr<Group>& group)
{
    if (group == m_buttonsHGroup)
        return;
    if (m_buttonsHGroup && m_buttonsHGroup->parent())
        m_buttonsHGroup->parent()->removeChild(m_buttonsHGroup.get());
    m_buttonsHGroup = group;
    if (childrenAreCreated() && group) {
        fillControlBar();
        applyFooter();
    }
}

void Form::setOkButton(const std::shared_ptr<Button>& button)
{
    if (button == m_okButton)
        return;
    if (m_okButton) {
        m_okButton->removeEventListener(Button::CLICK, this, &Form::onOkBtnClick);
        m_okButton->removeEventListener(UIComponent::SHOW, this, &Form::showOkButton);
    }
    m_okButton = button;
    if (childrenAreCreated())
        attachOkButton();
}

void Form::setCancelButton(const std::shared_ptr<Button>& button)
{
    if (button == m_cancelButton)
        return;
    if (m_cancelButton)
        m_cancelButton->removeEventListener(Button::CLICK, this, &Form::onCancelBtnClick);
    m_cancelButton = button;
    if (childrenAreCreated())
        attachCancelButton();
}

void Form::attachOkButton()
{
    if (!m_okButton)
        return;
    m_okButton->setEnabled(m_allowConfirmation && m_showFooter);
    m_okButton->setLabel(m_okCaption);
    m_okButton->addEventListener(Button::CLICK, this, &Form::onOkBtnClick);
    m_okButton->addEventListener(UIComponent::SHOW, this, &Form::showOkButton);
}

void Form::attachCancelButton()
{
    if (!m_cancelButton)
        return;
    m_cancelButton->setEnabled(m_allowCancelation && m_showFooter);
    m_cancelButton->setLabel(m_cancelCaption);
    m_cancelButton->addEventListener(Button::CLICK, this, &Form::onCancelBtnClick);
}

std::shared_ptr<Group> Form::contentGroup() const
{
    if (auto part = m_skinContentGroup.lock())
        return part;
    return m_ownContentGroup;
}

std::shared_ptr<Group> Form::controlBarGroup() const
{
    if (auto part = m_skinControlBarGroup.lock())
        return part;
    return m_ownControlBarGroup;
}

std::shared_ptr<platform::ui::LayoutBase> Form::layout() const
{
    auto content = contentGroup();
    return content ? content->layout() : nullptr;
}

void Form::setLayout(std::shared_ptr<platform::ui::LayoutBase> layout)
{
    if (auto content = contentGroup())
        content->setLayout(std::move(layout));
}

void Form::addElement(const std::shared_ptr<UIComponent>& element)
{
    if (auto content = contentGroup())
        content->addElement(element);
}

std::vector<platform::ui::SkinPartInfo> Form::skinParts() const
{
    return {{CONTENT_GROUP_PART, false}, {TITLE_DISPLAY_PART, false}, {CONTROL_BAR_GROUP_PART, false}};
}

void Form::partAdded(const std::string& partName, const std::shared_ptr<platform::display::DisplayObject>& instance)
{
    if (partName == CONTENT_GROUP_PART) {
        m_skinContentGroup = std::dynamic_pointer_cast<Group>(instance);
    } else if (partName == CONTROL_BAR_GROUP_PART) {
        m_skinControlBarGroup = std::dynamic_pointer_cast<Group>(instance);
        if (childrenAreCreated())
            fillControlBar();
    } else if (partName == TITLE_DISPLAY_PART) {
        m_titleDisplay = instance;
        if (auto label = std::dynamic_pointer_cast<platform::ui::Label>(instance))
            label->setText(m_title);
    }
}

void Form::partRemoved(const std::string& partName, const std::shared_ptr<platform::display::DisplayObject>&)
{
    if (partName == CONTENT_GROUP_PART)
        m_skinContentGroup.reset();
    else if (partName == CONTROL_BAR_GROUP_PART)
        m_skinControlBarGroup.reset();
    else if (partName == TITLE_DISPLAY_PART)
        m_titleDisplay.reset();
}

void Form::createChildren()
{
    SkinnableComponent::createChildren();
    if (!m_skinContentGroup.lock()) {
        m_ownContentGroup = std::make_shared<Group>();
        addChild(m_ownContentGroup);
    }
    if (!m_skinControlBarGroup.lock()) {
        m_ownControlBarGroup = std::make_shared<Group>();
        m_ownControlBarGroup->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
        addChild(m_ownControlBarGroup);
    }
    auto vertical = std::make_shared<platform::ui::VerticalLayout>();
    vertical->setPadding(m_padding);
    contentGroup()->setLayout(vertical);

    if (!m_buttonsHGroup)
        m_buttonsHGroup = std::make_shared<Group>();
    auto row = std::make_shared<platform::ui::HorizontalLayout>();
    row->setGap(m_controlBarButtonsHPadding);
    m_buttonsHGroup->setLayout(row);
    m_buttonsHGroup->setPercentHeight(100);
    m_buttonsHGroup->setMinWidth(FOOTER_MIN_WIDTH);
    if (!m_okButton)
        m_okButton = std::make_shared<Button>();
    if (!m_cancelButton)
        m_cancelButton = std::make_shared<Button>();
    attachOkButton();
    attachCancelButton();
    m_buttonsHGroup->addElement(m_okButton);
    m_buttonsHGroup->addElement(m_cancelButton);
    fillControlBar();
    applyFooter();
}

void Form::fillControlBar()
{
    auto bar = controlBarGroup();
    if (!bar || !m_buttonsHGroup)
        return;
    if (bar->numElements() == 1 && bar->getElementAt(0) == m_buttonsHGroup)
        return;
    bar->removeAllElements();
    bar->addElement(m_buttonsHGroup);
}

void Form::measure()
{
    SkinnableComponent::measure();
    double width = measuredWidth();
    double height = measuredHeight();
    double stackedWidth = 0;
    double stackedHeight = 0;
    for (const auto& own : {m_ownContentGroup, m_ownControlBarGroup}) {
        if (!own)
            continue;
        stackedWidth = std::max(stackedWidth, own->preferredWidth());
        stackedHeight += own->preferredHeight();
    }
    setMeasuredWidth(std::max(width, stackedWidth));
    setMeasuredHeight(std::max(height, stackedHeight));
}

void Form::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    SkinnableComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    double barHeight = 0;
    if (m_ownControlBarGroup) {
        barHeight = std::min(unscaledHeight, m_ownControlBarGroup->preferredHeight());
        m_ownControlBarGroup->setActualSize(unscaledWidth, barHeight);
        m_ownControlBarGroup->move(0, unscaledHeight - barHeight);
    }
    if (m_ownContentGroup) {
        m_ownContentGroup->setActualSize(unscaledWidth, std::max(0.0, unscaledHeight - barHeight));
        m_ownContentGroup->move(0, 0);
    }
}

void Form::onOkBtnClick(Event&)
{
    if (m_ok)
        m_ok(m_value);
}

void Form::onCancelBtnClick(Event&)
{
    if (m_cancel)
        m_cancel(m_value);
}

void Form::showOkButton(Event&)
{
    if (!m_okButton)
        return;
    if (auto* stage = m_okButton->stage())
        stage->setFocus(m_okButton);
}

void Form::onCreated(Event& event)
{
    onCreationComplete(event);
}

void Form::onCreationComplete(Event&)
{
    if (auto* stage = this->stage())
        stage->setFocus(nullptr);
}

platform::display::Stage* Form::applicationStage() const
{
    if (auto root = platform::ui::PopUpManager::instance().applicationRoot())
        if (auto* stage = root->stage())
            return stage;
    return stage();
}

void Form::onAddedToStage(Event&)
{
    auto* stage = applicationStage();
    if (!stage)
        return;
    auto listened = m_listenedStage.lock();
    if (listened.get() == stage)
        return;
    if (listened) {
        listened->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &Form::onKeyDown);
        listened->removeEventListener(platform::display::Stage::RESIZE, this, &Form::onStageResize);
    }
    stage->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &Form::onKeyDown);
    stage->addEventListener(platform::display::Stage::RESIZE, this, &Form::onStageResize);
    m_listenedStage = stage->shared_from_this();
}

void Form::onRemovedFromStage(Event&)
{
    auto listened = m_listenedStage.lock();
    if (!listened)
        return;
    listened->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &Form::onKeyDown);
    listened->removeEventListener(platform::display::Stage::RESIZE, this, &Form::onStageResize);
    m_listenedStage.reset();
}

void Form::onKeyDown(Event&) {}

void Form::onStageResize(Event&) {}

std::shared_ptr<platform::text::TextField> Form::createTextField() const
{
    auto field = platform::text::TextField::create();
    const auto format = platform::ui::TextStyles::format(*this);
    field->setDefaultTextFormat(format);
    field->setType(platform::text::TextFieldType::DYNAMIC);
    field->setSelectable(false);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setAutoSize(platform::text::TextFieldAutoSize::NONE);
    field->setAntiAliasType("advanced");
    return field;
}

void Form::clean()
{
    if (auto* stage = applicationStage())
        stage->setFocus(nullptr);
    m_value = Variant();
}

}  // namespace gui::forms
