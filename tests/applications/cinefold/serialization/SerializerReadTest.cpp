/*
 * Feeds project documents to the serializer's reading side and checks the clips, layers, events
 * and notices that come out, often writing the project again and comparing the text. Clips find
 * their media by logical name in ObjectFactory, so a test registers models first, then reads, then
 * looks at the clips through the sequence manager and at the layers through LayerManager. Those
 * registries are shared, so tests that read several projects clear them in between. A second
 * fixture adds a loopback server, where media are fetched during the read and the finishing event
 * comes after the call has returned.
 */
#include "SMILFixture.h"
#include "support/server/LoopbackTest.h"

#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Error.h"
#include "riaFramework/filters/IColorFilter.h"

#include <gtest/gtest.h>

#include <regex>

using applications::cinefold::managers::LayerManager;
using applications::cinefold::serialization::SerializationEvent;
using applications::cinefold::serialization::Serializer;
using kernel::content::MediaClipPtr;
using kernel::dataModel::ObjectFactory;
namespace models = kernel::contentModels;

namespace {

// Opens the document up to and including the outer par element; a test puts its layers after it
// and TAIL closes it. Some tests swap the type and the theme id by regular expression, so those
// attributes must keep this exact spelling, or the replacements silently match nothing.
const std::string HEAD = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                         "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
                         "tovrand:themeContentItemId=\"0\"><head/><body><par>";
const std::string TAIL = "</par></body></smil>";

// Collects the names of the two reading events in the order they arrive, and offers factories that
// register the media a document refers to.
class SMILReader : public smiltest::SMILFixture {
protected:
    void SetUp() override
    {
        smiltest::SMILFixture::SetUp();
        for (const auto& type : {SerializationEvent::ITEMS_CREATED, SerializationEvent::SERIALIZATION_FINISHED})
            serializer.addEventListener(type, [this](platform::core::Event& event) { events.push_back(event.type()); });
    }
    // The host name is static state that the round-trip test sets. Resetting it here covers a test
    // that a failed assertion ends early.
    void TearDown() override
    {
        models::ContentModelLoader::setHostName("");
        smiltest::SMILFixture::TearDown();
    }

public:
    // Registers a video under its logical name, the key by which a clip finds its medium; the
    // length is in milliseconds. The factories are public because the case lambdas of the
    // round-trip test call them through a SMILReader reference, which protected access from a
    // derived test class would not allow.
    std::shared_ptr<models::VideoModel> video(const std::string& name, uint32_t length, double id = -1,
        const std::string& url = {})
    {
        auto model = ObjectFactory::create<models::VideoModel>("", name, "", "", "content_video_h264");
        model->setDuration(length);
        model->setContentItemId(id);
        model->setMediaURL(url);
        return model;
    }
    std::shared_ptr<models::SoundModel> sound(const std::string& name, uint32_t length, double id = -1,
        const std::string& url = {})
    {
        auto model = ObjectFactory::create<models::SoundModel>("", name, "", "", "content_sound");
        model->setDuration(length);
        model->setContentItemId(id);
        model->setMediaURL(url);
        return model;
    }
    // A picture is given no length, so its clip's length comes from the document or, where that is
    // unusable, from the 20000 ms default that the repair test shows.
    std::shared_ptr<models::ImageModel> image(const std::string& name, double id = -1, const std::string& url = {})
    {
        auto model = ObjectFactory::create<models::ImageModel>("", name, "", "", "content_image");
        model->setContentItemId(id);
        model->setMediaURL(url);
        return model;
    }

protected:
    // The data provider is null until a read has taken a document, so this may be called only
    // after such a read.
    std::vector<MediaClipPtr> clips() const { return sequence->dataProvider()->source(); }
    void read(const std::string& layers) { serializer.deSerialize(HEAD + layers + TAIL); }

    Serializer serializer;  // made once the fixture's sequence manager is in the holder
    std::vector<std::string> events;
};

// Uses the name for both the logical name and the uid, so two clips of one name also share a uid.
// The timing goes in as finished attributes. The extra text must begin with its own space, since
// none is put between it and the timing. The object type stays that of a video whatever the
// element is.
std::string clipText(const std::string& element, const std::string& name, const std::string& timing,
    const std::string& extra = {})
{
    return "<" + element + " tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"" + name +
           "\" tovrand:uid=\"" + name + "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" " + timing + extra + "/>";
}

}  // namespace

