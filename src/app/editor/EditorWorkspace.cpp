/*
 * Carries out the command LOAD_COMPLETE_CONTENT: for each content item in its argument it finds a
 * registered media model, loads it if it is still a proxy, and has it announce that its content is
 * in. A model that is already complete announces itself on a later turn, so the caller can add its
 * listener after the command has returned.
 */
#include "app/editor/EditorWorkspace.h"

#include "applications/cms/commands/Commands.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/models/IContentItem.h"

#include "platform/runtime/Scheduler.h"

#include <memory>
#include <vector>

namespace app::editor {

using kernel::contentModels::AbstractMediaModel;

namespace {

// The registered model that holds the item, or one of the item's id.
std::shared_ptr<AbstractMediaModel> modelOf(const std::shared_ptr<services::rpc::models::IContentItem>& item)
{
    // The same item object wins at once, wherever it stands in the registry; the first model with
    // an equal id is only the fallback. Id -1 never matches, or two items that both carry it would
    // pass for one.
    std::shared_ptr<AbstractMediaModel> byId;
    for (const auto& [uid, object] : kernel::dataModel::ObjectFactory::objects()) {
        auto model = std::dynamic_pointer_cast<AbstractMediaModel>(object);
        if (!model)
            continue;
        if (model->contentItem() == item)
            return model;
        if (!byId && model->contentItemId() == item->contentItemId() && item->contentItemId() != -1)
            byId = model;
    }
    return byId;
}

void announceLoaded(const std::weak_ptr<AbstractMediaModel>& weak)
{
    // The model may have gone since the call was set up; then nothing is announced. The flag is
    // set before the event, so a listener finds it set.
    if (auto model = weak.lock()) {
        model->setContentLoaded(true);
        model->dispatchEvent(services::rpc::events::ContentItemEvent::LOADED);
    }
}

}  // namespace

void EditorWorkspace::loadCompleteContent(const std::optional<platform::core::Variant>& items)
{
    if (!items || !items->isArray())
        return;
    for (const auto& entry : items->asArray()) {
        auto item = entry.asNative<services::rpc::models::IContentItem>();
        auto model = item ? modelOf(item) : nullptr;
        if (!model) {
            // An entry without a model is logged and passed over, so the rest of the list still
            // loads.
            foundation::utils::logging::CustomLogger::getInstanceNamed("app.editor::EditorWorkspace")
                .error("No media model to load for content item " +
                       (item ? std::to_string(static_cast<long long>(item->contentItemId())) : std::string("(none)")));
            continue;
        }
        // Held weakly, so a waiting callback does not keep the model alive.
        std::weak_ptr<AbstractMediaModel> weak = model;
        if (model->proxy())
            kernel::contentModels::ContentModelLoader::loadFullMediaModel(
                model->uid(), [weak](const platform::core::Variant&) { announceLoaded(weak); });
        else
            // Its content is in: the waiting side hears of it after its request returns.
            platform::runtime::Scheduler::callLater([weak] { announceLoaded(weak); });
    }
}

std::shared_ptr<EditorWorkspace::ICommandManager> EditorWorkspace::createCommandManager()
{
    using namespace foundation::applications::cms::commands;
    auto registry = std::make_shared<CommandManager>();
    // The action calls a static function and captures nothing, so it does not depend on the
    // workspace's lifetime.
    registry->registerCommand(CommandFactory::create(applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT,
        nullptr, [](const std::optional<platform::core::Variant>& argument) { loadCompleteContent(argument); }));
    return registry;
}

}  // namespace app::editor
