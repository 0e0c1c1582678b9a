/*
 * Checks that the theme command turns a theme model's shapes into views for the current theme
 * slide, passes them to the theme slide manager with the slides that follow the theme, and sets
 * the canvas's aspect ratio. A recording manager keeps the arguments of the latest update, so the
 * same fields are read after execute, undo and redo. A slide that is not a theme makes the command
 * fail without an update or a history entry.
 */
#include "SlideFixture.h"

#include "kernel/contentModels/ThemeModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/EventDispatcher.h"
#include "riaFramework/commands/UpdateThemeCommand.h"
#include "riaFramework/managers/IThemeSlideManager.h"

namespace {

using namespace riaFramework::commands;
using kernel::contentModels::ThemeModel;
using Slide = std::shared_ptr<riaFramework::data::SlideData>;

// The theme slide manager has no implementation here; this one records what the command hands it.
class RecordingThemeSlides : public platform::core::EventDispatcher, public riaFramework::managers::IThemeSlideManager {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    Slide currentSlide() const override { return current; }
    void setCurrentSlide(Slide slide) override { current = std::move(slide); }
    void stopPlayableShapes(const Slide&) override {}
    void refreshThemeSlide(const Slide&, bool) override {}
    void refreshSlide(const Slide&, bool) override {}
    // Each call overwrites the record of the one before, so after an undo the fields hold what the
    // undo passed.
    void updateThemeSlide(const Slide& theme, const Views& views, bool, const std::optional<Slides>& slides) override
    {
        updated = theme;
        shown = views;
        // A call without slides is recorded as an empty list, so here it looks the same as a call
        // with no followers.
        carriedTo = slides.value_or(Slides{});
    }
    Slides getSlidesForTheme(const Slide&) const override { return followers; }
    Slides themes() const override { return {}; }
    bool isTheme() const override { return true; }
    void setIsTheme(bool) override {}

    Slide current;
    Slide updated;
    Views shown;
    Slides carriedTo;
    Slides followers;
};

class UpdateThemeCommandTest : public test::clipboard::SlideFixture {
protected:
    UpdateThemeCommandTest()
    {
        // The command works on a slide marked as a theme; the second slide never gets this mark,
        // which the failure test relies on.
        slide->setIsTheme(true);
        themes->current = slide;
        themes->followers = {other};
        // Gives the canvas a view of its own, so that undo has something to hand back.
        rectangle("old");
        theme = kernel::dataModel::ObjectFactory::create<ThemeModel>();
        auto properties = platform::core::Variant::object();
        properties.set("aspectRatio", "wide");
        theme->setCanvasProperties(properties);
        // At x 5, while the old rectangle stands at x 0, so the position tells the two apart.
        themeShape = std::make_shared<riaFramework::data::ShapeRectangle>(5, 5, 50, 50);
        themeShape->setUid("themed");
        theme->setShapes(platform::core::Variant::array(
            {platform::core::Variant::native<riaFramework::data::IShape>(themeShape)}));
    }

    std::shared_ptr<RecordingThemeSlides> themes = std::make_shared<RecordingThemeSlides>();
    std::shared_ptr<ThemeModel> theme;
    std::shared_ptr<riaFramework::data::ShapeRectangle> themeShape;
};

TEST_F(UpdateThemeCommandTest, ExecutePassesTheThemesViewsAndRatioAndUndoTheFormerOnes)
{
    // Taken before the command runs, as the list to compare with after undo.
    const auto oldViews = canvas().shapeViewList();
    auto command = std::make_shared<UpdateThemeCommand>(themes, theme);
    commands().invokeCommand(command);
    ASSERT_EQ(themes->updated, slide);
    ASSERT_EQ(themes->shown.size(), 1u);
    EXPECT_NE(themes->shown.front()->shape(), themeShape) << "the theme's own shapes stay untouched";
    // A different shape object with the same x shows that the view was made from a copy of the
    // theme's shape.
    EXPECT_EQ(std::dynamic_pointer_cast<riaFramework::data::ShapeBasic>(themes->shown.front()->shape())->x(), 5);
    EXPECT_EQ(themes->carriedTo, (std::vector<Slide>{other}));
    EXPECT_EQ(canvas().aspectRatio(), "wide");

    ASSERT_TRUE(commands().undo());
    EXPECT_EQ(themes->shown, oldViews);
    // The ratio the slide had before the command, since the test sets none itself.
    EXPECT_EQ(canvas().aspectRatio(), "normal");
    ASSERT_TRUE(commands().redo());
    EXPECT_EQ(themes->shown, command->newShapes()) << "every redo shows the same new views";
}

TEST_F(UpdateThemeCommandTest, ASlideWithoutThemeFailsAndStaysOutOfTheHistory)
{
    themes->current = other;
    commands().invokeCommand(std::make_shared<UpdateThemeCommand>(themes, theme));
    EXPECT_FALSE(commands().isUndoable());
    EXPECT_EQ(themes->updated, nullptr);
}

}  // namespace