TEST_F(SMILReader, RebuildsEveryGoldenDocumentThatWritesBackTheSame)
{
    // The models are held as a callable so that they are registered inside the loop, after the
    // registry has been cleared; objects made along with the table would be wiped before their
    // case ran.
    struct Case {
        std::string file;
        std::function<void(SMILReader&)> models;
    };
    const std::vector<Case> cases{
        {"video_without_theme.smil", [](SMILReader& t) {
             t.video("clip_12345", 12345, 501, "media/clip_12345.mp4")->setSourceFileId(77);
         }},
        {"picture_without_theme.smil", [](SMILReader& t) { t.image("photo_1", 502, "media/photo_1.jpg"); }},
        {"video_with_theme_music.smil", [](SMILReader& t) {
             t.video("clip_70000", 70000, 503);
             t.sound("theme_music", 30000, 604, "media/theme_music.mp3");
         }},
        {"titles_and_values.smil", [](SMILReader& t) {
             models::ContentModelLoader::setHostName("http://cdn.test");
             t.image("pic_a", 11);
             // The host name stands in this URL twice, at its head and inside the query, so the
             // written text also shows how an occurrence that is not at the head is treated.
             auto b = t.video("vid_b", 120000, 12, "http://cdn.test/media/vid_b.mp4?v=http://cdn.test");
             b->setCopyRight("\xC2\xA9 Ann & Co");
             b->setIsLoopable(true);
             b->setSourceFileId(9);
             t.sound("snd_c", 8000);
         }},
        {"long_clip.smil", [](SMILReader& t) {
             t.video("long_take", 8000000);
             t.sound("long_song", 8000000);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Objects of the case before could answer a name lookup of this one, so they go before the
        // case registers its own.
        ObjectFactory::clearAllObjects();
        LayerManager::getInstance().setLayers({});
        events.clear();
        c.models(*this);
        const std::string document = smiltest::golden(c.file);
        serializer.deSerialize(document);
        // All media are registered beforehand, so there is nothing to fetch and both events arrive
        // before deSerialize returns.
        EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
        EXPECT_EQ(Settings::CREATOR, "Ann Lee");

        // Read back, every value is written as it was, a video's content type included.
        EXPECT_EQ(Serializer().serialize(), document);
        // One case sets a host; without this reset the cases after it would run with that host
        // too.
        models::ContentModelLoader::setHostName("");
    }
}

TEST_F(SMILReader, PlacesClipsOfSequenceAndParallelLayers)
{
    // At 8000000 ms each medium is longer than what its clip asks for, the clip of over an hour
    // included, so no out point below is cut.
    for (const auto* name : {"a", "b", "c", "d"})
        video(name, 8000000);
    auto& used = applications::cinefold::timeline::UsedClipsManager::getInstance();
    // Counting is switched on just for this read, and the result is compared with the count before
    // it because the manager is shared.
    used.setInitialized(true);
    const int countedBefore = used.count("b");
    read("<seq tovrand:layerType=\"VIDEO_LAYER\">" + clipText("video", "a", "dur=\"00:04.000\"") +
         clipText("video", "b", "clipBegin=\"npt=00:01.001\" dur=\"00:06.000\"") +
         clipText("video", "c", "begin=\"00:01.000\" dur=\"01:00:00.001\"") + "</seq>" +
         "<par tovrand:layerType=\"VIDEO_LAYER\">" + clipText("video", "d", "begin=\"00:02.000\" dur=\"00:00.999\"") +
         "</par>");
    // In the sequence a start is the end of the clip before plus the clip's own begin. Clip b
    // plays 1001 to 1001 + 6000 = 7001 and starts at 4000, so it ends at 10000, and c starts 1000
    // ms later at 11000. In the parallel layer begin counts from zero, so d starts at 2000.
    auto all = clips();
    ASSERT_EQ(all.size(), 4u);
    // Written milliseconds read back whole, also in the hour form.
    const std::vector<std::array<uint32_t, 3>> expected{
        {0, 0, 4000}, {4000, 1001, 7001}, {11000, 0, 3600001}, {2000, 0, 999}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->logicalName());
        EXPECT_EQ(all[i]->startTime(), expected[i][0]);
        EXPECT_EQ(all[i]->inPoint(), expected[i][1]);
        EXPECT_EQ(all[i]->outPoint(), expected[i][2]);
        EXPECT_EQ(all[i]->contentType(), "content_video_h264");
    }
    EXPECT_EQ(used.count("b"), countedBefore + 1);  // the used-clips count takes the read clips
    used.setInitialized(false);
    auto& layers = LayerManager::getInstance().layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FALSE(layers[0]->overlapping());
    EXPECT_FALSE(layers[0]->allowDelete());
    // The clips are listed layer by layer: the first three belong to the sequence and the fourth
    // to the parallel layer.
    EXPECT_EQ(all[0]->layerId(), layers[0]->id());
    EXPECT_EQ(all[3]->layerId(), layers[1]->id());
}

TEST_F(SMILReader, DropsEmptyAndPlaceholderClipsAndASecondTransitionInARow)
{
    // This is the one transition registered. The document names "gone", which has no model, so the
    // reader has to fall back on this one.
    auto fade = image("transition_cross_fade", 71);
    fade->setContentType("content_image_transition");
    fade->setTransition("crossFade");
    video("a", 9000);
    const std::string transition = "<img tovrand:objectType=\"content_image_transition\" tovrand:logicalName=\"gone\" "
                                   "tovrand:uid=\"t1\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:01.000\"/>";
    // Five clips go in: one of zero length, the "lastFrame" placeholder, a usable one, and the
    // same transition twice.
    read("<seq tovrand:layerType=\"VIDEO_LAYER\" tovrand:layerLock=\"true\">" + clipText("video", "a", "dur=\"00:00.000\"") +
         clipText("video", "lastFrame", "dur=\"00:01.000\"") + clipText("video", "a", "dur=\"00:02.000\"") + transition +
         transition + "</seq>");
    auto all = clips();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->logicalName(), "a");
    // The two clips dropped before this one still count in its index, yet they take up no time: it
    // starts at 0 and runs 2000 ms, which is where the transition starts.
    EXPECT_EQ(all[0]->index(), 2u);
    EXPECT_EQ(all[1]->logicalName(), "transition_cross_fade");
    // A transition becomes an object of its own class, not just a clip with another content type.
    EXPECT_TRUE(std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(all[1]));
    EXPECT_EQ(all[1]->contentType(), "content_image_transition");
    EXPECT_EQ(all[1]->startTime(), 2000u);
    // The layer's lock reaches its clips.
    EXPECT_TRUE(LayerManager::getInstance().layers()[0]->lock());
    EXPECT_TRUE(all[0]->isLocked());
    EXPECT_TRUE(all[1]->isLocked());
    // What is left out is said; the freeze-frame placeholder is no clip of the user's.
    EXPECT_EQ(serializer.notices(),
        (std::vector<std::string>{"The clip \"a\" (uid a) is left out: its length is 0",
            "The clip \"gone\" (uid t1): its transition is not known; it becomes the default transition \"transition_cross_fade\"",
            "The clip \"transition_cross_fade\" (uid t1) is left out: it follows another transition"}));
}

TEST_F(SMILReader, ReadsEffectsOfEveryKindAndAnchorsTheEnvelope)
{
    sound("s", 9000);
    // The clip plays 1000 to 3000 of its medium. Its two envelope points are given out of time
    // order, and neither lies at an end of that range.
    read("<par tovrand:layerType=\"AUDIO_LAYER\"><audio tovrand:logicalName=\"s\" tovrand:uid=\"s1\" "
         "tovrand:volume=\"0.33\" tovrand:mute=\"true\" clipBegin=\"npt=00:01.000\" dur=\"00:02.000\">"
         "<tovrand:GraphPoints><tovrand:GraphPoint tovrand:time=\"2500\" tovrand:value=\"0.5\"/>"
         "<tovrand:GraphPoint tovrand:time=\"1500\" tovrand:value=\"0.25\"/></tovrand:GraphPoints>"
         "<tovrand:effects><tovrand:effect tovrand:id=\"noSuchEffect\"/>"
         "<tovrand:effect tovrand:id=\"colorPanel\" tovrand:position=\"100\" tovrand:duration=\"900\" "
         "tovrand:startValue=\"0\" tovrand:endValue=\"1\" tovrand:easingFunction=\"quad.easeIn\" "
         "tovrand:brightness=\"5\" tovrand:contrast=\"6\" tovrand:saturation=\"7\" tovrand:hue=\"8\"/>"
         "</tovrand:effects></audio></par>");
    auto all = clips();
    ASSERT_EQ(all.size(), 1u);
    const auto& clip = *all[0];
    EXPECT_EQ(clip.volume(), 0.33);
    EXPECT_TRUE(clip.mute());
    EXPECT_EQ(clip.contentType(), "content_sound");
    // Of the two effects in the document the unknown one is dropped with a notice, and the one
    // after it is still read.
    ASSERT_EQ(clip.filters().size(), 1u);
    auto colour = std::dynamic_pointer_cast<riaFramework::filters::IColorFilter>(clip.filters()[0]);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->position(), 0);  // a colour treatment covers its clip from the start
    EXPECT_EQ(colour->duration(), 900);
    EXPECT_EQ(colour->easingFunction(), "quad.easeIn");
    EXPECT_EQ(colour->brightness(), 5);
    EXPECT_EQ(colour->contrast(), 6);
    EXPECT_EQ(colour->saturation(), 7);
    EXPECT_EQ(colour->hue(), 8);
    // Envelope times count in the medium, not from the clip's start. The added end points repeat
    // the level of the nearest given point, 0.25 at 1000 and 0.5 at 3000, rather than carrying the
    // slope on.
    std::vector<std::pair<double, double>> points;
    for (const auto& point : clip.graphPoints())
        points.emplace_back(point->x, point->y);
    // Sorted by time, with points at the in and out points added.
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{1000, 0.25}, {1500, 0.25}, {2500, 0.5}, {3000, 0.5}}));
    EXPECT_EQ(serializer.notices(),
        std::vector<std::string>{"The clip \"s\" (uid s1): its effect \"noSuchEffect\" is not known and is left out"});
}

