/*
 * Changes the slide's background and copies slides, checking each command together with its undo
 * and redo. The background commands carry a fill, a stroke, a picture name and a pattern at once,
 * and a bit mask selects which of them are applied, so the tests also watch that the others stay
 * untouched. The background is looked up anew at each use, because one of the commands replaces
 * the whole view.
 */
#include "SlideFixture.h"

#include "platform/display/Sprite.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/commands/BackgroundCommands.h"
#include "riaFramework/commands/CopySlideCommand.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/utils/FormattingUtils.h"

namespace {

using namespace riaFramework::commands;
using riaFramework::data::ShapeBackground;
using riaFramework::utils::FormattingUtils;
using Mask = ChangeBackgroundPropertiesCommand;

class SlideCommandsTest : public test::clipboard::SlideFixture {
protected:
    // Puts one shape on the slide, so the comparison of a copied slide with its source is not one
    // of two empty slides.
    SlideCommandsTest() { rectangle("a", 10, 10); }

    std::shared_ptr<ShapeBackground> background() const
    {
        const auto view = canvas().backgroundView();
        // Null when there is no background view or its shape is of another class; most callers
        // dereference it unchecked.
        return std::dynamic_pointer_cast<ShapeBackground>(view ? view->shape() : nullptr);
    }
    std::shared_ptr<platform::vector::SolidStroke> stroke() const
    {
        return std::dynamic_pointer_cast<platform::vector::SolidStroke>(background()->stroke());
    }
    // The fill is red and the picture name is set whatever the mask says. Without further
    // arguments the stroke is null and the pattern NaN, so every call that sets PATTERN passes a
    // number.
    static std::shared_ptr<Mask> change(int32_t mask, double pattern = std::numeric_limits<double>::quiet_NaN(),
        std::shared_ptr<platform::vector::IStroke> newStroke = nullptr)
    {
        return std::make_shared<Mask>(FormattingUtils::createFill(0, {0xFF0000}, 1), std::move(newStroke), 0,
            "sky_background", mask, "", std::nullopt, pattern);
    }
};

TEST_F(SlideCommandsTest, EachMaskBitUndoesByteForByte)
{
    ASSERT_TRUE(background());
    // Each round carries the same values and differs only in the mask; the last one combines two
    // bits. Since every round ends undone, all start from the same background.
    for (const int32_t mask : {Mask::FILL, Mask::STROKE, Mask::PICTURE, Mask::PATTERN, Mask::FILL | Mask::PATTERN}) {
        SCOPED_TRACE(mask);
        expectByteForByteUndo(change(mask, 3, FormattingUtils::createStroke(0x00FF00, 1, 6)));
    }
}

TEST_F(SlideCommandsTest, FillBitChangesOnlyTheFillAndUndoGivesAnEqualOne)
{
    const auto oldFill = std::dynamic_pointer_cast<platform::vector::SolidFill>(background()->fill());
    ASSERT_TRUE(oldFill);
    const auto oldColor = oldFill->color();
    const auto oldStroke = background()->stroke();
    commands().invokeCommand(change(Mask::FILL));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::SolidFill>(background()->fill())->color(), 0xFF0000u);
    // The stroke must be the same object, although the command carried a null one: its bit was not
    // set.
    EXPECT_EQ(background()->stroke(), oldStroke);
    ASSERT_TRUE(commands().undo());
    // Only the colour is compared, as the undo may put back an equal fill instead of the old
    // object.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::SolidFill>(background()->fill())->color(), oldColor);
}

TEST_F(SlideCommandsTest, UndoOfThePictureBitTakesTheCarriedContentAway)
{
    const auto carried = std::make_shared<platform::display::Sprite>();
    auto command = change(Mask::PICTURE);
    // Has to be set before the command runs, which is when the content is passed on to the
    // background.
    command->setTempContent(carried);
    commands().invokeCommand(command);
    EXPECT_EQ(background()->tempContent(), carried);
    EXPECT_EQ(background()->logicalName(), "sky_background");
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(background()->tempContent(), nullptr);
    EXPECT_EQ(background()->logicalName(), "");
}

