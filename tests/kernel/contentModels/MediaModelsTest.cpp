#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/DirectURL.h"
#include "kernel/support/RegistryScope.h"
#include "platform/core/Error.h"
#include "platform/xml/XMLDocument.h"

#include <gtest/gtest.h>

#include <cmath>

using kernel::assets::AssetManager;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ImageModel;
using kernel::contentModels::SoundModel;
using kernel::contentModels::VideoModel;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;

namespace {

// An empty registry and a fresh asset manager without host prefix.
class MediaModels : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host = kernel::assets::AssetObject::hostName;
        kernel::assets::AssetObject::hostName = "";
        AssetManager::setInstance(std::make_shared<AssetManager>());
    }
    void TearDown() override
    {
        AssetManager::setInstance(nullptr);
        kernel::assets::AssetObject::hostName = m_host;
    }

    test::RegistryScope m_registry;
    std::string m_host;
};

std::string streamXml(const std::string& extra, const std::string& name = "clip")
{
    return "<item><title>My%20clip</title><logicalTitle>" + name
        + "</logicalTitle><description>A text</description><URL>http%3A//m/clip.flv</URL>"
          "<thumbnailURL>http%3A//m/clip.png</thumbnailURL><mimeType>video/x-flv</mimeType>"
          "<dataRate>512</dataRate><channels>2</channels><width>640.5</width><height>360</height>"
        + extra + "</item>";
}

}  // namespace

TEST_F(MediaModels, StartAsProxiesWithTheirOwnTypeNames)
{
    auto sound = ObjectFactory::create<SoundModel>();
    auto video = ObjectFactory::create<VideoModel>("", "v", "", "", "content_video");
    auto image = ObjectFactory::create<ImageModel>();
    EXPECT_TRUE(sound->proxy());
    EXPECT_TRUE(video->proxy());
    EXPECT_TRUE(image->proxy());
    EXPECT_EQ(sound->objectType(), SoundModel::TYPE_NAME);
    EXPECT_EQ(video->objectType(), VideoModel::TYPE_NAME);
    EXPECT_EQ(image->objectType(), ImageModel::TYPE_NAME);
    EXPECT_EQ(video->contentType(), "content_video");
    EXPECT_FALSE(video->contentParsed());
    EXPECT_TRUE(std::isnan(video->orgWidth()));
}

TEST_F(MediaModels, SoundReadsItsDocumentAndEntersTheAssetBeforeAnnouncing)
{
    auto sound = ObjectFactory::create<SoundModel>("", "old", "", "", "content_sound");
    bool assetSeenInListener = false;
    auto listener = sound->addEventListener(AbstractMediaModel::DATA_MODEL_PARSED, [&](auto&) {
        auto asset = AssetManager::getInstance().getAssetFromCache("clip");
        assetSeenInListener = asset && asset->href() == "http://m/clip.flv" && asset->contentType() == "content_sound";
    });

    sound->setData(Variant(streamXml("<duration>900</duration><samplingRate>44100</samplingRate><album>A</album>"
                                     "<author>B</author><trackInfo>C</trackInfo><contentItemId>77</contentItemId>"
                                     "<fileSize>1024</fileSize><extension>mp3</extension><copyRight>(c)</copyRight>")));

    EXPECT_TRUE(assetSeenInListener);
    EXPECT_TRUE(sound->contentParsed());
    EXPECT_FALSE(sound->proxy());
    EXPECT_EQ(sound->title(), "My clip");
    EXPECT_EQ(sound->description(), "A text");
    EXPECT_EQ(sound->logicalName(), "clip");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("clip"), sound);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("old"), nullptr);
    EXPECT_EQ(sound->mediaURL(), "http://m/clip.flv");
    EXPECT_EQ(sound->thumbnailURL(), "http://m/clip.png");
    EXPECT_EQ(sound->mimeType(), "video/x-flv");
    EXPECT_EQ(sound->dataRate(), 512u);
    EXPECT_EQ(sound->channels(), 2u);
    EXPECT_EQ(sound->orgWidth(), 640);  // streams read whole numbers
    EXPECT_EQ(sound->samplingRate(), 44100u);
    EXPECT_EQ(sound->album(), "A");
    EXPECT_EQ(sound->author(), "B");
    EXPECT_EQ(sound->trackInfo(), "C");
    EXPECT_EQ(sound->contentItemId(), 77);
    EXPECT_EQ(sound->size(), 1024);
    EXPECT_EQ(sound->extension(), "mp3");
    EXPECT_EQ(sound->copyRight(), "(c)");
    EXPECT_EQ(sound->contentType(), "content_sound");  // no objectType element
    EXPECT_TRUE(sound->data().isXML());
    EXPECT_NE(sound->textContent().find("<logicalTitle>clip</logicalTitle>"), std::string::npos);
    sound->removeEventListener(AbstractMediaModel::DATA_MODEL_PARSED, listener);
}

