/*
 * Checks how a character view turns a movie's frame labels into moods and keeps movie, mood and
 * shape size in step. Most tests hand a ready movie to the shape, which needs no load and gives
 * results at once; the last two fetch a movie file and pump until the shape reports its asset.
 * Moods can be changed from the view or through the shape's frame label, and both routes end in
 * the movie's current frame, which the tests confirm by frame number or by the colour drawn.
 */
#include "riaFramework/views/shapes/ShapeViewCharacter.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/MovieClip.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/events/ShapeEvent.h"

#include "riaFramework/views/assets/AssetViewFixture.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

using assetviews::AssetViewTest;
using platform::display::BitmapData;
using platform::display::Sprite;
using platform::media::MovieClip;
using riaFramework::data::ShapeCharacter;
using riaFramework::events::ShapeEvent;
using riaFramework::views::shapes::ShapeViewCharacter;

namespace {

// The colour of frame n of the ten-frame movie.
uint32_t frameColour(int n)
{
    // Each frame gets its own red level, so a pixel identifies the frame: 5 gives 0xFF500000 and
    // 10 gives 0xFFA00000. Numbers up to 15 stay within the red byte.
    return 0xFF000000u | (0x100000u * n);
}

// Ten frames labelled A on 1, A again on 3 and B on 5, handed over in a sprite.
std::shared_ptr<Sprite> handedMovie(int width = 40, int height = 30)
{
    auto movie = assetviews::tenFrameMovie({}, width, height);
    // A stands on two frames on purpose: the list of moods must hold it once, and choosing it by
    // name must lead to a single record.
    movie->setFirstSceneLabels({{"A", 1}, {"A", 3}, {"B", 5}});
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(movie);
    return sprite;
}

// Couples a shape with its view and counts the shape's events. The listeners capture this, so the
// object must stay where it was built for as long as the shape can send events; a copy's counters
// would not move.
struct Character {
    std::shared_ptr<ShapeCharacter> shape;
    std::shared_ptr<ShapeViewCharacter> view = std::make_shared<ShapeViewCharacter>();
    int sizeChanges = 0;
    int reports = 0;

    Character(double x, double y, double width, double height, const std::string& mood,
        std::shared_ptr<Sprite> handed = handedMovie())
        : shape(std::make_shared<ShapeCharacter>(x, y, width, height))
    {
        shape->setFrameLabel(mood);
        shape->setTempContent(std::move(handed));
        // Listeners go on before setShape so that events sent during setup are counted too. Tests
        // interested in later changes therefore note the count first and compare against it.
        shape->addEventListener(ShapeEvent::SHAPE_SIZE_CHANGED, [this](platform::core::Event&) { ++sizeChanges; });
        shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [this](platform::core::Event&) { ++reports; });
        shape->setGraphicsTargets({view});
        view->setShape(shape);
    }

    std::shared_ptr<BitmapData> render() const
    {
        auto image = BitmapData::create(200, 200, true, 0);
        image->draw(*view);
        return image;
    }
};

}  // namespace

TEST(ShapeViewCharacter, OffersTheDistinctFrameLabelsAsMoodsAndShowsTheShapesMood)
{
    Character character(10, 10, 80, 60, "B");
    EXPECT_EQ(character.reports, 0);  // handed over: no load and no report
    ASSERT_TRUE(character.view->movie());
    EXPECT_EQ(character.view->getChildAt(0), character.view->movie());
    auto moods = character.view->getMoods();
    ASSERT_EQ(moods.size(), 2u);
    EXPECT_EQ(moods[0].data, "A");
    EXPECT_EQ(moods[1].data, "B");
    using foundation::kernel::captions::CaptionManager;
    EXPECT_EQ(moods[0].label, CaptionManager::getCaption("Mood_A"));
    EXPECT_EQ(moods[1].label, CaptionManager::getCaption("Mood_B"));
    EXPECT_EQ(moods[1].type, "radio");
    EXPECT_EQ(moods[1].groupName, "one");

    EXPECT_EQ(character.view->movie()->currentFrame(), 5);
    EXPECT_EQ(character.view->currentMoodIndex(), 1);
    EXPECT_EQ(character.view->nextMood()->data, "A");  // after the last, the first
    // The shape keeps its size and the movie is stretched over it.
    EXPECT_DOUBLE_EQ(character.shape->width(), 80);
    auto image = character.render();
    // The 40 x 30 movie is doubled to cover x 10 to 90 and y 10 to 70. The region stays 2 pixels
    // inside that to avoid blended edges.
    EXPECT_TRUE(test::regionIs(*image, 12, 12, 76, 56, frameColour(5)));
    EXPECT_TRUE(test::pixelIs(*image, 95, 40, 0));
}

