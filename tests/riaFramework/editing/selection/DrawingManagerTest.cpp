#include "riaFramework/managers/DrawingManager.h"

#include "support/display/InputInjector.h"
#include "support/riaFramework/GeometryViewFactory.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/commands/CreateShapeCommand.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::display::PointerEvent;
using riaFramework::enums::DrawingModes;
using riaFramework::factories::EditorFrameworkFactory;
using riaFramework::factories::FrameworkFactory;
using riaFramework::managers::DrawingManager;
using Point = DrawingManager::Point;

// Lines and ellipses, and freehand strokes and polylines too, drawn by a basic view.
class PathViewFactory : public test::GeometryViewFactory {
public:
    ShapeView createFreeHandView(const std::shared_ptr<riaFramework::data::ShapeFreehand>& shape) override
    {
        return basic(shape);
    }
    ShapeView createPolyLineView(const std::shared_ptr<riaFramework::data::ShapePolyLine>& shape) override
    {
        return basic(shape);
    }

    // Classic text boxes and bubbles, as the editor's factory shows them.
    ShapeView createTextBox(const std::shared_ptr<riaFramework::data::ShapeTextBox>& shape, bool) override
    {
        auto view = riaFramework::views::shapes::ShapeViewText::create();
        addShape(view, shape);
        return view;
    }

private:
    ShapeView basic(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        auto view = std::make_shared<riaFramework::views::shapes::ShapeViewBasic>();
        addShape(view, shape);
        return view;
    }
};

// Installs the path view factory on the shared visitor for the life of the guard.
class PathViewsInstalled {
public:
    PathViewsInstalled() : m_previous(riaFramework::factories::Visitor::instance()->factory())
    {
        riaFramework::factories::Visitor::instance()->setFactory(std::make_shared<PathViewFactory>());
    }
    ~PathViewsInstalled() { riaFramework::factories::Visitor::instance()->setFactory(m_previous); }
    PathViewsInstalled(const PathViewsInstalled&) = delete;
    PathViewsInstalled& operator=(const PathViewsInstalled&) = delete;

private:
    std::shared_ptr<riaFramework::factories::ViewFactory> m_previous;
};

// The editing factory of a host that draws.
class DrawingFactory : public EditorFrameworkFactory {
protected:
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        return std::make_shared<DrawingManager>(factory);
    }
};

struct Drawing : ::testing::Test {
    Drawing()
    {
        factory = FrameworkFactory::create<DrawingFactory>();
        slide = factory->createSlideData();
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->setCurrentSlide(slide);
        manager = std::dynamic_pointer_cast<DrawingManager>(factory->drawingManager());
        canvas = slide->view();
        stage->addChild(canvas);
        // The slide's editor controller drives the drawing from press, drag and release.
        manager->addEventListener(riaFramework::events::DrawEvent::DRAWING_MODE_CHANGE,
            [this](riaFramework::events::DrawEvent& event) { modes.push_back(*event.drawingMode); });
    }
    ~Drawing() override { factory->slideManager()->clear(); }

    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commands() const
    {
        return factory->commandManager();
    }
    riaFramework::data::ShapeBasic* made_shape() const
    {
        return made ? dynamic_cast<riaFramework::data::ShapeBasic*>(made->shape().get()) : nullptr;
    }
    void draw(const std::string& mode, Point from, Point to, uint32_t modifiers = 0)
    {
        manager->setCurrentDrawingMode(mode);
        drag(from, to, modifiers);
    }
    // The view of the shape the gesture kept, else none.
    void drag(Point from, Point to, uint32_t modifiers = 0)
    {
        made.reset();
        const auto before = commands()->getLastCommand();
        input.drag(from.x, from.y, to.x, to.y, 4, modifiers);
        if (auto last = std::dynamic_pointer_cast<riaFramework::commands::CreateShapeCommand>(commands()->getLastCommand());
            last && last != before)
            made = last->shapeView();
    }

    PathViewsInstalled views;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    test::InputInjector input{stage};
    std::shared_ptr<FrameworkFactory> factory;
    std::shared_ptr<riaFramework::data::SlideData> slide;
    std::shared_ptr<DrawingManager> manager;
    std::shared_ptr<riaFramework::views::ArtCanvas> canvas;
    DrawingManager::ViewPtr made;
    std::vector<std::string> modes;
};

