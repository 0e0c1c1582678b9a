#include "riaFramework/managers/SelectionManager.h"

#include "support/display/InputInjector.h"
#include "TransformTool/Events/TransformCommandEvent.h"
#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/TransformToolBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/media/MovieClip.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/views/shapes/ShapeViewText.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::display::geom::Point;
using riaFramework::events::SelectionEvent;
using riaFramework::managers::SelectionManager;
using riaFramework::views::ArtCanvas;
using ViewPtr = ArtCanvas::ViewPtr;
using Views = SelectionManager::ShapeViews;

void quickDraw(const std::shared_ptr<riaFramework::data::IShape>& shape)
{
    auto update = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
    update->shape = shape;
    update->quickDraw = true;
    shape->dispatchEvent(update);
}

struct Selection : ::testing::Test {
    Selection()
    {
        stage->addChild(canvas);
        manager = std::make_shared<SelectionManager>(canvas);
        for (const auto& type : {SelectionEvent::BEFORE_SELECTION_CHANGE, SelectionEvent::AFTER_SELECTION_CHANGE})
            manager->addEventListener(type, [this](SelectionEvent& event) {
                const bool before = event.type() == SelectionEvent::BEFORE_SELECTION_CHANGE;
                events.push_back((before ? "before:" : "after:")
                    + std::to_string(before ? event.oldSelection->size() : event.newSelection->size()));
            });
    }

    ViewPtr place(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        shape->accept(*riaFramework::factories::Visitor::instance());
        auto view = riaFramework::factories::Visitor::instance()->view();
        canvas->addShape(view);
        quickDraw(shape);
        return view;
    }
    ViewPtr box(double x, double y, double w, double h, double alpha = 1)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(0x3366CC, alpha));
        return place(shape);
    }
    // The base view factory has no ellipse view: the plain shape view draws it.
    ViewPtr ellipse(double x, double y, double w, double h)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeEllipse>(x, y, w, h);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(0xCC3366));
        auto view = std::make_shared<riaFramework::views::shapes::ShapeViewBasic>();
        view->setShape(shape);
        canvas->addShape(view);
        quickDraw(shape);
        return view;
    }
    void band(Point from, Point to)
    {
        manager->beginMultipleSelection(from);
        manager->modifySelectionRectangle(Point((from.x + to.x) / 2, (from.y + to.y) / 2));
        manager->modifySelectionRectangle(to);
        manager->endMultipleSelection();
    }
    std::size_t handles() const { return manager->tool()->tools().size(); }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<ArtCanvas> canvas = std::make_shared<ArtCanvas>(800, 600);
    std::shared_ptr<SelectionManager> manager;
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commands =
        std::make_shared<foundation::riaFramework::commands::CommandManager>(nullptr);
    std::vector<std::string> events;
};

TEST_F(Selection, AClickReplacesAShiftClickTogglesEachWithItsEvents)
{
    auto a = box(10, 10, 50, 50);
    auto b = box(100, 10, 50, 50);
    auto c = box(200, 10, 50, 50);

    manager->processSelection(Views{a});
    EXPECT_EQ(events, (std::vector<std::string>{"before:0", "before:0", "after:0", "after:1"}));
    events.clear();
    manager->processSelection(Views{b, c});
    EXPECT_EQ(events, (std::vector<std::string>{"before:1", "before:1", "after:0", "after:0", "after:2"}));
    EXPECT_EQ(manager->selectedShapeViews(), (Views{b, c}));
    EXPECT_EQ(manager->selectedShapes(), (SelectionManager::Shapes{b->shape(), c->shape()}));
    EXPECT_EQ(handles(), 2u);

    events.clear();
    manager->setShiftKey(true);
    manager->processSelection(Views{b});
    EXPECT_EQ(events, (std::vector<std::string>{"before:2", "after:1"}));
    EXPECT_EQ(manager->selectedShapeViews(), (Views{c}));
    EXPECT_EQ(handles(), 1u);

    manager->setShiftKey(false);
    manager->setControlKey(true);
    manager->processSelection(Views{a, c});
    EXPECT_EQ(manager->selectedShapeViews(), (Views{a}));

    events.clear();
    manager->processSelection(std::nullopt);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->selectedShapeViews(), (Views{a}));
    EXPECT_EQ(manager->selectedViews().front().get(), a->displayObject());
}

