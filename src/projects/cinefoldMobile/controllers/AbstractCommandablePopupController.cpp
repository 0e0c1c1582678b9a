#include "projects/cinefoldMobile/controllers/AbstractCommandablePopupController.h"

namespace projects::cinefoldMobile::controllers {

void AbstractCommandablePopupController::setContext(applications::cms::ICMSContextPtr value)
{
    m_context = std::move(value);
    if (!m_context || !m_context->commandManager())
        return;
    for (auto& command : commands())
        m_context->commandManager()->registerCommand(std::move(command));
}

}  // namespace projects::cinefoldMobile::controllers
