#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ItemPropertyModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/IStructureRoot.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/ims/IMSDeserializer.h"
#include "kernel/meta/DirectURL.h"

#include "kernel/integration/ims/PackageFixture.h"
#include "kernel/integration/ims/ThemesManifest.h"

#include <cmath>

using kernel::contentModels::AbstractManifestResourceModel;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ClipArtModel;
using kernel::contentModels::ManifestPageModel;
using kernel::dataModel::ObjectFactory;
using kernel::integration::ims::IMSDeserializer;
using platform::core::Variant;

namespace {

const std::string CALLER = "kernel.integration.ims::IMSDeserializer - ";

class IMSDeserializerTest : public test::PackageFixture {
protected:
    void TearDown() override
    {
        IMSDeserializer::COMIQO_MOBILE_MODE = false;
        PackageFixture::TearDown();
    }

    std::shared_ptr<kernel::dataModel::IStructureRoot> read(const std::string& text)
    {
        platform::xml::XMLParseOptions options;
        options.dropWhitespaceText = true;
        auto parsed = platform::xml::XMLDocument::parse(text, options);
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        if (!parsed.ok())
            return nullptr;
        return reader.deserialize(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
    }

    template <class T>
    static std::shared_ptr<T> at(const std::vector<std::string>& uids, std::size_t i)
    {
        return i < uids.size() ? ObjectFactory::getObjectAs<T>(uids[i]) : nullptr;
    }

    IMSDeserializer reader;
};

}  // namespace

TEST_F(IMSDeserializerTest, ReadsAThemesManifestWhateverThePrefixes)
{
    for (bool prefixed : {false, true}) {
        SCOPED_TRACE(prefixed ? "prefixed" : "default namespace");
        ObjectFactory::clearAllObjects();
        IMSDeserializer reader;
        platform::xml::XMLParseOptions options;
        options.dropWhitespaceText = true;
        auto parsed = platform::xml::XMLDocument::parse(test::themesManifest(prefixed), options);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        auto result = reader.deserialize(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));

        auto root = std::dynamic_pointer_cast<ClipArtModel>(result);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->objectType(), "clipart");
        EXPECT_EQ(root->contentType(), "content_activity_root_clipart");
        EXPECT_EQ(root->title(), "Themes");
        EXPECT_EQ(root->description(), "All themes");
        EXPECT_EQ(ObjectFactory::getObjectByLogicalName("themes"), root);
        EXPECT_EQ(root->contentItemId(), 900);
        EXPECT_EQ(root->contentRevisionId(), 12);
        EXPECT_EQ(root->creatorUserName(), "Ann Lee");
        EXPECT_EQ(root->creatorUserId(), 5);
        EXPECT_EQ(reader.exportSize(), std::optional<std::string>("1234"));
        ASSERT_TRUE(root->itemProperties());
        EXPECT_EQ(root->itemProperties()->at("version")->propertyValue(), Variant(3.0));

        // Items in document order, each before its descendants.
        const auto& items = reader.items().toArray();
        ASSERT_EQ(items.size(), 7u);
        std::vector<std::string> names;
        for (const auto& uid : items)
            names.push_back(ObjectFactory::getObject(uid)->logicalName());
        EXPECT_EQ(names, (std::vector<std::string>{"group1", "overlay1", "music1", "clip1", "broken", "sub", "inner"}));
        EXPECT_EQ(root->children(), (std::vector<std::string>{items[0], items[5]}));

        auto group = at<ManifestPageModel>(items, 0);
        EXPECT_EQ(group->objectType(), "themeGroup");
        EXPECT_EQ(group->title(), "Group one");
        EXPECT_EQ(group->description(), "First group");
        EXPECT_EQ(group->contentItemId(), 31);
        EXPECT_EQ(group->parentFolderId(), 900);
        EXPECT_EQ(group->parentUId(), root->uid());
        EXPECT_EQ(group->children(), (std::vector<std::string>{items[1], items[2], items[3], items[4]}));
        EXPECT_EQ(group->itemProperties()->at("color")->propertyValue(), Variant("blue"));
        EXPECT_FALSE(at<ManifestPageModel>(items, 1)->itemProperties());

