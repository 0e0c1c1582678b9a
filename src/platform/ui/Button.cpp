#include "platform/ui/Button.h"

#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"

namespace platform::ui {

using display::PointerEvent;

Button::Button()
{
    setMouseChildren(false);
    setUseHandCursor(true);
    addEventListener(PointerEvent::POINTER_OVER, this, &Button::onPointerOver);
    addEventListener(PointerEvent::POINTER_OUT, this, &Button::onPointerOut);
    addEventListener(PointerEvent::POINTER_DOWN, this, &Button::onPointerDown);
    addEventListener(display::DisplayObject::LEFT_STAGE, this, &Button::onLeftStage);
}

Button::~Button()
{
    if (auto stage = m_pressStage.lock())
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &Button::onStagePointerUp);
}

const std::shared_ptr<ClassFactory>& Button::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.ButtonSkin", [] { return std::make_shared<ButtonSkin>(); });
    return factory;
}

void Button::setLabel(const std::string& value)
{
    if (value == m_label)
        return;
    m_label = value;
    if (auto part = skinPartAs<Label>("labelDisplay"))
        part->setText(value);
    invalidateSize();
    invalidateDisplayList();
}

void Button::setEnabled(bool value)
{
    SkinnableComponent::setEnabled(value);
    setMouseEnabled(value);
    setUseHandCursor(value);
    if (!value) {
        m_hovered = false;
        release();
    }
}

std::vector<SkinPartInfo> Button::skinParts() const
{
    return {{"labelDisplay", false}};
}

void Button::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    if (partName == "labelDisplay")
        if (auto label = std::dynamic_pointer_cast<Label>(instance))
            label->setText(m_label);
}

std::string Button::getCurrentSkinState() const
{
    if (!enabled())
        return SkinState::DISABLED;
    if (m_hovered && m_pressed)
        return SkinState::DOWN;
    if (m_hovered)
        return SkinState::OVER;
    return SkinState::UP;
}

void Button::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, fallbackSkinClass());
    SkinnableComponent::createChildren();
}

void Button::onPointerOver(core::Event&)
{
    m_hovered = true;
    invalidateSkinState();
}

void Button::onPointerOut(core::Event&)
{
    m_hovered = false;
    invalidateSkinState();
}

void Button::onPointerDown(core::Event&)
{
    if (!enabled())
        return;
    m_hovered = true;
    m_pressed = true;
    if (auto* s = stage(); s && m_pressStage.expired()) {
        m_pressStage = s->shared_from_this();
        s->addEventListener(PointerEvent::POINTER_UP, this, &Button::onStagePointerUp);
    }
    invalidateSkinState();
}

void Button::onStagePointerUp(core::Event&)
{
    release();
}

void Button::onLeftStage(core::Event&)
{
    m_hovered = false;
    release();
}

void Button::release()
{
    if (auto stage = m_pressStage.lock())
        stage->removeEventListener(PointerEvent::POINTER_UP, this, &Button::onStagePointerUp);
    m_pressStage.reset();
    if (m_pressed) {
        m_pressed = false;
        invalidateSkinState();
    }
}

}  // namespace platform::ui
