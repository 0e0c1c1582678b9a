#pragma once

#include "app/editor/EditorRoot.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"
#include "app/editor/ProjectFiles.h"
#include "applications/cms/ICMSApplication.h"
#include "support/main/ManualClock.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace editortest {

// What the editor's parts read before it is built, as the program sets it: the content host, a fresh logger
// and fonts, an installation, the editor mode.
void prepareEditorSingletons(const std::string& contentHost);

// The editor built as the program builds it: the root with its workspace on the stage at 1280x720, the
// editor on the root, saving into `outFolder`; `opened` counts its "projectOpened". `previousRoot` is the
// application root it replaced.
struct EditorOnStage {
    std::shared_ptr<app::editor::MovieEditor> editor;
    applications::cms::ICMSApplicationPtr previousRoot;
};
EditorOnStage buildEditorOnStage(platform::display::Stage& stage, const std::shared_ptr<app::editor::EditorRoot>& root,
    const std::shared_ptr<app::editor::EditorWorkspace>& workspace, const std::filesystem::path& outFolder, int& opened);

// Opens the project and waits until the editor has read it (`opened` counts the editor's "projectOpened"),
// moving virtual time on while media load; false when it never was.
bool openAndWait(app::editor::MovieEditor& editor, app::editor::ProjectFiles::Project project, test::ManualClock& clock,
    const int& opened);
// Waits until `opened` has passed `before`, as openAndWait does; false when it never did.
bool waitForOpen(test::ManualClock& clock, const int& opened, int before);

// Puts back what an editor on a stage replaced: the popup manager, the application root, the layers, the active
// clip and the playhead, the editor mode, the installation, the content host, the canvas visitor, the fonts and
// the logger.
void restoreEditorSingletons(const applications::cms::ICMSApplicationPtr& previousRoot);

// The first display object of type T below `from`, itself included, that `wanted` takes.
template <class T>
std::shared_ptr<T> find(const std::shared_ptr<platform::display::DisplayObject>& from, const std::function<bool(T&)>& wanted)
{
    if (auto found = std::dynamic_pointer_cast<T>(from); found && wanted(*found))
        return found;
    if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from))
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto found = find<T>(container->getChildAt(i), wanted))
                return found;
    return nullptr;
}

}  // namespace editortest
