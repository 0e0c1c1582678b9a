#pragma once

#include "gui/forms/IForm.h"
#include "platform/core/Variant.h"
#include "platform/ui/SkinnableComponent.h"

#include <memory>
#include <string>

namespace platform::text {
class TextField;
}
namespace platform::ui {
class Button;
class Group;
class LayoutBase;
}  // namespace platform::ui

namespace gui::forms {

// The base of every popup form: a panel whose content is laid out vertically inside `padding`, with a
// footer row of an OK and a Cancel button. The skin may supply the parts "contentGroup",
// "titleDisplay" and "controlBarGroup"; where it supplies no content or control-bar group the form
// stacks its own, content above the control bar. Setters work before and after child creation.
class Form : public platform::ui::SkinnableComponent, public virtual IForm {
    PLATFORM_CLASS_NAME("gui.forms::Form", platform::ui::SkinnableComponent)
public:
    static inline const std::string ERROR = "error";
    static inline const std::string INFO = "info";
    static inline const std::string NONE = "none";
    static inline const std::string WARNING = "warning";

    static inline const std::string CONTENT_GROUP_PART = "contentGroup";
    static inline const std::string TITLE_DISPLAY_PART = "titleDisplay";
    static inline const std::string CONTROL_BAR_GROUP_PART = "controlBarGroup";

    static constexpr double FOOTER_MIN_WIDTH = 180;

    Form();
    ~Form() override;

    bool allowCancelation() const { return m_allowCancelation; }
    void setAllowCancelation(bool value) override;
    bool allowConfirmation() const { return m_allowConfirmation; }
    void setAllowConfirmation(bool value) override;
    const FormCallback& cancel() const override { return m_cancel; }
    void setCancel(FormCallback callback) override { m_cancel = std::move(callback); }
    const std::string& cancelCaption() const { return m_cancelCaption; }
    void setCancelCaption(const std::string& value) override;
    const std::string& currentState() const override { return UIComponent::currentState(); }
    void setCurrentState(const std::string& name) override { UIComponent::setCurrentState(name); }
    const platform::core::Variant& description() const override { return m_description; }
    void setDescription(const platform::core::Variant& value) override;
    const std::string& error() const override { return m_error; }
    void setError(const std::string& value) override { m_error = value; }
    bool forceMeasuredDimensions() const override { return false; }
    const platform::core::Variant& handlers() const { return m_handlers; }
    void setHandlers(const platform::core::Variant& value) override { m_handlers = value; }
    const std::string& info() const override { return m_info; }
    void setInfo(const std::string& value) override { m_info = value; }
    const FormCallback& ok() const override { return m_ok; }
    void setOk(FormCallback callback) override { m_ok = std::move(callback); }
    const std::string& okCaption() const { return m_okCaption; }
    void setOkCaption(const std::string& value) override;
    bool showFooter() const override { return m_showFooter; }
    void setShowFooter(bool value) override;
    const std::string& title() const override { return m_title; }
    void setTitle(const std::string& value) override;
    std::shared_ptr<platform::ui::UIComponent> triggerTarget() const override { return m_triggerTarget.lock(); }
    void setTriggerTarget(const std::shared_ptr<platform::ui::UIComponent>& value) override { m_triggerTarget = value; }
    const std::string& type() const override { return m_type; }
    void setType(const std::string& value) override;
    const platform::core::Variant& value() const override { return m_value; }
    void setValue(const platform::core::Variant& value) override { m_value = value; }
    void clean() override;
    std::shared_ptr<platform::ui::UIComponent> formComponent() override;

    double controlBarButtonsHPadding() const { return m_controlBarButtonsHPadding; }
    void setControlBarButtonsHPadding(double value);
    double padding() const { return m_padding; }
    void setPadding(double value);

    // Null until child creation builds them (or a setter hands them in).
    const std::shared_ptr<platform::ui::Group>& buttonsHGroup() const { return m_buttonsHGroup; }
    void setButtonsHGroup(const std::shared_ptr<platform::ui::Group>& group);
    const std::shared_ptr<platform::ui::Button>& okButton() const { return m_okButton; }
    void setOkButton(const std::shared_ptr<platform::ui::Button>& button);
    const std::shared_ptr<platform::ui::Button>& cancelButton() const { return m_cancelButton; }
    void setCancelButton(const std::shared_ptr<platform::ui::Button>& button);

    // The panel's areas: the skin's parts, else the form's own; null before child creation.
    std::shared_ptr<platform::ui::Group> contentGroup() const;
    std::shared_ptr<platform::ui::Group> controlBarGroup() const;
    // The content group's layout; null before child creation.
    std::shared_ptr<platform::ui::LayoutBase> layout() const;
    void setLayout(std::shared_ptr<platform::ui::LayoutBase> layout);
    // Adds to the content group (after child creation).
    void addElement(const std::shared_ptr<platform::ui::UIComponent>& element);

    // Start and stop listening to the key-down and resize events of the application's stage.
    virtual void onAddedToStage(platform::core::Event& event);
    virtual void onRemovedFromStage(platform::core::Event& event);

protected:
    void createChildren() override;
    std::vector<platform::ui::SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<platform::display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<platform::display::DisplayObject>& instance) override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    virtual void onOkBtnClick(platform::core::Event& event);
    virtual void onCancelBtnClick(platform::core::Event& event);
    // Focus to the OK button whenever it turns visible.
    virtual void showOkButton(platform::core::Event& event);
    // Drops the stage focus, so that no control of the form holds it.
    virtual void onCreationComplete(platform::core::Event& event);
    virtual void onKeyDown(platform::core::Event& event);

    // A multi-line, word-wrapping text field in the form's text styles, neither editable nor selectable.
    std::shared_ptr<platform::text::TextField> createTextField() const;
    // The stage of the application root, else the form's own stage.
    platform::display::Stage* applicationStage() const;

private:
    void onStageResize(platform::core::Event& event);
    void onCreated(platform::core::Event& event);
    void attachOkButton();
    void attachCancelButton();
    void applyFooter();
    void applyPadding();
    void fillControlBar();
    void invalidateSkinProperties();

    bool m_allowCancelation = true;
    bool m_allowConfirmation = true;
    std::shared_ptr<platform::ui::Group> m_buttonsHGroup;
    std::shared_ptr<platform::ui::Button> m_cancelButton;
    double m_controlBarButtonsHPadding = 6;
    platform::core::Variant m_description;
    std::string m_error;
    std::string m_info;
    std::shared_ptr<platform::ui::Button> m_okButton;
    double m_padding = 10;
    bool m_showFooter = true;
    std::weak_ptr<platform::ui::UIComponent> m_triggerTarget;
    std::string m_type = NONE;
    platform::core::Variant m_value;
    platform::core::Variant m_handlers;
    FormCallback m_cancel;
    std::string m_cancelCaption;
    FormCallback m_ok;
    std::string m_okCaption;
    std::string m_title;

    std::shared_ptr<platform::ui::Group> m_ownContentGroup;
    std::shared_ptr<platform::ui::Group> m_ownControlBarGroup;
    std::weak_ptr<platform::ui::Group> m_skinContentGroup;
    std::weak_ptr<platform::ui::Group> m_skinControlBarGroup;
    std::weak_ptr<platform::display::DisplayObject> m_titleDisplay;
    std::weak_ptr<platform::display::DisplayObject> m_listenedStage;
};

using FormPtr = std::shared_ptr<Form>;

}  // namespace gui::forms