TEST_F(MediaModels, SoundDurationLosesTheLeadIn)
{
    const std::pair<const char*, uint32_t> cases[] = {{"900", 750}, {"150", 150}, {"151", 1}, {"", 0}};
    for (const auto& [text, expected] : cases) {
        auto sound = ObjectFactory::create<SoundModel>();
        sound->setData(Variant(streamXml(std::string("<duration>") + text + "</duration>")));
        EXPECT_EQ(sound->duration(), expected) << text;
    }
    auto sound = ObjectFactory::create<SoundModel>();
    sound->setDuration(900);
    EXPECT_EQ(sound->duration(), 900u);

    int events = 0;
    auto listener = sound->addEventListener(AbstractMediaModel::DATA_MODEL_CHANGED, [&](auto&) { ++events; });
    sound->setData(Variant(nullptr));
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(sound->proxy());
    sound->removeEventListener(AbstractMediaModel::DATA_MODEL_CHANGED, listener);
}

TEST_F(MediaModels, LoopableFromTheElementOrTheDescription)
{
    struct Case {
        const char* element;
        const char* description;
        bool loopable;
    };
    const Case cases[] = {
        {"", "LOOPABLE", true},
        {"<isLoopable>false</isLoopable>", "LOOPABLE", true},
        {"<isLoopable>true</isLoopable>", "x", true},
        {"<isLoopable>TRUE</isLoopable>", "x", false},
        {"", "x", false},
    };
    for (const auto& c : cases) {
        auto sound = ObjectFactory::create<SoundModel>();
        sound->setData(Variant(std::string("<s><description>") + c.description + "</description>" + c.element + "</s>"));
        EXPECT_EQ(sound->isLoopable(), c.loopable) << c.element << " " << c.description;
    }
}

TEST_F(MediaModels, VideoKeyframesAndMetadata)
{
    auto video = ObjectFactory::create<VideoModel>();
    video->setData(Variant(streamXml("<duration>800</duration><frameRate>25.5</frameRate>"
                                     "<keyFrames><k pos='100' time='200'/><other pos='900' time='600'/></keyFrames>"
                                     "<standardMetadata><sourceFile>4711</sourceFile></standardMetadata>")));
    EXPECT_EQ(video->duration(), 800u);
    EXPECT_EQ(video->framerate(), 25.5);
    EXPECT_EQ(*video->times(), (std::vector<int32_t>{0, 200, 600, 800}));
    EXPECT_EQ(*video->filepositions(), (std::vector<int32_t>{100, 900}));
    EXPECT_EQ(video->globalInPoint(), 0);
    EXPECT_EQ(video->globalOutPoint(), 800);
    EXPECT_TRUE(video->globalFullyUsed());
    EXPECT_EQ(video->sourceFileId(), 4711);
    ASSERT_TRUE(video->metadata());
    EXPECT_EQ(video->metadata().localName(), "metadata");
    EXPECT_NE(video->textContent().find("<metadata><sourceFile>4711</sourceFile></metadata>"), std::string::npos);
    EXPECT_TRUE(video->contentParsed());
    EXPECT_EQ(video->floatObstacleModel().realHeight(), 400);

    video->setGlobalInPoint(100);
    EXPECT_FALSE(video->globalFullyUsed());
}

