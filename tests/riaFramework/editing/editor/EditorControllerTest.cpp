/*
 * Sends simulated pointer and key input to the editor controller and checks the selection, the
 * shapes' geometry, the tab order and the command history that result. The fixture holds the
 * shared state: canvas, controller, factory and clock, with transform commands gathered in records
 * and other commands in others. Input runs through the canvas to the controller, which changes
 * shapes by way of commands, so many tests compare both a position and the number of records.
 * Deferred work runs when a test asks the clock for it, which some tests must do between gestures.
 */
#include "EditorFixture.h"

namespace {

using namespace editor_test;

TEST_F(EditorControllerTest, AClickSelectsAndADragOfTwoAndAHalfPixelsMovesThroughTheTransformTool)
{
    auto shape = box(100, 100, 200, 100);
    auto view = added(shape);

    input.press(150, 150).move(151, 151).release(151, 151);
    ASSERT_EQ(selected(), std::vector<ViewPtr>{view});
    EXPECT_EQ(shape->x(), 100);
    // Selecting is not an edit: the 1.41 px of travel in this click leaves no transform command
    // behind.
    EXPECT_TRUE(records.empty());

    // Just under the threshold is still a click; 2.5 px is a move.
    input.press(150, 150).move(151.5, 151.9).release(151.5, 151.9);
    // The travel is hypot(1.5, 1.9), about 2.42 px, just short of 2.5. Each axis alone would be
    // further below, so the distance is what counts.
    EXPECT_FALSE(controller->startedMoveShape());
    EXPECT_EQ(shape->x(), 100);
    // Past the threshold the view keeps the pointer's whole travel from the press.
    input.press(150, 150).move(152.5, 150).move(180, 170).release(180, 170);
    // From the press at (150, 150) to the release at (180, 170) is 30 by 20, so the box goes from
    // (100, 100) to (130, 120). Had the first 2.5 px been swallowed by the threshold, x would end
    // at 127.5.
    EXPECT_DOUBLE_EQ(shape->x(), 130);
    EXPECT_DOUBLE_EQ(shape->y(), 120);
    // Both moves of the drag end up in one command, so one undo takes back the whole gesture.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->transformables().size(), 1u);
    EXPECT_FALSE(controller->startedMoveShape());
}

TEST_F(EditorControllerTest, AMovedViewFollowsThePointerExactlyOnceTheThresholdIsPassed)
{
    // The steps are 5 px, exactly 2.5 px, a single jump of 100 px, and about 2.06 px. Only the
    // last case has a first step below the threshold and so reaches the branch where the shape
    // must not have moved yet.
    struct Case {
        double stepX, stepY;
        int steps;
    } cases[] = {{3, 4, 20}, {1.5, 2, 40}, {60, 80, 1}, {-2, 0.5, 30}};
    for (const auto& c : cases) {
        auto shape = box(300, 300, 100, 80);
        auto view = added(shape);
        input.click(350, 340);
        ASSERT_EQ(selected(), std::vector<ViewPtr>{view});
        input.press(350, 340);
        for (int i = 1; i <= c.steps; ++i) {
            const double dx = c.stepX * i, dy = c.stepY * i;
            input.move(350 + dx, 340 + dy);
            // Distance is measured from the press, not from the previous move, so slow drags made
            // of tiny steps pass the threshold as well.
            if (std::hypot(dx, dy) >= EditorController::START_EDITING_THRESHOLD) {
                EXPECT_DOUBLE_EQ(shape->x(), 300 + dx) << c.stepX << "," << c.stepY << " step " << i;
                EXPECT_DOUBLE_EQ(shape->y(), 300 + dy) << c.stepX << "," << c.stepY << " step " << i;
            } else {
                EXPECT_EQ(shape->x(), 300);
            }
        }
        const double toX = 350 + c.stepX * c.steps, toY = 340 + c.stepY * c.steps;
        input.release(toX, toY);
        EXPECT_DOUBLE_EQ(shape->x(), 300 + c.stepX * c.steps);
        EXPECT_DOUBLE_EQ(shape->y(), 300 + c.stepY * c.steps);
        ASSERT_FALSE(records.empty());
        // The command's own before and after boxes must differ by the full travel, 60 px in the
        // first case. Undo and redo would otherwise land beside the place the drag showed. The
        // list is not emptied between cases, hence the look at its last entry.
        EXPECT_DOUBLE_EQ(records.back()->newTransformDatas().front()->boundingBox().x - records.back()->oldTransformDatas().front()->boundingBox().x,
            c.stepX * c.steps);
        // The next case puts its box on the same spot, so this one has to be gone, with its
        // deferred work done, before the next click.
        canvas->removeShape(view);
        clock.runDeferred();
    }
}

TEST_F(EditorControllerTest, EverySelectedViewKeepsThePointersWholeTravel)
{
    auto a = box(100, 100, 100, 80);
    auto b = box(400, 300, 60, 60);
    added(a);
    added(b);
    // The second click falls inside the box at (400, 300) and adds it to the selection, so the
    // later press on the first box drags both.
    input.click(150, 140).click(430, 330, KeyboardEvent::SHIFT);
    ASSERT_EQ(selected().size(), 2u);
    // This move is 2 px on each axis, about 2.83 px in all, and so already starts the drag. The
    // box away from the pointer must go along at once, from 400 to 402.
    input.press(150, 140).move(152, 142);
    EXPECT_DOUBLE_EQ(b->x(), 402);  // the move that crossed the threshold already counts
    EXPECT_DOUBLE_EQ(b->y(), 302);
    input.move(210, 220).release(210, 220);
    EXPECT_DOUBLE_EQ(a->x(), 160);
    EXPECT_DOUBLE_EQ(a->y(), 180);
    EXPECT_DOUBLE_EQ(b->x(), 460);
    EXPECT_DOUBLE_EQ(b->y(), 380);
    // Two shapes moved together make one command that names both, not one command for each shape.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->transformables().size(), 2u);
}

TEST_F(EditorControllerTest, ShiftOrControlPressesToggleViewsAndAPressOnEmptyCanvasClearsUnlessShiftIsHeld)
{
    auto a = added(box(50, 50, 100, 100));
    auto b = added(box(300, 50, 100, 100));
    input.click(100, 100);
    input.click(350, 100, KeyboardEvent::SHIFT);
    // The selection lists views in the order they were picked, which the comparison with {a, b}
    // relies on.
    EXPECT_EQ(selected(), (std::vector<ViewPtr>{a, b}));
    // Control on a view that is already selected takes it out and leaves the rest.
    input.click(100, 100, KeyboardEvent::CONTROL);
    EXPECT_EQ(selected(), std::vector<ViewPtr>{b});
    // Nothing lies at (600, 500). With Shift held the selection survives a press there; the same
    // press without Shift empties it.
    input.click(600, 500, KeyboardEvent::SHIFT);
    EXPECT_EQ(selected(), std::vector<ViewPtr>{b});
    input.click(600, 500);
    EXPECT_TRUE(selected().empty());

    controller->setEnableMultipleSelection(false);
    // This band crosses both boxes, so an empty result can only come from multiple selection being
    // off.
    input.drag(20, 20, 500, 400);
    EXPECT_TRUE(selected().empty());
}

TEST_F(EditorControllerTest, ARubberBandCatchesTheViewsItCrossesAndATinyOneNone)
{
    auto a = added(box(50, 50, 100, 100));
    auto b = added(box(300, 50, 100, 100));
    auto c = added(box(300, 400, 100, 100));
    // The band covers 20 to 320 across and 20 to 120 down. It overlaps only the left 20 px of the
    // second box and leaves out the lower part of the first, so crossing a view is enough to catch
    // it. The third box starts at y 400, out of reach.
    input.drag(20, 20, 320, 120, 6);
    EXPECT_EQ(selected().size(), 2u);
    EXPECT_NE(std::find(selected().begin(), selected().end(), a), selected().end());
    EXPECT_NE(std::find(selected().begin(), selected().end(), b), selected().end());
    EXPECT_EQ(std::find(selected().begin(), selected().end(), c), selected().end());

    input.click(600, 300);
    // A band of 5 by 5 px that ends right on the first box's corner at (150, 150) still selects
    // nothing.
    input.drag(155, 155, 150, 150);
    EXPECT_TRUE(selected().empty());
}

TEST_F(EditorControllerTest, AReleaseOutsideTheCanvasEndsTheGestureAndTheNextPressStartsAfresh)
{
    auto shape = box(100, 100, 200, 100);
    auto view = added(shape);
    input.click(150, 150);
    // Released past the canvas's right edge (800), the view still reaching into the canvas.
    input.press(290, 150).move(400, 150).move(850, 160).release(850, 160);
    EXPECT_FALSE(controller->startedMoveShape());
    ASSERT_EQ(records.size(), 1u);
    double movedX = shape->x();
    // The pointer went from 290 to 850, which is 560 px, and 100 + 560 = 660. The box now spans
    // 660 to 860, so the part left of 800 can still be pressed.
    EXPECT_DOUBLE_EQ(movedX, 660);
    clock.runDeferred();

    // A press lost between two gestures would make this one a no-op; it selects and moves again.
    input.click(600, 500);
    // With the selection emptied, the next gesture has to select the view and move it in one go,
    // which shows that no state is left over from the release outside.
    EXPECT_TRUE(selected().empty());
    double y = shape->y() + 10;
    input.press(movedX + 50, y).move(movedX + 35, y).move(movedX + 20, y).release(movedX + 20, y);
    EXPECT_EQ(selected(), std::vector<ViewPtr>{view});
    // The pointer returns from 50 to 20 px past the old left edge, 30 px to the left, so x goes
    // from 660 to 630.
    EXPECT_DOUBLE_EQ(shape->x(), movedX - 30);
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(EditorControllerTest, AClickWithoutMovementOnTheOnlySelectedTextViewStartsEditing)
{
    auto shape = std::make_shared<riaFramework::data::ShapeTLFBox>(100, 100, 300, 120);
    shape->setFill(std::make_shared<platform::vector::SolidFill>(0xEEEEEE));
    auto view = added(shape);
    auto* text = dynamic_cast<riaFramework::views::shapes::ITextView*>(view.get());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->controller(), nullptr);

    input.click(200, 150);
    ASSERT_EQ(selected(), std::vector<ViewPtr>{view});
    // The first click only selects. Editing needs a second click on a view that is already the
    // sole selection, and the controller's selectable flag is how the test sees that editing is
    // on.
    EXPECT_FALSE(text->controller()->selectable());
    // A drag of the selected view moves it and does not edit.
    input.press(200, 150).move(210, 150).release(210, 150);
    EXPECT_FALSE(text->controller()->selectable());
    EXPECT_EQ(records.size(), 1u);
    // The previous drag moved the box by 10 px, so the press is moved along as well. The 1.41 px
    // of travel here stays under the drag threshold and still counts as a click.
    input.press(220, 150).move(221, 151).release(221, 151);
    EXPECT_TRUE(text->controller()->selectable());
    EXPECT_TRUE(controller->isTextSelected());

    // A press elsewhere ends the editing.
    input.click(700, 500);
    EXPECT_FALSE(text->controller()->selectable());
}

TEST_F(EditorControllerTest, NudgesMoveTheSelectionInOneTransformRecordEachAndDisabledKeysDoNothing)
{
    auto a = box(100, 100, 50, 50);
    auto b = box(300, 100, 50, 50);
    added(a);
    added(b);
    input.click(120, 120);
    input.click(320, 120, KeyboardEvent::SHIFT);
    ASSERT_EQ(selected().size(), 2u);

    struct Case {
        uint32_t code, modifiers;
        double dx, dy;
    };
    // A plain arrow key moves by 1 px and one with Shift by 10 px. Adding Control to Shift does
    // not change the step, as the third case shows.
    for (const Case& c : {Case{37, KeyboardEvent::SHIFT, -10, 0}, Case{39, KeyboardEvent::SHIFT, 10, 0},
             Case{38, KeyboardEvent::SHIFT | KeyboardEvent::CONTROL, 0, -10}, Case{40, 0, 0, 1}, Case{37, 0, -1, 0}}) {
        // The positions are read anew for each key, because every nudge starts from where the last
        // one left the boxes.
        double ax = a->x(), ay = a->y(), bx = b->x();
        // Emptied before each key so that a count of 1 means one command for this key press,
        // whatever the number of shapes.
        records.clear();
        key(c.code, c.modifiers);
        EXPECT_EQ(a->x() - ax, c.dx) << c.code;
        EXPECT_EQ(a->y() - ay, c.dy) << c.code;
        EXPECT_EQ(b->x() - bx, c.dx) << c.code;
        ASSERT_EQ(records.size(), 1u) << c.code;
        EXPECT_EQ(records[0]->transformables().size(), 2u);
    }

    // The plain and the shifted key have separate gates, so both are shut before either is
    // expected to do nothing.
    factory->enableShortcut(riaFramework::enums::Shortcuts::SHIFT_LEFT, false);
    factory->enableShortcut(riaFramework::enums::Shortcuts::LEFT, false);
    records.clear();
    double ax = a->x();
    key(37, KeyboardEvent::SHIFT);
    key(37);
    EXPECT_EQ(a->x(), ax);
    EXPECT_TRUE(records.empty());

    // With something selected the key stops at the canvas even when its gate is off.
    int later = 0;
    auto after = stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::core::Event&) { ++later; });
    key(37);
    // The listener sits on the stage, above the canvas. It stays at zero because the key event is
    // stopped on its way up, although the nudge itself is disabled.
    EXPECT_EQ(later, 0);
}

