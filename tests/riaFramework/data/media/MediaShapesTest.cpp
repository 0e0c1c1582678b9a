/*
 * Checks the video, sound, image and movie picture shapes: their defaults, the events their
 * setters send, how they find their content model, what a copy takes over and how a tool resizes
 * them. Shapes and models are joined by name alone: a test registers a model in the object
 * factory, gives a shape the same logical name, and reads the model's values through the shape.
 * That registry is shared state, so both fixtures empty it when a test ends. The last part drags a
 * corner handle on a canvas and reads the resulting box from the shape.
 */
#include "TransformTool/support/Canvas.h"

#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/vector/DashDecorator.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kernel::contentModels::ImageModel;
using kernel::contentModels::SoundModel;
using kernel::contentModels::VideoModel;
using kernel::dataModel::ObjectFactory;
using platform::display::geom::Rectangle;
using riaFramework::data::ShapeAudio;
using riaFramework::data::ShapeImage;
using riaFramework::data::ShapeSWF;
using riaFramework::data::ShapeVideo;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::FormattingUtils;

namespace {

// Shared by the tests that need no canvas. The factory's objects outlive a single test, so they
// are cleared in the destructor; otherwise a model named "clip" from one test could be found by a
// shape in the next. The destructor also runs when an ASSERT ends a test early.
struct MediaShapes : ::testing::Test {
    ~MediaShapes() override { ObjectFactory::clearAllObjects(); }

    // Every event type the shape sends, in order; shape events carrying the shape are marked.
    template <class S>
    void record(S& shape)
    {
        // These types are noted by name alone, while SHAPE_UPDATED gets a listener of its own
        // below because it must look at the event's shape. The listeners write into the fixture,
        // which outlives the shapes created in the test bodies.
        for (const auto& type : {ShapeVideo::ON_IN_POINT_CHANGED, ShapeVideo::ON_OUT_POINT_CHANGED,
                 ShapeVideo::ON_VOLUME_CHANGED, ShapeVideo::ON_MUTE_CHANGED, ShapeEvent::LOAD_ASSET})
            shape.addEventListener(type, [this](platform::core::Event& e) { sent.push_back(e.type()); });
        shape.addEventListener(ShapeEvent::SHAPE_UPDATED,
            [this](ShapeEvent& e) { sent.push_back(e.type() + (e.shape ? "+shape" : "")); });
    }
    std::vector<std::string> sent;
};

}  // namespace

TEST_F(MediaShapes, ANewVideoPlaysItsWholeClipAtHalfVolumeWithItsPlayerShown)
{
    auto video = std::make_shared<ShapeVideo>();
    EXPECT_EQ(video->volume(), 0.5);
    EXPECT_FALSE(video->mute());
    EXPECT_TRUE(video->showPlayer());
    EXPECT_EQ(video->inPoint(), 0u);
    EXPECT_EQ(video->outPoint(), 0u);
    EXPECT_EQ(video->pseudoInPoint(), 0) << "the stored -1 never shows";
    EXPECT_EQ(video->contentItemId(), -1);
    EXPECT_TRUE(video->shouldRedraw());
    EXPECT_TRUE(std::isnan(video->x())) << "not a box kind";
    ASSERT_TRUE(video->stroke());
    EXPECT_EQ(video->stroke()->weight(), 1) << "the invisible stroke of weight 0 reports 1";
    EXPECT_EQ(video->transferableProperties().back(), "useThumbnail");
    EXPECT_EQ(video->transferableProperties().size(), 15u);

    video->setOutPoint(9000);
    // A pseudo point set to 0 or more is returned as it is, while -1 means unset and lets the real
    // point through. So the reads go 4000 and then, after -1, 9000.
    video->setPseudoOutPoint(4000);
    EXPECT_EQ(video->pseudoOutPoint(), 4000);
    video->setPseudoOutPoint(-1);
    EXPECT_EQ(video->pseudoOutPoint(), 9000) << "follows outPoint again";

    video->setX(10);
    video->setY(20);
    video->setWidth(40);
    video->setHeight(30);
    // A video draws an outline of its box, so preDraw has to run before there are commands to
    // count. Its position starts as NaN, which is why all four box values are set first.
    video->preDraw();
    EXPECT_EQ(video->commands().size(), 5u);
    EXPECT_EQ(video->bounds(), Rectangle(10, 20, 40, 30));
}