TEST_F(MediaModels, VideoWithoutKeyframesOrMetadata)
{
    auto video = ObjectFactory::create<VideoModel>();
    video->setData(Variant(streamXml("<duration>500</duration>")));
    EXPECT_EQ(*video->times(), (std::vector<int32_t>{0, 500}));
    EXPECT_TRUE(video->filepositions()->empty());
    EXPECT_FALSE(video->metadata());
    EXPECT_TRUE(std::isnan(video->sourceFileId()));
    EXPECT_TRUE(std::isnan(video->framerate()));

    // Keyframes that already span the media are kept as they are.
    video->setTimes({0, 250, 500});
    EXPECT_EQ(*video->times(), (std::vector<int32_t>{0, 250, 500}));
}

TEST_F(MediaModels, MissingLogicalTitleGivesTheEmptyName)
{
    auto video = ObjectFactory::create<VideoModel>("", "named");
    video->setData(Variant("<v><duration>1</duration></v>"));
    EXPECT_EQ(video->logicalName(), "");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("named"), nullptr);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName(""), video);
    EXPECT_TRUE(video->mediaURL().empty());
}

TEST_F(MediaModels, DirectAddressesWinOverTheDocument)
{
    kernel::meta::DirectURL::addResourceURL("directClip", "http://direct/clip.mp4");
    kernel::meta::DirectURL::addThumbURL("directClip", "http://direct/clip.jpg");
    auto video = ObjectFactory::create<VideoModel>();
    video->setData(Variant(streamXml("", "directClip")));
    EXPECT_EQ(video->mediaURL(), "http://direct/clip.mp4");
    EXPECT_EQ(video->thumbnailURL(), "http://direct/clip.jpg");
    EXPECT_EQ(AssetManager::getInstance().getAssetFromCache("directClip")->href(), "http://direct/clip.mp4");
}

TEST_F(MediaModels, ImageReadsRealSizesAndTransition)
{
    auto image = ObjectFactory::create<ImageModel>("", "", "", "", "content_image");
    image->setData(Variant("<image><logicalTitle>pic</logicalTitle><title>A%u00e9</title><width>640.5</width>"
                           "<height>480</height><mimeType>image/png</mimeType><URL>http%3A//m/p.png</URL>"
                           "<description>not read</description><objectType>content_image_png</objectType>"
                           "<standardMetadata><video_transition logicalName='fade'/></standardMetadata></image>"));
    EXPECT_EQ(image->orgWidth(), 640.5);
    EXPECT_EQ(image->orgHeight(), 480);
    EXPECT_EQ(image->title(), "A\xc3\xa9");
    EXPECT_EQ(image->description(), "");
    EXPECT_EQ(image->transition(), "fade");
    EXPECT_EQ(image->contentType(), "content_image_png");
    EXPECT_TRUE(image->data().isString());
    auto asset = AssetManager::getInstance().getAssetFromCache("pic");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->contentType(), "content_image_png");
    EXPECT_TRUE(image->thumbnailURL().empty());

    // Without a transition element the transition stays.
    image->setData(Variant("<image><logicalTitle>pic</logicalTitle></image>"));
    EXPECT_EQ(image->transition(), "fade");
}

