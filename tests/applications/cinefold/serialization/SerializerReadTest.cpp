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

const std::string HEAD = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                         "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
                         "tovrand:themeContentItemId=\"0\"><head/><body><par>";
const std::string TAIL = "</par></body></smil>";

class SMILReader : public smiltest::SMILFixture {
protected:
    void SetUp() override
    {
        smiltest::SMILFixture::SetUp();
        for (const auto& type : {SerializationEvent::ITEMS_CREATED, SerializationEvent::SERIALIZATION_FINISHED})
            serializer.addEventListener(type, [this](platform::core::Event& event) { events.push_back(event.type()); });
    }
    void TearDown() override
    {
        models::ContentModelLoader::setHostName("");
        smiltest::SMILFixture::TearDown();
    }

public:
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
    std::shared_ptr<models::ImageModel> image(const std::string& name, double id = -1, const std::string& url = {})
    {
        auto model = ObjectFactory::create<models::ImageModel>("", name, "", "", "content_image");
        model->setContentItemId(id);
        model->setMediaURL(url);
        return model;
    }

protected:
    std::vector<MediaClipPtr> clips() const { return sequence->dataProvider()->source(); }
    void read(const std::string& layers) { serializer.deSerialize(HEAD + layers + TAIL); }

    Serializer serializer;  // made once the fixture's sequence manager is in the holder
    std::vector<std::string> events;
};

std::string clipText(const std::string& element, const std::string& name, const std::string& timing,
    const std::string& extra = {})
{
    return "<" + element + " tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"" + name +
           "\" tovrand:uid=\"" + name + "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" " + timing + extra + "/>";
}

}  // namespace

TEST_F(SMILReader, RebuildsEveryGoldenDocumentThatWritesBackTheSame)
{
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
        ObjectFactory::clearAllObjects();
        LayerManager::getInstance().setLayers({});
        events.clear();
        c.models(*this);
        const std::string document = smiltest::golden(c.file);
        serializer.deSerialize(document);
        EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
        EXPECT_EQ(Settings::CREATOR, "Ann Lee");

        // Read back, every value is written as it was; only a video's content type is the reader's own.
        const std::string expected =
            std::regex_replace(document, std::regex("objectType=\"content_video_h264\""), "objectType=\"content_video_flash\"");
        EXPECT_EQ(Serializer().serialize(), expected);
        models::ContentModelLoader::setHostName("");
    }
}

TEST_F(SMILReader, PlacesClipsOfSequenceAndParallelLayers)
{
    for (const auto* name : {"a", "b", "c", "d"})
        video(name, 8000000);
    auto& used = applications::cinefold::timeline::UsedClipsManager::getInstance();
    used.setInitialized(true);
    const int countedBefore = used.count("b");
    read("<seq tovrand:layerType=\"VIDEO_LAYER\">" + clipText("video", "a", "dur=\"00:04.000\"") +
         clipText("video", "b", "clipBegin=\"npt=00:01.001\" dur=\"00:06.000\"") +
         clipText("video", "c", "begin=\"00:01.000\" dur=\"01:00:00.001\"") + "</seq>" +
         "<par tovrand:layerType=\"VIDEO_LAYER\">" + clipText("video", "d", "begin=\"00:02.000\" dur=\"00:00.999\"") +
         "</par>");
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
        EXPECT_EQ(all[i]->contentType(), "content_video_flash");
    }
    EXPECT_EQ(used.count("b"), countedBefore + 1);  // the used-clips count takes the read clips
    used.setInitialized(false);
    auto& layers = LayerManager::getInstance().layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FALSE(layers[0]->overlapping());
    EXPECT_FALSE(layers[0]->allowDelete());
    EXPECT_EQ(all[0]->layerId(), layers[0]->id());
    EXPECT_EQ(all[3]->layerId(), layers[1]->id());
}

TEST_F(SMILReader, DropsEmptyAndPlaceholderClipsAndASecondTransitionInARow)
{
    auto fade = image("transition_cross_fade", 71);
    fade->setContentType("content_image_transition");
    fade->setTransition("crossFade");
    video("a", 9000);
    const std::string transition = "<img tovrand:objectType=\"content_image_transition\" tovrand:logicalName=\"gone\" "
                                   "tovrand:uid=\"t1\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"00:01.000\"/>";
    read("<seq tovrand:layerType=\"VIDEO_LAYER\" tovrand:layerLock=\"true\">" + clipText("video", "a", "dur=\"00:00.000\"") +
         clipText("video", "lastFrame", "dur=\"00:01.000\"") + clipText("video", "a", "dur=\"00:02.000\"") + transition +
         transition + "</seq>");
    auto all = clips();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->logicalName(), "a");
    EXPECT_EQ(all[0]->index(), 2u);
    EXPECT_EQ(all[1]->logicalName(), "transition_cross_fade");
    EXPECT_TRUE(std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(all[1]));
    EXPECT_EQ(all[1]->contentType(), "content_image_transition");
    EXPECT_EQ(all[1]->startTime(), 2000u);
    // The layer's lock reaches its clips.
    EXPECT_TRUE(LayerManager::getInstance().layers()[0]->lock());
    EXPECT_TRUE(all[0]->isLocked());
    EXPECT_TRUE(all[1]->isLocked());
}