TEST_F(SMILReader, AnEnvelopeWithItsEndsInPlaceIsKeptAsReadAndTrimsLikeAnyOther)
{
    sound("s", 9000);
    read("<par tovrand:layerType=\"AUDIO_LAYER\"><audio tovrand:logicalName=\"s\" tovrand:uid=\"s1\" "
         "clipBegin=\"npt=00:01.000\" dur=\"00:02.000\"><tovrand:GraphPoints>"
         "<tovrand:GraphPoint tovrand:time=\"1000\" tovrand:value=\"0.2\"/>"
         "<tovrand:GraphPoint tovrand:time=\"3000\" tovrand:value=\"0.8\"/></tovrand:GraphPoints></audio></par>");
    auto all = clips();
    ASSERT_EQ(all.size(), 1u);
    auto& clip = *all[0];
    // Copies the numbers out, so that envelopes are compared by value and not by the pointers that
    // hold the points.
    const auto valuesOf = [](const kernel::content::MediaClip& c) {
        std::vector<std::pair<double, double>> points;
        for (const auto& point : c.graphPoints())
            points.emplace_back(point->x, point->y);
        return points;
    };
    EXPECT_EQ(valuesOf(clip), (std::vector<std::pair<double, double>>{{1000, 0.2}, {3000, 0.8}}));
    // Holds on to the point object from before the trim; a trim that moved it in place would turn
    // it into 2000 and 0.5.
    const auto firstRead = clip.graphPoints().front();
    // Trimming puts new ends on the line between the old ones. The level rises by 0.6 over 2000
    // ms, so at 2000 it is 0.2 + 0.3 = 0.5 and at 2600 it is 0.2 + 0.6 * 0.8 = 0.68.
    clip.setInPoint(2000);
    clip.setOutPoint(2600);
    EXPECT_EQ(valuesOf(clip), (std::vector<std::pair<double, double>>{{2000, 0.5}, {2600, 0.68}}));
    // The point as read is not changed under anyone who still holds it.
    EXPECT_EQ(firstRead->x, 1000);
    EXPECT_EQ(firstRead->y, 0.2);
}

TEST_F(SMILReader, EndsWithBothEventsWhenThereIsNothingToRead)
{
    serializer.deSerialize("<smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\"><head/><body/></smil>");
    EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));

    // A restriction that answers true stops the read before anything of the document is taken.
    events.clear();
    std::string code;
    serializer.setCheckRestriction([&](const std::string& given) {
        code = given;
        return true;
    });
    read("<seq tovrand:layerType=\"VIDEO_LAYER\">" + clipText("video", "a", "dur=\"00:04.000\"") + "</seq>");
    EXPECT_EQ(code, "undefined");
    // A read that was stopped still sends both events, so a caller waiting for the end is not left
    // hanging.
    EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
    // There is no provider at all, not an empty one, which is why clips() cannot be used here.
    EXPECT_FALSE(sequence->dataProvider());
    EXPECT_TRUE(LayerManager::getInstance().layers().empty());

    // Malformed XML is reported by a thrown error, not by a notice. The restriction set above is
    // still in force, so the text is parsed before the restriction can stop the read.
    EXPECT_THROW(serializer.deSerialize("<smil><par>"), platform::Error);
}

TEST_F(SMILReader, AnAudioProjectInTimeSyncDropsGraphicsAndIdentifiedLayers)
{
    Settings::TYPE = "audio";
    sequence->setSyncType("timeSync");
    // Puts a layer in place before the read; finding exactly three afterwards shows that a read
    // replaces the layer list instead of adding to it.
    LayerManager::getInstance().createNewLayers(1);
    // The title is percent-encoded in the document and comes back with a plain space.
    const std::string audio = "<par tovrand:layerType=\"AUDIO_LAYER\" tovrand:layerTitle=\"Voice%20over\"/>";
    // HEAD says "video", so the type is swapped to agree with the project setting above. The
    // document then holds five layers: a drawing layer with a clip, one with a layer id, and three
    // plain sound layers.
    serializer.deSerialize(std::regex_replace(HEAD, std::regex("type=\"video\""), "type=\"audio\"") +
                           "<par tovrand:layerType=\"SVG_LAYER\" tovrand:layerTitle=\"Drawings\">" +
                           clipText("video", "a", "dur=\"00:01.000\"") + "</par>" + audio +
                           "<par tovrand:layerId=\"GRAPHICS_LAYER\" tovrand:layerType=\"AUDIO_LAYER\"/>" + audio + audio + TAIL);
    auto& layers = LayerManager::getInstance().layers();
    ASSERT_EQ(layers.size(), 3u);
    for (const auto& layer : layers) {
        EXPECT_EQ(layer->type(), "AUDIO_LAYER");
        EXPECT_EQ(layer->label(), "Voice over");
    }
    // The second layer goes although its type is AUDIO_LAYER, because it carries a layer id. It
    // has no title, so the notice names it by its type, and it has no clips to count.
    EXPECT_EQ(serializer.notices(),
        (std::vector<std::string>{"The layer \"Drawings\" and its 1 clip are left out: an audio project in time sync keeps only its sound layers",
            "The layer \"AUDIO_LAYER\" is left out: an audio project in time sync keeps only its sound layers"}));
}

TEST_F(SMILReader, ALegacyThemeIdBecomesTheCataloguesAndIsSaid)
{
    // No layers are needed: the theme id is read from the root element alone.
    serializer.deSerialize(std::regex_replace(HEAD, std::regex("themeContentItemId=\"0\""), "themeContentItemId=\"22846403\"") + TAIL);
    EXPECT_EQ(applications::cinefold::managers::ThemesManager::getInstance().currentThemeId(), 40415998);
    EXPECT_EQ(serializer.notices(),
        std::vector<std::string>{"The theme 22846403 is now the theme 40415998, which the catalogue has in its place"});
}