TEST_F(EditorControllerTest, EscapeClearsTheSelectionAndCtrlAPicksEveryVisibleUnlockedView)
{
    auto a = added(box(50, 50, 100, 100));
    auto locked = box(300, 50, 100, 100);
    locked->setIsLocked(true);
    added(locked);
    auto c = added(box(300, 400, 100, 100));
    key(65, KeyboardEvent::CONTROL);
    // The locked view is left out and the others come in the order they were added.
    EXPECT_EQ(selected(), (std::vector<ViewPtr>{a, c}));
    key(27);
    EXPECT_TRUE(selected().empty());
}

TEST_F(EditorControllerTest, DeleteInSlideModeAsksAndAnsweringALaterAlertRunsOnlyItsOwnCallback)
{
    ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
    foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
    // The alert is a pop-up with text and buttons, so fonts, captions and a root to show it on
    // have to be in place before the first delete key.
    platform::ui::PopUpManager::instance().setApplicationRoot(canvas);
    auto slideManager = factory->slideManager();
    slideManager->setIsSlideCommand(true);
    int deletions = 0;
    auto onDelete = slideManager->addEventListener(
        riaFramework::events::SlideEvent::DELETE_SLIDE, [&](platform::core::Event&) { ++deletions; });
    auto& alert = riaFramework::utils::DeleteAlert::instance();
    // Answers the open alert through the real pointer path. Deferred work runs first, then the
    // middle of the OK button is turned into global coordinates and clicked there.
    auto ok = [&] {
        clock.runDeferred();
        const auto& button = *alert.form()->okButton();
        auto p = button.localToGlobal({button.width() / 2, button.height() / 2});
        input.click(p.x, p.y);
    };

    key(46);
    ASSERT_NE(alert.form(), nullptr);
    ok();
    EXPECT_EQ(deletions, 1);

    // Opens the delete question again and leaves it unanswered. The next show takes over the same
    // shared alert, so OK must run the new callback alone and deletions must stay at 1.
    key(8);
    int other = 0;
    alert.show("Close the shape?", "Enclosed shape", [&] { ++other; });
    ok();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(deletions, 1);

    // Off the gate, nothing is asked.
    factory->enableShortcut(riaFramework::enums::Shortcuts::DELETE, false);
    // Pop-ups are counted rather than looked up through the alert's form, since that form may
    // still be set from the earlier questions.
    int before = platform::ui::PopUpManager::instance().popUpCount();
    key(46);
    EXPECT_EQ(platform::ui::PopUpManager::instance().popUpCount(), before);
}