TEST(ShapeViewCharacter, ANullMoodOpensAtTheFirstFrameAndAWholeNumberPastTheFramesSelectsTheFirst)
{
    Character character(0, 0, 40, 30, "mood_null");
    EXPECT_EQ(character.view->movie()->currentFrame(), 1);
    EXPECT_EQ(character.view->currentMood()->data, "A");

    // A whole number is a frame number, whereas a string is looked up among the moods. The number
    // is also kept as the mood index, so after 3 the index points past the two records and there
    // is no current mood.
    character.view->changeMood(3, false);
    EXPECT_EQ(character.view->movie()->currentFrame(), 3);
    EXPECT_EQ(character.view->currentMoodIndex(), 3);
    EXPECT_FALSE(character.view->currentMood());  // no record at that position
    // In the ten-frame movie 10 already counts as past the end: it selects index 0 and frame 1,
    // not frame 10.
    character.view->changeMood(10, false);
    EXPECT_EQ(character.view->currentMoodIndex(), 0);
    EXPECT_EQ(character.view->movie()->currentFrame(), 1);
    EXPECT_TRUE(test::pixelIs(*character.render(), 20, 15, frameColour(1)));
}

TEST(ShapeViewCharacter, FittingGivesTheShapeTheArtworksSizeAndAShapeWithoutSizeTakesTheMovies)
{
    Character sized(0, 0, 120, 90, "A");
    const int before = sized.sizeChanges;
    // True asks for fitting: the shape drops from 120 x 90 to the movie's natural 40 x 30. Width
    // and height change together under one size event.
    sized.view->changeMood(std::string("B"), true);
    EXPECT_DOUBLE_EQ(sized.shape->width(), 40);
    EXPECT_DOUBLE_EQ(sized.shape->height(), 30);
    EXPECT_EQ(sized.shape->frameLabel(), "B");
    EXPECT_EQ(sized.sizeChanges, before + 1);
    EXPECT_DOUBLE_EQ(sized.shape->orgWidth(), 40);

    // With no size of its own the shape takes 40 x 30 during setup, without a fitting call, and
    // covers x 20 to 60. The pixel at x 65 must stay empty.
    Character empty(20, 20, 0, 0, "A");
    EXPECT_DOUBLE_EQ(empty.shape->width(), 40);
    EXPECT_DOUBLE_EQ(empty.shape->height(), 30);
    auto image = empty.render();
    EXPECT_TRUE(test::regionIs(*image, 21, 21, 38, 28, frameColour(1)));
    EXPECT_TRUE(test::pixelIs(*image, 65, 35, 0));
}

TEST(ShapeViewCharacter, FollowsTheShapesMoodAndIgnoresTheMoodItAlreadyShows)
{
    Character character(0, 0, 40, 30, "A");
    const int before = character.sizeChanges;
    character.shape->setFrameLabel("A");
    EXPECT_EQ(character.sizeChanges, before);
    character.shape->setFrameLabel("B");
    EXPECT_EQ(character.view->movie()->currentFrame(), 5);
    // The size event is sent once for the new mood, even though shape and movie both measure 40 x
    // 30 already.
    EXPECT_EQ(character.sizeChanges, before + 1);
    EXPECT_TRUE(test::pixelIs(*character.render(), 20, 15, frameColour(5)));
    character.shape->setFrameLabel("nosuchmood");  // no record: index and frame stay
    EXPECT_EQ(character.view->movie()->currentFrame(), 5);
    EXPECT_EQ(character.view->currentMoodIndex(), 1);
}

