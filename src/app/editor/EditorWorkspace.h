#pragma once

#include "applications/cms/models/AbstractCMSContext.h"

#include "platform/core/Variant.h"

#include <optional>

namespace app::editor {

// The editor's workspace: the named-command registry with "loadCompleteContent", which loads the content of
// each content item's model and has the model announce "loaded".
class EditorWorkspace : public applications::cms::models::AbstractCMSContext {
    PLATFORM_CLASS_NAME("app.editor::EditorWorkspace", applications::cms::models::AbstractCMSContext)
public:
    // Loads every item of the list (content items as native values) into its registered model.
    static void loadCompleteContent(const std::optional<platform::core::Variant>& items);

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override;
};

}  // namespace app::editor