TEST_F(SMILReader, ReadsEffectsOfEveryKindAndAnchorsTheEnvelope)
{
    sound("s", 9000);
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
    std::vector<std::pair<double, double>> points;
    for (const auto& point : clip.graphPoints())
        points.emplace_back(point->x, point->y);
    // Sorted by time, with points at the in and out points added.
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{1000, 0.25}, {1500, 0.25}, {2500, 0.5}, {3000, 0.5}}));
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
    const auto valuesOf = [](const kernel::content::MediaClip& c) {
        std::vector<std::pair<double, double>> points;
        for (const auto& point : c.graphPoints())
            points.emplace_back(point->x, point->y);
        return points;
    };
    EXPECT_EQ(valuesOf(clip), (std::vector<std::pair<double, double>>{{1000, 0.2}, {3000, 0.8}}));
    const auto firstRead = clip.graphPoints().front();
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
    EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
    EXPECT_FALSE(sequence->dataProvider());
    EXPECT_TRUE(LayerManager::getInstance().layers().empty());

    EXPECT_THROW(serializer.deSerialize("<smil><par>"), platform::Error);
}

TEST_F(SMILReader, AnAudioProjectInTimeSyncDropsGraphicsAndIdentifiedLayers)
{
    Settings::TYPE = "audio";
    sequence->setSyncType("timeSync");
    LayerManager::getInstance().createNewLayers(1);
    const std::string audio = "<par tovrand:layerType=\"AUDIO_LAYER\" tovrand:layerTitle=\"Voice%20over\"/>";
    serializer.deSerialize(std::regex_replace(HEAD, std::regex("type=\"video\""), "type=\"audio\"") +
                           "<par tovrand:layerType=\"SVG_LAYER\"/>" + audio +
                           "<par tovrand:layerId=\"GRAPHICS_LAYER\" tovrand:layerType=\"AUDIO_LAYER\"/>" + audio + audio + TAIL);
    auto& layers = LayerManager::getInstance().layers();
    ASSERT_EQ(layers.size(), 3u);
    for (const auto& layer : layers) {
        EXPECT_EQ(layer->type(), "AUDIO_LAYER");
        EXPECT_EQ(layer->label(), "Voice over");
    }
}

namespace {

class SMILReaderLoading : public smiltest::SMILFixtureOn<nettest::LoopbackTest> {};

}  // namespace

TEST_F(SMILReaderLoading, LoadsTheMediaItKnowsNotBeforeTheReadEnds)
{
    std::vector<std::string> targets;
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
    EXPECT_EQ(events, (std::vector<std::string>{"itemsCreated"}));
    runUntil([&] { return events.size() == 2; });
    EXPECT_EQ(events.back(), "serializationFinished");
    EXPECT_EQ(targets, (std::vector<std::string>{"/content/xml?contentItemId=55", "/content/xml?logicalName=by_name"}));
    auto model = ObjectFactory::getObjectByLogicalNameAs<models::AbstractMediaModel>("stored_55");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->contentItemId(), 55);
    EXPECT_TRUE(model->contentLoaded());
    // The clip follows its model's stored name.
    const auto clips = sequence->dataProvider()->source();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->logicalName(), "stored_55");
    EXPECT_EQ(clips[1]->logicalName(), "by_name");
    server().removeRoute("GET", "/content/xml");
    models::ContentModelLoader::setHostName("");
}

TEST_F(SMILReader, EachOfManyClipsIsCutToItsOwnMedium)
{
    // More media than a read's first table of models holds: every clip still finds its own one.
    std::string layer = "<seq tovrand:layerType=\"VIDEO_LAYER\">";
    for (int i = 0; i < 150; ++i) {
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
    const uint32_t absentVolume = layers[4]->volume();
    const std::vector<std::pair<uint32_t, double>> expected{
        {absentVolume, -1}, {absentVolume, -1}, {80, 4294967295.0}, {0, -1}, {absentVolume, -1}};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers[i]->volume(), expected[i].first);
        EXPECT_EQ(layers[i]->color(), expected[i].second);
    }
    auto all = clips();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->startTime(), 3600000000u);
    EXPECT_EQ(all[2]->startTime(), 0u);  // past the times a clip holds: as without "begin" and offset

    const std::string written = Serializer().serialize();
    EXPECT_EQ(std::count_if(layers.begin(), layers.end(), [](const auto& layer) { return layer->color() == -1; }), 4);
    const std::regex noColour("layerColor=\"-1\"");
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
    const auto models = [this] {
        ObjectFactory::clearAllObjects();
        LayerManager::getInstance().setLayers({});
        video("clip_70000", 70000, 503);
        sound("theme_music", 30000, 604, "media/theme_music.mp3");
    };
    const std::string canonical = smiltest::golden("video_with_theme_music.smil");
    models();
    serializer.deSerialize(canonical);
    const std::string expected = Serializer().serialize();

    // The root's own attributes under "m", everything below under "t", declared on the layer container.
    std::string moved = std::regex_replace(canonical, std::regex("xmlns:tovrand="), "xmlns:m=");
    moved = std::regex_replace(moved, std::regex("tovrand:(type|creator|themeContentItemId)="), "m:$1=");
    moved = std::regex_replace(moved, std::regex("<par>"), "<par xmlns:t=\"http://www.tovrand.com/smil\">");
    moved = std::regex_replace(moved, std::regex("tovrand:"), "t:");
    // A clip that declares the prefix itself, with one attribute under a prefix bound elsewhere.
    moved = std::regex_replace(moved, std::regex("<audio "), "<audio xmlns:u=\"http://www.tovrand.com/smil\" xmlns:x=\"urn:other\" x:mute=\"true\" ");
    moved = std::regex_replace(moved, std::regex("t:uid=\"uid-2\""), "u:uid=\"uid-2\"");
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
    EXPECT_NE(layers[1]->label(), "Video");
}
