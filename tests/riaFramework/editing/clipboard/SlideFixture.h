/*
 * Builds a working editor framework with two slides for clipboard and theme tests, and compares
 * written documents to prove that commands undo and redo exactly. The factories replace the action
 * manager with one that keeps a set of actions, and the editing variant also supplies a drawing
 * manager and editor controllers. The fixture adds both slides and makes the first current; its
 * helpers work on that first slide unless they are given another. Commands run through the
 * factory's command manager, so one undo history covers whatever a test invokes there.
 */
#pragma once

#include "foundation/riaFramework/commands/CommandManager.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace test::clipboard {

// Keeps the actions registered now, as a host's action manager would run them.
class RecordingActionManager : public riaFramework::managers::IActionManager {
public:
    void registerAction(const EventSource&, const std::shared_ptr<riaFramework::data::IActionable>&,
        const std::shared_ptr<riaFramework::interaction::Action>& action) override
    {
        // Being a set, it holds an action once even if it is registered twice, and a single
        // unregister then removes it.
        registered.insert(action);
    }
    void registerActions(const EventSource& source, const std::shared_ptr<riaFramework::data::IActionable>& actionable,
        const Actions& actions) override
    {
        for (const auto& action : actions)
            registerAction(source, actionable, action);
    }
    void unregisterAction(const std::shared_ptr<riaFramework::interaction::Action>& action) override
    {
        // Erasing an action that is not in the set does nothing, so unregistering twice is
        // harmless.
        registered.erase(action);
    }
    void unregisterActions(const Actions& actions) override
    {
        for (const auto& action : actions)
            registered.erase(action);
    }
    void unregisterAnimation() override {}
    // The function returned is empty for any number, so a caller has to test it before calling it.
    riaFramework::interaction::Action::ExecutionFunction getExecutionFunction(int32_t) override { return {}; }
    bool isActive() const override { return true; }
    void setIsActive(bool) override {}

    std::set<std::shared_ptr<riaFramework::interaction::Action>> registered;
};

class RecordingFactory : public riaFramework::factories::EditorFrameworkFactory {
public:
    // The framework is given this same object, so a test can read what is registered straight from
    // the factory.
    std::shared_ptr<RecordingActionManager> actions = std::make_shared<RecordingActionManager>();

protected:
    std::shared_ptr<riaFramework::managers::IActionManager> createActionManager(
        const std::shared_ptr<riaFramework::managers::SlideManager>&) override
    {
        // The slide manager passed in is ignored: registrations for any slide land in the one set.
        return actions;
    }
};

// A recording factory whose canvases get editor controllers with their selection.
class EditingFactory : public RecordingFactory {
protected:
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(
        riaFramework::factories::FrameworkFactory& owner) override
    {
        return std::make_shared<riaFramework::managers::DrawingManager>(owner);
    }
    std::shared_ptr<riaFramework::controllers::Controller> createEditorController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas,
        const std::shared_ptr<riaFramework::factories::FrameworkFactory>& owner) override
    {
        return riaFramework::controllers::Controller::create<riaFramework::controllers::EditorController>(
            canvas, owner);
    }
};

// A factory with two slides, the first current, and the document writer for byte-for-byte checks.
class SlideFixture : public testing::Test {
protected:
    using ViewPtr = std::shared_ptr<riaFramework::views::shapes::IShapeView>;
    using Views = std::vector<ViewPtr>;

    // A derived fixture can pass in its own factory, such as an EditingFactory; with none, a plain
    // RecordingFactory is made.
    explicit SlideFixture(std::shared_ptr<RecordingFactory> made = nullptr)
    {
        factory = made ? std::move(made) : riaFramework::factories::FrameworkFactory::create<RecordingFactory>();
        slide = factory->createSlideData();
        other = factory->createSlideData();
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->addSlide(other);
        factory->slideManager()->setCurrentSlide(slide);
    }
    ~SlideFixture() override
    {
        // The history is dropped first, while the slides its commands worked on are still
        // registered with the slide manager.
        commands().reset();
        factory->slideManager()->clear();
    }

    // Refers to the first slide even after a test has made another one current.
    riaFramework::views::ArtCanvas& canvas() const { return *slide->view(); }
    foundation::riaFramework::commands::CommandManager& commands() const { return *factory->commandManager(); }

    // A rectangle put on the slide's canvas, on top.
    ViewPtr rectangle(const std::string& uid, double x = 0, double y = 0, const std::shared_ptr<riaFramework::data::SlideData>& on = nullptr)
    {
        // The size is fixed at 100 by 40; a test varies position and uid.
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, 100, 40);
        shape->setUid(uid);
        // The visitor is a shared instance that hands out the view made by the last accept, so
        // view() has to be read before another shape visits it.
        shape->accept(*riaFramework::factories::Visitor::instance());
        auto view = riaFramework::factories::Visitor::instance()->view();
        (on ? on : slide)->view()->addShape(view);
        return view;
    }

    std::string document(const std::shared_ptr<riaFramework::data::SlideData>& which = nullptr) const
    {
        // A new serializer for each call, so nothing carries over from one written document to the
        // next.
        riaFramework::serialization::Serializer writer;
        return writer.serialize(which ? which : slide);
    }

    // The uids of the canvas's unlocked views, bottom first.
    std::vector<std::string> order(const std::shared_ptr<riaFramework::data::SlideData>& which = nullptr) const
    {
        std::vector<std::string> out;
        // A view without a shape is listed as "?" rather than skipped, so the positions of the
        // others stay true.
        for (const auto& view : (which ? which : slide)->view()->unlockedShapeViews())
            out.push_back(view->shape() ? view->shape()->uid() : "?");
        return out;
    }

    // Invokes the command and checks that undo gives back the document before it and redo the one after it.
    // `changes`: whether the written document shows the command's change at all.
    void expectByteForByteUndo(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command,
        bool changes = true)
    {
        // The ASSERTs below leave this helper, not the calling test, so a caller that must stop on
        // failure has to check for that itself.
        const auto before = document();
        commands().invokeCommand(command);
        const auto after = document();
        if (changes) {
            EXPECT_NE(after, before);
        }
        ASSERT_TRUE(commands().undo());
        EXPECT_EQ(document(), before);
        ASSERT_TRUE(commands().redo());
        EXPECT_EQ(document(), after);
        // The second undo starts from the state that redo made, so it catches a redo that spoils
        // what the command had saved. It also means the command is undone when the helper returns.
        ASSERT_TRUE(commands().undo());
        EXPECT_EQ(document(), before);
    }

    std::shared_ptr<RecordingFactory> factory;
    std::shared_ptr<riaFramework::data::SlideData> slide;
    std::shared_ptr<riaFramework::data::SlideData> other;
};

}  // namespace test::clipboard
