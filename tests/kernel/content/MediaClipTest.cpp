/*
 * Checks MediaClip together with its volume envelope, PropertyGraph, and the events a clip sends.
 * The graph tests cover interpolation, summaries and XML by themselves. The clip tests then show
 * how in and out points move the ends of the envelope, and how the duration is looked up through a
 * model registered under the clip's logical name. Clips and models meet only through that
 * registry, so the fixture holds a registry scope and switches the static frame correction off for
 * each test.
 */
#include "kernel/content/MediaClip.h"
#include "foundation/utils/ArrayList.h"
#include "kernel/content/PropertyGraph.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"

#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using kernel::content::MediaClip;
using kernel::content::PropertyGraph;
using kernel::events::MediaClipEvent;

namespace {

using Pairs = std::vector<std::pair<double, double>>;

// Reduces the shared points to plain numbers, so that comparisons look at values and not at which
// object holds them.
Pairs pairs(const PropertyGraph::Points& points)
{
    Pairs out;
    for (const auto& p : points)
        out.emplace_back(p->x, p->y);
    return out;
}

// Creates new point objects on every call. Once the temporary list is gone the test holds none of
// them, which matters where a clip treats shared points differently.
PropertyGraph::Points points(const Pairs& values)
{
    PropertyGraph::Points out;
    for (const auto& [x, y] : values)
        out.push_back(std::make_shared<PropertyGraph::Point>(x, y));
    return out;
}


struct Heard {
    std::vector<std::string> types;
    // Listening is a separate step so that a test can finish its setup first without recording the
    // events of that setup. The handlers keep a pointer to this object, so it must stay in place
    // while the clip can dispatch.
    void listen(MediaClip& clip)
    {
        for (const auto* type : {"inPoint", "outPoint", "volumeChanged", "filtersApplied", "updateGraphPointsEvent",
                 "neighbourChanged", "selectedChanged", "lockGraphEvent"})
            clip.addEventListener(type, [this](platform::core::Event& event) { types.push_back(event.type()); });
    }
};

class MediaClipTest : public testing::Test {
protected:
    // The flag is static and applies to all clips. While it is off, times read back exactly as
    // written, and turning it on again afterwards keeps the change from leaking into other tests.
    void SetUp() override { MediaClip::CORRECT_POSITION = false; }
    void TearDown() override { MediaClip::CORRECT_POSITION = true; }

    test::RegistryScope registry;
};

}  // namespace

// A new graph is a flat line at 0.5 between its two limits. The last point still belongs to it, so
// 10000 gives 0.5, while 10001 falls back to 1.
TEST(PropertyGraph, ValueAtTime)
{
    PropertyGraph fresh(0, 10000);
    EXPECT_EQ(pairs(*fresh.graphPoints()), (Pairs{{0, 0.5}, {10000, 0.5}}));
    EXPECT_DOUBLE_EQ(fresh.getValueAtTime(5000), 0.5);
    EXPECT_DOUBLE_EQ(fresh.getValueAtTime(10000), 0.5);
    EXPECT_DOUBLE_EQ(fresh.getValueAtTime(10001), 1);

    struct Case {
        Pairs points;
        uint32_t time;
        double value;
    };
    // Between points the value is interpolated: 250 of 1000 on a line from 0 to 1 gives 0.25.
    // Before the first point the same slope is extended: 0.5 - 500 * 0.2 / 1000 = 0.4. A line that
    // is zero throughout stays 0 beyond its end, where the flat 0.5 line gave 1. A single point
    // gives 1, and no points give 0.
    const std::vector<Case> cases{
        {{{0, 0}, {1000, 1}}, 250, 0.25},
        {{{1000, 0.5}, {2000, 0.7}}, 500, 0.4},  // the line goes on before the first point
        {{{0, 0}, {1000, 0}}, 5000, 0},
        {{{500, 0.3}}, 500, 1},
        {{}, 10, 0},
    };
    for (const auto& c : cases) {
        PropertyGraph graph(0, 1000);
        graph.setGraphPoints(points(c.points));
        EXPECT_NEAR(graph.getValueAtTime(c.time), c.value, 1e-12) << c.time;
    }

    // Without points the graph counts as zero and as normalized at once, and its average is not a
    // number, so a caller has to expect NaN. After dispose the value is 1, unlike the 0 of an
    // empty graph.
    PropertyGraph empty(0, 1000);
    empty.setGraphPoints({});
    EXPECT_TRUE(empty.isZero());
    EXPECT_TRUE(empty.isNormalized());
    EXPECT_TRUE(std::isnan(empty.getAverageValue()));
    empty.dispose();
    EXPECT_DOUBLE_EQ(empty.getValueAtTime(0), 1);
}