namespace {

// Puts the project fixture on top of the loopback server's. It has no serializer member, so each
// test makes its own once the host name points at the server.
class SMILReaderLoading : public smiltest::SMILFixtureOn<nettest::LoopbackTest> {};

}  // namespace

TEST_F(SMILReaderLoading, LoadsTheMediaItKnowsNotBeforeTheReadEnds)
{
    std::vector<std::string> targets;
    // The handler records each request, which pins their number and order below.
    server().handle("GET", "/content/xml", [&](const test::Request& request) {
        targets.push_back(request.target);
        // The item asked for by id answers with its stored name.
        const std::string name = request.target.find("contentItemId=55") != std::string::npos ? "stored_55" : "by_name";
        return test::Response::text(200, "<item><title>Found</title><logicalTitle>" + name +
            "</logicalTitle><URL>media/found.flv</URL></item>", "text/xml");
    });
    models::ContentModelLoader::setHostName(server().url(""));
    Serializer serializer;
    std::vector<std::string> events;
    for (const auto& type : {SerializationEvent::ITEMS_CREATED, SerializationEvent::SERIALIZATION_FINISHED})
        serializer.addEventListener(type, [&](platform::core::Event& event) { events.push_back(event.type()); });

    serializer.deSerialize(HEAD + "<seq tovrand:layerType=\"VIDEO_LAYER\">" +
                           clipText("video", "by_id", "dur=\"00:04.000\"", " tovrand:contentItemId=\"55\"") +
                           clipText("video", "by_name", "dur=\"00:02.000\"") + "</seq>" + TAIL);
    // The clips already exist at this point, but their media are still on the way, so the
    // finishing event waits until the loop has run and the answers are in.
    EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated"}));
    runUntil([&] { return events.size() == 2; });
    EXPECT_EQ(events.back(), "serializationFinished");
    // A clip with a content item id asks by that id, one without asks by its logical name, and
    // each medium is asked for once.
    EXPECT_EQ(targets, (std::vector<std::string>{"/content/xml?contentItemId=55", "/content/xml?logicalName=by_name"}));
    // The model is registered under the name the server gave, not under the "by_id" that the
    // document used.
    auto model = ObjectFactory::getObjectByLogicalNameAs<models::AbstractMediaModel>("stored_55");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->contentItemId(), 55);
    EXPECT_TRUE(model->contentLoaded());
    // The clip follows its model's stored name.
    const auto clips = sequence->dataProvider()->source();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->logicalName(), "stored_55");
    EXPECT_EQ(clips[1]->logicalName(), "by_name");
    // The handler refers to the local list of targets, so the route has to go before that list
    // does.
    server().removeRoute("GET", "/content/xml");
    models::ContentModelLoader::setHostName("");
}

TEST_F(SMILReader, EachOfManyClipsIsCutToItsOwnMedium)
{
    // More media than a read's first table of models holds: every clip still finds its own one.
    std::string layer = "<seq tovrand:layerType=\"VIDEO_LAYER\">";
    for (int i = 0; i < 150; ++i) {
        // The lengths run from 1000 to 2490 ms and no two are alike, while each clip asks for ten
        // minutes. Every out point is therefore its medium's length, and a clip tied to a
        // neighbour's medium would end 10 ms off.
        video("m" + std::to_string(i), 1000 + 10 * i);
        layer += clipText("video", "m" + std::to_string(i), "dur=\"10:00.000\"");
    }
    read(layer + "</seq>");
    auto all = clips();
    ASSERT_EQ(all.size(), 150u);
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(all[i]->logicalName(), "m" + std::to_string(i));
        EXPECT_EQ(all[i]->outPoint(), static_cast<uint32_t>(1000 + 10 * i)) << i;
    }
}

// Numbers that their fields cannot hold read as if the attribute were absent; a layer without a colour of its
// own (-1, as new layers have) writes and reads back as -1.
TEST_F(SMILReader, NumbersOutsideTheirFieldsReadAsAbsentAndNewLayersKeepTheirColour)
{
    // This length still fits in 32 bits, whose limit is 4294967295, and is longer than the
    // 3600000000 ms clips, so they are not cut.
    video("long", 4000000000u);
    const std::string hours = "dur=\"1000:00:00.000\"";  // 3.6e9 ms: two of them end past 2^32 ms
    read("<seq tovrand:layerVolume=\"NaN\" tovrand:layerColor=\"-1\" tovrand:layerType=\"VIDEO_LAYER\">" +
         clipText("video", "long", hours) + clipText("video", "long", hours) +
         clipText("video", "long", "begin=\"00:01.000\" dur=\"00:01.000\"") + "</seq>" +
         "<par tovrand:layerVolume=\"1e10\" tovrand:layerColor=\"4294967296\" tovrand:layerType=\"AUDIO_LAYER\"/>"
         "<par tovrand:layerVolume=\"80\" tovrand:layerColor=\"4294967295\" tovrand:layerType=\"AUDIO_LAYER\"/>"
         "<par tovrand:layerVolume=\"-0.5\" tovrand:layerColor=\"-2\" tovrand:layerType=\"SVG_LAYER\"/>"
         "<par tovrand:layerType=\"AUDIO_LAYER\"/>");
    const auto& layers = LayerManager::getInstance().layers();
    ASSERT_EQ(layers.size(), 5u);
    // The last layer has neither attribute, so its volume is the default that the rejected values
    // are measured against.
    const uint32_t absentVolume = layers[4]->volume();
    // NaN and 1e10 give the default volume, 80 is kept and -0.5 reads as 0. Among the colours
    // 4294967295 is still taken, while 4294967296, one more, and -2 both read as no colour.
    const std::vector<std::pair<uint32_t, double>> expected{
        {absentVolume, -1}, {absentVolume, -1}, {80, 4294967295.0}, {0, -1}, {absentVolume, -1}};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers[i]->volume(), expected[i].first);
        EXPECT_EQ(layers[i]->color(), expected[i].second);
    }
    auto all = clips();
    // The first two clips take 3600000000 ms each, so the third would start at 7200000000 + 1000
    // ms, which does not fit in 32 bits.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->startTime(), 3600000000u);
    EXPECT_EQ(all[2]->startTime(), 0u);  // past the times a clip holds: as without "begin" and offset

    const std::string written = Serializer().serialize();
    EXPECT_EQ(std::count_if(layers.begin(), layers.end(), [](const auto& layer) { return layer->color() == -1; }), 4);
    const std::regex noColour("layerColor=\"-1\"");
    // The distance between two regex iterators is the number of matches, the default-made one
    // being the end. It must equal the four layers without a colour counted above.
    EXPECT_EQ(std::distance(std::sregex_iterator(written.begin(), written.end(), noColour), std::sregex_iterator()), 4);
    LayerManager::getInstance().setLayers({});
    serializer.deSerialize(written);
    ASSERT_EQ(LayerManager::getInstance().layers().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(LayerManager::getInstance().layers()[i]->color(), expected[i].second) << i;
}