TEST_F(SlideCommandsTest, PatternBitShowsAHairlineAndARedoKeepsTheSavedStroke)
{
    // Set directly on the shape, so the history stays empty and the document taken next already
    // contains this invisible stroke of weight 1.
    background()->setStroke(FormattingUtils::createStroke(0x123456, 0, 1));
    const auto before = document();
    commands().invokeCommand(change(Mask::PATTERN, 2));
    EXPECT_EQ(stroke()->weight(), 4);
    EXPECT_EQ(stroke()->alpha(), 1);
    EXPECT_EQ(background()->decorators().size(), 1u);
    // The second round undoes a redo. It must again give weight 1 and alpha 0, not the 4 and 1 the
    // pattern had shown.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands().undo());
        EXPECT_EQ(stroke()->weight(), 1);
        EXPECT_EQ(stroke()->alpha(), 0);
        EXPECT_TRUE(background()->decorators().empty());
        EXPECT_EQ(document(), before);
        ASSERT_TRUE(commands().redo());
    }
    // The loop ended with a redo, so a dash decorator is present and pattern 1 has one to remove.
    commands().invokeCommand(change(Mask::PATTERN, 1));
    EXPECT_TRUE(background()->decorators().empty()) << "a solid line has no dash decorator";
}

TEST_F(SlideCommandsTest, StrokeBitRebuildsTheDashOnlyForANewWeight)
{
    background()->setPatternType(3);
    // Taken from the current stroke so that the first command brings a new colour at the same
    // weight and the decorators stay as they are. The second adds 5 to the weight, and the rebuilt
    // dash must leave exactly one decorator.
    const auto weight = stroke()->weight();
    const auto decorators = background()->decorators().size();
    commands().invokeCommand(change(Mask::STROKE, std::numeric_limits<double>::quiet_NaN(),
        FormattingUtils::createStroke(0xFF, 1, weight)));
    EXPECT_EQ(background()->decorators().size(), decorators);
    commands().invokeCommand(change(Mask::STROKE, std::numeric_limits<double>::quiet_NaN(),
        FormattingUtils::createStroke(0xFF, 1, weight + 5)));
    EXPECT_EQ(background()->decorators().size(), 1u);
}

TEST_F(SlideCommandsTest, BackgroundPictureReplacesTheBackgroundViewUntilUndone)
{
    const auto old = canvas().backgroundView();
    ASSERT_TRUE(old);
    auto command = std::make_shared<CreateBackgroundImageCommand>("sea_background", nullptr);
    expectByteForByteUndo(command);
    // The undo has to bring back the former view itself, not a new one of equal look.
    EXPECT_EQ(canvas().backgroundView(), old);
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(canvas().backgroundView(), command->shapeView());
    const auto shape = background();
    EXPECT_EQ(shape->logicalName(), "sea_background");
    EXPECT_TRUE(shape->isLocked());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::SolidFill>(shape->fill())->color(), 0xFFFFFFu);
}

TEST_F(SlideCommandsTest, CopySlideInsertsTheCopyAtItsPlaceAndUndoRemovesIt)
{
    auto& slides = *factory->slideManager();
    const auto source = document();
    // The test starts with two slides. Inserting at 1 makes three and moves the slide that was
    // there to index 2.
    auto command = std::make_shared<CopySlideCommand>(1, slide);
    commands().invokeCommand(command);
    ASSERT_TRUE(command->newSlide());
    // The copy has to be finished when invokeCommand() returns, as the checks below read it at
    // once.
    EXPECT_FALSE(command->isWaiting());
    EXPECT_EQ(slides.slides().length(), 3);
    EXPECT_EQ(slides.getSlideAt(1), command->newSlide());
    EXPECT_EQ(slides.currentSlide(), command->newSlide());
    EXPECT_EQ(order(command->newSlide()).size(), order().size());
    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(slides.slides().length(), 2);
    ASSERT_TRUE(commands().redo());
    // The redo has to insert the same slide object again instead of making another copy.
    EXPECT_EQ(slides.getSlideAt(1), command->newSlide());
    // The slide copied from must read as it did before the copy, its undo and its redo.
    EXPECT_EQ(document(), source);

    // Three slides are present after the redo, so a copy made without arguments lands at index 3.
    commands().invokeCommand(std::make_shared<CopySlideCommand>());
    EXPECT_EQ(slides.slides().length(), 4);
    EXPECT_EQ(slides.getSlideAt(3), slides.currentSlide()) << "the default position is the end";
}

}  // namespace
