#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/AssessmentModel.h"
#include "kernel/contentModels/BranchetModel.h"
#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ContentModelFactory.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/SplitScreenModel.h"
#include "kernel/contentModels/ThemeModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/support/RegistryScope.h"
#include "services/rpc/models/ContentItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeinfo>

using kernel::assets::AssetManager;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ContentModelFactory;
using kernel::contentModels::ImageModel;
using kernel::contentModels::SoundModel;
using kernel::contentModels::VideoModel;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;
using services::rpc::models::ContentItem;

namespace {

template <class T>
bool isExactly(const AbstractMediaModel& model)
{
    return typeid(model) == typeid(kernel::dataModel::detail::Made<T>);
}

class ContentModelFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host = kernel::assets::AssetObject::hostName;
        kernel::assets::AssetObject::hostName = "http://content.test";
        AssetManager::setInstance(std::make_shared<AssetManager>());
        AssetManager::getInstance().clearAllAssets();
    }
    void TearDown() override
    {
        AssetManager::getInstance().clearAllAssets();
        AssetManager::setInstance(nullptr);
        kernel::assets::AssetObject::hostName = m_host;
    }

    static std::shared_ptr<ContentItem> item(const std::string& type, const std::string& name)
    {
        auto item = std::make_shared<ContentItem>();
        item->setContentType(type);
        item->setLogicalName(name);
        item->setTitle("Title " + name);
        item->setDescription("About " + name);
        item->setContentItemId(52);
        item->setContentRevisionId(7);
        item->setMediaURL("http://cdn.test/" + name + ".mp4");
        item->setThumbnailURL("http://cdn.test/" + name + ".png");
        item->setExtension("mp4");
        item->setSize(2048);
        item->setDuration(12000);
        item->setWidth(640);
        item->setHeight(360);
        item->setMimeType("video/mp4");
        return item;
    }

    test::RegistryScope m_registry;
    std::string m_host;
    ContentModelFactory m_factory;
};

}  // namespace

TEST_F(ContentModelFactoryTest, PicksTheModelClassFromTheContentType)
{
    using namespace kernel::contentModels;
    struct Case {
        std::string type;
        std::function<bool(const AbstractMediaModel&)> isExpected;
    };
    const std::vector<Case> cases = {
        {"content_image", isExactly<ImageModel>},
        {"content_image_transition", isExactly<ImageModel>},
        {"content_image_sprite_sheet", isExactly<ImageModel>},
        {"content_video_h264", isExactly<VideoModel>},
        {"content_video_flash", isExactly<VideoModel>},
        {"content_sound_recording", isExactly<SoundModel>},
        {"content_question_qti2_hotspot", isExactly<AssessmentModel>},
        {"content_question_qti2_coloring", isExactly<AssessmentModel>},
        {"content_question_qti2_gapmatch", isExactly<AbstractMediaModel>},
        {"content_activity_root_clipart", isExactly<ClipArtModel>},
        {"content_activity_root_clipart_x", isExactly<AbstractMediaModel>},
        {"content_activity_root_wordcardcollection", isExactly<AbstractManifestResourceModel>},
        {"content_activity_root_splitscreen", isExactly<SplitScreenModel>},
        {"content_drawing", isExactly<SVGModel>},
        {"content_drawing_animation", isExactly<AbstractMediaModel>},
        {"content_drawing_theme", isExactly<ThemeModel>},
        {"content_xml_roamlynx", isExactly<BranchetModel>},
        {"", isExactly<AbstractMediaModel>},
    };
    for (const auto& c : cases) {
        auto model = m_factory.createModelForContentType(c.type);
        ASSERT_TRUE(model) << c.type;
        EXPECT_TRUE(c.isExpected(*model)) << c.type << " gave " << typeid(*model).name();
        EXPECT_EQ(ObjectFactory::getObject(model->uid()), model) << c.type;
        EXPECT_EQ(model->contentType(), "") << c.type;
        EXPECT_EQ(model->logicalName(), "") << c.type;
    }
}

TEST_F(ContentModelFactoryTest, FillsAVideoAndRegistersItsAssetBeforeAnnouncing)
{
    auto source = item("content_video_h264", "clip");
    source->addMeta("keyFramesTimestamps", Variant::array({Variant(0), Variant(4000), Variant(8000)}));
    source->addMeta("keyFramesFilePositions", Variant::array({Variant(100), Variant(5000), Variant(9000)}));
    source->addMeta("frameRate", Variant("25"));
    source->addMeta("sourceFileId", Variant(99.0));
    source->addMeta("channels", Variant("2"));
    source->addMeta("isLoopable", Variant("true"));
    source->addMeta("mediaIsExported", Variant("true"));

    auto model = m_factory.createModelFromContentItem(source);
    auto* video = dynamic_cast<VideoModel*>(model.get());
    ASSERT_NE(video, nullptr);

    EXPECT_EQ(video->title(), "Title clip");
    EXPECT_EQ(video->description(), "About clip");
    EXPECT_EQ(video->contentItemId(), 52);
    EXPECT_EQ(video->contentRevisionId(), 7);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("clip"), model);
    EXPECT_EQ(video->contentType(), "content_video_h264");
    EXPECT_EQ(video->thumbnailURL(), "http://cdn.test/clip.png");
    EXPECT_EQ(video->mediaURL(), "http://content.test/file/ci/52/.mp4");
    EXPECT_EQ(video->extension(), "mp4");
    EXPECT_EQ(video->size(), 2048);
    EXPECT_EQ(video->duration(), 12000u);
    EXPECT_EQ(video->orgWidth(), 640);
    EXPECT_EQ(video->orgHeight(), 360);
    EXPECT_EQ(video->channels(), 2u);
    EXPECT_TRUE(video->isLoopable());
    EXPECT_EQ(*video->times(), (std::vector<int32_t>{0, 4000, 8000, 12000}));
    EXPECT_EQ(*video->filepositions(), (std::vector<int32_t>{100, 5000, 9000}));
    EXPECT_EQ(video->framerate(), 25);
    EXPECT_EQ(video->sourceFileId(), 99);
    EXPECT_TRUE(video->mediaIsExported());
    EXPECT_TRUE(video->contentParsed());
    EXPECT_FALSE(video->proxy());
    EXPECT_EQ(video->contentItem(), source);

    auto asset = AssetManager::getInstance().getAssetFromCache("clip");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->contentType(), "content_video_h264");
}

