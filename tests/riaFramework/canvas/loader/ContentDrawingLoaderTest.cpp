/*
 * Drives ContentDrawingLoader from SVG text to a populated slide, against a local server whose
 * answers each test sets up first. A load places the shapes at once, then waits until the pictures
 * have announced their assets or the time-out has passed, and reports one finish, which Finishes
 * counts. Tests hold the state right after load against the state after runUntil to see what was
 * still pending. Some of them replace process-wide objects such as the visitor, the font manager
 * or the servlet address, and put these back at their end.
 */
#include "riaFramework/canvas/loader/LoaderFixture.h"

#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/serialization/writer/DrawingSlides.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "support/riaFramework/GeometryViewFactory.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

using loadertest::Finishes;
using loadertest::LoaderTest;
using loadertest::fixtureText;
using riaFramework::loaders::ContentDrawingLoader;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;

// Counts the log lines that hold both the name and an error mark. The name is matched as a
// substring, so lines about longer names that contain it count too.
int errorsNaming(const assetviews::LogLines& log, const std::string& name)
{
    int count = 0;
    for (const auto& line : log.lines) {
        if (line.find(name) != std::string::npos && line.find("[ErrorID") != std::string::npos)
            ++count;
    }
    return count;
}

// Pictures whose views never report their asset: a view that loads nothing.
class SilentPictureVisitor : public riaFramework::factories::Visitor {
public:
    void visitImage(const std::shared_ptr<riaFramework::data::ShapeImage>& shape) override
    {
        // The double goes through make like a real view, so the shape is still placed on the
        // slide. Just the asset announcement is absent, and that leaves the load waiting.
        make(std::make_shared<test::ShapeViewDouble>(shape), shape);
    }
};

}  // namespace