        // One resource model per reference, in the same order.
        const auto& resources = reader.resources().toArray();
        ASSERT_EQ(resources.size(), 5u);
        auto overlay = at<kernel::contentModels::ImageModel>(resources, 0);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(at<ManifestPageModel>(items, 1)->resourceUId(), overlay->uid());
        EXPECT_EQ(overlay->parentUId(), items[1]);
        EXPECT_TRUE(at<ManifestPageModel>(items, 1)->children().empty());
        EXPECT_EQ(overlay->contentType(), "content_image");
        EXPECT_EQ(overlay->logicalName(), "overlay_img");
        EXPECT_EQ(overlay->title(), "Overlay picture");
        EXPECT_EQ(overlay->mediaURL(), "images/overlay.xml");
        EXPECT_EQ(overlay->xmlUrl(), "images/overlay.xml");
        EXPECT_EQ(overlay->contentItemId(), 101);
        EXPECT_EQ(overlay->parentFolderId(), 7);
        EXPECT_TRUE(overlay->proxy());

        ASSERT_TRUE(overlay->fileResources());
        ASSERT_EQ(overlay->fileResources()->size(), 2u);
        auto frame = std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(overlay->fileResources()->at("frame_svg"));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->mediaURL(), "drawings/frame.svg");
        EXPECT_EQ(frame->contentType(), "content_drawing");
        EXPECT_EQ(frame->title(), "Frame");
        auto outside = overlay->fileResources()->at("outside");
        EXPECT_TRUE(std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(outside));
        EXPECT_EQ(outside->mediaURL(), "http://media.example.org/x.png");
        EXPECT_EQ(kernel::meta::DirectURL::getThumbURL("overlay_img", "-"), "https://d1.cloudfront.net/thumbs/overlay.png");
        EXPECT_EQ(kernel::meta::DirectURL::getResourceURL("overlay_img", "-"), "https://d1.cloudfront.net/media/overlay.png");
        EXPECT_EQ(kernel::meta::DirectURL::getResourceURL("ignored", "-"), "-");

        EXPECT_TRUE(at<kernel::contentModels::SoundModel>(resources, 1));
        auto clip = at<kernel::contentModels::VideoModel>(resources, 2);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->mediaURL(), "");
        EXPECT_FALSE(clip->fileResources());
        EXPECT_EQ(at<ManifestPageModel>(items, 4)->resourceUId(), "");

        // A resource that is a structure root takes the item's child items.
        auto cards = at<AbstractManifestResourceModel>(resources, 3);
        ASSERT_TRUE(cards);
        EXPECT_TRUE(at<ManifestPageModel>(items, 5)->children().empty());
        EXPECT_EQ(cards->children(), std::vector<std::string>{items[6]});
        EXPECT_EQ(at<ManifestPageModel>(items, 6)->parentUId(), cards->uid());
        auto second = at<kernel::contentModels::ImageModel>(resources, 4);
        ASSERT_TRUE(second);
        EXPECT_NE(second, overlay);
        EXPECT_EQ(at<ManifestPageModel>(items, 6)->title(), "");

        // The clipart root sorts the media of its own items only.
        ASSERT_TRUE(root->images() && root->sounds() && root->videos() && root->documents());
        EXPECT_EQ(*root->images(), std::vector<std::shared_ptr<AbstractMediaModel>>{overlay});
        EXPECT_EQ(root->sounds()->size(), 1u);
        EXPECT_EQ(*root->videos(), std::vector<std::shared_ptr<AbstractMediaModel>>{clip});
        EXPECT_TRUE(overlay->isLibraryContent());
        EXPECT_FALSE(second->isLibraryContent());
        EXPECT_EQ(reader.items().currentIndex(), -1);
    }
}

TEST_F(IMSDeserializerTest, TakesLocalisedTitlesForTheLocaleUnlessInMobileMode)
{
    foundation::application::ApplicationParameters::getInstance().set("LOCALE", "en_US");
    read(test::themesManifest(false));
    EXPECT_EQ(ObjectFactory::getObject(reader.items()[0])->logicalName(), "group1");
    EXPECT_EQ(ObjectFactory::getObjectAs<ManifestPageModel>(reader.items()[0])->title(), "Gruppe en");

    IMSDeserializer::COMIQO_MOBILE_MODE = true;
    IMSDeserializer mobile;
    auto parsed = platform::xml::XMLDocument::parse(test::themesManifest(true));
    mobile.deserialize(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
    EXPECT_EQ(ObjectFactory::getObjectAs<ManifestPageModel>(mobile.items()[0])->title(), "Group one");
}

TEST_F(IMSDeserializerTest, PutsTheLocalFolderInFrontOfResourceHrefs)
{
    foundation::application::ApplicationParameters::getInstance().set("LOCAL_FOLDER", "/pkg/");
    read(test::themesManifest(false));
    auto overlay = ObjectFactory::getObjectAs<AbstractMediaModel>(reader.resources()[0]);
    EXPECT_EQ(overlay->mediaURL(), "/pkg/images/overlay.xml");
    EXPECT_EQ(overlay->fileResources()->at("frame_svg")->mediaURL(), "drawings/frame.svg");
    EXPECT_EQ(ObjectFactory::getObjectAs<AbstractMediaModel>(reader.resources()[2])->mediaURL(), "/pkg/");
}

TEST_F(IMSDeserializerTest, CommentsAndProcessingInstructionsAreNoTitlesOrDescriptions)
{
    std::string text = test::themesManifest(true);
    auto insert = [&text](const std::string& before, const std::string& what) {
        const auto at = text.find(before);
        ASSERT_NE(at, std::string::npos) << before;
        text.insert(at + before.size(), what);
    };
    insert("<md:title>", "<!-- the title --><?note x?>");
    insert("<md:description>", "<!-- what it is -->");
    insert("<cp:title>Group one", "<!-- trailing -->");
    auto root = std::dynamic_pointer_cast<ClipArtModel>(read(text));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->title(), "Themes");
    EXPECT_EQ(root->description(), "All themes");
    auto group = at<ManifestPageModel>(reader.items().toArray(), 0);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->title(), "Group one");
}

