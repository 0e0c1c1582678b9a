/*
 * Sets up the process-wide objects the editor reads, builds an editor on a stage, waits in virtual
 * time for a project to open, and puts the shared state back. The calls form a bracket:
 * prepareEditorSingletons, then buildEditorOnStage, whose previousRoot goes to
 * restoreEditorSingletons at the end. That state lives in statics and singletons, so what is not
 * put back reaches the next test in the same process. Opening is tracked by a counter the caller
 * owns: the editor's listener raises it, and the wait functions compare it with an earlier value.
 */
#include "EditorTestSupport.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cms/CMSApplication.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/FontManager.h"

#include "platform/ui/PopUpManager.h"

#include <utility>

namespace editortest {

void prepareEditorSingletons(const std::string& contentHost)
{
    kernel::contentModels::ContentModelLoader::setHostName(contentHost);
    foundation::utils::logging::CustomLogger::setInstance(nullptr);
    riaFramework::managers::FontManager::resetInstance();
    foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(
        std::make_shared<foundation::kernel::instance::InstanceConfigurator>());
    applications::cinefold::gui::Settings::MODE = applications::cinefold::gui::Settings::EDITOR;
}

EditorOnStage buildEditorOnStage(platform::display::Stage& stage, const std::shared_ptr<app::editor::EditorRoot>& root,
    const std::shared_ptr<app::editor::EditorWorkspace>& workspace, const std::filesystem::path& outFolder, int& opened)
{
    EditorOnStage made;
    workspace->initialize();
    root->setContext(workspace);
    made.previousRoot = applications::cms::CMSApplication::setRoot(root);
    platform::ui::PopUpManager::instance().setApplicationRoot(root);
    stage.addChild(root);
    root->setActualSize(1280, 720);
    root->validateNow();
    app::editor::EditorOptions options;
    options.outFolder = outFolder;
    made.editor = std::make_shared<app::editor::MovieEditor>(options);
    made.editor->build(root);
    // The listener holds the caller's counter by reference, so the counter has to outlive the
    // editor.
    made.editor->addEventListener(app::editor::MovieEditor::PROJECT_OPENED, [&opened](platform::core::Event&) { ++opened; });
    return made;
}

bool openAndWait(app::editor::MovieEditor& editor, app::editor::ProjectFiles::Project project, test::ManualClock& clock,
    const int& opened)
{
    // Taken before open(), so an opening that completes inside that call still counts: with before
    // 1 and opened already 2, the wait returns true at once.
    const int before = opened;
    editor.open(std::move(project));
    return waitForOpen(clock, opened, before);
}

bool waitForOpen(test::ManualClock& clock, const int& opened, int before)
{
    // At most 60 rounds, so a project that never opens ends in false and not in a hang. Virtual
    // time is moved on by a further 500 only when the round's runUntil did not see the opening.
    for (int i = 0; i < 60 && opened == before; ++i) {
        clock.runUntil([&] { return opened > before; }, 200);
        if (opened == before)
            clock.advance(500);
    }
    return opened > before;
}

void restoreEditorSingletons(const applications::cms::ICMSApplicationPtr& previousRoot)
{
    platform::ui::PopUpManager::instance().reset();
    applications::cms::CMSApplication::setRoot(previousRoot);
    applications::cinefold::managers::LayerManager::getInstance().setLayers({});
    auto& model = applications::cinefold::data::ModelLocator::getInstance();
    model.setActiveClip(nullptr);
    model.setMarkerPositionNoDispatch(0);
    applications::cinefold::gui::Settings::MODE.clear();
    foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(nullptr);
    kernel::contentModels::ContentModelLoader::setHostName("");
    riaFramework::factories::Visitor::setInstance(nullptr);
    riaFramework::managers::FontManager::resetInstance();
    foundation::utils::logging::CustomLogger::setInstance(nullptr);
}

}  // namespace editortest