TEST_F(MediaShapes, EachVideoSettingAnnouncesItself)
{
    ShapeVideo video;
    record(video);
    // Beginning to load is silent; the end of loading sends the first shapeUpdated in the list
    // below.
    video.setIsLoadingAsset(true);
    EXPECT_TRUE(sent.empty());
    video.setIsLoadingAsset(false);
    video.setInPoint(100);
    video.setOutPoint(200);
    video.setVolume(0.8);
    video.setMute(true);
    video.setShowPlayer(false);
    video.setUseThumbnail(true);
    video.setLoadVideo(false);
    video.setUsePseudoStreaming(true);
    video.setCreateController(false);
    // The order of the list ties the first five events to their setters. The five calls after
    // setMute leave just three events, so some of those settings change without notice.
    EXPECT_EQ(sent, (std::vector<std::string>{"shapeUpdated", "onInPointChanged", "onOutPointChanged", "onVolumeChanged",
                        "onMuteChanged", "shapeUpdated", "shapeUpdated", "loadAsset"}));
}

TEST_F(MediaShapes, AVideoTakesItsNumberAndSizeFromTheModelOnceFound)
{
    auto video = std::make_shared<ShapeVideo>();
    // The name is the key for finding the model. Without a match the getters fall back to -1, so a
    // caller has to check for that before using a size or a ratio.
    video->setLogicalName("clip");
    EXPECT_FALSE(video->model());
    EXPECT_EQ(video->contentItemId(), -1);
    EXPECT_EQ(video->orgWidth(), -1) << "without a model the shape has no content size";
    EXPECT_EQ(video->originalAspectRatio(), -1);

    // Same name but a different model class: the lookup must test the type too, or the video would
    // take a sound for its clip.
    ObjectFactory::create<SoundModel>("", "clip", "", "", "content_sound");
    EXPECT_FALSE(video->model()) << "another kind of model";

    // The model is registered after the video has already looked in vain, so a failed lookup is
    // not remembered and the next read tries again.
    auto model = ObjectFactory::create<VideoModel>("", "clip", "", "", "content_video");
    model->setContentItemId(42);
    model->setOrgWidth(640);
    model->setOrgHeight(360);
    EXPECT_EQ(video->model(), model);
    EXPECT_EQ(video->contentItemId(), 42);
    EXPECT_EQ(video->orgWidth(), 640);
    EXPECT_DOUBLE_EQ(video->originalAspectRatio(), 640.0 / 360);

    // Neither a newer model of the same name, numbered 7, nor a new logical name displaces the one
    // already found. Renaming a video that has its model does not point it at other content.
    ObjectFactory::create<VideoModel>("", "clip", "", "", "content_video")->setContentItemId(7);
    video->setLogicalName("other");
    EXPECT_EQ(video->model(), model) << "a found model is kept";
    EXPECT_EQ(video->contentItemId(), 42);
}

TEST_F(MediaShapes, AVideoCopyAnnouncesItsSettingsAndHasAStrokeOfItsOwn)
{
    auto video = std::make_shared<ShapeVideo>();
    video->setX(5);
    video->setY(6);
    video->setWidth(100);
    video->setHeight(50);
    video->setLogicalName("clip");
    video->setSource("http://cdn/clip.mp4");
    video->setInPoint(1000);
    video->setVolume(0.2);
    video->setContentItemId(9);
    video->setPatternType(3);
    video->setPseudoInPoint(500);
    video->setStroke(FormattingUtils::createStroke(0xFF0000, 1, 2));
    video->setDecorators({FormattingUtils::createStrokePattern(video->stroke(), 3)});

    auto target = std::make_shared<ShapeVideo>();
    // Recording starts before clone, because the events under test are sent while the copy is
    // being filled.
    record(*target);
    auto copy = std::dynamic_pointer_cast<ShapeVideo>(video->clone(target));
    ASSERT_EQ(copy, target);
    // The out point and mute were never set on the source and equal the target's defaults, yet
    // both are announced. Listeners can therefore not take such an event as proof that the value
    // differs.
    EXPECT_EQ(sent, (std::vector<std::string>{"onInPointChanged", "onOutPointChanged", "onVolumeChanged",
                        "onMuteChanged", "shapeUpdated", "shapeUpdated"}));
    EXPECT_EQ(copy->bounds(), Rectangle(5, 6, 100, 50));
    EXPECT_EQ(copy->logicalName(), "clip");
    EXPECT_EQ(copy->source(), "http://cdn/clip.mp4");
    EXPECT_EQ(copy->inPoint(), 1000u);
    EXPECT_EQ(copy->volume(), 0.2);
    ASSERT_TRUE(copy->stroke());
    EXPECT_NE(copy->stroke(), video->stroke()) << "copies do not share the stroke object";
    EXPECT_EQ(copy->stroke()->weight(), 2);
    EXPECT_EQ(copy->patternType(), 3) << "the outline's dash pattern travels with the copy";
    EXPECT_EQ(copy->decorators(), video->decorators());
    EXPECT_EQ(copy->contentItemId(), -1) << "not copied";
    // The source had 500 here. The copy's own pseudo point is still unset, so the read falls
    // through to the copied in point of 1000.
    EXPECT_EQ(copy->pseudoInPoint(), 1000) << "the pseudo points are not copied";
}

