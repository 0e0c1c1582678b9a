#include "riaFramework/managers/TextToSpeechManager.h"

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

bool TextToSpeechManager::isCompatibleWithTTS(const std::shared_ptr<views::shapes::IShapeView>& view) const
{
    using Registry = interaction::ActionRegistry;
    auto shape = view ? view->shape() : nullptr;
    if (!shape)
        return true;
    for (const auto& action : shape->actions()) {
        if (!action)
            continue;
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
