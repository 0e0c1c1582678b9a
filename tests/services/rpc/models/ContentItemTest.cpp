#include "services/rpc/models/ContentItem.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/models/ContentInfoObject.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using services::rpc::models::ContentInfoObject;
using services::rpc::models::ContentItem;

namespace {

std::string metadataXml(const std::vector<std::pair<std::string, std::string>>& properties,
    const std::string& extra = {})
{
    std::string xml = "<metadata>";
    for (const auto& [name, value] : properties)
        xml += "<itemproperty><propertyName>" + name + "</propertyName><propertyValue>" + value
            + "</propertyValue></itemproperty>";
    return xml + extra + "</metadata>";
}

// One reply map and what the record must hold after create.
struct Case {
    std::string name;
    Variant map;
    std::function<void(const ContentItem&)> check;
};

void runCases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = ContentItem::create(c.map);
        c.check(*item);
    }
}

}  // namespace

TEST(ContentItem, FreshRecordIsUnset)
{
    ContentItem item;
    EXPECT_TRUE(std::isnan(item.contentItemId()));
    EXPECT_TRUE(std::isnan(item.contentRevisionId()));
    EXPECT_TRUE(std::isnan(item.size()));
    EXPECT_TRUE(std::isnan(item.duration()));
    EXPECT_TRUE(std::isnan(item.parentFolderId()));
    EXPECT_EQ(item.contentType(), "");
    EXPECT_TRUE(item.enabled());
    EXPECT_FALSE(item.loaded());
    EXPECT_EQ(item.owner(), nullptr);
    ASSERT_NE(item.metadata(), nullptr);
    EXPECT_FALSE(item.metadata()->root());
    EXPECT_TRUE(item.getMeta("mediaIsExported").isUndefined());
    EXPECT_EQ(item.toString(), " /  /  / NaN");
}

TEST(ContentItem, FieldsWithSeveralKeysTakeTheFirstKeyPresent)
{
    runCases({
        {"contItemId before id", Variant::object({{"contItemId", 5}, {"id", 9}}),
            [](const ContentItem& i) { EXPECT_EQ(i.contentItemId(), 5); }},
        {"contentItemId before id", Variant::object({{"id", 9}, {"contentItemId", "12"}}),
            [](const ContentItem& i) { EXPECT_EQ(i.contentItemId(), 12); }},
        {"id alone", Variant::object({{"id", 9}}), [](const ContentItem& i) { EXPECT_EQ(i.contentItemId(), 9); }},
        {"first choices", Variant::object({
                              {"parentFolderId", 3}, {"parentId", 4},
                              {"contentItemLogicalName", "ln1"}, {"logicalName", "ln2"},
                              {"contentTypeWithUnderscores", "content_video_h264"}, {"contentType", "content.video"},
                              {"mimetype", "video/mp4"}, {"mimeType", "video/other"},
                              {"symlinkTargetId", 30}, {"targetRevisionId", 31},
                              {"binarycontenturl", "http://cdn/a%20b.mp4"}, {"mediaURL", "http://cdn/other.mp4"},
                          }),
            [](const ContentItem& i) {
                EXPECT_EQ(i.parentFolderId(), 3);
                EXPECT_EQ(i.logicalName(), "ln1");
                EXPECT_EQ(i.contentType(), "content_video_h264");
                EXPECT_EQ(i.mimeType(), "video/mp4");
                EXPECT_EQ(i.targetId(), 30);
                EXPECT_EQ(i.mediaURL(), "http://cdn/a b.mp4");
            }},
        {"second choices", Variant::object({
                               {"parentId", 4}, {"logicalName", "ln2"}, {"contentType", "content_image"},
                               {"mimeType", "image/png"}, {"targetRevisionId", 31}, {"mediaURL", "http://cdn/o.png"},
                           }),
            [](const ContentItem& i) {
                EXPECT_EQ(i.parentFolderId(), 4);
                EXPECT_EQ(i.logicalName(), "ln2");
                EXPECT_EQ(i.contentType(), "content_image");
                EXPECT_EQ(i.mimeType(), "image/png");
                EXPECT_EQ(i.targetId(), 31);
                EXPECT_EQ(i.mediaURL(), "http://cdn/o.png");
            }},
    });
}