// The maker's prefix declared on the layer container, or on a clip, instead of the root is the same
// document under XML's namespace rules; a prefix bound to another namespace below names no maker attribute.
TEST_F(SMILReader, ResolvesTheMakersPrefixWhereEachElementDeclaresIt)
{
    // Gives each document the same start: these two models and no layers, so that differences in
    // the result come from the document alone.
    const auto models = [this] {
        ObjectFactory::clearAllObjects();
        LayerManager::getInstance().setLayers({});
        video("clip_70000", 70000, 503);
        sound("theme_music", 30000, 604, "media/theme_music.mp3");
    };
    const std::string canonical = smiltest::golden("video_with_theme_music.smil");
    models();
    serializer.deSerialize(canonical);
    // The yardstick is what a read of the canonical document writes, so the comparison below is
    // between two reads.
    const std::string expected = Serializer().serialize();

    // The root's own attributes under "m", everything below under "t", declared on the layer container.
    std::string moved = std::regex_replace(canonical, std::regex("xmlns:tovrand="), "xmlns:m=");
    // The root's attributes must be renamed before the general replacement below. That one would
    // turn them into "t", which is not declared on the root but on the container beneath it.
    moved = std::regex_replace(moved, std::regex("tovrand:(type|creator|themeContentItemId)="), "m:$1=");
    // Matches a par element without attributes, which is the layer container; the par elements of
    // layers carry attributes and are left alone.
    moved = std::regex_replace(moved, std::regex("<par>"), "<par xmlns:t=\"http://www.tovrand.com/smil\">");
    moved = std::regex_replace(moved, std::regex("tovrand:"), "t:");
    // A clip that declares the prefix itself, with one attribute under a prefix bound elsewhere.
    moved = std::regex_replace(moved, std::regex("<audio "), "<audio xmlns:u=\"http://www.tovrand.com/smil\" xmlns:x=\"urn:other\" x:mute=\"true\" ");
    // Looks for the "t" form, so it has to follow the general replacement. The uid then hangs on
    // the prefix that the clip element declares for itself, while the foreign mute attribute must
    // not mute the clip.
    moved = std::regex_replace(moved, std::regex("t:uid=\"uid-2\""), "u:uid=\"uid-2\"");
    // Guards the test itself: if a pattern had matched nothing, the document would still be in its
    // old form and would pass without proving anything.
    ASSERT_NE(moved.find("xmlns:u="), std::string::npos);
    ASSERT_EQ(moved.find("tovrand:"), std::string::npos);
    models();
    events.clear();
    serializer.deSerialize(moved);
    EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
    EXPECT_EQ(Serializer().serialize(), expected);

    // Bound to another namespace on a layer, "t" names none of the maker's attributes there.
    std::string rebound = std::regex_replace(moved, std::regex("<seq "), "<seq xmlns:t=\"urn:other\" ");
    models();
    serializer.deSerialize(rebound);
    const auto& layers = LayerManager::getInstance().layers();
    ASSERT_GE(layers.size(), 2u);
    // The label "Video" here would mean that the title was still read through the outer binding of
    // "t".
    EXPECT_NE(layers[1]->label(), "Video");
}

namespace {

// The opening tag of the clip element of that uid in a document; empty when there is none.
std::string clipTag(const std::string& document, const std::string& uid)
{
    // Finds the uid, then goes back to the nearest opening bracket and forward to the next closing
    // one. This holds as long as no attribute value of the element contains a bare angle bracket.
    const auto at = document.find("tovrand:uid=\"" + uid + "\"");
    if (at == std::string::npos)
        return {};
    const auto start = document.rfind('<', at);
    return document.substr(start, document.find('>', at) - start + 1);
}

// Gives the envelope as plain pairs of time and level, so that a whole envelope can be compared by
// value in one check.
std::vector<std::pair<double, double>> pointsOf(const kernel::content::MediaClip& clip)
{
    std::vector<std::pair<double, double>> points;
    for (const auto& point : clip.graphPoints())
        points.emplace_back(point->x, point->y);
    return points;
}

}  // namespace

