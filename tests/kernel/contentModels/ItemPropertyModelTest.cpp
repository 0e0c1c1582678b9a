#include "foundation/utils/NamespaceConstants.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ItemPropertyModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/ThemeModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/support/RegistryScope.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <cmath>

using kernel::assets::AssetManager;
using kernel::contentModels::ItemPropertyModel;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;

namespace {

// The prefix is not the usual one: attributes are found by namespace.
class ItemPropertyModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssetManager::setInstance(std::make_shared<AssetManager>());
        AssetManager::getInstance().clearAllAssets();
    }
    void TearDown() override
    {
        AssetManager::getInstance().clearAllAssets();
        AssetManager::setInstance(nullptr);
    }

    ItemPropertyModel read(const std::string& attributes, const std::string& body = "")
    {
        auto parsed = platform::xml::XMLDocument::parse("<p xmlns:m=\"" + foundation::utils::NamespaceConstants::TOVRAND
            + "\" m:propertyName=\"x\" " + attributes + ">" + body + "</p>");
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        m_document = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
        ItemPropertyModel property("x");
        property.setPropertyXML(m_document->root());
        return property;
    }

    test::RegistryScope m_registry;
    std::shared_ptr<platform::xml::XMLDocument> m_document;
};

}  // namespace

TEST_F(ItemPropertyModelTest, ReadsPlainValuesByDataType)
{
    struct Case {
        std::string attributes;
        std::string body;
        std::string dataType;
        Variant value;
        bool inherit;
    };
    const std::vector<Case> cases = {
        {"m:dataType=\"Boolean\" m:inherit=\"true\"", "true", "boolean", Variant(true), true},
        {"m:dataType=\"boolean\" m:inherit=\"TRUE\"", "yes", "boolean", Variant(false), false},
        {"m:dataType=\"number\" m:inherit=\"yes\"", "12.5", "number", Variant(12.5), false},
        {"m:dataType=\"STRING\"", "hello", "string", Variant("hello"), false},
        {"", "no type", "string", Variant("no type"), false},
        {"dataType=\"number\"", "3", "string", Variant("3"), false},  // an attribute outside the namespace
        {"m:dataType=\"date\"", "2020", "string", Variant("2020"), false},
    };
    for (const auto& c : cases) {
        auto property = read(c.attributes, c.body);
        EXPECT_EQ(property.propertyName(), "x");
        EXPECT_EQ(property.dataType(), c.dataType) << c.attributes;
        EXPECT_EQ(property.propertyValue(), c.value) << c.attributes;
        EXPECT_EQ(property.inherit(), c.inherit) << c.attributes;
        EXPECT_EQ(property.mediaModel(), nullptr);
    }
    auto nan = read("m:dataType=\"number\"", "abc");
    EXPECT_TRUE(std::isnan(nan.propertyValue().asNumber()));
}

TEST_F(ItemPropertyModelTest, AssociatedPicturesVideosAndSoundsBecomeParsedRegisteredModels)
{
    auto picture = read("m:dataType=\"associated_item\" m:contentType=\"content_image\" m:href=\"media%2Fclip%20a.png\" "
                        "m:logicalTitle=\"pic\" m:title=\"Picture\" m:height=\"80\" m:mimeType=\"image/png\"");
    auto image = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(picture.mediaModel());
    ASSERT_TRUE(image);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("pic"), image);
    EXPECT_EQ(image->title(), "Picture");
    EXPECT_EQ(image->contentType(), "content_image");
    EXPECT_EQ(image->mediaURL(), "media/clip a.png");
    EXPECT_EQ(image->mimeType(), "image/png");
    EXPECT_EQ(image->floatObstacleModel().height(), 80);
    image->setOrgWidth(300);  // no width given: the geometry falls back to the original width
    EXPECT_EQ(image->floatObstacleModel().width(), 300);
    EXPECT_TRUE(image->contentParsed());
    EXPECT_TRUE(image->proxy());
    EXPECT_TRUE(picture.propertyValue().isUndefined());
    ASSERT_TRUE(AssetManager::getInstance().getAssetFromCache("pic"));

    auto clip = read("m:dataType=\"associated_item\" m:contentType=\"content_video_h264\" m:href=\"a%20b.mp4\" "
                     "m:logicalTitle=\"vid\" m:width=\"640\" m:height=\"360\" m:duration=\"1500\"");
    auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(clip.mediaModel());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->mediaURL(), "a%20b.mp4");  // other escapes without %2F stay
    EXPECT_EQ(video->duration(), 1500u);
    EXPECT_EQ(video->floatObstacleModel().width(), 640);
    EXPECT_TRUE(video->contentParsed());

    auto song = read("m:dataType=\"associated_item\" m:contentType=\"content_sound\" m:href=\"s.mp3\" "
                     "m:logicalTitle=\"snd\" m:duration=\"900\" m:mimeType=\"audio/mpeg\"");
    auto sound = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(song.mediaModel());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->duration(), 900u);
    EXPECT_EQ(sound->mimeType(), "audio/mpeg");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("snd"), sound);
}

TEST_F(ItemPropertyModelTest, OtherAssociatedItemsKeepTheirIdOrDocument)
{
    auto transition = read("m:dataType=\"associated_item\" m:contentType=\"content_image_transition\" "
                           "m:contentItemId=\"41\" m:logicalTitle=\"t\"");
    EXPECT_EQ(transition.mediaModel(), nullptr);
    EXPECT_EQ(transition.propertyValue(), Variant("41"));
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("t"), nullptr);

    auto smil = read("m:dataType=\"associated_item\" m:contentType=\"content_xml_smil\"",
        "<smil><body a=\"1\"/></smil><second/>");
    ASSERT_TRUE(smil.propertyValue().isXML());
    EXPECT_EQ(smil.propertyValue().asXML()->root().name(), "smil");
    EXPECT_TRUE(smil.propertyValue().asXML()->root().firstElement("body"));

    // A comment or a processing instruction before the document is no document.
    auto noted = read("m:dataType=\"associated_item\" m:contentType=\"content_xml_smil\"",
        "<!-- exported --><?editor v2?><smil/>");
    ASSERT_TRUE(noted.propertyValue().isXML());
    EXPECT_EQ(noted.propertyValue().asXML()->root().name(), "smil");

    auto theme = read("m:dataType=\"associated_item\" m:contentType=\"content_drawing_theme\" "
                      "m:contentItemId=\"8\" m:logicalTitle=\"th\"");
    auto model = std::dynamic_pointer_cast<kernel::contentModels::ThemeModel>(theme.mediaModel());
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->contentParsed());
    EXPECT_FALSE(model->proxy());
    EXPECT_EQ(theme.propertyValue(), Variant("8"));
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("th"), model);
}