TEST(ContentItem, PlainFieldsAndPercentDecoding)
{
    auto item = ContentItem::create(Variant::object({
        {"title", "Holiday"},
        {"description", nullptr},
        {"contentRevisionId", 8.0},
        {"extension", "mp4"},
        {"symlinkObjectId", "66"},
        {"size", 100},
        {"duration", 4000},
        {"width", 1280},
        {"height", "720"},
        {"thumbnailURL", "thumbs/a%20b.jpg%u00E9+x%zz"},
    }));
    EXPECT_EQ(item->title(), "Holiday");
    EXPECT_EQ(item->description(), "");
    EXPECT_EQ(item->contentRevisionId(), 8);
    EXPECT_EQ(item->extension(), "mp4");
    EXPECT_EQ(item->symlinkObjectId(), 66);
    EXPECT_EQ(item->size(), 100);
    EXPECT_EQ(item->duration(), 4000);
    EXPECT_EQ(item->width(), 1280);
    EXPECT_EQ(item->height(), 720);
    EXPECT_EQ(item->thumbnailURL(), "thumbs/a b.jpg\u00e9+x%zz");
}

TEST(ContentItem, SizesAndLengthsFromTheirOverridingKeys)
{
    runCases({
        {"sourceFileSize overrides size", Variant::object({{"size", 100}, {"sourceFileSize", "2048"}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.size(), 2048);
                ASSERT_TRUE(i.getMeta("sourceFileSize").isNumber());
                EXPECT_EQ(i.getMeta("sourceFileSize").toNumber(), 2048);
            }},
        {"sourceFileSize null text", Variant::object({{"size", 100}, {"sourceFileSize", "null"}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.size(), 100);
                EXPECT_TRUE(i.getMeta("sourceFileSize").isUndefined());
            }},
        {"sourceFileSize none", Variant::object({{"size", 100}, {"sourceFileSize", nullptr}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.size(), 100);
                EXPECT_TRUE(i.getMeta("sourceFileSize").isUndefined());
            }},
        {"timeline length overrides duration", Variant::object({{"duration", 4000}, {"timelineLengthMillis", 30000}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.duration(), 30000);
                EXPECT_EQ(i.getMeta("timelineLengthMillis").toNumber(), 30000);
            }},
        {"source media URL decoded", Variant::object({{"sourceFileMediaURL", "http://x/a%20b.mov"}}),
            [](const ContentItem& i) { EXPECT_EQ(i.getMeta("sourceFileMediaURL").toString(), "http://x/a b.mov"); }},
        {"source media URL null", Variant::object({{"sourceFileMediaURL", "null"}}),
            [](const ContentItem& i) { EXPECT_TRUE(i.getMeta("sourceFileMediaURL").isUndefined()); }},
    });
}

TEST(ContentItem, SourceFileIdPrefersTheMetadataKeyAndKeepsTheDocumentValueWhenItIsBlank)
{
    runCases({
        {"sourceFile_metadata wins", Variant::object({{"sourceFile_metadata", 55}, {"sourceFileId", 77}}),
            [](const ContentItem& i) {
                ASSERT_TRUE(i.getMeta("sourceFileId").isString());
                EXPECT_EQ(i.getMeta("sourceFileId").asString(), "55");
            }},
        {"sourceFileId alone", Variant::object({{"sourceFileId", 77}}),
            [](const ContentItem& i) { EXPECT_EQ(i.getMeta("sourceFileId").toString(), "77"); }},
        {"empty sourceFile_metadata hides sourceFileId",
            Variant::object({{"sourceFile_metadata", ""}, {"sourceFileId", 77}}),
            [](const ContentItem& i) { EXPECT_TRUE(i.getMeta("sourceFileId").isUndefined()); }},
        {"document property stays",
            Variant::object({{"metadata", metadataXml({{"sourceFile", "33"}})}, {"sourceFile_metadata", ""},
                {"sourceFileId", 77}}),
            [](const ContentItem& i) { EXPECT_EQ(i.getMeta("sourceFileId").toString(), "33"); }},
        {"map value replaces the document property",
            Variant::object({{"metadata", metadataXml({{"sourceFile", "33"}})}, {"sourceFileId", 77}}),
            [](const ContentItem& i) { EXPECT_EQ(i.getMeta("sourceFileId").toString(), "77"); }},
    });
}