TEST(PropertyGraph, SummariesXmlAndOverallValue)
{
    PropertyGraph graph(0, 20000);
    graph.setGraphPoints(points({{0, 0.5}, {1000, 1}}));
    // The average is a percentage: the values 0.5 and 1 give 75. A graph whose values are all 1
    // counts as normalized.
    EXPECT_DOUBLE_EQ(graph.getAverageValue(), 75);
    EXPECT_FALSE(graph.isNormalized());
    graph.setGraphPoints(points({{0, 1}, {500, 1}, {1000, 1}}));
    EXPECT_TRUE(graph.isNormalized());

    graph.setGraphPoints(points({{0, 1}, {1000, 0.5}}));
    auto document = graph.toXML();
    EXPECT_EQ(document->root().name(), "ValuePoints");
    auto children = document->root().elements("ValuePoint");
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].attribute("time").value(), "0");
    EXPECT_EQ(children[0].attribute("value").value(), "1");
    EXPECT_EQ(children[1].attribute("time").value(), "1000");
    EXPECT_EQ(children[1].attribute("value").value(), "0.5");
    // The reader starts with limits of its own, and afterwards it holds exactly the two points
    // from the XML, so reading replaces the points and does not add to them.
    PropertyGraph read(0, 0);
    read.fromXML(document->root());
    EXPECT_EQ(pairs(*read.graphPoints()), (Pairs{{0, 1}, {1000, 0.5}}));

    // The new flat line spans the limits given to the constructor, 0 to 20000, and not the 0 to
    // 1000 of the points it replaces.
    graph.setOverallValue(1);
    EXPECT_EQ(pairs(*graph.graphPoints()), (Pairs{{0, 1}, {20000, 1}}));
    auto copy = graph.clone();
    // The clone has its own point objects with equal values, so moving a point in one graph leaves
    // the other alone.
    EXPECT_NE(copy->graphPoints()->front(), graph.graphPoints()->front());
    EXPECT_EQ(pairs(*copy->graphPoints()), pairs(*graph.graphPoints()));
}

TEST_F(MediaClipTest, DurationAndLimitFollowTheModel)
{
    // With no model registered under the name, the lengths are 0 and the duration counts as
    // limited, while the name still has a readable fallback.
    MediaClip none("missing");
    EXPECT_EQ(none.outPoint(), 0u);
    EXPECT_EQ(none.duration(), 0);
    EXPECT_EQ(none.totalDuration(), 0u);
    EXPECT_EQ(none.endTime(), none.startTime());
    EXPECT_TRUE(none.durationLimit());
    EXPECT_EQ(none.name(), "dummy");

    auto video = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
        "", "movie", "", "", "content_video");
    video->setDuration(10000);
    // While the model is a proxy its own 10000 is not used, and a clip created then gets an out
    // point of 20000. A clip created after the proxy flag is cleared takes the real 10000.
    video->setProxy(true);
    EXPECT_EQ(MediaClip("movie").outPoint(), 20000u);
    video->setProxy(false);
    MediaClip parsed("movie");
    EXPECT_EQ(parsed.outPoint(), 10000u);
    EXPECT_EQ(parsed.contentType(), "content_video");
    EXPECT_TRUE(parsed.durationLimit());
    // A loopable video can fill any length, so the limit goes away, and the existing clip sees
    // this without being created again.
    video->setIsLoopable(true);
    EXPECT_FALSE(parsed.durationLimit());

    auto image = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "", "pic", "", "", "content_image");
    image->setProxy(false);
    // An image has no length of its own: the clip starts at 20000, is not limited, and accepts
    // another duration.
    MediaClip picture("pic");
    EXPECT_EQ(picture.outPoint(), 20000u);
    EXPECT_FALSE(picture.durationLimit());
    picture.setDuration(5000);
    EXPECT_EQ(picture.duration(), 5000);
}