TEST_F(EditorControllerTest, NewShapesAreNumberedInTurnAndARemovalClosesTheGap)
{
    auto a = box(0, 0, 10, 10);
    auto b = box(20, 0, 10, 10);
    auto c = box(40, 0, 10, 10);
    added(a);
    auto bView = added(b);
    added(c);
    EXPECT_EQ(a->tabIndex(), 1);
    EXPECT_EQ(b->tabIndex(), 2);
    EXPECT_EQ(c->tabIndex(), 3);
    // Taking out number 2 moves the third shape from 3 down to 2, so the next new shape gets 3 and
    // the numbers stay without gaps or doubles.
    canvas->removeShape(bView);
    EXPECT_EQ(c->tabIndex(), 2);
    auto d = box(60, 0, 10, 10);
    added(d);
    EXPECT_EQ(d->tabIndex(), 3);

    // A shape read from a document keeps its stored index, and still counts.
    auto stored = box(80, 0, 10, 10);
    stored->setTabIndex(9);
    // The visitor is one shared instance: accept leaves the new view in it, and the following line
    // must fetch that view before another shape is visited.
    stored->accept(*riaFramework::factories::Visitor::instance());
    canvas->addShape(riaFramework::factories::Visitor::instance()->view(), -1, true);
    EXPECT_EQ(stored->tabIndex(), 9);
    // Four shapes are left: two of the first three, the later one and the stored one. The counter
    // counts shapes and does not jump to the stored index 9.
    EXPECT_EQ(controller->indexingCounter(), 4);
}