// The box is centred on (70, 60). Mirroring puts red on the right and the turn of 90 degrees
// brings that side to the bottom, so the art then covers x 60 to 80 and y 40 to 80.
TEST(ShapeViewCharacter, TheMovieTurnsAndMirrorsAboutItsOwnCentreWithTheShape)
{
    auto movie = std::make_shared<MovieClip>(std::vector<MovieClip::Picture>{
        assetviews::halves(40, 20, 0xFFFF0000, 0xFF0000FF)});
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(movie);
    Character character(50, 50, 40, 20, "", sprite);
    character.shape->setRotation(90);
    character.shape->setIsHorizontalFlip(true);
    // The test sends the update itself after setting both properties, so the view is drawn with
    // the turn and the mirror together.
    character.shape->dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
    auto image = character.render();
    EXPECT_TRUE(test::pixelIs(*image, 70, 75, 0xFFFF0000));  // red went right, then down
    EXPECT_TRUE(test::pixelIs(*image, 70, 45, 0xFF0000FF));
    EXPECT_TRUE(test::pixelIs(*image, 55, 60, 0));
}

// The labels list happy first, but the modes list puts sad first and decides the order of the
// moods. The frame still comes from the label, so sad opens frame 3. The shape starts without a
// size and takes 30 x 40 from the loaded frames.
TEST_F(AssetViewTest, ACharacterMovieFileLoadsWithItsModesListAndReportsOnce)
{
    serve("guy", "/movies/guy.zip",
        assetviews::movieFile(R"({"frames": ["f/1.png", "f/2.png", "f/3.png"],
                                  "labels": [{"name": "happy", "frame": 1}, {"name": "sad", "frame": 3}],
                                  "modes": ["sad", "happy"]})",
            {{"f/1.png", assetviews::pngBytes(30, 40, 0xFFFF0000)}, {"f/2.png", assetviews::pngBytes(30, 40, 0xFF00FF00)},
                {"f/3.png", assetviews::pngBytes(30, 40, 0xFF0000FF)}}),
        "application/zip");
    auto shape = std::make_shared<ShapeCharacter>(10, 10, 0, 0);
    shape->setLogicalName("guy");
    shape->setFrameLabel("sad");
    int reports = 0;
    shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [&](platform::core::Event&) { ++reports; });
    auto view = std::make_shared<ShapeViewCharacter>();
    shape->setGraphicsTargets({view});
    view->setShape(shape);
    EXPECT_TRUE(shape->isLoadingAsset());
    runUntil([&] { return reports == 1; });

    EXPECT_FALSE(shape->isLoadingAsset());
    ASSERT_TRUE(view->movie());
    auto moods = view->getMoods();
    ASSERT_EQ(moods.size(), 2u);
    EXPECT_EQ(moods[0].data, "sad");  // the modes list, in its order
    EXPECT_EQ(view->movie()->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(shape->width(), 30);
    EXPECT_DOUBLE_EQ(shape->height(), 40);
    auto image = BitmapData::create(100, 100, true, 0);
    image->draw(*view);
    EXPECT_TRUE(test::pixelIs(*image, 25, 30, 0xFF0000FF));
}

TEST_F(AssetViewTest, ACharacterWhoseMovieFailsShowsNothingAndTheLoadStillEnds)
{
    // The archive names a frame picture that it does not contain, so the download succeeds and the
    // failure comes when the movie is built. The report must still arrive, or whoever waits for
    // the load would wait for ever.
    serve("broken", "/movies/broken.zip", assetviews::movieFile(R"({"frames": ["f/missing.png"]})"), "application/zip");
    auto shape = std::make_shared<ShapeCharacter>(0, 0, 50, 50);
    shape->setLogicalName("broken");
    int reports = 0;
    shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [&](platform::core::Event&) { ++reports; });
    auto view = std::make_shared<ShapeViewCharacter>();
    view->setShape(shape);
    runUntil([&] { return reports == 1; });
    EXPECT_FALSE(view->movie());
    EXPECT_TRUE(view->getMoods().empty());
    EXPECT_FALSE(view->currentMood());
    EXPECT_FALSE(shape->isLoadingAsset());
}
