#pragma once

#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {
class UIComponent;
}

namespace gui::forms {

// An OK or Cancel action; it receives the form's value.
using FormCallback = std::function<void(const platform::core::Variant& value)>;

// A popup form: a panel with an optional coloured header, a content area and a footer with OK and
// Cancel. The callbacks decide what happens; a form never closes itself.
class IForm {
public:
    virtual ~IForm() = default;

    virtual void setAllowCancelation(bool value) = 0;
    virtual void setAllowConfirmation(bool value) = 0;
    // An empty callback is skipped.
    virtual const FormCallback& cancel() const = 0;
    virtual void setCancel(FormCallback callback) = 0;
    virtual void setCancelCaption(const std::string& value) = 0;
    // The component's view state.
    virtual const std::string& currentState() const = 0;
    virtual void setCurrentState(const std::string& name) = 0;
    // A text or a native display object for the header band; undefined for none.
    virtual const platform::core::Variant& description() const = 0;
    virtual void setDescription(const platform::core::Variant& value) = 0;
    virtual const std::string& error() const = 0;
    virtual void setError(const std::string& value) = 0;
    // Whether a placer should force the form's measured size.
    virtual bool forceMeasuredDimensions() const = 0;
    virtual void setHandlers(const platform::core::Variant& value) = 0;
    virtual const std::string& info() const = 0;
    virtual void setInfo(const std::string& value) = 0;
    virtual const FormCallback& ok() const = 0;
    virtual void setOk(FormCallback callback) = 0;
    virtual void setOkCaption(const std::string& value) = 0;
    virtual bool showFooter() const = 0;
    virtual void setShowFooter(bool value) = 0;
    virtual const std::string& title() const = 0;
    virtual void setTitle(const std::string& value) = 0;
    // The control that opened the form, or null.
    virtual std::shared_ptr<platform::ui::UIComponent> triggerTarget() const = 0;
    virtual void setTriggerTarget(const std::shared_ptr<platform::ui::UIComponent>& value) = 0;
    // "error", "warning", "info" or "none".
    virtual const std::string& type() const = 0;
    virtual void setType(const std::string& value) = 0;
    // The payload handed to both callbacks.
    virtual const platform::core::Variant& value() const = 0;
    virtual void setValue(const platform::core::Variant& value) = 0;
    // Drops the payload and the keyboard focus.
    virtual void clean() = 0;

    // The form as a component of the display list (what a popup manager places).
    virtual std::shared_ptr<platform::ui::UIComponent> formComponent() = 0;
};

using IFormPtr = std::shared_ptr<IForm>;

}  // namespace gui::forms