TEST_F(MediaShapes, ASoundIsLookedUpOnEveryReadAndItsCopyOwnsItsStroke)
{
    auto audio = std::make_shared<ShapeAudio>();
    EXPECT_EQ(audio->bounds(), Rectangle(0, 0, 0, 0));
    // An unset number is NaN for a sound, whereas a video reports -1, so one check does not serve
    // both kinds.
    EXPECT_TRUE(std::isnan(audio->contentItemId()));
    audio->setLogicalName("song");
    EXPECT_FALSE(audio->model());
    auto first = ObjectFactory::create<SoundModel>("", "song", "", "", "content_sound");
    EXPECT_EQ(audio->model(), first);
    // Registering a second sound under the same name changes the answer at once: the newest one is
    // returned. A video in the same position would stay with its first model.
    auto second = ObjectFactory::create<SoundModel>("", "song", "", "", "content_sound");
    EXPECT_EQ(audio->model(), second) << "no model is kept";

    // Set on the shape itself, and unlike a video's number it is carried into the copy below.
    audio->setContentItemId(12);
    audio->setSource("http://cdn/song.mp3");
    audio->setStroke(FormattingUtils::createStroke(0x00FF00, 1, 3));
    auto copy = std::dynamic_pointer_cast<ShapeAudio>(audio->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->logicalName(), "song");
    EXPECT_EQ(copy->contentItemId(), 12);
    EXPECT_EQ(copy->source(), "http://cdn/song.mp3");
    ASSERT_TRUE(copy->stroke());
    EXPECT_NE(copy->stroke(), audio->stroke());
    EXPECT_EQ(copy->stroke()->weight(), 3);
}

TEST_F(MediaShapes, PicturesKnowTheirGIFsAndCopiesKeepTheirKind)
{
    auto image = std::make_shared<ShapeImage>(1, 2, 30, 40);
    image->setLogicalName("pic");
    // The answer depends on a model registered under the logical name, so a picture without one
    // counts as no GIF.
    EXPECT_FALSE(image->hasGIF()) << "nothing registered";
    auto model = ObjectFactory::create<ImageModel>("", "pic", "", "", "content_image");
    model->setMimeType("image/png");
    EXPECT_FALSE(image->hasGIF());
    // Changing the type on the registered model is enough; the image reads it anew on each call
    // and needs no notice.
    model->setMimeType("image/gif");
    EXPECT_TRUE(image->hasGIF());
    EXPECT_EQ(image->transferableProperties().back(), "decorators");
    image->preDraw();
    EXPECT_TRUE(image->commands().empty()) << "the view shows the picture";

    auto movie = std::make_shared<ShapeSWF>(10, 20, 300, 200);
    movie->setLogicalName("anim");
    movie->setSource("http://cdn/anim.swf");
    movie->setContentItemId(5);
    movie->setModelLoaded(true);
    movie->setPatternType(4);
    movie->setStroke(FormattingUtils::createStroke(0x0000FF, 1, 2));
    // An object of its own is set here so that the comparison after cloning is between real
    // bitmaps and not between two nulls.
    movie->setOriginalBitmapData(std::make_shared<platform::display::BitmapData>(2, 2, true, 0u));

    // Called without a target, clone has to create the object itself. The cast fails if a plain
    // image comes back, and the ASSERT then stops the test before the null copy is used.
    auto copy = std::dynamic_pointer_cast<ShapeSWF>(movie->clone());
    ASSERT_TRUE(copy) << "a movie picture's copy is a movie picture";
    EXPECT_EQ(copy->logicalName(), "anim");
    EXPECT_EQ(copy->source(), "http://cdn/anim.swf");
    EXPECT_EQ(copy->bounds(), Rectangle(10, 20, 300, 200));
    EXPECT_EQ(copy->patternType(), 4);
    EXPECT_NE(copy->stroke(), movie->stroke());
    EXPECT_EQ(copy->originalBitmapData(), movie->originalBitmapData()) << "the unaltered picture is shared";
    // The content number 5 and the loaded flag stay with the source, so the copy starts out as not
    // yet loaded even though its name and source are the same.
    EXPECT_EQ(copy->contentItemId(), -1);
    EXPECT_FALSE(copy->modelLoaded());

    // With a target, clone fills that object and returns the same pointer, so a caller may go on
    // using either one.
    auto into = std::make_shared<ShapeImage>();
    EXPECT_EQ(image->clone(into), into);
    EXPECT_EQ(into->bounds(), Rectangle(1, 2, 30, 40)) << "a given target takes the box too";

    auto imageCopy = image->clone();
    EXPECT_FALSE(std::dynamic_pointer_cast<ShapeSWF>(imageCopy));
    test::RecordingShapeVisitor visitor;
    // The shapes are visited through the common interface pointer, so the recorded operation shows
    // each class's own accept. The two copies in the list prove that cloning keeps the kind for
    // visitors as well.
    for (const auto& shape : std::vector<riaFramework::data::IShapePtr>{image, copy, imageCopy,
             std::make_shared<ShapeVideo>(), std::make_shared<ShapeAudio>()})
        shape->accept(visitor);
    EXPECT_EQ(visitor.operations(),
        (std::vector<std::string>{"visitImage", "visitSWF", "visitImage", "visitVideo", "visitAudio"}));
}