TEST_F(MediaModels, ImageGivenBytesIsStoredAndRegisteredAsItWas)
{
    auto image = ObjectFactory::create<ImageModel>("", "picked", "", "", "content_image");
    image->setMediaURL("file:///tmp/p.png");
    int parsed = 0;
    auto listener = image->addEventListener(AbstractMediaModel::DATA_MODEL_PARSED, [&](auto&) { ++parsed; });
    image->setData(Variant::bytes({1, 2, 3}));
    EXPECT_EQ(parsed, 1);
    EXPECT_TRUE(image->contentParsed());
    EXPECT_FALSE(image->proxy());
    EXPECT_EQ(*image->fileBytes(), (std::vector<uint8_t>{1, 2, 3}));
    auto asset = AssetManager::getInstance().getAssetFromCache("picked");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->href(), "file:///tmp/p.png");
    EXPECT_EQ(asset->contentType(), "content_image");

    // Marking it not parsed announces it all the same and enters nothing.
    AssetManager::getInstance().removeAssetFromCache("picked");
    image->setContentParsed(false);
    EXPECT_EQ(parsed, 2);
    EXPECT_EQ(AssetManager::getInstance().getAssetFromCache("picked"), nullptr);
    image->removeEventListener(AbstractMediaModel::DATA_MODEL_PARSED, listener);
}

TEST_F(MediaModels, MalformedDocumentsAreRefusedBeforeTheModelChanges)
{
    auto video = ObjectFactory::create<VideoModel>("", "kept");
    auto image = ObjectFactory::create<ImageModel>("", "keptImage");
    auto media = ObjectFactory::create<AbstractMediaModel>();
    for (const char* text : {"<v><logicalTitle>x</logicalTitle>", "not xml", ""}) {
        EXPECT_THROW(video->setData(Variant(text)), platform::Error) << text;
        EXPECT_THROW(image->setData(Variant(text)), platform::Error) << text;
        EXPECT_THROW(media->setData(Variant(text)), platform::Error) << text;
    }
    EXPECT_THROW(video->setTextContent("<v>"), platform::Error);
    EXPECT_TRUE(video->proxy());
    EXPECT_EQ(video->textContent(), "");
    EXPECT_EQ(video->logicalName(), "kept");
    EXPECT_FALSE(video->contentParsed());
    EXPECT_TRUE(video->data().isUndefined());
    EXPECT_EQ(image->logicalName(), "keptImage");
    EXPECT_EQ(AssetManager::getInstance().getAssetFromCache("x"), nullptr);
}

TEST_F(MediaModels, PlainMediaModelReadsOnlyTheCommonElements)
{
    auto media = ObjectFactory::create<AbstractMediaModel>("", "m");
    media->setData(Variant("<d><title>ignored</title><contentRevisionId>0x10</contentRevisionId>"
                           "<parentFolderId>12abc</parentFolderId><fileSize>none</fileSize></d>"));
    EXPECT_EQ(media->objectType(), AbstractMediaModel::TYPE_NAME);
    EXPECT_EQ(media->title(), "");
    EXPECT_EQ(media->contentRevisionId(), 16);
    EXPECT_EQ(media->parentFolderId(), 12);
    EXPECT_TRUE(std::isnan(media->size()));
    EXPECT_FALSE(media->contentParsed());
    EXPECT_TRUE(media->data().isString());
    EXPECT_THROW(media->handleElement("a", {}, 0), platform::Error);
}

TEST_F(MediaModels, GeometryRecord)
{
    auto image = ObjectFactory::create<ImageModel>();
    auto& geometry = image->floatObstacleModel();
    EXPECT_EQ(geometry.uid(), image->uid());
    image->setOrgWidth(200);
    image->setOrgHeight(100);
    EXPECT_EQ(geometry.width(), 200);
    EXPECT_EQ(geometry.aspectRatio(), 2);
    image->update(Variant::object({{"width", 50}, {"height", nullptr}, {"x", "7"}}));
    EXPECT_EQ(geometry.width(), 50);
    EXPECT_EQ(geometry.height(), 100);
    EXPECT_EQ(geometry.x(), 7);
    EXPECT_TRUE(std::isnan(geometry.y()));

    geometry.setFloat("center");
    EXPECT_EQ(geometry.getFloat(), "none");
    geometry.setFloat("left");
    geometry.setFloat("none");
    EXPECT_EQ(geometry.getFloat(), "left");

    geometry.setCaptionHeight(20);
    EXPECT_EQ(geometry.realHeight(), 120);
    geometry.setRealHeight(5);
    EXPECT_EQ(geometry.realHeight(), 5);
}