TEST_F(EditorControllerTest, ANudgeUndoesByteForByteAndCopyLeavesTheHistoryAlone)
{
    ASSERT_NE(controller, nullptr);
    added(box(100, 100, 50, 50));
    added(box(300, 100, 50, 50));
    key(65, KeyboardEvent::CONTROL);
    const auto before = document();
    key(39, KeyboardEvent::SHIFT);
    const auto after = document();
    // Without this check the undo comparison below could pass on a nudge that changed nothing.
    ASSERT_NE(after, before);
    ASSERT_EQ(records.size(), 1u);

    // Copy runs but never enters the history: the next undo takes back the nudge.
    key(65, KeyboardEvent::CONTROL);
    key(67, KeyboardEvent::CONTROL);
    EXPECT_EQ(others.size(), 1u);
    EXPECT_FALSE(riaFramework::commands::Clipboard::instance().shapes().empty());
    key(90, KeyboardEvent::CONTROL);
    EXPECT_EQ(document(), before);
    // Undo also drops the selection, so a test that goes on editing has to select again.
    EXPECT_TRUE(selected().empty());
    key(89, KeyboardEvent::CONTROL);
    EXPECT_EQ(document(), after);
    // The single redo uses up the history. A copy that had been recorded would have disturbed this
    // sequence.
    EXPECT_FALSE(factory->commandManager()->isRedoable());
}