TEST_F(LoaderTest, ThreeSlidesFinishAfterTheirLastAnnouncementWithRepeatedNamesAndAMissingPicture)
{
    servePicture("/pics/a.png", RED);
    servePicture("/pics/b.png", GREEN);
    server().answer("GET", "/pics/gone.png", test::Response::text(404, "<html><body>Not Found</body></html>", "text/html"));

    std::shared_ptr<Finishes> first, second, third;
    auto drawing1 = model("doc-1", document("slide1_text.svg"));
    auto slide1 = load(drawing1, &first);
    // No picture on it: placed and finished inside the call, never marked loading.
    EXPECT_EQ(first->count, 1);
    EXPECT_FALSE(slide1->isLoading());
    // The legacy text box has no view of its own; it still loses its rotation handle, the flow-text box keeps it.
    EXPECT_EQ(placedUIDs(*slide1), (std::vector<std::string>{"ShapeRectangle", "ShapeTLFBox"}));
    // Placed without cloning, the model's own shapes show the handle options they were given.
    loader().populateSlide(factory->createSlideData("", "", ""), drawing1, false, false);
    std::map<std::string, int> options;
    // Read from the model, not from the slide: without cloning both hold the same shapes, so what
    // the loader sets shows up here.
    for (const auto& shape : ContentDrawingLoader::modelShapes(*drawing1))
        options[shape->uid()] = shape->transformOptions();
    // 247 is 255 with the bit of value 8 cleared, the one option the legacy text box loses.
    EXPECT_EQ(options["u-text"], 247);
    EXPECT_EQ(options["u-tlf"], 255);
    EXPECT_EQ(options["u-box"], 255);

    auto slide2 = load(model("doc-2", document("slide2_repeated.svg")), &second);
    auto slide3 = load(model("doc-3", document("slide3_missing.svg")), &third);
    // The pictures are still on their way when load returns, so the shapes are placed but the
    // finish has not come.
    EXPECT_EQ(second->count, 0);
    EXPECT_TRUE(slide2->isLoading());
    EXPECT_EQ(placedUIDs(*slide2), (std::vector<std::string>{"pic-a", "pic-a", "pic-b"}));
    EXPECT_FALSE(preloaderClear());

    // Each announcement lowers the count of its own load by one: two shapes of one name count twice.
    int announced = 0;
    std::vector<int> countsSeen;
    for (const auto& view : slide2->view()->shapeViewList()) {
        if (!std::dynamic_pointer_cast<riaFramework::data::ShapeImage>(view->shape()))
            continue;
        // Priority 100 is meant to put this listener ahead of the loader's own, so it sees the
        // finish count as it stood before the announcement was handled. The listeners are added
        // before runUntil, while no picture has been announced.
        view->shape()->addEventListener(riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED,
            [&](platform::core::Event&) {
                ++announced;
                countsSeen.push_back(second->count);
            }, false, 100);
    }
    // The third slide has a picture answered with 404 and must finish all the same.
    runUntil([&] { return second->count == 1 && third->count == 1; });
    EXPECT_EQ(announced, 3);
    // The third value is the telling one: even at the last announcement the finish had not been
    // raised yet.
    EXPECT_EQ(countsSeen, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(second->count, 1);
    EXPECT_EQ(second->detail->loadCount(), 0);
    EXPECT_TRUE(second->detail->loaded());
    EXPECT_FALSE(slide2->isLoading());
    EXPECT_TRUE(slide2->populated());
    EXPECT_FALSE(slide3->isLoading());
    EXPECT_TRUE(preloaderClear());

    // Nothing raises a second finish: later announcements of the same shapes are not heard.
    settle();
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(second->count, 1);
    EXPECT_EQ(third->count, 1);
}

TEST_F(LoaderTest, AShapeThatNeverAnnouncesFinishesTheLoadAfterTheTimeOutAndIsNamedInTheLog)
{
    // Set before load, because the views are made during that call.
    riaFramework::factories::Visitor::setInstance(std::make_shared<SilentPictureVisitor>());
    std::shared_ptr<Finishes> heard;
    auto slide = load(model("doc-silent", document("slide3_missing.svg")), &heard);
    EXPECT_TRUE(slide->isLoading());
    EXPECT_FALSE(preloaderClear());

    // Stops one millisecond short of the limit and then steps onto it, which pins the finish to
    // the exact time.
    clock.advance(ContentDrawingLoader::ASSET_TIMEOUT_MS - 1);
    EXPECT_EQ(heard->count, 0);
    clock.advance(1);
    EXPECT_EQ(heard->count, 1);
    EXPECT_FALSE(slide->isLoading());
    EXPECT_TRUE(preloaderClear());
    // The time-out ends the wait but does not take the shapes off the slide.
    EXPECT_EQ(placedUIDs(*slide), (std::vector<std::string>{"pic-b", "pic-gone"}));
    const auto lines = log->containing("never announced");
    // Both silent pictures share a single line; there is not one line for each.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("pic-b"), std::string::npos);
    EXPECT_NE(lines[0].find("pic-gone"), std::string::npos);
    EXPECT_EQ(loader().pendingAssetCount(), 0u);
    // The visitor is shared by the whole process, so the silent one must not stay behind for later
    // tests.
    riaFramework::factories::Visitor::setInstance(nullptr);
}

TEST_F(LoaderTest, BadDocumentsLeaveTheirSlideEmptyWithOneErrorLineAndTheOthersLoad)
{
    servePicture("/pics/a.png", RED);
    servePicture("/pics/b.png", GREEN);
    server().answer("GET", "/docs/missing.svg", test::Response::text(404, "<html>Not Found</html>", "text/html"));
    // An error page sent with status 200: the status alone cannot reveal it, so the content has to
    // be refused as a drawing.
    server().answer("GET", "/docs/error.svg",
        test::Response::text(200, "<html><head><title>Error</title></head><body>Server error</body></html>", "text/html"));
    // The text breaks off inside a tag, so it is not well-formed XML.
    server().answer("GET", "/docs/broken.svg", test::Response::text(200, "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "image/svg+xml"));
    server().answer("GET", "/docs/good.svg", test::Response::text(200, document("slide2_repeated.svg"), "image/svg+xml"));

    struct Case {
        const char* name;
        const char* path;
    };
    for (const Case& bad : {Case{"doc-404", "/docs/missing.svg"}, Case{"doc-html", "/docs/error.svg"},
             Case{"doc-broken", "/docs/broken.svg"}}) {
        SCOPED_TRACE(bad.name);
        std::shared_ptr<Finishes> before, badHeard, after;
        // Each bad document is loaded between two good ones, so trouble that spreads to an earlier
        // or a later load would show.
        auto good1 = load(fetched(std::string(bad.name) + "-before", "/docs/good.svg"), &before);
        auto empty = load(fetched(bad.name, bad.path), &badHeard);
        auto good2 = load(fetched(std::string(bad.name) + "-after", "/docs/good.svg"), &after);

        // Read before runUntil: the bad load has already finished by the time the three calls
        // return.
        EXPECT_EQ(badHeard->count, 1);
        EXPECT_TRUE(placedUIDs(*empty).empty());
        // The good documents' names start with the same text, so an error about either of them
        // would raise this count above 1.
        EXPECT_EQ(errorsNaming(*log, bad.name), 1);
        runUntil([&] { return before->count == 1 && after->count == 1; });
        EXPECT_EQ(placedUIDs(*good1), (std::vector<std::string>{"pic-a", "pic-a", "pic-b"}));
        EXPECT_EQ(placedUIDs(*good2), (std::vector<std::string>{"pic-a", "pic-a", "pic-b"}));
        EXPECT_TRUE(preloaderClear());
    }
}

// Every picture of a large document is fetched, one request at a time, and the document finishes once.
void LoaderTest::picturesLoadOneAtATime(int PICTURES)
{
    std::string text = fixtureText("slide3_missing.svg");
    // Everything from the first image up to the closing tag is cut out and replaced by the
    // generated pictures, while the head of the document stays as it is.
    const auto start = text.find("  <image tovrand:className");
    const auto end = text.rfind("</svg>");
    std::string shapes;
    for (int i = 0; i < PICTURES; ++i) {
        // The number goes into the name, the uid and the address, so no two pictures can share a
        // request or a cache entry.
        const std::string n = std::to_string(i);
        shapes += "  <image tovrand:className=\"Image\" tovrand:logicalName=\"many-" + n
                  + "\" tovrand:imageType=\"image\" id=\"m" + n + "\" x=\"1.00\" y=\"1.00\" width=\"4.00\" height=\"4.00\" xlink:href=\""
                  + server().url("/many/") + n + ".png\" tovrand:uid=\"m" + n + "\" tovrand:shapeName=\"m" + n
                  + "\" tovrand:tabIndex=\"0\" tovrand:Z=\"0\" tovrand:isInBackground=\"true\" tovrand:filters=\"0\" fill=\"none\""
                    " stroke=\"#000000\" stroke-width=\"1.00\" stroke-opacity=\"0.00\"><tovrand:actions/></image>\n";
    }
    text = text.substr(0, start) + shapes + text.substr(end);

    // Atomic because the handler may run on the server's threads while the test thread waits.
    std::atomic<int> inFlight{0};
    std::atomic<int> most{0};
    const std::string png = assetviews::toText(assetviews::pngBytes(4, 4, RED));
    server().handlePrefix("GET", "/many/", [&](const test::Request&) {
        const int now = ++inFlight;
        int seen = most.load();
        // Raises most to now unless another thread has already stored a higher value. A failed
        // exchange reloads seen, so the comparison is made afresh: with now = 2 and seen = 1 it
        // retries until 2 is stored or seen has reached 2.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Holds the request open for a moment, so that requests sent side by side would really
        // overlap here.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        // Lowered before the response is returned, so a client that sends its next request on
        // receiving this one is not counted as overlapping.
        --inFlight;
        return test::Response::text(200, png, "image/png");
    });

    std::shared_ptr<Finishes> heard;
    auto slide = load(model("doc-many", text), &heard);
    EXPECT_EQ(placedUIDs(*slide).size(), std::size_t(PICTURES));
    // Placing the shapes must not send off a burst of requests: when load returns, one at the very
    // most has arrived.
    EXPECT_LE(server().requestCount(), 1u);
    runUntil([&] { return heard->count == 1; }, 600000);
    EXPECT_EQ(heard->count, 1);
    EXPECT_EQ(server().requestCount(), std::size_t(PICTURES));
    // Exactly 1 says that the handler did run and that it never had two requests at once.
    EXPECT_EQ(most.load(), 1);
    EXPECT_TRUE(preloaderClear());
}

TEST_F(LoaderTest, ManyPicturesLoadOneAtATimeThroughTheAssetManager)
{
    picturesLoadOneAtATime(500);
}

// The full size, under the long label; LOADER_PICTURES=<n> runs another count.
TEST_F(LoaderTest, TenThousandPicturesLoadOneAtATimeThroughTheAssetManager)
{
    // The count must be at least 1. atoi turns text that is no number into 0, and with no requests
    // the highest count stays 0 and the check for 1 fails.
    picturesLoadOneAtATime(std::getenv("LOADER_PICTURES") ? std::atoi(std::getenv("LOADER_PICTURES")) : 10000);
}

TEST_F(LoaderTest, NamesWithURLCharactersReachTheManagersAsNamesAndEveryAddressIsEncoded)
{
    services::rpc::utils::CommonServlets::init(server().url("/servlet"), "");
    const std::string tricky = "a&b #c/../d e";
    std::string text = fixtureText("slide3_missing.svg");
    // In the XML the ampersand has to be written as an entity; the reader turns it back into the
    // plain name held in tricky.
    text = loadertest::replaceAll(text, "tovrand:logicalName=\"pic-b\"", "tovrand:logicalName=\"a&amp;b #c/../d e\"");
    // Without an address of its own the picture has to be fetched by its logical name. This must
    // come before the next replacement, which removes the {server} mark it searches for.
    text = loadertest::replaceAll(text, "xlink:href=\"{server}/pics/b.png\"", "xlink:href=\"\"");
    text = loadertest::replaceAll(text, "{server}", server().url(""));
    server().answerPrefix("GET", "/servlet/", test::Response::text(200, assetviews::toText(assetviews::pngBytes(4, 4, RED)), "image/png"));
    server().answer("GET", "/pics/gone.png", test::Response::text(404, "", "text/html"));

    std::shared_ptr<Finishes> heard;
    auto drawing = model("doc-tricky", text);
    auto slide = load(drawing, &heard);
    runUntil([&] { return heard->count == 1; });

    // The asset manager knows the name as it stands, and the address made for it carries it encoded.
    ASSERT_TRUE(manager->getAssetFromCache(tricky));
    auto picture = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(tricky);
    ASSERT_TRUE(picture);
    // Each reserved character is encoded: & becomes %26, the space %20, # %23 and / %2F. The dots
    // stay, but with both slashes encoded they no longer form a path step.
    EXPECT_EQ(picture->mediaURL(), server().url("/servlet/content?logicalName=a%26b%20%23c%2F..%2Fd%20e&getBinaryContent=1"));
    // No request walks up a path.
    for (std::size_t i = 0; i < server().requestCount(); ++i)
        EXPECT_EQ(server().request(i).path.find("/../"), std::string::npos) << server().request(i).target;
    // The servlet address is static state and would otherwise still point at this test's server.
    services::rpc::utils::CommonServlets::init("", "");
}

TEST_F(LoaderTest, FontNamesWithURLCharactersAreFetchedAsOneEncodedSegmentOrNotAtAll)
{
    auto fonts = riaFramework::managers::FontManager::create();
    fonts->setResourceFolder(server().url("/res/"));
    // One family name needs encoding, and the other would climb out of the resource folder if it
    // were put into a path.
    fonts->setFontFamilyList({{"A B #C", 1, true}, {"../../etc", 1, true}});
    server().answerPrefix("GET", "/res/", test::Response::text(404, "", "text/plain"));
    std::string text = fixtureText("slide1_text.svg");
    // The text of the box is itself percent-encoded HTML. It now has two runs, one in each of the
    // two families.
    text = loadertest::replaceAll(text, "%3CP%3EHi%20%26%20bye%3C/P%3E",
        "%3CP%3E%3CFONT%20FACE%3D%22A%20B%20%23C%22%3EHi%3C/FONT%3E%3CFONT%20FACE%3D%22..%2F..%2Fetc%22%3Eyo%3C/FONT%3E%3C/P%3E");

    std::shared_ptr<Finishes> heard;
    auto slide = load(model("doc-fonts", text), &heard);
    runUntil([&] { return heard->count == 1; });

    std::vector<std::string> targets;
    for (std::size_t i = 0; i < server().requestCount(); ++i)
        targets.push_back(server().request(i).target);
    // Without any request the loop below would pass without checking anything.
    ASSERT_FALSE(targets.empty());
    for (const auto& target : targets) {
        // rfind with position 0 matches at the start alone, so this asks whether the target begins
        // with the font folder.
        EXPECT_EQ(target.rfind("/res/fonts/", 0), 0u) << target;
        EXPECT_EQ(target.find("etc"), std::string::npos) << target;
        EXPECT_EQ(target.find(' '), std::string::npos) << target;
        EXPECT_NE(target.find("A%20B%20%23C"), std::string::npos) << target;
    }
    EXPECT_EQ(placedUIDs(*slide), (std::vector<std::string>{"ShapeRectangle", "ShapeTLFBox"}));
    riaFramework::managers::FontManager::resetInstance();
}

TEST_F(LoaderTest, ReadingKeepsOneBackgroundAndCutsVideosToTheLimit)
{
    std::string text = fixtureText("slide1_text.svg");
    // Cuts out the whole background element. The 5 covers the four characters of the closing tag
    // and the line break after it.
    const std::string background = text.substr(text.find("  <g tovrand:className=\"Background\""),
        text.find("</g>", text.find("tovrand:className=\"Background\"")) + 5 - text.find("  <g tovrand:className=\"Background\""));
    // Puts a copy of the background before the box, so the document now holds one more than the
    // reader may keep.
    text = loadertest::replaceAll(text, "  <rect id=\"box\"", background + "  <rect id=\"box\"");
    auto drawing = model("doc-two-backgrounds", text);
    // Reads the model without any slide, so what follows is the result of reading alone.
    loader().deserializeSVGModel(drawing, 5000);
    const auto shapes = ContentDrawingLoader::modelShapes(*drawing);
    int backgrounds = 0;
    for (const auto& shape : shapes)
        backgrounds += std::dynamic_pointer_cast<riaFramework::data::ShapeBackground>(shape) != nullptr;
    EXPECT_EQ(backgrounds, 1);
    ASSERT_TRUE(ContentDrawingLoader::modelCanvasProperties(*drawing));
    EXPECT_EQ(ContentDrawingLoader::modelCanvasProperties(*drawing)->get("slideUID"), "slide-1");
    // Reading lists the two fonts but does not load them.
    EXPECT_FALSE(drawing->fontsLoaded());
    EXPECT_EQ(drawing->fonts()->size(), 2u);
}

namespace {

// The shape elements of a written document: what follows the slide's actions.
std::string shapeElements(const std::string& document)
{
    const std::string after = "</defs>\n  <tovrand:actions/>\n";
    const auto at = document.find(after);
    // If the mark is absent the whole text is returned, so a comparison still has something to
    // work on.
    return at == std::string::npos ? document : document.substr(at + after.size());
}

}  // namespace

// A drawing the loader places on a slide as copies of its shapes is written again as it was read: the copies
// keep the uid, name, id, tab index, effects and percent values of each shape, at every depth of groups.
TEST_F(LoaderTest, PlacedCopiesWriteTheShapesAsTheyWereRead)
{
    // Held for the whole test, so that the views made in all three rounds come from this factory.
    const test::GeometryViewFactory::Installed geometryViews;
    for (auto make : {writertest::nestedGroups, writertest::rotation, writertest::dashedStroke}) {
        auto built = make();
        // Z is the place in the drawing order, which the canvas gives each shape it shows.
        int tab = 0;
        for (const auto& shape : built.canvas->shapeDataList()) {
            // Gives the shapes differing values that a copy could lose: the first gets tab index
            // 3, Z 0 and effect 1, the second 6, 1 and 2. The remainder keeps effects between 0
            // and 5.
            shape->setTabIndex(++tab * 3);
            shape->setZ(tab - 1);
            shape->setEffects({tab % 6});
        }
        const std::string text = riaFramework::serialization::Serializer().serialize(built.slide);
        std::shared_ptr<Finishes> heard;
        auto drawing = model("doc-" + std::to_string(tab), text);
        auto slide = load(drawing, &heard);
        runUntil([&] { return heard->count == 1; });
        const std::string written = riaFramework::serialization::Serializer().serialize(slide);
        // The heads of the two documents are left out, since the claim is about the shapes.
        EXPECT_EQ(shapeElements(written), shapeElements(text));
        // The model keeps shapes of its own.
        EXPECT_NE(ContentDrawingLoader::modelShapes(*drawing).back(), slide->view()->shapeDataList().back());
    }
}