// The model found by name is kept between reads: each change of the registry, the model or the name shows.
TEST_F(MediaClipTest, DurationFollowsChangesOfTheModelFoundByName)
{
    using kernel::dataModel::ObjectFactory;
    auto first = ObjectFactory::create<kernel::contentModels::VideoModel>("", "movie", "", "", "content_video");
    first->setDuration(10000);
    first->setProxy(false);
    // This one clip is kept for the whole test, so each result below depends on the clip noticing
    // the change and not on a new lookup by a new clip.
    MediaClip clip("movie");
    EXPECT_EQ(clip.duration(), 10000);
    EXPECT_TRUE(clip.durationLimit());

    first->setDuration(12000);  // the model itself changed
    EXPECT_EQ(clip.duration(), 12000);
    first->setProxy(true);
    EXPECT_EQ(clip.duration(), MediaClip::defaultDuration);
    EXPECT_TRUE(clip.durationLimit());
    first->setProxy(false);

    // Another model takes the name: the last registered wins.
    auto second = ObjectFactory::create<kernel::contentModels::VideoModel>("", "movie", "", "", "content_video");
    second->setDuration(7000);
    second->setProxy(false);
    second->setIsLoopable(true);
    EXPECT_EQ(clip.duration(), 7000);
    EXPECT_FALSE(clip.durationLimit());

    // The clip names another medium, an image: no stream, the default length.
    auto image = ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic", "", "", "content_image");
    image->setProxy(false);
    clip.setLogicalName("pic");
    EXPECT_EQ(clip.duration(), MediaClip::defaultDuration);
    EXPECT_FALSE(clip.durationLimit());
    clip.setLogicalName("movie");
    EXPECT_EQ(clip.duration(), 7000);

    // Removing the second model does not bring the first one back, although it has the same name
    // and is still held here. The clip reports 0 until the first is added again, and then 12000.
    // The reset also drops the test's own reference to the removed model.
    ObjectFactory::removeObject(second->uid());
    second.reset();
    EXPECT_EQ(clip.duration(), 0);
    EXPECT_TRUE(clip.durationLimit());
    ObjectFactory::addObject(first);
    EXPECT_EQ(clip.duration(), 12000);
    ObjectFactory::clearAllObjects();
    first.reset();
    image.reset();
    EXPECT_EQ(clip.duration(), 0);
}

// With correction on, times go to the nearest multiple of 40 ms. 1019 / 40 is 25.475 and goes down
// to 25 frames, or 1000. 1020 / 40 is exactly 25.5 and goes up to 26, or 1040. 1999 ends at 2000.
// With correction off the same inputs stay as they are.
TEST_F(MediaClipTest, PointsSnapToFramesWhenCorrectionIsOn)
{
    MediaClip clip("x");
    for (auto [written, stored] : std::vector<std::pair<uint32_t, uint32_t>>{{1019, 1019}, {1020, 1020}})
    {
        clip.setStartTime(written);
        EXPECT_EQ(clip.startTime(), stored);
    }
    MediaClip::CORRECT_POSITION = true;
    for (auto [written, stored] : std::vector<std::pair<uint32_t, uint32_t>>{{1019, 1000}, {1020, 1040}, {1999, 2000}})
    {
        clip.setStartTime(written);
        EXPECT_EQ(clip.startTime(), stored);
    }
}

