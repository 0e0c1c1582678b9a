/*
 * Loads an SVG drawing through the movie factory's slide loader and checks the shapes, views,
 * addresses and texts that come out. Each load fills placeholders in a fixture file, wraps the
 * text in a model, deserialises it and populates a named layer of the one slide, then runs
 * deferred work until the expected views exist. The tests look either at the layer's views or at
 * the shapes kept in the model, which are separate objects. Modes and thumbnail choices have to be
 * set before a load, since the shapes take them over during it.
 */
#include "applications/cinefold/timeline/factory/FactoryFixture.h"

#include "applications/cinefold/factory/CinefoldDeserializer.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace factorytest;
using riaFramework::views::ArtCanvas;

// The search resumes behind the inserted text, so a replacement may contain what it replaces: in
// "a&b" the "&" at 1 becomes "&amp;" and the search goes on at 6, past the new ampersand. The
// searched text must not be empty, as it would match at each position without end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Picks by the dynamic type of the shape and keeps the order of the views; views with other shapes
// are skipped.
template <class T>
std::vector<std::shared_ptr<T>> shapesOf(const ArtCanvas::ShapeViews& views)
{
    std::vector<std::shared_ptr<T>> found;
    for (const auto& view : views)
        if (auto shape = std::dynamic_pointer_cast<T>(view->shape()))
            found.push_back(shape);
    return found;
}

// A drawing with two backgrounds, a picture without source, a video and three texts, read by the movie
// factory's loader into one canvas layer of the movie slide.
class MovieDrawingLoadTest : public MovieFactoryTest {
protected:
    // Two backgrounds, the picture and the video; the classic text boxes get no view on this canvas.
    static constexpr std::size_t SHAPES = 4;

    // The slide is built after the video is registered and before any load, so each test starts
    // with an empty movie slide.
    void SetUp() override
    {
        MovieFactoryTest::SetUp();
        // The drawing's video is known with its address, so its view asks for no content record.
        video = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "vid", "", "", "content_video_h264");
        video->setMediaURL(server().url("/media/vid.mp4"));
        video->setThumbnailURL(server().url("/media/vid.png"));
        slide = buildWithSlide();
        canvas = slide->view();
        // Picture requests get a small valid PNG, whatever their query, while the video's own
        // files answer 404, so no test depends on playable media.
        server().answerPrefix("GET", "/servlet/", test::Response::text(200, assetviews::toText(assetviews::pngBytes(4, 4, 0xFF00FF00)), "image/png"));
        server().answerPrefix("GET", "/media/", test::Response::text(404, "", "text/plain"));
    }
    // Lets go of the canvas and slide before the base clears the slides and disposes the factory.
    void TearDown() override
    {
        canvas.reset();
        slide.reset();
        MovieFactoryTest::TearDown();
    }

    // Finds the drawing beside this source file, so the working directory does not matter.
    std::string drawingText(const std::string& picture) const
    {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures" / "movie_drawing.svg");
        std::stringstream text;
        text << in.rdbuf();
        // The name goes into XML, so its ampersands are escaped first: "pic&1#x y" is written as
        // "pic&amp;1#x y" and read back as the original.
        return replaceAll(replaceAll(text.str(), "{picture}", replaceAll(picture, "&", "&amp;")), "{server}", server().url(""));
    }

    // The views of the layer after the loader filled it from a drawing of that picture name.
    ArtCanvas::ShapeViews load(const std::string& layer, const std::string& picture = "pic", bool thumbnails = true)
    {
        // Each call needs a layer name not used before in the test, as the layer and the drawing's
        // logical name are both made from it.
        canvas->createLayer(layer);
        // Set before populating, because the video shape takes the layer's choice while it is
        // being loaded.
        canvas->layers().at(layer)->setUseThumbnails(thumbnails);
        const std::string text = drawingText(picture);
        auto drawing = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "drawing-" + layer);
        drawing->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
        // Keeps the drawing for the test: models.front() is the one from the first load, whose own
        // shapes can be compared with the copies in the layer.
        models.push_back(drawing);
        // Reads the drawing's text into shapes first; populating then copies them into the layer.
        factory->slideLoader()->deserializeSVGModel(drawing);
        factory->slideLoader()->populateSlide(slide, drawing, false, true, layer, false);
        // The texts come once the fonts they name have been fetched or given up.
        auto views = [&] { return canvas->getViewsForLayer(layer).value_or(ArtCanvas::ShapeViews{}); };
        // Deferred work has to be run by hand in each round. The wait looks for exactly SHAPES
        // views, and a layer without any counts as an empty list.
        runUntil([&] {
            clock.runDeferred();
            return views().size() == SHAPES;
        });
        return views();
    }

    std::shared_ptr<kernel::contentModels::VideoModel> video;
    std::shared_ptr<riaFramework::data::SlideData> slide;
    std::shared_ptr<ArtCanvas> canvas;
    std::vector<std::shared_ptr<kernel::contentModels::SVGModel>> models;
};