TEST_F(EditorControllerTest, DeleteAndGroupShortcutsRunTheirCommandsAndGroupingIsNotGated)
{
    added(box(100, 100, 50, 50));
    added(box(300, 100, 50, 50));
    // Taken after both boxes are added and used as the base for every count below, so views the
    // canvas brings along do not matter.
    const auto views = canvas->shapeViewList().size();
    key(65, KeyboardEvent::CONTROL);
    key(71, KeyboardEvent::CONTROL);
    ASSERT_EQ(others.size(), 1u);
    // Two views give way to one group view, a net loss of one.
    EXPECT_EQ(canvas->shapeViewList().size(), views - 1);
    key(90, KeyboardEvent::CONTROL);
    EXPECT_EQ(canvas->shapeViewList().size(), views);

    input.click(120, 120);
    ASSERT_EQ(selected().size(), 1u);
    factory->enableShortcut(riaFramework::enums::Shortcuts::DELETE, false);
    // Only the first delete key obeys the gate that was just shut; the second one below still
    // deletes the box.
    key(46);
    EXPECT_EQ(canvas->shapeViewList().size(), views);
    key(8);
    EXPECT_EQ(canvas->shapeViewList().size(), views - 1);
    const auto deleted = document();
    key(90, KeyboardEvent::CONTROL);
    EXPECT_EQ(canvas->shapeViewList().size(), views);
    key(89, KeyboardEvent::CONTROL);
    EXPECT_EQ(document(), deleted);
}