TEST_F(MediaClipTest, InAndOutPointsReanchorTheEnvelopeAndAnnounceIt)
{
    MediaClip clip("x");
    // Duration and out point are set before the envelope is created, and the recorder is attached
    // after that, so the recorded list starts with the first in point below.
    clip.setDuration(20000);
    clip.setOutPoint(20000);
    clip.createPropertyGraph();
    Heard heard;
    heard.listen(clip);

    clip.setInPoint(5000);
    EXPECT_EQ(pairs(clip.graphPoints()), (Pairs{{5000, 1}, {20000, 1}}));
    clip.setOutPoint(30000);  // past the last point of a flat envelope: still two points
    EXPECT_EQ(pairs(clip.graphPoints()), (Pairs{{5000, 1}, {30000, 1}}));
    clip.setInPoint(0);
    EXPECT_EQ(pairs(clip.graphPoints()), (Pairs{{0, 1}, {30000, 1}}));
    // Each write sends the update of the points before the event of the in or out point itself, so
    // a listener to the latter already finds the envelope adjusted.
    EXPECT_EQ(heard.types, (std::vector<std::string>{"updateGraphPointsEvent", "inPoint", "updateGraphPointsEvent",
                               "outPoint", "updateGraphPointsEvent", "inPoint"}));

    clip.setGraphPoints(points({{0, 0}, {1000, 1}, {20000, 1}}));
    // The new in point lies halfway between the points at 0 and 1000, so the first point becomes
    // 500 with the interpolated value 0.5. The shape after it is unchanged.
    clip.setInPoint(500);
    EXPECT_EQ(pairs(clip.graphPoints()), (Pairs{{500, 0.5}, {1000, 1}, {20000, 1}}));

    heard.types.clear();
    // With this switched off, a new in point neither moves the envelope nor sends any of the
    // recorded events, its own included.
    clip.setUpdatePointsOnResize(false);
    clip.setInPoint(700);
    EXPECT_TRUE(heard.types.empty());
    EXPECT_EQ(pairs(clip.graphPoints()), (Pairs{{500, 0.5}, {1000, 1}, {20000, 1}}));

    // A point that someone else holds keeps its place and value there; the envelope gets a new one.
    clip.setUpdatePointsOnResize(true);
    clip.setGraphPoints(points({{500, 1}, {20000, 1}}));
    // This copies the list but shares the points in it, so the clip is no longer their only
    // holder. The clip must then replace the first point instead of moving it, while the untouched
    // last point stays shared.
    const auto held = clip.graphPoints();
    clip.setInPoint(800);
    EXPECT_EQ(pairs(held), (Pairs{{500, 1}, {20000, 1}}));
    EXPECT_EQ(pairs(clip.graphPoints()), (Pairs{{800, 1}, {20000, 1}}));
    EXPECT_NE(clip.graphPoints().front(), held.front());
    EXPECT_EQ(clip.graphPoints().back(), held.back());

    // An envelope without points is left so.
    clip.setGraphPoints({});
    // Moving the out point must not invent points for an envelope that has none.
    clip.setOutPoint(9000);
    EXPECT_TRUE(clip.graphPoints().empty());
}

TEST_F(MediaClipTest, ChangeEventsFireOnEveryWrite)
{
    MediaClip clip("x");
    Heard heard;
    clip.setSelected(true);  // nobody listens yet: no event
    heard.listen(clip);
    clip.setVolume(0.5);
    // The same value again still sends an event: the setters do not compare with the old value, so
    // a listener cannot take an event as proof of a change.
    clip.setVolume(0.5);
    clip.setIsLocked(true);
    clip.setSelected(false);
    auto other = std::make_shared<MediaClip>("y");
    clip.setLeftClip(other);
    clip.setFilters({});
    EXPECT_EQ(heard.types, (std::vector<std::string>{"volumeChanged", "volumeChanged", "lockGraphEvent",
                               "selectedChanged", "neighbourChanged", "filtersApplied"}));
    EXPECT_EQ(clip.leftClip(), other);
}

TEST_F(MediaClipTest, CloneCopiesThroughSettersAndLeavesIdentityBehind)
{
    auto clip = std::make_shared<MediaClip>("x");
    clip->setDuration(8000);
    clip->setContentType("content_video");
    clip->setLabel("label");
    clip->setStartTime(300);
    clip->setOutPoint(8000);
    clip->setInPoint(1000);
    clip->setVolume(0.3);
    clip->setPan(-1);
    clip->setMute(true);
    clip->setSelected(true);
    clip->setIsLocked(true);
    clip->setRightClip(std::make_shared<MediaClip>("y"));
    // The envelope is set after the in and out points, because those setters move its first and
    // last point.
    clip->setGraphPoints(points({{1000, 0.2}, {8000, 0.9}}));

    auto copy = clip->clone();
    EXPECT_NE(copy->uid(), clip->uid());
    EXPECT_EQ(copy->logicalName(), "x");
    EXPECT_EQ(copy->contentType(), "content_video");
    EXPECT_EQ(copy->label(), "label");
    EXPECT_EQ(copy->startTime(), 300u);
    EXPECT_EQ(copy->inPoint(), 1000u);
    EXPECT_EQ(copy->outPoint(), 8000u);
    EXPECT_DOUBLE_EQ(copy->volume(), 0.3);
    EXPECT_TRUE(copy->mute());
    EXPECT_EQ(copy->duration(), 8000);
    // Selection, lock and neighbour belong to the place of the original clip, so the copy starts
    // without them, just as it has a uid of its own.
    EXPECT_FALSE(copy->selected());
    EXPECT_FALSE(copy->isLocked());
    EXPECT_EQ(copy->rightClip(), nullptr);
    // The copy has a separate graph with equal points, so editing its envelope does not change the
    // original.
    EXPECT_NE(copy->propertyGraph(), clip->propertyGraph());
    EXPECT_EQ(pairs(copy->graphPoints()), (Pairs{{1000, 0.2}, {8000, 0.9}}));
    // The printed duration is the out point minus the in point, 8000 - 1000 = 7000, and not the
    // 8000 stored as the clip's duration.
    EXPECT_EQ(clip->toString(), "Content type: content_video  Id: " + clip->uid() +
                                    ", Logical name: x, Label: label, Start: 300, Duration: 7000");
}

