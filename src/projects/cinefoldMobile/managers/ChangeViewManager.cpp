/*
 * Carries out view changes by closing whatever form is open and then showing the one the factory
 * makes for the requested slot. A command's argument passes through slotOf() first, so
 * handleChangeView() receives whole numbers within a fixed range from that path. Preview cleanup
 * is separate: it resets the context's held preview and tells listeners through an event.
 */
#include "projects/cinefoldMobile/managers/ChangeViewManager.h"

#include "applications/cms/models/ICMSContextM.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/forms/IForm.h"
#include "projects/cinefoldMobile/events/PreviewEvent.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <cmath>

namespace projects::cinefoldMobile::managers {

using foundation::applications::cms::commands::CommandFactory;
using platform::core::Variant;

// The context is not kept here; create() hands it to setContext() after construction.
ChangeViewManager::ChangeViewManager(applications::cms::ICMSContextPtr, factories::IViewFactoryPtr viewFactory)
    : m_viewFactory(std::move(viewFactory))
{
}

ChangeViewManager::~ChangeViewManager() = default;

void ChangeViewManager::handleChangeView(int slot)
{
    doChangeView(slot);
}

void ChangeViewManager::doChangeView(int slot)
{
    // Runs before the slot is looked at, so the open form closes even when the new slot turns out
    // to have no form.
    handleCancelAnyForm();
    if (slot == projects::cinefoldMobile::utils::LumacutCameraConstants::REMOVE_VIEW)
        return;
    auto view = m_viewFactory ? m_viewFactory->createView(slot) : nullptr;
    // A missing factory, a null view and a view that is not a form all end up as null here.
    auto form = std::dynamic_pointer_cast<gui::forms::IForm>(view);
    if (!form) {
        foundation::utils::logging::CustomLogger::getInstance(this).debug(
            "No form for view " + std::to_string(slot));
        return;
    }
    // One closure serves the form's own cancel and both popup callbacks, so each way out closes
    // the form through the same call.
    auto close = [this](const Variant& value) { handleCancelAnyForm(value); };
    form->setCancel(close);
    popup(form, close, close);
}

void ChangeViewManager::cancelPreview(int)
{
    handleCancelAnyForm();
    auto* mobile = dynamic_cast<applications::cms::models::ICMSContextM*>(context().get());
    // With no preview held, the form closes but no CLEAN event is sent.
    if (mobile && mobile->currentPreview())
        clearPreview();
}

void ChangeViewManager::clearPreview()
{
    // Reset before the event goes out, so a listener that reads the current preview finds none.
    // The event is sent even if the context is not an ICMSContextM.
    if (auto* mobile = dynamic_cast<applications::cms::models::ICMSContextM*>(context().get()))
        mobile->setCurrentPreview(std::nullopt);
    if (context())
        context()->dispatchEvent(std::make_shared<events::PreviewEvent>(events::PreviewEvent::CLEAN));
}

std::vector<ChangeViewManager::CommandPtr> ChangeViewManager::commands()
{
    return {CommandFactory::create(utils::Commands::CHANGE_VIEW, this, &ChangeViewManager::onChangeView)};
}

void ChangeViewManager::onChangeView(const Variant& argument)
{
    // This tests whether a value is present, so slot 0 is accepted.
    if (auto slot = slotOf(argument))
        handleChangeView(*slot);
    else
        foundation::utils::logging::CustomLogger::getInstance(this).debug(
            "Ignoring a view change without a slot: " + argument.toString());
}

std::optional<int> ChangeViewManager::slotOf(const Variant& argument)
{
    if (!argument.isNumber())
        return std::nullopt;
    const double slot = argument.asNumber();
    // 3.0 passes as 3 and -1 passes, while 2.5, NaN and 1001 are refused. The bound also keeps the
    // cast below within the range of int.
    if (!std::isfinite(slot) || slot != std::trunc(slot) || std::abs(slot) > 1000)
        return std::nullopt;
    return static_cast<int>(slot);
}

}  // namespace projects::cinefoldMobile::managers