// A time that is no time ("NaN", "1e308"), is below zero or is beyond what a clip holds is repaired: the start
// and the media start are taken as 0, the length as its medium's. The clip is kept, said once and saved.
TEST_F(SMILReader, AClipWithATimeThatIsNoTimeIsRepairedSaidAndSaved)
{
    // The three numbers are what the clip must hold after the repair. The text is the end of the
    // notice; the loop puts the clip's name and uid in front of it.
    struct Case {
        std::string element, timing;
        uint32_t start, in, out;
        std::string said;
    };
    // The video medium is 7000 ms long, and a repaired length runs to its end: with a media start
    // of 1000 the clip ends at 7000, not 8000. The length 1193:02:47.295 is 4294967295 ms, the
    // largest 32-bit value; it would fit by itself, but not once the media start of 1000 is added.
    const std::vector<Case> cases{
        {"video", "begin=\"-00:05.000\" dur=\"00:02.000\"", 0, 0, 2000, "its start \"-00:05.000\" is below zero; it starts at 00:00.000"},
        {"video", "begin=\"NaN\" dur=\"00:02.000\"", 0, 0, 2000, "its start \"NaN\" is no time; it starts at 00:00.000"},
        {"video", "begin=\"1e308\" dur=\"00:02.000\"", 0, 0, 2000, "its start \"1e308\" is no time; it starts at 00:00.000"},
        {"video", "begin=\"99999999:00:00.000\" dur=\"00:02.000\"", 0, 0, 2000,
            "its start \"99999999:00:00.000\" is beyond the times a clip can hold; it starts at 00:00.000"},
        {"video", "clipBegin=\"npt=NaN\" begin=\"00:01.000\" dur=\"00:02.000\"", 1000, 0, 2000,
            "its media start \"npt=NaN\" is no time; it plays its medium from the start"},
        {"video", "begin=\"00:01.000\" dur=\"NaN\"", 1000, 0, 7000,
            "its length \"NaN\" is no time; it plays 00:00.000 to 00:07.000 of its medium"},
        {"video", "clipBegin=\"npt=00:01.000\" dur=\"-00:05.000\"", 0, 1000, 7000,
            "its length \"-00:05.000\" is below zero; it plays 00:01.000 to 00:07.000 of its medium"},
        // Not 68 s, as the first characters would read.
        {"video", "dur=\"1e308\"", 0, 0, 7000, "its length \"1e308\" is no time; it plays 00:00.000 to 00:07.000 of its medium"},
        {"video", "clipBegin=\"npt=00:01.000\" dur=\"1193:02:47.295\"", 0, 1000, 7000,
            "its length \"1193:02:47.295\" is beyond the times a clip can hold; it plays 00:01.000 to 00:07.000 of its medium"},
        {"video", "", 0, 0, 7000, "it has no length; it plays 00:00.000 to 00:07.000 of its medium"},
        // A picture's medium has the length of a clip without a known one.
        {"img", "dur=\"NaN\"", 0, 0, 20000, "its length \"NaN\" is no time; it plays 00:00.000 to 00:20.000 of its medium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timing);
        ObjectFactory::clearAllObjects();
        LayerManager::getInstance().setLayers({});
        video("v", 7000);
        image("p");
        read("<par tovrand:layerType=\"VIDEO_LAYER\">" + clipText(c.element, c.element == "img" ? "p" : "v", c.timing) + "</par>");
        auto all = clips();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0]->startTime(), c.start);
        EXPECT_EQ(all[0]->inPoint(), c.in);
        EXPECT_EQ(all[0]->outPoint(), c.out);
        const std::string name = c.element == "img" ? "p" : "v";
        // The whole list is compared, so a second notice for the same clip would fail as well.
        EXPECT_EQ(serializer.notices(), std::vector<std::string>{"The clip \"" + name + "\" (uid " + name + "): " + c.said});

        // Saved with the repaired times, which read back as they are.
        const std::string written = serializer.serialize();
        EXPECT_NE(clipTag(written, name), "");
        LayerManager::getInstance().setLayers({});
        // The models stay registered and just the layers are cleared. An empty list of notices
        // afterwards shows that the repaired times are valid as written, and that notices of the
        // first read do not carry over into the next.
        serializer.deSerialize(written);
        ASSERT_EQ(clips().size(), 1u);
        EXPECT_EQ(clips()[0]->outPoint(), c.out);
        EXPECT_TRUE(serializer.notices().empty());
    }

    // In a sequence, the clips after a repaired one follow its new length.
    ObjectFactory::clearAllObjects();
    LayerManager::getInstance().setLayers({});
    video("v", 7000);
    // Clip v gets its medium's 7000 ms in place of its unusable length, so w starts at 7000. No
    // model is registered for w, and it is kept with the length it was given.
    read("<seq tovrand:layerType=\"AUDIO_LAYER\">" + clipText("video", "v", "dur=\"NaN\"") +
         clipText("video", "w", "dur=\"00:01.000\"") + "</seq>");
    ASSERT_EQ(clips().size(), 2u);
    EXPECT_EQ(clips()[1]->startTime(), 7000u);
}

// Levels lie from 0 to 1 and times within what a clip holds: a point beyond them is left out and said.
TEST_F(SMILReader, EnvelopePointsBeyondTheirBoundsAreLeftOutAndSaid)
{
    sound("s", 9000);
    const auto point = [](const std::string& time, const std::string& value) {
        return "<tovrand:GraphPoint tovrand:time=\"" + time + "\" tovrand:value=\"" + value + "\"/>";
    };
    // The first clip has six points, of which the first and the last are usable. The other four
    // fall: levels of 1e+308, NaN and -0.5, and a time of 1e308. The second clip's single point
    // lies at time -1.
    read("<par tovrand:layerType=\"AUDIO_LAYER\"><audio tovrand:logicalName=\"s\" tovrand:uid=\"s1\" dur=\"00:04.000\">"
         "<tovrand:GraphPoints>" + point("0", "0.5") + point("1000", "1e+308") + point("2000", "NaN") +
         point("1e308", "0.5") + point("3000", "-0.5") + point("4000", "0.25") + "</tovrand:GraphPoints></audio>"
         "<audio tovrand:logicalName=\"s\" tovrand:uid=\"s2\" begin=\"00:05.000\" dur=\"00:02.000\"><tovrand:GraphPoints>" +
         point("-1", "0.5") + "</tovrand:GraphPoints></audio></par>");
    auto all = clips();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(pointsOf(*all[0]), (std::vector<std::pair<double, double>>{{0, 0.5}, {4000, 0.25}}));
    // With every point left out, the clip has the flat envelope.
    EXPECT_EQ(pointsOf(*all[1]), (std::vector<std::pair<double, double>>{{0, 1}, {2000, 1}}));
    // There is one notice per clip, whatever the number of points dropped. It quotes the first of
    // them, adds an ellipsis when there are more, and uses the singular for one.
    EXPECT_EQ(serializer.notices(),
        (std::vector<std::string>{
            "The clip \"s\" (uid s1): 4 envelope points out of bounds left out (time \"1000\", value \"1e+308\", ...)",
            "The clip \"s\" (uid s2): 1 envelope point out of bounds left out (time \"-1\", value \"0.5\")"}));
    // The dropped value must not come back when the project is saved.
    EXPECT_EQ(serializer.serialize().find("1e+308"), std::string::npos);
}

// A video keeps the video type it was stored with; one stored without a video type is the reader's.
TEST_F(SMILReader, AVideoKeepsTheVideoTypeItWasStoredWith)
{
    video("v", 9000);
    // An empty type leaves the attribute out altogether instead of writing an empty one.
    const auto typed = [](const std::string& type, const std::string& uid) {
        return "<video " + (type.empty() ? std::string() : "tovrand:objectType=\"" + type + "\" ") +
               "tovrand:logicalName=\"v\" tovrand:uid=\"" + uid + "\" dur=\"00:01.000\"/>";
    };
    read("<seq tovrand:layerType=\"VIDEO_LAYER\">" + typed("content_video_h264", "a") + typed("content_video", "b") +
         typed("", "c") + typed("content_image", "d") + "</seq>");
    std::vector<std::string> types;
    for (const auto& clip : clips())
        types.push_back(clip->contentType());
    // The model itself is registered as "content_video_h264", yet c and d do not take that type
    // over. Without a type, or with a picture's type on a video element, the clip gets
    // "content_video_flash".
    EXPECT_EQ(types, (std::vector<std::string>{"content_video_h264", "content_video", "content_video_flash", "content_video_flash"}));
    EXPECT_NE(clipTag(serializer.serialize(), "a").find("objectType=\"content_video_h264\""), std::string::npos);
}

