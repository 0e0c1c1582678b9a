#include "riaFramework/commands/CreateShapeCommands.h"

#include "support/riaFramework/GeometryViewFactory.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace riaFramework::commands;
using riaFramework::factories::EditorFrameworkFactory;
using riaFramework::factories::FrameworkFactory;

class CreateShapeCommandTest : public testing::Test {
protected:
    CreateShapeCommandTest()
    {
        factory = FrameworkFactory::create<EditorFrameworkFactory>();
        slide = factory->createSlideData();
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->setCurrentSlide(slide);
    }
    ~CreateShapeCommandTest() override { factory->slideManager()->clear(); }

    bool onCanvas(const CommandBaseVisual::ViewPtr& view) const { return slide->view()->indexOf(view) >= 0; }

    test::GeometryViewFactory::Installed views;
    std::shared_ptr<FrameworkFactory> factory;
    std::shared_ptr<riaFramework::data::SlideData> slide;
};

TEST_F(CreateShapeCommandTest, RectangleIsPlacedAndUndoneAndRedoneAsTheSameView)
{
    auto command = std::make_shared<CreateRectangleCommand>(100, 50, 1, 1);
    factory->commandManager()->invokeCommand(command);
    ASSERT_TRUE(command->shapeView());
    const auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeRectangle>(command->shape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->x(), 100);
    EXPECT_EQ(shape->y(), 50);
    EXPECT_EQ(shape->width(), 1);
    EXPECT_EQ(shape->height(), 1);
    EXPECT_TRUE(onCanvas(command->shapeView()));
    factory->commandManager()->undo();
    EXPECT_FALSE(onCanvas(command->shapeView()));
    factory->commandManager()->redo();
    EXPECT_TRUE(onCanvas(command->shapeView()));
    EXPECT_EQ(command->shape(), shape);
}

}  // namespace
