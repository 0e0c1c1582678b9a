#pragma once

#include "app/editor/MovieEditor.h"
#include "app/editor/ProjectFiles.h"
#include "applications/cms/ICMSApplication.h"
#include "support/main/ManualClock.h"

namespace editortest {

// Opens the project and waits until the editor has read it (`opened` counts the editor's "projectOpened"),
// moving virtual time on while media load; false when it never was.
bool openAndWait(app::editor::MovieEditor& editor, app::editor::ProjectFiles::Project project, test::ManualClock& clock,
    const int& opened);

// Puts back what an editor on a stage replaced: the popup manager, the application root, the layers, the active
// clip and the playhead, the editor mode, the installation, the content host, the canvas visitor, the fonts and
// the logger.
void restoreEditorSingletons(const applications::cms::ICMSApplicationPtr& previousRoot);

}  // namespace editortest