TEST_F(Drawing, ASmallDragLeavesNothingALargerOneOneHistoryEntry)
{
    struct Case {
        const char* name;
        std::string mode;
        Point to;
        bool kept;
    };
    const std::vector<Case> cases{
        {"rectangle 30 x 20", DrawingModes::RECTANGLE, Point(130, 120), false},
        {"rectangle 40 x 10", DrawingModes::RECTANGLE, Point(140, 110), true},
        {"rectangle dragged up and left 40 x 10", DrawingModes::RECTANGLE, Point(60, 90), true},
        {"ellipse 20 x 20", DrawingModes::ELLIPSE, Point(120, 120), false},
        {"line of 4", DrawingModes::LINE, Point(104, 100), false},
        {"line of 5", DrawingModes::LINE, Point(105, 100), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = commands()->getLastCommand();
        const auto children = canvas->shapeViewList().size();
        draw(c.mode, Point(100, 100), c.to);
        EXPECT_EQ(made != nullptr, c.kept);
        EXPECT_EQ(commands()->getLastCommand() != before, c.kept);
        EXPECT_EQ(canvas->shapeViewList().size(), children + (c.kept ? 1 : 0));
        EXPECT_FALSE(manager->shapeUnderCreation());
        EXPECT_EQ(manager->currentDrawingMode(), c.kept ? DrawingModes::SELECTION : c.mode);
    }

    // A press and release without a move leaves no shape.
    const auto before = commands()->getLastCommand();
    manager->setCurrentDrawingMode(DrawingModes::RECTANGLE);
    drag(Point(300, 300), Point(300, 300));
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(commands()->getLastCommand(), before);
}

TEST_F(Drawing, AKeptShapeTakesTheDefaultsAndIsUndoneAndRedoneAsTheSameView)
{
    draw(DrawingModes::RECTANGLE, Point(100, 100), Point(200, 180));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(modes, (std::vector<std::string>{"rectangle", "selection"}));
    auto* shape = made_shape();
    EXPECT_DOUBLE_EQ(shape->x(), 100);
    EXPECT_DOUBLE_EQ(shape->width(), 100);
    EXPECT_DOUBLE_EQ(shape->height(), 80);
    auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(shape->stroke());
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(stroke->weight(), 2);
    EXPECT_DOUBLE_EQ(stroke->alpha(), 1);
    auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(shape->fill());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(shape->opacity(), 1);
    EXPECT_EQ(shape->transformOptions(), 255);

    const auto view = made;
    EXPECT_GE(canvas->indexOf(view), 0);
    ASSERT_TRUE(commands()->undo());
    EXPECT_LT(canvas->indexOf(view), 0);
    ASSERT_TRUE(commands()->redo());
    EXPECT_GE(canvas->indexOf(view), 0);

    // A line has the stroke and no fill; the opacity set on the manager reaches every new shape.
    manager->setOpacity(0.5);
    draw(DrawingModes::LINE, Point(300, 300), Point(360, 340));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made_shape()->stroke(), nullptr);
    EXPECT_EQ(made_shape()->fill(), nullptr);
    EXPECT_DOUBLE_EQ(made_shape()->opacity(), 0.5);
}

TEST_F(Drawing, UndoOfADrawnShapeGivesTheDocumentBackByteForByte)
{
    riaFramework::serialization::Serializer writer;
    for (const auto& mode : {DrawingModes::RECTANGLE, DrawingModes::ELLIPSE, DrawingModes::LINE, DrawingModes::FREEHAND,
             DrawingModes::SPEAK_BUBBLE, DrawingModes::TLFBOX}) {
        SCOPED_TRACE(mode);
        const auto before = writer.serialize(slide);
        draw(mode, Point(100, 100), Point(260, 220));
        ASSERT_NE(made, nullptr);
        const auto after = writer.serialize(slide);
        EXPECT_NE(after, before);
        ASSERT_TRUE(commands()->undo());
        EXPECT_EQ(writer.serialize(slide), before);
        ASSERT_TRUE(commands()->redo());
        EXPECT_EQ(writer.serialize(slide), after);
    }
}