TEST_F(IMSDeserializerTest, ReusesALiveModelNamedByUid)
{
    auto live = ObjectFactory::create<kernel::contentModels::VideoModel>("", "live_clip");
    read("<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" xmlns:t=\"urn:tovrand:content\">"
         "<organizations><organization><item identifier=\"a\" identifierref=\"R\"/><item identifier=\"b\" identifierref=\"R\"/>"
         "</organization></organizations><resources><resource identifier=\"R\" href=\"x.xml\" t:contentType=\"content_image\" t:uid=\""
        + live->uid() + "\"/></resources></manifest>");
    EXPECT_EQ(reader.resources().toArray(), (std::vector<std::string>{live->uid(), live->uid()}));
    EXPECT_EQ(live->mediaURL(), "");
    EXPECT_EQ(ObjectFactory::getObjectAs<ManifestPageModel>(reader.items()[1])->resourceUId(), live->uid());
    auto root = std::dynamic_pointer_cast<AbstractManifestResourceModel>(reader.root());
    ASSERT_TRUE(root);
    EXPECT_FALSE(std::dynamic_pointer_cast<ClipArtModel>(reader.root()));
    EXPECT_EQ(root->objectType(), "organization");
    EXPECT_EQ(root->contentType(), "");
}

TEST_F(IMSDeserializerTest, ReportsAnEmptyManifestAndOneWithoutOrganization)
{
    EXPECT_EQ(reader.deserialize(std::make_shared<platform::xml::XMLDocument>()), nullptr);
    EXPECT_EQ(reader.deserialize(nullptr), nullptr);

    IMSDeserializer noOrganizations;
    auto parsed = platform::xml::XMLDocument::parse("<manifest><organizations/><resources/></manifest>");
    auto root = noOrganizations.deserialize(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()));
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->children().empty());

    IMSDeserializer bare;
    parsed = platform::xml::XMLDocument::parse("<x:manifest xmlns:x=\"urn:other\"/>");
    ASSERT_TRUE(bare.deserialize(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document())));

    EXPECT_EQ(linesOf("kernel.integration.ims::IMSDeserializer"),
        (std::vector<std::string>{
            "8 [ErrorID 50000000] " + CALLER + "xml is empty.",
            "8 [ErrorID 50000000] " + CALLER + "xml is empty.",
            "1000 [ErrorID 50000000] " + CALLER + "{INVALID_MANIFEST_XML} The organizations element has no organization",
            "1000 [ErrorID 50000000] " + CALLER + "{INVALID_MANIFEST_XML} The manifest has no organizations element",
        }));
}

TEST_F(IMSDeserializerTest, CreatesAMinimalStructure)
{
    reader.createEmpty();
    auto root = std::dynamic_pointer_cast<AbstractManifestResourceModel>(reader.root());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->objectType(), "organization");
    ASSERT_EQ(reader.items().length(), 1u);
    EXPECT_EQ(reader.items().currentIndex(), 0);
    auto item = ObjectFactory::getObjectAs<ManifestPageModel>(reader.items()[0]);
    EXPECT_EQ(item->title(), "item 1");
    EXPECT_EQ(item->objectType(), "item");
    EXPECT_EQ(root->children(), std::vector<std::string>{item->uid()});
    auto resource = item->resource();
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->uid(), reader.resources()[0]);
    EXPECT_EQ(resource->objectType(), "resource");
    EXPECT_EQ(resource->description(), "resource 1");
}