namespace {

// The canvas fixture needs the same clearing, since the resize test registers a video model under
// a name that other tests use too.
struct MediaOnTheTool : test::transform::Canvas {
    ~MediaOnTheTool() override { ObjectFactory::clearAllObjects(); }

    // Adds a shape, drags its bottom right corner to (180, 140) and takes it off again, so that
    // one canvas serves several shapes in turn. The shape must start as the box (100, 100, 40, 20)
    // for the expected sizes to hold.
    template <class S>
    void resizeByTheCorner(const std::shared_ptr<S>& shape)
    {
        coordinator->addTransformable(shape);
        clock.runDeferred();
        // Drops whatever adding the shape may have recorded, so the record checked below comes
        // from the drag.
        records.clear();
        dragHandle(static_cast<TransformTool::Types::TransformToolBase&>(*shape->transformTool()), "br", 180, 140);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().objects.front(), shape);
        coordinator->clear();
    }
};

}  // namespace

TEST_F(MediaOnTheTool, TheBoxHandlesWriteTheTransformDataBack)
{
    auto image = std::make_shared<ShapeImage>(100, 100, 40, 20);
    resizeByTheCorner(image);
    // The corner goes from (140, 120) to (180, 140) while the top left stays at (100, 100), so the
    // box becomes 80 by 40.
    EXPECT_EQ(image->bounds(), Rectangle(100, 100, 80, 40));

    auto movie = std::make_shared<ShapeSWF>(100, 100, 40, 20);
    resizeByTheCorner(movie);
    EXPECT_EQ(movie->bounds(), Rectangle(100, 100, 80, 40));

    auto audio = std::make_shared<ShapeAudio>(100, 100, 40, 20);
    resizeByTheCorner(audio);
    audio->preDraw();
    EXPECT_EQ(audio->bounds(), Rectangle(100, 100, 80, 40));

    // A video keeps the proportions of its clip.
    auto model = ObjectFactory::create<VideoModel>("", "clip", "", "", "content_video");
    // The clip's ratio is 200 / 100 = 2, the same as that of the 40 by 20 box below. Model and
    // name are in place before the resize, so the tool can read the ratio from the shape.
    model->setOrgWidth(200);
    model->setOrgHeight(100);
    auto video = std::make_shared<ShapeVideo>();
    video->setLogicalName("clip");
    video->setX(100);
    video->setY(100);
    video->setWidth(40);
    video->setHeight(20);
    resizeByTheCorner(video);
    const auto b = video->bounds();
    EXPECT_EQ(b.x, 100);
    // Checks the ratio with a small tolerance and, below, that the box grew; the exact size is
    // left open.
    EXPECT_NEAR(b.width / b.height, 2, 1e-9);
    EXPECT_GT(b.width, 40);
}