// A drawing clip whose drawing is missing keeps its place and is saved as it was read, under the same name.
TEST_F(SMILReader, ADrawingClipWithoutItsDrawingIsKeptAndSavedAsRead)
{
    // An opening tag alone, with its attributes in the order the writer uses, so that the tag cut
    // out of the saved text can be compared with it character for character.
    const std::string drawing = "<ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"content_item_2012-7-5_gone\" "
                                "tovrand:uid=\"d1\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" begin=\"00:01.000\" "
                                "dur=\"00:03.000\">";
    read("<par tovrand:layerType=\"SVG_LAYER\">" + drawing + "<tovrand:GraphPoints>"
         "<tovrand:GraphPoint tovrand:time=\"0\" tovrand:value=\"1\"/><tovrand:GraphPoint tovrand:time=\"3000\" "
         "tovrand:value=\"0.5\"/></tovrand:GraphPoints></ref></par>");
    auto all = clips();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->contentType(), "content_drawing");
    EXPECT_EQ(all[0]->startTime(), 1000u);
    EXPECT_EQ(all[0]->outPoint(), 3000u);
    EXPECT_EQ(all[0]->duration(), 3000);

    const std::string written = serializer.serialize();
    EXPECT_EQ(clipTag(written, "d1"), drawing);
    EXPECT_NE(written.find("<tovrand:GraphPoint tovrand:time=\"3000\" tovrand:value=\"0.5\"/>"), std::string::npos);
    EXPECT_TRUE(serializer.fileResources().empty());  // no empty drawing in the missing one's place
    // Saving a second time gives the same text, so writing does not use up what the serializer has
    // kept of the read.
    EXPECT_EQ(serializer.serialize(), written);
}

// An envelope that the timeline takes from pictures and silent videos after the read is saved as it was read,
// anchored at the clip's ends when the user has trimmed it since.
TEST_F(SMILReader, AnEnvelopeTakenFromAClipAfterTheReadIsSavedAsRead)
{
    image("photo_1", 502, "media/photo_1.jpg");
    // Stands in for the timeline: it is called with each clip read and takes the envelope away
    // from picture clips.
    serializer.createInstances = [](const MediaClipPtr& clip) {
        if (clip->contentType().find("content_image") != std::string::npos)
            clip->setPropertyGraph(nullptr);
    };
    const std::string document = smiltest::golden("picture_without_theme.smil");
    serializer.deSerialize(document);
    ASSERT_EQ(clips().size(), 1u);
    // Makes sure that the envelope is really gone from the clip, so that the equal text below can
    // come only from what the serializer has kept.
    ASSERT_FALSE(clips()[0]->propertyGraph());
    EXPECT_EQ(serializer.serialize(), document);

    // The clip ended at 5000. After the trim the envelope has to end at 4000 with the level it has
    // there, and the former end point must not be written any more.
    clips()[0]->setOutPoint(4000);
    const std::string trimmed = serializer.serialize();
    EXPECT_NE(trimmed.find("<tovrand:GraphPoint tovrand:time=\"4000\" tovrand:value=\"1\"/>"), std::string::npos);
    EXPECT_EQ(trimmed.find("tovrand:time=\"5000\""), std::string::npos);
    // Another serializer did not read the clip: it knows no envelope of it.
    EXPECT_EQ(Serializer().serialize().find("GraphPoints"), std::string::npos);
}

// Where a reading rule changes a stored time, the change stays and is said once: a sound stored longer than
// its medium ends with it, and a transition beside a clip that runs to its medium's end is shortened.
TEST_F(SMILReader, ARuleThatChangesAStoredTimeIsSaidOnce)
{
    sound("s", 7895)->setProxy(false);
    read("<par tovrand:layerType=\"AUDIO_LAYER\"><audio tovrand:logicalName=\"s\" tovrand:uid=\"s1\" dur=\"00:08.000\">"
         "<tovrand:GraphPoints><tovrand:GraphPoint tovrand:time=\"0\" tovrand:value=\"1\"/>"
         "<tovrand:GraphPoint tovrand:time=\"7000\" tovrand:value=\"1\"/><tovrand:GraphPoint tovrand:time=\"8000\" "
         "tovrand:value=\"0\"/></tovrand:GraphPoints></audio></par>");
    ASSERT_EQ(clips().size(), 1u);
    EXPECT_EQ(clips()[0]->outPoint(), 7895u);
    // The level falls from 1 at 7000 to 0 at 8000, so at the new end it is 1 - 895 / 1000 = 0.105.
    // It is a computed value, hence the tolerance.
    EXPECT_NEAR(clips()[0]->graphPoints().back()->y, 0.105, 1e-9);
    EXPECT_EQ(serializer.notices(), std::vector<std::string>{"The clip \"s\" (uid s1) now plays 00:00.000 to 00:07.895 of "
                                                             "its medium, not 00:00.000 to 00:08.000: its medium is only "
                                                             "00:07.895 long"});

    ObjectFactory::clearAllObjects();
    LayerManager::getInstance().setLayers({});
    auto fade = image("transition_cross_fade", 71);
    fade->setContentType("content_image_transition");
    fade->setTransition("crossFade");
    video("a", 5000)->setProxy(false);
    video("b", 5000)->setProxy(false);
    const std::string transition = "<img tovrand:objectType=\"content_image_transition\" "
                                   "tovrand:logicalName=\"transition_cross_fade\" tovrand:uid=\"t1\" dur=\"00:01.000\"/>";
    // Clip a plays all 5000 ms of its medium, so nothing is left of it to run on underneath the
    // transition.
    read("<seq tovrand:layerType=\"VIDEO_LAYER\">" + clipText("video", "a", "dur=\"00:05.000\"") + transition +
         clipText("video", "b", "clipBegin=\"npt=00:01.000\" dur=\"00:02.000\"") + "</seq>");
    auto all = clips();
    ASSERT_EQ(all.size(), 3u);
    // Clip a gives up 400 ms, from 5000 to 4600, and the transition is cut to the same 400 ms,
    // from 600 to 1000. Clip b is not changed, so no notice names it.
    EXPECT_EQ(all[0]->outPoint(), 4600u);
    EXPECT_EQ(all[1]->inPoint(), 600u);
    EXPECT_EQ(all[1]->outPoint(), 1000u);
    EXPECT_EQ(serializer.notices(),
        (std::vector<std::string>{"The clip \"a\" (uid a) now plays 00:00.000 to 00:04.600 of its medium, not 00:00.000 "
                                  "to 00:05.000: it makes room for the transition after it",
            "The clip \"transition_cross_fade\" (uid t1) now plays 00:00.600 to 00:01.000 of its medium, not 00:00.000 "
            "to 00:01.000: the clip before it runs to the end of its medium"}));
    // Saved so, the project reads back without a change.
    const std::string written = serializer.serialize();
    LayerManager::getInstance().setLayers({});
    serializer.deSerialize(written);
    EXPECT_TRUE(serializer.notices().empty());
}