TEST_F(ContentModelFactoryTest, AnnouncesParsedOnceTheAssetIsIn)
{
    auto source = item("content_video", "late");
    auto model = m_factory.createModelForContentType("content_video");
    bool assetSeen = false;
    auto listener = model->addEventListener(AbstractMediaModel::DATA_MODEL_PARSED, [&](auto&) {
        auto asset = AssetManager::getInstance().getAssetFromCache("late");
        assetSeen = asset && asset->contentType() == "content_video";
    });
    m_factory.updateModelFromContentItem(model, *source);
    EXPECT_TRUE(assetSeen);
}

TEST_F(ContentModelFactoryTest, KeepsTheOwnURLUnlessExportedAndCompletesMissingKeyframes)
{
    auto source = item("content_video", "plain");
    source->addMeta("mediaIsExported", Variant("false"));
    auto video = std::dynamic_pointer_cast<VideoModel>(m_factory.createModelFromContentItem(source));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->mediaURL(), "http://cdn.test/plain.mp4");
    EXPECT_FALSE(video->mediaIsExported());
    EXPECT_EQ(*video->times(), (std::vector<int32_t>{0, 12000}));
    EXPECT_TRUE(video->filepositions()->empty());
    EXPECT_TRUE(std::isnan(video->framerate()));
    EXPECT_EQ(video->channels(), 0u);
}

TEST_F(ContentModelFactoryTest, FillsSoundAndImageFieldsFromMetaValues)
{
    auto soundItem = item("content_sound", "song");
    soundItem->addMeta("author", Variant("Ann"));
    soundItem->addMeta("album", Variant(""));  // empty counts as present
    soundItem->addMeta("samplingRate", Variant("44100"));
    soundItem->addMeta("trackInfo", Variant::null());  // null does not
    auto sound = std::dynamic_pointer_cast<SoundModel>(m_factory.createModelFromContentItem(soundItem));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->author(), "Ann");
    EXPECT_EQ(sound->album(), "");
    EXPECT_EQ(sound->trackInfo(), "");
    EXPECT_EQ(sound->samplingRate(), 44100u);
    EXPECT_EQ(sound->duration(), 12000u);

    auto imageItem = item("content_image", "pic");
    imageItem->setMimeType("image/png");
    imageItem->setThumbnailURL("");
    imageItem->addMeta("transition", Variant("wipe"));
    auto image = std::dynamic_pointer_cast<ImageModel>(m_factory.createModelFromContentItem(imageItem));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->orgWidth(), 640);
    EXPECT_EQ(image->orgHeight(), 360);
    EXPECT_EQ(image->mimeType(), "image/png");
    EXPECT_EQ(image->transition(), "wipe");
    EXPECT_EQ(image->thumbnailURL(), "");
    EXPECT_TRUE(image->contentParsed());
    EXPECT_FALSE(image->proxy());
    EXPECT_TRUE(AssetManager::getInstance().getAssetFromCache("pic"));
}

TEST_F(ContentModelFactoryTest, FillsOnlyTheCommonFieldsOfAStructureNode)
{
    auto node = ObjectFactory::create<kernel::contentModels::ManifestPageModel>("item", "before");
    node->setProxy(true);
    auto source = item("content_video", "node");
    auto result = m_factory.updateModelFromContentItem(node, *source);
    EXPECT_EQ(result, node);
    EXPECT_EQ(node->title(), "Title node");
    EXPECT_EQ(node->logicalName(), "node");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("before"), nullptr);
    EXPECT_EQ(node->mediaURL(), "http://cdn.test/node.mp4");
    EXPECT_EQ(node->size(), 2048);
    EXPECT_FALSE(node->proxy());
    EXPECT_FALSE(AssetManager::getInstance().getAssetFromCache("node"));
}

TEST_F(ContentModelFactoryTest, AVariantCanLeaveFilledModelsUnparsed)
{
    struct Unparsed : ContentModelFactory {
        bool defaultContentParsedValue() const override { return false; }
    } factory;
    auto model = factory.createModelFromContentItem(item("content_image", "raw"));
    EXPECT_FALSE(model->contentParsed());
    EXPECT_FALSE(model->proxy());
    EXPECT_FALSE(AssetManager::getInstance().getAssetFromCache("raw"));
}