TEST_F(EditorControllerTest, TheHoverCursorShowsOnlyOverSelectedUnlockedViews)
{
    using Cursors = gui::utils::AdvancedCursorManager;
    auto& cursors = Cursors::instance();
    // The cursor manager is shared by the whole process, so modes left by an earlier test are
    // taken off before anything is checked.
    cursors.removeMode(Cursors::HOVER);
    cursors.removeMode(Cursors::DRAGGING);
    auto locked = box(400, 100, 100, 100);
    locked->setIsLocked(true);
    added(locked);
    added(box(100, 100, 100, 100));

    input.move(150, 150);
    // The box under the pointer is not selected yet, so hovering over it shows nothing. Modes are
    // bits, hence the masks.
    EXPECT_FALSE(cursors.mode() & Cursors::HOVER);
    input.move(600, 500);
    input.press(150, 150);
    EXPECT_TRUE(cursors.mode() & Cursors::DRAGGING);
    input.release(150, 150);
    EXPECT_FALSE(cursors.mode() & Cursors::DRAGGING);
    // The press selected the box, so when dragging ends the pointer already rests on a selected
    // view and hover comes on without another move.
    EXPECT_TRUE(cursors.mode() & Cursors::HOVER);
    input.move(600, 500);
    EXPECT_FALSE(cursors.mode() & Cursors::HOVER);
    input.move(150, 150);
    EXPECT_TRUE(cursors.mode() & Cursors::HOVER);
    input.move(600, 500);
    input.move(450, 150);
    EXPECT_FALSE(cursors.mode() & Cursors::HOVER);
}

TEST(EditorControllerDrop, ALargerPictureIsFittedIntoTheLargestBoxCentredOnTheDropPoint)
{
    using Rectangle = EditorController::Rectangle;
    struct Case {
        double dropX, dropY, width, height;
        Rectangle expected;
    };
    // For a drop at (200, 300) the largest centred box is 400 by 600. A picture of 1600 by 1200
    // scales by min(400/1600, 600/1200) = 0.25 to 400 by 300, with its corner at (0, 150). A
    // picture that fits the bounds keeps its size even near an edge, so the drop at (790, 10)
    // gives the corner (740, -140), partly outside.
    const Rectangle bounds{0, 0, 800, 600};
    for (const Case& c : {Case{400, 300, 1600, 1200, {0, 0, 800, 600}}, Case{200, 300, 1600, 1200, {0, 150, 400, 300}},
             Case{600, 450, 1600, 1200, {400, 300, 400, 300}}, Case{400, 300, 100, 300, {350, 150, 100, 300}},
             Case{790, 10, 100, 300, {740, -140, 100, 300}}}) {
        auto r = EditorController::fitDropped(bounds, {c.dropX, c.dropY}, c.width, c.height);
        EXPECT_DOUBLE_EQ(r.x, c.expected.x) << c.dropX << "," << c.dropY;
        EXPECT_DOUBLE_EQ(r.y, c.expected.y) << c.dropX << "," << c.dropY;
        EXPECT_DOUBLE_EQ(r.width, c.expected.width) << c.dropX << "," << c.dropY;
        EXPECT_DOUBLE_EQ(r.height, c.expected.height) << c.dropX << "," << c.dropY;
    }
}

}  // namespace