// Media the server does not have keep the times their clips were read with; the missing medium is named once.
TEST_F(SMILReaderLoading, MediaTheServerDoesNotHaveKeepTheirClipsTimesAndAreNamedOnce)
{
    // Content item 55 is unknown to this server. The other medium is found, with a length of 1500
    // ms, shorter than the 2000 ms its clip asks for.
    server().handle("GET", "/content/xml", [&](const test::Request& request) {
        if (request.target.find("contentItemId=55") != std::string::npos)
            return test::Response::text(404, "Not found", "text/plain");
        return test::Response::text(200, "<item><title>Found</title><logicalTitle>by_name</logicalTitle>"
            "<URL>media/found.flv</URL><duration>1500</duration></item>", "text/xml");
    });
    models::ContentModelLoader::setHostName(server().url(""));
    // The transition's picture is registered beforehand, so its clip finds a model by name without
    // the server's help.
    auto fade = ObjectFactory::create<models::ImageModel>("", "transition_cross_fade", "", "", "content_image_transition");
    fade->setTransition("crossFade");
    Serializer serializer;
    bool finished = false;
    serializer.addEventListener(SerializationEvent::SERIALIZATION_FINISHED, [&](platform::core::Event&) { finished = true; });
    serializer.deSerialize(HEAD + "<seq tovrand:layerType=\"VIDEO_LAYER\">" +
                           clipText("video", "gone", "dur=\"00:04.000\"", " tovrand:contentItemId=\"55\"") +
                           clipText("video", "by_name", "dur=\"00:02.000\"") +
                           clipText("video", "gone", "clipBegin=\"npt=00:01.000\" dur=\"00:19.000\"", " tovrand:contentItemId=\"55\"") +
                           "<img tovrand:logicalName=\"transition_cross_fade\" tovrand:uid=\"t1\" dur=\"00:01.000\"/>" +
                           "</seq>" + TAIL);
    // One of the answers is a 404; the read must come to its end all the same.
    runUntil([&] { return finished; });
    const auto clips = sequence->dataProvider()->source();
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[0]->outPoint(), 4000u);
    EXPECT_EQ(clips[1]->outPoint(), 1500u);  // a medium the server has still cuts its clip
    EXPECT_EQ(clips[2]->inPoint(), 1000u);
    EXPECT_EQ(clips[2]->outPoint(), 20000u);
    // The start follows the cut of the clip before it: 4000 + 1500 = 5500, not 6000 as the
    // document alone would give.
    EXPECT_EQ(clips[2]->startTime(), 5500u);
    // What is left of a missing medium after its clip is not known: the transition beside it stays as read.
    EXPECT_EQ(clips[3]->inPoint(), 0u);
    EXPECT_EQ(clips[3]->outPoint(), 1000u);
    // Two clips use the medium that is not there, yet it is named in a single notice. The clip
    // that was cut gets a notice of its own.
    EXPECT_EQ(serializer.notices(),
        (std::vector<std::string>{"The server has no medium \"gone\" (content item 55): its clips keep the times they were read with",
            "The clip \"by_name\" (uid by_name) now plays 00:00.000 to 00:01.500 of its medium, not 00:00.000 to "
            "00:02.000: its medium is only 00:01.500 long"}));
    const std::string written = serializer.serialize();
    EXPECT_NE(clipTag(written, "gone").find("dur=\"00:04.000\""), std::string::npos);
    // No clip may be saved with a zero length, which the next read would drop.
    EXPECT_EQ(written.find("dur=\"00:00.000\""), std::string::npos);
    server().removeRoute("GET", "/content/xml");
    models::ContentModelLoader::setHostName("");
}

// Read in slices, a turn each, a movie gives what a read at once gives, clip by clip and in its written text;
// the events come once the last slice is done. A read cancelled where it stands never finishes.
TEST_F(SMILReader, AReadInSlicesGivesWhatAReadAtOnceGives)
{
    test::ManualClock clock;
    for (int n = 0; n < 4; ++n) {
        // Each medium lasts 8000000 ms, far longer than its clips, so no clip is cut and the read
        // adds no changes of its own.
        video("v" + std::to_string(n), 8000000);
        sound("s" + std::to_string(n), 8000000);
    }
    std::string video = "<seq tovrand:layerType=\"VIDEO_LAYER\">", sounds = "<par tovrand:layerType=\"AUDIO_LAYER\">";
    for (int i = 0; i < 300; ++i) {
        // Lengths run from 1 to 8 seconds, a single digit, so the written "0" before it always
        // makes a two-digit field. The begins of the sound clips run from 10 to 59 seconds for the
        // same reason.
        video += "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"v" + std::to_string(i % 4) +
                 "\" tovrand:uid=\"c" + std::to_string(i) + "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:0" +
                 std::to_string(1 + i % 8) + ".000\"/>";
        sounds += "<audio tovrand:objectType=\"content_sound\" tovrand:logicalName=\"s" + std::to_string(i % 4) +
                  "\" tovrand:uid=\"a" + std::to_string(i) + "\" tovrand:volume=\"0.50\" tovrand:mute=\"false\" begin=\"" +
                  "00:" + std::to_string(10 + i % 50) + ".000\" dur=\"00:01.500\"/>";
    }
    const std::string document = HEAD + video + "</seq>" + sounds + "</par>" + TAIL;
    int handed = 0;
    // Counts the clips handed out: 300 videos and 300 sounds make 600, however the read is
    // divided.
    serializer.createInstances = [&](const MediaClipPtr&) { ++handed; };
    serializer.deSerialize(document);
    ASSERT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
    // A fresh serializer does the writing here and below. It has kept nothing of the read, so the
    // text depends on the clips and layers alone.
    const std::string atOnce = Serializer().serialize();
    EXPECT_EQ(handed, 600);

    struct Case {
        const char* what;
        bool cancel;
    };
    for (const Case c : {Case{"whole", false}, Case{"cancelled", true}}) {
        SCOPED_TRACE(c.what);
        LayerManager::getInstance().setLayers({});
        events.clear();
        handed = 0;
        // The fewest clips a slice.
        serializer.setSliceMs(1e-9);
        // With a slice length set, the call returns while the read is still under way, so not even
        // the first event has been sent.
        serializer.deSerialize(document);
        EXPECT_TRUE(serializer.reading());
        EXPECT_TRUE(events.empty());
        // Far too short to get through 600 clips at this slice length, so the cancel below strikes
        // in the middle of the read.
        clock.advance(5);
        EXPECT_TRUE(serializer.reading());
        if (c.cancel) {
            serializer.cancelRead();
            EXPECT_FALSE(serializer.reading());
            // Some clips may have been handed out before the cancel. What counts is that none
            // follow it, however far the clock moves on.
            const int before = handed;
            clock.advance(1000);
            EXPECT_EQ(handed, before);
            EXPECT_TRUE(std::find(events.begin(), events.end(), "serializationFinished") == events.end());
            continue;
        }
        clock.advance(1000);
        EXPECT_FALSE(serializer.reading());
        EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
        EXPECT_EQ(handed, 600);
        EXPECT_EQ(Serializer().serialize(), atOnce);
    }
    serializer.setSliceMs(0);
}