TEST(ContentItem, MetadataDocumentFillsMetaValues)
{
    runCases({
        {"exported false is stored as text",
            Variant::object({{"metadata", metadataXml({{"mediaIsExported", "false"}, {"ignored", "x"}})}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.getMeta("mediaIsExported").toString(), "false");
                EXPECT_TRUE(i.getMeta("ignored").isUndefined());
                EXPECT_TRUE(i.metadata()->root().hasName("metadata"));
            }},
        {"empty property values are skipped", Variant::object({{"metadata", metadataXml({{"mediaIsExported", ""}})}}),
            [](const ContentItem& i) { EXPECT_TRUE(i.getMeta("mediaIsExported").isUndefined()); }},
        {"status element overrides the property",
            Variant::object({{"metadata", metadataXml({{"flvProxyStatus", "0"}}, "<flvProxyStatus>1</flvProxyStatus>")}}),
            [](const ContentItem& i) { EXPECT_EQ(i.getMeta("flvProxyStatus").toString(), "1"); }},
        {"null status element is ignored",
            Variant::object({{"metadata", metadataXml({{"flvProxyStatus", "0"}}, "<flvProxyStatus>null</flvProxyStatus>")}}),
            [](const ContentItem& i) { EXPECT_EQ(i.getMeta("flvProxyStatus").toString(), "0"); }},
        {"malformed text leaves an empty document",
            Variant::object({{"metadata", "<metadata><itemproperty>"}, {"title", "still read"}, {"contItemId", 4}}),
            [](const ContentItem& i) {
                EXPECT_FALSE(i.metadata()->root());
                EXPECT_EQ(i.title(), "still read");
                EXPECT_EQ(i.contentItemId(), 4);
                EXPECT_TRUE(i.getMeta("flvProxyStatus").isUndefined());
            }},
        {"empty text", Variant::object({{"metadata", ""}}),
            [](const ContentItem& i) { EXPECT_FALSE(i.metadata()->root()); }},
    });

    // A reply may carry the document as an XML value.
    auto parsed = platform::xml::XMLDocument::parse(metadataXml({{"mediaIsExported", "true"}}));
    ASSERT_TRUE(parsed.ok());
    auto document = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
    auto item = ContentItem::create(Variant::object({{"metadata", Variant::xml(document)}}));
    EXPECT_EQ(item->getMeta("mediaIsExported").toString(), "true");
    EXPECT_NE(item->metadata(), document);  // a copy: the reply's document stays the reply's
}

TEST(ContentItem, OwnerFromTheCollaborationSpaceCreatorOrTheItemCreator)
{
    runCases({
        {"collaboration space creator", Variant::object({{"collspaceCreationUser", 12},
                                             {"collspaceCreationUserFirstName", "Ada"},
                                             {"collspaceCreationUserLastName", "Lovelace"}, {"creationUser", 99},
                                             {"creationUserFirstName", "Other"}}),
            [](const ContentItem& i) {
                ASSERT_NE(i.owner(), nullptr);
                EXPECT_EQ(i.owner()->id(), 12);
                EXPECT_EQ(i.owner()->name(), "Ada Lovelace");
                EXPECT_EQ(i.owner()->email(), "");
                EXPECT_EQ(i.owner()->permission(), "content_read");
            }},
        {"creator 0 falls to the item creator",
            Variant::object({{"collspaceCreationUser", 0}, {"creationUser", 99}, {"creationUserFirstName", "Bob"},
                {"creationUserEmail", "bob@example.org"}, {"creationUserPermission", "content_comment"},
                {"creationUserThumbnailURL", "t.png"}, {"creationUserUserName", "bob"}}),
            [](const ContentItem& i) {
                ASSERT_NE(i.owner(), nullptr);
                EXPECT_EQ(i.owner()->id(), 99);
                EXPECT_EQ(i.owner()->name(), "Bob ");
                EXPECT_EQ(i.owner()->email(), "bob@example.org");
                EXPECT_EQ(i.owner()->permission(), "content_comment");
                EXPECT_EQ(i.owner()->thumbnailURL(), "t.png");
                EXPECT_EQ(i.owner()->userName(), "bob");
                EXPECT_FALSE(i.owner()->isSelected());
            }},
        {"empty creator text and a bad permission",
            Variant::object({{"collspaceCreationUser", ""}, {"creationUser", "7"}, {"creationUserPermission", "root"}}),
            [](const ContentItem& i) {
                ASSERT_NE(i.owner(), nullptr);
                EXPECT_EQ(i.owner()->id(), 7);
                EXPECT_EQ(i.owner()->permission(), "content_read");
                EXPECT_EQ(i.owner()->name(), " ");
            }},
        {"no creator keys", Variant::object({{"collspaceCreationUser", nullptr}}),
            [](const ContentItem& i) { EXPECT_EQ(i.owner(), nullptr); }},
    });
}

TEST(ContentItem, MetaValuesAreCopiedAsTheReplyGaveThem)
{
    auto times = Variant::array({0, 2.5, 5});
    auto item = ContentItem::create(Variant::object({
        {"keyFramesTimestamps", times},
        {"isLoopable", "true"},
        {"samplingRate", 44100},
        {"collspaceId", 501.0},
        {"collspaceName", "Trip"},
        {"collspaceProductionsFolderId", 502},
        {"dataRate", nullptr},
    }));
    EXPECT_TRUE(Variant::strictEquals(item->getMeta("keyFramesTimestamps"), times));
    EXPECT_EQ(item->getMeta("isLoopable").asString(), "true");
    EXPECT_EQ(item->getMeta("samplingRate").toNumber(), 44100);
    EXPECT_TRUE(item->getMeta("collspaceId").isNumber());
    EXPECT_EQ(item->getMeta("collspaceId").toNumber(), 501);
    EXPECT_EQ(item->getMeta("collspaceName").asString(), "Trip");
    EXPECT_EQ(item->getMeta("collspaceProductionsFolderId").toNumber(), 502);
    EXPECT_TRUE(item->getMeta("dataRate").isNull());
    EXPECT_TRUE(item->getMeta("album").isUndefined());

    item->addMeta("album", "Live");
    EXPECT_EQ(item->getMeta("album").asString(), "Live");
}

