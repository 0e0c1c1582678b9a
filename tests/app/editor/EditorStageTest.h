#pragma once

// The editor program's host on a 1280x720 stage, with the real factory, player, editor container and project
// reader, its media asked of the loopback server; a test's own folder for the files it opens and saves.
#include "EditorTestSupport.h"

#include "app/editor/EditorRoot.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"
#include "support/server/LoopbackTest.h"

#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace editortest {

class EditorStageTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("editor-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "in");
        prepareEditorSingletons(server().url(""));
        beforeBuild();
        auto made = buildEditorOnStage(*stage, root, workspace, folder / outFolder(), opened);
        editor = made.editor;
        previousRoot = made.previousRoot;
    }
    void TearDown() override
    {
        editor.reset();
        stage->removeChild(root);
        restoreEditorSingletons(previousRoot);
        afterTearDown();
        std::filesystem::remove_all(folder);
        LoopbackTest::TearDown();
    }

    // The logical name that a media question asks for, and the answer for a 4 s video of that name (its file at
    // the address, when one is given).
    static std::string logicalNameOf(const test::Request& request)
    {
        for (const auto& [key, value] : request.queryItems)
            if (key == "logicalName")
                return value;
        return {};
    }
    static test::Response videoItem(const std::string& name, const std::string& address = "")
    {
        return test::Response::text(200, "<item><objectType>content_video_h264</objectType><title>" + name +
                "</title><logicalTitle>" + name + "</logicalTitle><duration>4000</duration>" +
                (address.empty() ? "" : "<URL>" + address + "</URL>") + "</item>", "text/xml");
    }

    // What a test sets up before the editor is built, and puts back after it is gone.
    virtual void beforeBuild() {}
    virtual void afterTearDown() {}
    // Where Ctrl+S saves, under the test's folder.
    virtual std::string outFolder() const { return "out"; }

    // Opens the file and waits until the editor has read it, moving virtual time on while media load.
    void openFile(const std::filesystem::path& file)
    {
        ASSERT_TRUE(openAndWait(*editor, app::editor::ProjectFiles::readFile(file), clock, opened))
            << "the project was never opened";
        settle();
    }
    // Deferred validation and a few frames: the tracks are rebuilt and laid out.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            clock.runDeferred();
            clock.advanceFrames(1);
        }
    }

    std::filesystem::path folder;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<app::editor::EditorRoot> root = std::make_shared<app::editor::EditorRoot>();
    std::shared_ptr<app::editor::EditorWorkspace> workspace = std::make_shared<app::editor::EditorWorkspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<app::editor::MovieEditor> editor;
    int opened = 0;
};

}  // namespace editortest