TEST(MediaClipEvent, DefaultsAndClone)
{
    MediaClipEvent plain("inPoint");
    // NaN marks a number that was not given, since 0 would be a valid point and a valid volume.
    EXPECT_TRUE(std::isnan(plain.newPoint));
    EXPECT_TRUE(std::isnan(plain.volume));
    EXPECT_FALSE(plain.filters);
    EXPECT_TRUE(plain.detail.isNull());

    MediaClipEvent event("positionChanged", 1200, true);
    event.volume = 0.4;
    event.filters = std::make_shared<MediaClipEvent::Filters>();
    event.oldFilters = std::make_shared<MediaClipEvent::Filters>();
    auto point = std::make_shared<platform::display::geom::Point>(1, 2);
    event.newGraphPoints = std::make_shared<MediaClipEvent::Points>(MediaClipEvent::Points{point});
    event.detail = "clip";
    // A clone is not a full copy. It shares the filters, gets a new list that holds the same point
    // objects, and leaves out the old filters and the detail, so a handler that receives a clone
    // cannot rely on those two.
    auto copy = std::dynamic_pointer_cast<MediaClipEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->newPoint, 1200);
    EXPECT_TRUE(copy->bubbles());
    EXPECT_EQ(copy->volume, 0.4);
    EXPECT_EQ(copy->filters, event.filters);
    EXPECT_FALSE(copy->oldFilters);
    EXPECT_TRUE(copy->detail.isNull());
    ASSERT_TRUE(copy->newGraphPoints);
    EXPECT_NE(copy->newGraphPoints, event.newGraphPoints);
    EXPECT_EQ(copy->newGraphPoints->front(), point);
}

// A list of dynamic values keeps the clips it holds numbered, whether a value holds the clip as a clip
// or as the base object the item renderers hand around.
TEST_F(MediaClipTest, ListsOfDynamicValuesNumberTheClipsTheyHold)
{
    using platform::core::Variant;
    auto a = std::make_shared<MediaClip>("a"), b = std::make_shared<MediaClip>("b");
    auto c = std::make_shared<MediaClip>("c");
    // The index is the position in the whole list, counting values that are not clips: the text
    // takes 1, so the second clip gets 2.
    foundation::utils::ArrayList<Variant> list{Variant::native(a), Variant("text"),
        Variant::native(std::static_pointer_cast<kernel::dataModel::IBaseObject>(b))};
    EXPECT_EQ(a->index(), 0u);
    EXPECT_EQ(b->index(), 2u);
    // Inserting at the front moves the others up by one, so the text stands at 2 and the last clip
    // at 3. Removing that item again takes them back to 0 and 2.
    list.addItemAt(Variant::native(c), 0);
    EXPECT_EQ(std::vector<uint32_t>({c->index(), a->index(), b->index()}), std::vector<uint32_t>({0, 1, 3}));
    list.removeItemAt(0);
    EXPECT_EQ(std::vector<uint32_t>({a->index(), b->index()}), std::vector<uint32_t>({0, 2}));
    // The argument is a new value around the same clip, so the item is found by the object it
    // holds. The text then moves to 0 and the remaining clip to 1.
    list.removeItem(Variant::native(a));
    EXPECT_EQ(b->index(), 1u);
}