TEST(ContentItem, DatesAreLocalDateTexts)
{
    test::ManualClock clock;
    clock.setTimeZoneOffset(60);

    runCases({
        {"both dates", Variant::object({{"creationDate", 1699000000000.0}, {"lastModified", Variant::date(1700000000000.0)}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.creationDate(), "3.11.2023 09:26");
                EXPECT_EQ(i.creationDateISO(), "3.11.2023 09:26");
                EXPECT_EQ(i.modificationDate(), "14.11.2023 23:13");
                EXPECT_EQ(i.modificationDateISO(), "14.11.2023 23:13");
            }},
        {"negative time", Variant::object({{"creationDate", -1}, {"lastModified", nullptr}}),
            [](const ContentItem& i) {
                EXPECT_EQ(i.creationDate(), "");
                EXPECT_EQ(i.creationDateISO(), "");
                EXPECT_EQ(i.modificationDate(), "");
            }},
    });
}

TEST(ContentItem, UpdateCopiesOnlyTheKeysTheMapHasAndNotifiesChanges)
{
    auto item = ContentItem::create(Variant::object({{"contItemId", 5}, {"title", "Old"}, {"size", 10},
        {"metadata", metadataXml({{"mediaIsExported", "true"}})}}));
    std::vector<std::string> changed;
    auto handle = item->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& event) {
        changed.push_back(static_cast<PropertyChangeEvent&>(event).property());
    });

    ContentItem::update(*item, Variant::object());
    ContentItem::update(*item, Variant());
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(item->title(), "Old");
    EXPECT_TRUE(item->metadata()->root());

    ContentItem::update(*item, Variant::object({{"title", "New"}, {"size", 10}}));
    EXPECT_EQ(item->title(), "New");
    EXPECT_EQ(item->contentItemId(), 5);
    EXPECT_EQ(item->getMeta("mediaIsExported").asString(), "true");
    EXPECT_EQ(changed, std::vector<std::string>{"title"});
}

TEST(ContentItem, ChildrenByTitleAndLogLine)
{
    auto parent = ContentItem::create(Variant::object(
        {{"title", "Folder"}, {"contentType", "content_folder"}, {"logicalName", "f1"}, {"id", 3}}));
    auto a = ContentItem::create(Variant::object({{"title", "a"}, {"id", 1}}));
    auto b1 = ContentItem::create(Variant::object({{"title", "b"}, {"id", 2}}));
    auto b2 = ContentItem::create(Variant::object({{"title", "b"}, {"id", 4}}));
    EXPECT_EQ(parent->getChildByName("a"), nullptr);
    parent->setChildren({a, b1, b2});
    EXPECT_EQ(parent->getChildByName("b"), b1);
    EXPECT_EQ(parent->getChildByName("c"), nullptr);
    EXPECT_EQ(parent->toString(), "Folder / content_folder / f1 / 3");
}

TEST(ContentInfoObject, CopiesTheFourKeysOfAMapOnly)
{
    ContentInfoObject none{Variant()};
    ContentInfoObject text{Variant("42")};
    for (const auto* info : {&none, &text}) {
        EXPECT_TRUE(std::isnan(info->contentItemId()));
        EXPECT_TRUE(std::isnan(info->contentRevisionId()));
        EXPECT_EQ(info->logicalName(), "");
        EXPECT_EQ(info->title(), "");
    }

    ContentInfoObject partial(Variant::object({{"contentItemId", 42}, {"logicalName", "LN-42"}, {"other", 1}}));
    EXPECT_EQ(partial.contentItemId(), 42);
    EXPECT_TRUE(std::isnan(partial.contentRevisionId()));
    EXPECT_EQ(partial.logicalName(), "LN-42");
    EXPECT_EQ(partial.title(), "");

    ContentInfoObject full(Variant::object(
        {{"contentItemId", "42"}, {"contentRevisionId", 43}, {"logicalName", "LN-42"}, {"title", "Movie"}}));
    EXPECT_EQ(full.contentItemId(), 42);
    EXPECT_EQ(full.contentRevisionId(), 43);
    EXPECT_EQ(full.title(), "Movie");
}