TEST_F(Drawing, FreehandKeepsTheModeAndItsRememberedAutoResetIsClearedOnLeaving)
{
    manager->setCurrentDrawingMode(DrawingModes::FREEHAND);
    EXPECT_FALSE(manager->autoResetDrawingMode());
    for (double y : {100, 200}) {
        drag(Point(100, y), Point(180, y + 50));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(manager->currentDrawingMode(), DrawingModes::FREEHAND);
    }
    manager->setCurrentDrawingMode(DrawingModes::RECTANGLE);
    EXPECT_TRUE(manager->autoResetDrawingMode());

    // Twice in a row: the second remembers the off the first left.
    manager->setCurrentDrawingMode(DrawingModes::FREEHAND);
    manager->setCurrentDrawingMode(DrawingModes::FREEHAND);
    manager->setCurrentDrawingMode(DrawingModes::RECTANGLE);
    EXPECT_FALSE(manager->autoResetDrawingMode());

    // Once freehand is left, a later choice of the user is not overridden by the old value.
    manager->setAutoResetDrawingMode(true);
    manager->setCurrentDrawingMode(DrawingModes::FREEHAND);
    manager->setCurrentDrawingMode(DrawingModes::RECTANGLE);
    manager->setAutoResetDrawingMode(false);
    manager->setCurrentDrawingMode(DrawingModes::ELLIPSE);
    EXPECT_FALSE(manager->autoResetDrawingMode());
}

TEST_F(Drawing, AModeWithoutACommandDrawsNothing)
{
    for (const auto& mode : {DrawingModes::SELECTION, DrawingModes::SHAPE_CANVAS, DrawingModes::SHAPE_RANDOMIZING}) {
        SCOPED_TRACE(mode);
        const auto children = canvas->shapeViewList().size();
        draw(mode, Point(100, 100), Point(300, 300));
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(manager->getCurrentShape(), nullptr);
        EXPECT_EQ(canvas->shapeViewList().size(), children);
        EXPECT_FALSE(commands()->isUndoable());
    }
}

TEST_F(Drawing, NewClassicTextViewsLoseTheRotationHandleUnlessItIsAllowed)
{
    struct Case {
        std::string mode;
        bool allowRotation;
        int32_t options;
    };
    const std::vector<Case> cases{
        {DrawingModes::TEXTBOX, false, 247},
        {DrawingModes::SPEAK_BUBBLE, false, 247},
        {DrawingModes::TLFBOX, false, 255},
        {DrawingModes::TEXTBOX, true, 255},
        {DrawingModes::RECTANGLE, false, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + (c.allowRotation ? " with rotation" : ""));
        manager->setAllowShapeRotation(c.allowRotation);
        draw(c.mode, Point(100, 100), Point(300, 200));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->shape()->transformOptions(), c.options);
    }
}

TEST_F(Drawing, APolylineTakesCornersAndDropsItsRubberSegmentBeforeItEnds)
{
    manager->setCurrentDrawingMode(DrawingModes::POLY_LINE);
    manager->beginShapeCreation(Point(100, 100));
    auto* line = dynamic_cast<riaFramework::data::ShapePolyLine*>(manager->getCurrentShape().get());
    ASSERT_NE(line, nullptr);
    manager->modifyShape(Point(100, 100));
    manager->modifyShape(Point(200, 100));
    // The moving point replaces the last one.
    manager->modifyShape(Point(220, 150), true);
    manager->modifyShape(Point(240, 160), true);
    ASSERT_EQ(line->points().size(), 2u);
    EXPECT_DOUBLE_EQ(line->points().back().x, 240);
    manager->modifyShape(Point(300, 100));
    ASSERT_EQ(line->points().size(), 3u);
    manager->modifyShape();
    EXPECT_EQ(line->points().size(), 2u);
    ASSERT_NE(manager->endShapeCreation(), nullptr);
    EXPECT_TRUE(commands()->isUndoable());

    // One corner only is no polyline.
    manager->setCurrentDrawingMode(DrawingModes::POLY_LINE);
    const auto before = commands()->getLastCommand();
    manager->beginShapeCreation(Point(300, 300));
    manager->modifyShape(Point(300, 300));
    manager->modifyShape(Point(350, 320), true);
    manager->modifyShape();
    EXPECT_EQ(manager->endShapeCreation(), nullptr);
    EXPECT_EQ(commands()->getLastCommand(), before);
}

}  // namespace