// Looks at both sides of the copy: the layer's backgrounds turn transparent, the drawing's stay
// opaque.
TEST_F(MovieDrawingLoadTest, EveryBackgroundStaysInItsLayerSeeThroughAndEveryViewStartsHidden)
{
    const auto views = load("clip-1");
    ASSERT_EQ(views.size(), SHAPES);
    // Counted because the checks inside the loop would pass unnoticed if no background had
    // arrived.
    int backgrounds = 0;
    for (const auto& view : views) {
        EXPECT_FALSE(view->displayObject()->visible());
        auto background = std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewBackground>(view);
        if (!background)
            continue;
        ++backgrounds;
        EXPECT_EQ(background->getChildAt(0)->alpha(), 0) << "colour layer";
        EXPECT_EQ(background->backgroundMask()->alpha(), 0) << "mask";
        auto shape = std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(background->shape());
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->aspectRatio(), "normal");
        auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(shape->fill());
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->alpha(), 0);
    }
    EXPECT_EQ(backgrounds, 2);

    // The layer holds copies: the drawing's own backgrounds keep their paint.
    for (const auto& shape : riaFramework::loaders::ContentDrawingLoader::modelShapes(*models.front()))
        if (auto own = std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(shape))
            EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::SolidFill>(own->fill())->alpha(), 1);
}

// Follows each name from the drawing to the address in the model and on to the request the server
// received.
TEST_F(MovieDrawingLoadTest, PicturesWithoutSourceAreFetchedThroughTheContentDownloadFormWithTheirNameEncoded)
{
    struct Case {
        std::string name;
        std::string target;
    };
    // A number after "content_item_" is sent as an id, here 42. Other names go as logicalName with
    // "&", "#" and space encoded as %26, %23 and %20. "content_item_x" has the prefix but no
    // number, so it is treated as a name.
    const std::vector<Case> cases = {
        {"content_item_42", "/servlet/content?contentItemId=42&getBinaryContent=1"},
        {"pic&1#x y", "/servlet/content?logicalName=pic%261%23x%20y&getBinaryContent=1"},
        {"content_item_x", "/servlet/content?logicalName=content_item_x&getBinaryContent=1"},
    };
    int layer = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what earlier cases asked for, so the targets collected below belong to this name
        // alone.
        server().clearRequests();
        load("clip-" + std::to_string(++layer), c.name);
        // The model is registered under the plain name; only the address carries the encoded form.
        auto picture = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(c.name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->mediaURL(), server().url(c.target));
        // The fetch may come after the views. The wait uses the path before the "?", here
        // "/servlet/content", and leaves the exact query to the check below.
        runUntil([&] { return requestsFor(c.target.substr(0, c.target.find('?'))) > 0; });
        std::vector<std::string> targets;
        for (const auto& request : server().requests())
            if (request.path.rfind("/servlet/", 0) == 0)
                targets.push_back(request.target);
        // Other servlet requests may occur during a load, so the target only has to be among them.
        EXPECT_THAT(targets, testing::Contains(c.target));
    }

    // Asked directly, the picture flag changes nothing; the drawing editor's reader gives pictures a file address.
    applications::cinefold::serialization::CinefoldDeserializer movie;
    riaFramework::serialization::Deserializer drawing;
    EXPECT_EQ(movie.createMediaUrl("content_item_7", true), server().url("/servlet/content?contentItemId=7&getBinaryContent=1"));
    EXPECT_EQ(movie.createMediaUrl("content_item_7", false), movie.createMediaUrl("content_item_7", true));
    EXPECT_EQ(drawing.createMediaUrl("content_item_7", true), server().url("/servlet/file/ci/7/img"));
    // Zero does not count as an id: the whole name is sent instead.
    EXPECT_EQ(movie.createMediaUrl("content_item_0", true), server().url("/servlet/content?logicalName=content_item_0&getBinaryContent=1"));
}