namespace {

using namespace editor_test;

TEST_F(EditorControllerTest, NavigationModeHidesInvisibleShapesAndSelectionGivesBackTheRecordedVisibility)
{
    auto shown = box(100, 100, 50, 50);
    auto hidden = box(300, 100, 50, 50);
    hidden->setIsVisible(false);
    auto shownView = added(shown);
    auto hiddenView = added(hidden);
    slide->setInitialized(true);
    auto& drawing = *std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(factory->drawingManager());
    int updates = 0;
    auto onUpdate = controller->addEventListener(
        riaFramework::events::SlideEvent::SLIDE_UPDATE_PROPERTIES, [&](platform::core::Event&) { ++updates; });
    input.click(120, 120);
    ASSERT_EQ(selected().size(), 1u);

    drawing.setCurrentDrawingMode("navigationMode");
    // Entering navigation mode drops the selection and applies each shape's own visible flag to
    // its display object.
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(shownView->displayObject()->visible());
    EXPECT_FALSE(hiddenView->displayObject()->visible());
    EXPECT_EQ(updates, 1);

    // What playback changes is put back; in editing every view shows.
    hidden->setIsVisible(true);
    shown->setIsVisible(false);
    drawing.setCurrentDrawingMode("selection");
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(shown->isVisible());
    // The shape's flag is false again, yet its view shows: in editing the flag does not hide a
    // view, so it can still be picked.
    EXPECT_TRUE(hiddenView->displayObject()->visible());
    EXPECT_EQ(updates, 2);
}

TEST_F(EditorControllerTest, CanvasNoticesArePassedOnAndARemovalOfTheBackgroundRenumbersNothing)
{
    std::vector<std::string> heard;
    std::vector<platform::core::Listener> listeners;
    for (const auto* type : {"backgroundFillImageChanged", "showHidGrid", "backgroundUpdate"})
        listeners.push_back(controller->addEventListener(type, [&heard](platform::core::Event& e) { heard.push_back(e.type()); }));
    // The events are sent on the canvas while the listeners hang on the controller, so what is
    // heard has been passed on with type and order unchanged.
    for (const auto* type : {"backgroundFillImageChanged", "showHidGrid", "backgroundUpdate"})
        canvas->dispatchEvent(std::make_shared<platform::core::Event>(type));
    EXPECT_EQ(heard, (std::vector<std::string>{"backgroundFillImageChanged", "showHidGrid", "backgroundUpdate"}));

    auto a = box(0, 0, 10, 10);
    added(a);
    auto background = canvas->backgroundView();
    ASSERT_NE(background, nullptr);
    canvas->removeShape(background);
    // The background holds no place in the tab order, so removing it must neither shift the
    // shape's index nor lower the counter.
    EXPECT_EQ(a->tabIndex(), 1);
    EXPECT_EQ(controller->indexingCounter(), 1);
}

}  // namespace

namespace {

using namespace editor_test;

TEST_F(EditorControllerTest, AnUndoneDeleteAndARedoneCreationGiveTheTabOrderBack)
{
    auto a = box(0, 0, 40, 40);
    auto b = box(100, 0, 40, 40);
    auto c = box(200, 0, 40, 40);
    added(a);
    added(b);
    added(c);
    const auto before = document();
    input.click(120, 20);
    key(46);
    // The click hit the middle box, so deleting it moves the last one from 3 to 2. Undo must put
    // the box back at 2 and push the last one to 3 again, or two shapes would share an index.
    EXPECT_EQ(c->tabIndex(), 2);
    const auto deleted = document();
    key(90, KeyboardEvent::CONTROL);
    EXPECT_EQ(b->tabIndex(), 2);
    EXPECT_EQ(c->tabIndex(), 3);
    EXPECT_EQ(document(), before);
    key(89, KeyboardEvent::CONTROL);
    EXPECT_EQ(document(), deleted);
}

}  // namespace