TEST_F(Selection, TheBackgroundLockedAndHiddenViewsAreLeftOutOfSelectAll)
{
    auto plain = box(10, 10, 50, 50);
    auto locked = box(100, 10, 50, 50);
    auto hidden = box(200, 10, 50, 50);
    locked->shape()->setIsLocked(true);
    hidden->displayObject()->setVisible(false);
    auto background = canvas->backgroundView();
    ASSERT_NE(background, nullptr);

    manager->selectAll();
    EXPECT_EQ(manager->selectedShapeViews(), (Views{plain}));

    manager->processSelection(Views{background, locked});
    EXPECT_EQ(manager->selectedShapeViews(), (Views{locked}));

    band(Point(0, 0), Point(800, 600));
    EXPECT_EQ(manager->selectedShapeViews(), (Views{plain}));
}

TEST_F(Selection, ARubberBandCatchesWhatItPaintsOverInEitherDirection)
{
    auto left = box(100, 100, 80, 80);
    auto right = box(300, 100, 80, 80);
    // The ellipse's box reaches 400..500 x 300..400; its top-left corner is empty.
    auto round = ellipse(400, 300, 100, 100);
    // A clear box, a box whose mask shows only its left half, and one turned by its container.
    auto clear = box(600, 100, 80, 80, 0);
    auto halved = box(600, 300, 80, 80);
    auto cut = std::make_shared<platform::display::Shape>();
    cut->graphics().beginFill(0);
    cut->graphics().drawRect(600, 300, 40, 80);
    canvas->addChild(cut);
    halved->displayObject()->setMask(cut);

    struct Case {
        const char* name;
        Point from;
        Point to;
        Views expected;
    };
    const std::vector<Case> cases{
        {"down and right over both boxes", Point(50, 50), Point(350, 150), Views{left, right}},
        {"up and left over the same", Point(350, 150), Point(50, 50), Views{left, right}},
        {"5 wide and 40 high", Point(120, 90), Point(125, 130), Views{left}},
        {"6 wide and 2 high", Point(310, 120), Point(316, 122), Views{right}},
        {"the ellipse's empty corner", Point(395, 295), Point(412, 312), Views{}},
        {"into the ellipse's paint", Point(395, 295), Point(460, 360), Views{round}},
        {"over the clear box", Point(590, 90), Point(700, 200), Views{}},
        {"over the masked half", Point(650, 290), Point(700, 400), Views{}},
        {"over the shown half", Point(590, 290), Point(620, 400), Views{halved}},
        {"a box's last pixel", Point(379, 179), Point(390, 190), Views{right}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->processSelection(Views{});
        band(c.from, c.to);
        EXPECT_EQ(manager->selectedShapeViews(), c.expected);
        EXPECT_EQ(handles(), c.expected.size());
        EXPECT_EQ(manager->selectionRectangle()->parent(), nullptr);
    }

    // A band of 5 x 5 or less leaves the selection as it was and raises nothing.
    manager->processSelection(Views{right});
    events.clear();
    band(Point(100, 100), Point(105, 105));
    EXPECT_EQ(manager->selectedShapeViews(), (Views{right}));
    EXPECT_TRUE(events.empty());

    // With control held the band toggles: the selected box goes, the other comes.
    manager->setControlKey(true);
    band(Point(50, 50), Point(350, 150));
    EXPECT_EQ(manager->selectedShapeViews(), (Views{left}));

    // Ending without a band begun does nothing.
    SelectionManager fresh(canvas);
    fresh.endMultipleSelection();
    EXPECT_TRUE(fresh.selectedShapeViews().empty());
}

TEST_F(Selection, ThePastedViewsBecomeTheSelectionWithoutABeforeEvent)
{
    auto a = box(10, 10, 50, 50);
    auto b = box(100, 10, 50, 50);
    manager->processSelection(Views{a});
    events.clear();
    manager->selectShapesAfterPasteCommand(Views{a, b});
    EXPECT_EQ(events, (std::vector<std::string>{"after:2"}));
    EXPECT_EQ(handles(), 2u);
    manager->clearSelection();
    EXPECT_EQ(handles(), 0u);
    EXPECT_TRUE(manager->selectedShapeViews().empty());
}

TEST_F(Selection, TheSelectedShapesAreDraggedAndHiddenThroughTheTransformTool)
{
    auto a = box(100, 100, 60, 60);
    auto b = box(300, 100, 60, 60);
    manager->processSelection(Views{a, b});
    manager->showSelection();
    std::vector<std::string> commands;
    manager->tool()->addEventListener(TransformTool::Events::TransformCommandEvent::ON_TRANSFORM_COMMAND,
        [&](TransformTool::Events::TransformCommandEvent& event) { commands.push_back(event.command()); });

    test::InputInjector input{stage};
    input.move(130, 130).press(130, 130);
    manager->tool()->startDrag(std::dynamic_pointer_cast<TransformTool::ITransformable>(a->shape()));
    input.move(150, 140).move(170, 150).release(170, 150);

    EXPECT_EQ(commands, (std::vector<std::string>{"move"}));
    auto* movedA = dynamic_cast<riaFramework::data::ShapeBasic*>(a->shape().get());
    auto* movedB = dynamic_cast<riaFramework::data::ShapeBasic*>(b->shape().get());
    EXPECT_DOUBLE_EQ(movedA->x(), 140);
    EXPECT_DOUBLE_EQ(movedB->x(), 340);
    EXPECT_DOUBLE_EQ(movedB->y(), 120);

    const auto shown = [this] {
        std::vector<bool> out;
        for (const auto& tool : manager->tool()->tools()) {
            EXPECT_EQ(tool->parent(), canvas.get());
            out.push_back(tool->visible());
        }
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    manager->hideSelection();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    manager->showSelection();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    EXPECT_EQ(manager->selectedShapeViews(), (Views{a, b}));
    EXPECT_EQ(handles(), 2u);
}

TEST_F(Selection, ClearingClosesTextEditingFirstAndDeleteLeavesFeedbackTextsOut)
{
    auto textView = [this](double x) {
        auto shape = std::make_shared<riaFramework::data::ShapeTextBox>(x, 10, 160, 60);
        auto view = riaFramework::views::shapes::ShapeViewText::create();
        shape->setGraphicsTargets({view});
        view->setShape(shape);
        view->setHtmlText("<P ALIGN=\"left\"><FONT SIZE=\"17\" COLOR=\"#000000\">Hello</FONT></P>");
        canvas->addShape(view);
        view->controller()->setCommandManager(commands);
        return view;
    };
    auto edited = textView(10);
    auto feedback = textView(300);
    feedback->controller()->setIsFeedback(true);
    auto plain = box(500, 10, 50, 50);

    manager->processSelection(Views{edited, feedback, plain});
    EXPECT_EQ(manager->selectedViewsForDelete(), (Views{edited, plain}));

    edited->controller()->startEditing(-1, -1);
    ASSERT_TRUE(edited->controller()->selectable());
    bool editingWhenBefore = false;
    manager->addEventListener(SelectionEvent::BEFORE_SELECTION_CHANGE,
        [&](SelectionEvent&) { editingWhenBefore = edited->controller()->selectable(); });
    manager->clearSelection();
    EXPECT_FALSE(edited->controller()->selectable());
    EXPECT_FALSE(editingWhenBefore);
    EXPECT_TRUE(manager->selectedShapeViews().empty());
}

TEST_F(Selection, ASelectedPictureHoldsItsFirstFrameOnceItsAssetIsIn)
{
    auto shape = std::make_shared<riaFramework::data::ShapeImage>(10, 10, 100, 100);
    auto picture = place(shape);
    shape->setIsLoadingAsset(true);
    auto movie = std::make_shared<platform::media::MovieClip>(10);
    static_cast<platform::display::DisplayObjectContainer*>(picture->displayObject())->addChild(movie);
    movie->gotoAndStop(5);
    movie->play();

    manager->processSelection(Views{picture});
    EXPECT_TRUE(movie->isPlaying());
    shape->setIsLoadingAsset(false);
    auto added = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED);
    added->shape = shape;
    shape->dispatchEvent(added);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_EQ(movie->currentFrame(), 1);

    manager->clearSelection();
    EXPECT_TRUE(movie->isPlaying());

    // Loaded: stopped at once; with the switch off, left alone.
    manager->processSelection(Views{picture});
    EXPECT_FALSE(movie->isPlaying());
    manager->setIsMovingShapeViewImageOnDeselection(false);
    manager->clearSelection();
    EXPECT_FALSE(movie->isPlaying());
}

}  // namespace
