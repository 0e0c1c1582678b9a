/*
 * Writes one of two stored markup strings into a text box, the new one on execute and the old one
 * on undo. Neither string is read from the box here, so the caller must supply both; the new one
 * may follow after construction but has to be set before execute.
 */
#include "riaFramework/commands/ChangeTLFContentCommand.h"

#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "riaFramework/data/ShapeTLFBox.h"

#include <exception>

namespace riaFramework::commands {

using foundation::applications::cms::logging::EventTrackerFactory;
using foundation::applications::cms::logging::Events;

ChangeTLFContentCommand::ChangeTLFContentCommand(
    std::shared_ptr<data::ShapeTLFBox> shape, std::string oldText, std::string newText)
    : m_shape(std::move(shape)), m_oldText(std::move(oldText)), m_newText(std::move(newText))
{
}

bool ChangeTLFContentCommand::execute()
{
    bool success = true;
    if (m_shape) {
        try {
            m_shape->setHtmlText(m_newText);
        } catch (const std::exception& error) {
            foundation::utils::logging::CustomLogger::getInstance(this).error(
                std::string("{TEXT_CONTENT_ERROR} Could not set the text: ") + error.what());
            // The failure is kept in a flag instead of returning at once, so that the usage event
            // below is sent for both outcomes.
            success = false;
        }
    }
    EventTrackerFactory::instance().track(
        Events::CATEGORY_TEXT, Events::EVENT_TEXT, platform::core::Variant::object({{"success", success}}));
    return success;
}

std::string ChangeTLFContentCommand::value() const
{
    return "markup of " + std::to_string(m_newText.size()) + " characters";
}

bool ChangeTLFContentCommand::unExecute()
{
    // With no shape there is nothing to restore, and undo still counts as done.
    if (m_shape)
        m_shape->setHtmlText(m_oldText);
    return true;
}

}  // namespace riaFramework::commands
