/*
 * Fills the export form from the job set as its value and decides whether OK may be pressed. Both
 * setValue and createChildren end in refresh, so the value and the child elements may arrive in
 * either order. The length limit is static and shared by all forms of this class.
 */
#include "applications/cinefold/controllers/ExportForm.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace applications::cinefold::controllers {

using platform::core::Variant;

ExportForm::ExportForm()
{
    setWidth(DEFAULT_WIDTH);
    setHeight(DEFAULT_HEIGHT);
    setTitle(foundation::kernel::captions::CaptionManager::getCaption("ExportMovie"));
    // Without a configuration the limit is -1, which acceptable reads as no limit.
    const auto& configuration = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    s_maxSecs = configuration ? configuration->exportMaxSecs() : -1;
}

void ExportForm::setValue(const Variant& value)
{
    Form::setValue(value);
    m_token = value.asNative<ExportToken>();
    refresh();
}

bool ExportForm::acceptable() const
{
    // The limit is in seconds and the duration in milliseconds: with a limit of 60, a duration of
    // 60000 still passes and 60001 does not.
    return m_token && (s_maxSecs == -1 || m_token->duration <= s_maxSecs * 1000);
}

std::string ExportForm::iconStyle() const
{
    const std::string destination = m_token ? m_token->destination() : std::string();
    if (destination.empty())
        return {};
    // Cuts at the first comma, then at the equals sign that starts the privacy mark: "a=private,b"
    // gives "a=private", then "a", and so the style "aLargeIcon".
    const std::string first = destination.substr(0, destination.find(','));
    return first.substr(0, first.find('=')) + LARGE_ICON;
}

void ExportForm::refresh()
{
    const bool ok = acceptable();
    setType(ok ? INFO : ERROR);
    setDescription(Variant(m_token ? m_token->name() : std::string()));
    // The button and the elements below can still be null when a value is set before child
    // creation.
    if (okButton())
        okButton()->setEnabled(ok);
    if (m_name)
        m_name->setText(m_token ? m_token->name() : std::string());
    if (m_destination)
        m_destination->setText(m_token ? m_token->destination() : std::string());
    if (m_icon) {
        const auto style = iconStyle();
        const auto picture = style.empty() ? platform::ui::StyleValue() : getStyle(style);
        if (picture.kind() == platform::ui::StyleValue::Kind::CLASS)
            m_icon->setSource(picture.classFactory());
        else if (picture.kind() == platform::ui::StyleValue::Kind::TEXT)
            m_icon->setSource(picture.toText());
    }
}

void ExportForm::createChildren()
{
    Form::createChildren();
    m_icon = std::make_shared<platform::ui::Image>();
    addElement(m_icon);
    m_name = std::make_shared<platform::ui::Label>();
    m_name->setPercentWidth(100);
    addElement(m_name);
    m_destination = std::make_shared<platform::ui::Label>();
    m_destination->setPercentWidth(100);
    addElement(m_destination);
    refresh();
}

}  // namespace applications::cinefold::controllers
