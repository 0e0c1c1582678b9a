#pragma once

#include "support/riaFramework/GeometryViewFactory.h"
#include "support/riaFramework/ShippedCaptions.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

// A real editing factory with one current slide whose canvas holds a background, the line and ellipse views
// installed, and the slide written by the factory's document writer.
class CommandsFixture : public testing::Test {
protected:
    using Factory = riaFramework::factories::FrameworkFactory;
    using Slide = std::shared_ptr<riaFramework::data::SlideData>;
    using ViewPtr = std::shared_ptr<riaFramework::views::shapes::IShapeView>;

    static void SetUpTestSuite() { ShippedCaptions::load(); }

    CommandsFixture()
    {
        ShippedCaptions::use("en_US");
        factory = Factory::create<riaFramework::factories::EditorFrameworkFactory>();
        slide = newSlide();
        factory->slideManager()->setCurrentSlide(slide);
    }
    ~CommandsFixture() override
    {
        factory->commandManager()->reset();
        factory->slideManager()->clear();
        ShippedCaptions::reset();
    }

    Slide newSlide()
    {
        auto made = factory->createSlideData();
        auto background = std::make_shared<riaFramework::data::ShapeBackground>(800, 600);
        background->accept(*riaFramework::factories::Visitor::instance());
        made->view()->addShape(riaFramework::factories::Visitor::instance()->view());
        factory->slideManager()->addSlide(made);
        return made;
    }

    // The group's view as the visitor makes it (member views included), put on the canvas.
    ViewPtr placeGroup(const std::shared_ptr<riaFramework::data::ShapeGroup>& group) const
    {
        group->accept(*riaFramework::factories::Visitor::instance());
        auto view = riaFramework::factories::Visitor::instance()->view();
        if (view)
            canvas().addShape(view);
        return view;
    }

    riaFramework::views::ArtCanvas& canvas() const { return *slide->view(); }
    bool onCanvas(const ViewPtr& view, const Slide& on = nullptr) const
    {
        return view && (on ? on : slide)->view()->indexOf(view) >= 0;
    }
    // A writer of its own: the factory's keeps the last slide it wrote.
    std::string document(const Slide& on = nullptr) const
    {
        return riaFramework::serialization::Serializer().serialize(on ? on : slide);
    }
    foundation::riaFramework::commands::CommandManager& commands() const { return *factory->commandManager(); }

    // Invokes the command and checks that undo gives the document back and redo the document after execute.
    template <class Command>
    void expectUndoRestoresDocument(const std::shared_ptr<Command>& command)
    {
        const std::string before = document();
        commands().invokeCommand(command);
        const std::string after = document();
        EXPECT_NE(after, before) << "the command changed nothing";
        ASSERT_TRUE(commands().undo());
        EXPECT_EQ(document(), before);
        ASSERT_TRUE(commands().redo());
        EXPECT_EQ(document(), after);
    }

    GeometryViewFactory::Installed views;
    std::shared_ptr<Factory> factory;
    Slide slide;
};

}  // namespace test
