/*
 * Holds the read-aloud flag in one shared object and changes the player's cursor modes along with
 * it. Separately, it judges from a shape's actions whether a view fits read-aloud; that check does
 * not look at the flag.
 */
#include "riaFramework/managers/TextToSpeechManager.h"

#include "riaFramework/common/gui/cursorManager/RIAPlayerCursorManager.h"
#include "gui/utils/AdvancedCursorManager.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::managers {

TextToSpeechManager& TextToSpeechManager::instance()
{
    static TextToSpeechManager manager;
    return manager;
}

void TextToSpeechManager::activatesTTS()
{
    using Cursors = applications::common::gui::cursorManager::RIAPlayerCursorManager;
    m_isTTSMode = true;
    auto& cursors = gui::utils::AdvancedCursorManager::instance();
    cursors.removeMode(Cursors::HOVER | Cursors::HOVER_ACTION | Cursors::DRAGGING);
    cursors.addMode(Cursors::TTS_MODE);
}

void TextToSpeechManager::deactivatesTTS()
{
    using Cursors = applications::common::gui::cursorManager::RIAPlayerCursorManager;
    m_isTTSMode = false;
    // The three modes dropped on activation are not added back here.
    gui::utils::AdvancedCursorManager::instance().removeMode(Cursors::TTS_MODE);
}

void TextToSpeechManager::toggleTTS()
{
    // The flag alone decides the direction: after setIsTTSMode(true), a toggle switches off, even
    // though activatesTTS never ran.
    if (m_isTTSMode)
        deactivatesTTS();
    else
        activatesTTS();
}

bool TextToSpeechManager::isCompatibleWithTTS(const std::shared_ptr<views::shapes::IShapeView>& view) const
{
    using Registry = interaction::ActionRegistry;
    auto shape = view ? view->shape() : nullptr;
    // With no view or no shape there are no actions to conflict, so the answer is true.
    if (!shape)
        return true;
    for (const auto& action : shape->actions()) {
        if (!action)
            continue;
        // One listed type settles the answer. For a null entry, an unlisted type, then
        // ACTION_NEXT_SLIDE, the loop skips the first, passes the second and returns false at the
        // third.
        switch (action->actionType()) {
        case Registry::ACTION_ACTIVATE_TTS:
        case Registry::ACTION_GO_TO_SLIDE:
        case Registry::ACTION_FIRST_SLIDE:
        case Registry::ACTION_LAST_SLIDE:
        case Registry::ACTION_NEXT_SLIDE:
        case Registry::ACTION_PREVIOUS_SLIDE:
            return false;
        default:
            break;
        }
    }
    return true;
}

}  // namespace riaFramework::managers