// Each case loads the same drawing into a new layer and reads the one video shape from it.
TEST_F(MovieDrawingLoadTest, VideoShapesFollowTheModeAndTheLayersThumbnailChoiceAndShowNoPlayer)
{
    struct Case {
        std::string mode;
        bool preview10;
        bool thumbnails;
        bool pseudoStreaming;
        bool loadVideo;
    };
    // Pseudo streaming is on in the player mode and also in the editor mode when the preview flag
    // is set. Loading the video is off only for the exporter. The thumbnail value comes back as
    // the layer had it.
    const std::vector<Case> cases = {
        {"editor", false, true, false, true},
        {"player", false, false, true, true},
        {"editor", true, true, true, true},
        {"exporter", false, true, false, false},
    };
    int layer = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + (c.preview10 ? " preview" : "") + (c.thumbnails ? " thumbnails" : ""));
        // Static settings, read during the load, so they are set before it; TearDown resets them
        // for the next test.
        Settings::MODE = c.mode;
        Settings::PREVIEW_10 = c.preview10;
        const auto videos = shapesOf<riaFramework::data::ShapeVideo>(load("clip-" + std::to_string(++layer), "pic", c.thumbnails));
        ASSERT_EQ(videos.size(), 1u);
        EXPECT_EQ(videos[0]->usePseudoStreaming(), c.pseudoStreaming);
        EXPECT_EQ(videos[0]->loadVideo(), c.loadVideo);
        EXPECT_EQ(videos[0]->useThumbnail(), c.thumbnails);
        EXPECT_FALSE(videos[0]->showPlayer());
    }
}

// Reads the texts from the drawing's model, since they have no view in the layer to go by.
TEST_F(MovieDrawingLoadTest, DrawingTextsTakeTheMovieFamilies)
{
    load("clip-1");
    // Keyed by the word that tells each text apart, brackets included, so that a match is the
    // content of an element and not part of a tag.
    std::map<std::string, std::string> markup;
    for (const auto& shape : riaFramework::loaders::ContentDrawingLoader::modelShapes(*models.front()))
        if (auto text = std::dynamic_pointer_cast<riaFramework::data::ITextContainer>(shape))
            for (const std::string word : {">Hi<", ">Ho<", ">Pow<"})
                if (text->htmlText().find(word) != std::string::npos)
                    markup[word] = text->htmlText();
    // Makes sure all three texts were found; a missing key would otherwise be added as an empty
    // string by the lookups below.
    ASSERT_EQ(markup.size(), 3u);
    // "Arial" is a family the installation shows, kept as read although the table has an entry for it; a
    // family outside the table and the installation becomes "Arial"; one the table names goes to its entry.
    EXPECT_THAT(markup[">Hi<"], testing::HasSubstr("FACE=\"Arial\""));
    EXPECT_THAT(markup[">Ho<"], testing::HasSubstr("FACE=\"Arial\""));
    EXPECT_THAT(markup[">Pow<"], testing::HasSubstr("FACE=\"KomikaAxis\""));
}

}  // namespace
