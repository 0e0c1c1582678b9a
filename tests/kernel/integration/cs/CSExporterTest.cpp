#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/dataModel/AbstractModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureExportEvent.h"
#include "kernel/integration/cs/CSExporter.h"
#include "kernel/integration/cs/CSSerializer.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include "kernel/support/RegistryScope.h"
#include "services/rpc/RpcConnectionFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kernel::contentModels::AbstractManifestResourceModel;
using kernel::contentModels::ManifestPageModel;
using kernel::dataModel::AbstractModel;
using kernel::dataModel::ObjectFactory;
using kernel::integration::StructureExportEvent;
using kernel::integration::cs::CSExporter;
using kernel::integration::cs::CSSerializer;
using platform::core::Variant;

namespace {

// A root with three nodes: one pointing at a project document, a system node without target whose
// only child uid resolves to nothing, and one whose target uid names no model.
struct Tree {
    std::shared_ptr<AbstractManifestResourceModel> root;
    std::shared_ptr<ManifestPageModel> movie, files, dangling;
    std::shared_ptr<AbstractModel> project;

    Tree()
    {
        root = ObjectFactory::create<AbstractManifestResourceModel>("", "trip", "Our trip", "A & B", "content_xml_smil");
        movie = ObjectFactory::create<ManifestPageModel>("", "", "Our trip", "x<y");
        files = ObjectFactory::create<ManifestPageModel>("", "undefined", "Files", "");
        dangling = ObjectFactory::create<ManifestPageModel>("", "dangling", "D", "");
        project = ObjectFactory::create<AbstractModel>("", "project", "Movie \"1\"", "", "content_xml_smil");
        project->setTextContent("<smil>\n  <body>\n    <seq dur=\"1\"> a &amp; b </seq>\n  </body>\n</smil>");
        project->setContentItemId(5);
        project->setContentRevisionId(6);
        project->setCreatorUserId(3);
        project->setCreatorUserName("ann");
        movie->setTargetObjectUId(project->uid());
        movie->setContentItemId(11);
        movie->setCreatorUserId(3);
        files->setIsSystemNode(true);
        files->setChildren({"no-such-uid"});
        dangling->setTargetObjectUId("no-such-target");
        root->addChild(*movie);
        root->addChild(*files);
        root->addChild(*dangling);
    }

    // The document as the exporter must write it once the tree is prepared.
    std::string expectedDocument(const std::string& rootId = "-1", const std::string& rootName = "trip") const
    {
        return "<content><structureElement id=\"" + rootId + "\" objectType=\"content_xml_smil\">"
               "<title>Our%20trip</title><description>A%20%26%20B</description>"
               "<creationUserId>-1</creationUserId><creationUserName/>"
               "<contentItemId>" + rootId + "</contentItemId><logicalTitle>" + rootName + "</logicalTitle>"
               "<children>"
               "<structureElement id=\"" + movie->uid() + "\"><title>Our trip</title><description>x&lt;y</description>"
               "<logicalTitle>generated_" + movie->uid() + "</logicalTitle>"
               "<resource contentType=\"content_xml_smil\" title=\"Movie &quot;1&quot;\" description=\"\" "
               "logicalName=\"project\"><smil><body><seq dur=\"1\">a &amp; b</seq></body></smil></resource>"
               "</structureElement>"
               "<structureElement id=\"" + files->uid() + "\" isSystemNode=\"true\"><title>Files</title>"
               "<description/><children/></structureElement>"
               "<structureElement id=\"" + dangling->uid() + "\"><title>D</title><description/>"
               "<logicalTitle>dangling</logicalTitle><resource/></structureElement>"
               "</children></structureElement></content>";
    }
};

class CSExporterTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        open();
        setContext(8);
        connection().applicationContext()->setTargetFolderId(55);
    }

    std::unique_ptr<CSExporter> makeExporter(double clipartId = -1, const std::string& property = {})
    {
        auto exporter = std::make_unique<CSExporter>();
        exporter->init(connection(), true, 55, clipartId, property);
        exporter->setScreenshot(CSExporter::Bytes{0xFF, 0xD8, 0xFF});
        exporter->addEventListener(StructureExportEvent::EXPORT_DONE, [this](auto&) { results.push_back("done"); });
        exporter->addEventListener(StructureExportEvent::EXPORT_FAILED, [this](auto&) { results.push_back("failed"); });
        return exporter;
    }

    static Variant storedAnswer(double id, double revision, const std::string& name)
    {
        return Variant::object({{"contentItemId", id}, {"contentRevisionId", revision}, {"logicalName", name}});
    }

    test::RegistryScope registry;
    std::vector<std::string> results;
};

}  // namespace

TEST(CSSerializer, WritesTheRootAloneWithoutChildrenOrMetadata)
{
    test::RegistryScope registry;
    auto root = ObjectFactory::create<AbstractManifestResourceModel>("", "", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "", "t");
    root->setContentItemId(12);
    root->setCreatorUserId(4);
    root->setCreatorUserName("j.doe@x");
    EXPECT_EQ(CSSerializer().serialize(*root),
        "<content><structureElement id=\"12\" objectType=\"t\"><title>%E9t%E9%20%u20AC</title><description/>"
        "<creationUserId>4</creationUserId><creationUserName>j.doe@x</creationUserName>"
        "<contentItemId>12</contentItemId><logicalTitle/></structureElement></content>");

    // Metadata appears once a writer puts something into it.
    struct WithMetadata : CSSerializer {
        void addMetadata(platform::xml::XMLNode& metadata) override
        {
            metadata.appendChild(m_returnXML->createElement("clipart"));
        }
    };
    EXPECT_NE(WithMetadata().serialize(*root).find("<logicalTitle/><metadata><clipart/></metadata></structureElement>"),
        std::string::npos);
}

TEST_F(CSExporterTest, StoresANewStructureWithTheClipartPropertyThenStoresOnly)
{
    Tree tree;
    auto exporter = makeExporter(7, "clipart_library");
    endpoint().enqueue("storeNewContentRevisionWithItemProperties",
        test::AmfAnswer::result(storedAnswer(900, 901, "stored_trip")));
    exporter->export_(tree.root);
    runUntil([&] { return !results.empty(); });

    ASSERT_EQ(endpoint().callCount(), 1u);
    auto call = endpoint().call(0);
    EXPECT_EQ(call.operation, "storeNewContentRevisionWithItemProperties");
    auto args = call.arguments;
    EXPECT_EQ(args.at(0).toNumber(), -1);
    EXPECT_EQ(args.at(1).asString(), "Our trip");
    EXPECT_EQ(args.at(2).asString(), "A & B");
    EXPECT_EQ(args.at(3).asString(), "content_xml_smil");
    EXPECT_EQ(args.at(4).asString(), "xml");
    EXPECT_EQ(args.at(5).toNumber(), 55);
    EXPECT_EQ(args.at(6).asString(), tree.expectedDocument());
    EXPECT_TRUE(args.at(7).isNull());
    EXPECT_EQ(args.at(8).asBytes(), (CSExporter::Bytes{0xFF, 0xD8, 0xFF}));
    EXPECT_EQ(args.at(9).toNumber(), 350);
    EXPECT_EQ(args.at(10).toNumber(), 250);
    EXPECT_EQ(args.at(11).asString(), "png");
    EXPECT_EQ(args.at(12).get("clipart_library").asString(), "7");
    EXPECT_TRUE(log->has("2 Storing and setting itemproperty"));

    EXPECT_EQ(results, (std::vector<std::string>{"done"}));
    EXPECT_EQ(tree.root->contentItemId(), 900);
    EXPECT_EQ(tree.root->contentRevisionId(), 901);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("stored_trip"), tree.root);
    EXPECT_TRUE(exporter->hasClipartAsItemProperty());
    // The tree below the root was made new content.
    EXPECT_EQ(tree.movie->contentItemId(), -1);
    EXPECT_EQ(tree.movie->creatorUserId(), -1);
    EXPECT_TRUE(tree.movie->hasChanged());
    EXPECT_EQ(tree.project->contentItemId(), -1);
    EXPECT_EQ(tree.project->contentRevisionId(), -1);
    EXPECT_EQ(tree.project->creatorUserName(), "");
    EXPECT_EQ(tree.files->logicalName(), "undefined");
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("generated_" + tree.movie->uid()), tree.movie);

    // Once stored, the same exporter stores only, with the index flag.
    exporter->setUpdateIndexOnStore(true);
    endpoint().enqueue("storeBytesOrStringAsNewContentRevision",
        test::AmfAnswer::result(storedAnswer(900, 902, "stored_trip")));
    exporter->export_(tree.root);
    runUntil([&] { return results.size() == 2; });
    ASSERT_EQ(endpoint().callCount(), 2u);
    call = endpoint().call(1);
    EXPECT_EQ(call.operation, "storeBytesOrStringAsNewContentRevision");
    EXPECT_EQ(call.arguments.at(0).toNumber(), 900);
    EXPECT_EQ(call.arguments.at(8).asString(), tree.expectedDocument("900", "stored_trip"));
    EXPECT_EQ(call.arguments.at(11).toNumber(), 350);
    EXPECT_EQ(call.arguments.at(12).toNumber(), 250);
    EXPECT_EQ(call.arguments.at(13).asString(), "png");
    EXPECT_TRUE(call.arguments.at(14).asBoolean());
    EXPECT_TRUE(log->has("2 Storing only"));
    EXPECT_EQ(results, (std::vector<std::string>{"done", "done"}));
    EXPECT_EQ(tree.root->contentRevisionId(), 902);
}

// Child lists set by hand that lead back up (to the root, to a node already written, to the node
// itself) are walked once: preparing and writing end, and the document is the tree's own.
TEST_F(CSExporterTest, ChildListsThatLeadBackUpAreWalkedOnce)
{
    Tree tree;
    tree.files->setChildren({tree.root->uid(), tree.movie->uid(), tree.files->uid(), "no-such-uid"});
    auto exporter = makeExporter();
    endpoint().enqueue("storeNewContentRevisionWithItemProperties",
        test::AmfAnswer::result(storedAnswer(900, 901, "stored_trip")));
    exporter->export_(tree.root);
    runUntil([&] { return !results.empty(); });
    ASSERT_EQ(endpoint().callCount(), 1u);
    std::string document;
    const auto arguments = endpoint().call(0).arguments;
    for (std::size_t i = 0; i < arguments.length(); ++i)
        if (arguments.at(i).isString() && arguments.at(i).asString().starts_with("<content>"))
            document = arguments.at(i).asString();
    EXPECT_EQ(document, tree.expectedDocument());
}

TEST_F(CSExporterTest, AFailedStoreLeavesTheRootItsIds)
{
    Tree tree;
    tree.root->setContentItemId(300);
    tree.root->setContentRevisionId(301);
    auto exporter = makeExporter();
    endpoint().enqueue("storeBytesOrStringAsNewContentRevision", test::AmfAnswer::fault("Server.Processing", "Disk full"));
    exporter->export_(tree.root);
    runUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(tree.root->contentItemId(), 300);
    EXPECT_EQ(tree.root->contentRevisionId(), 301);
    EXPECT_EQ(tree.root->logicalName(), "trip");
    EXPECT_EQ(tree.movie->logicalName(), "generated_" + tree.movie->uid());
    EXPECT_EQ(tree.project->contentItemId(), -1);
}

TEST_F(CSExporterTest, OnlyTheAnswerToItsOwnCallCounts)
{
    Tree tree;
    auto exporter = makeExporter();
    // Another caller's store answers first, another call faults, then our store answers.
    endpoint().enqueue("storeBytesOrStringAsNewContentRevision", test::AmfAnswer::result(storedAnswer(1, 2, "theirs")));
    endpoint().enqueue("getContentItemXML", test::AmfAnswer::fault("Server.Processing", "No such item"));
    endpoint().enqueue("storeBytesOrStringAsNewContentRevision",
        test::AmfAnswer::result(storedAnswer(900, 901, "ours")).after(300));
    std::size_t storedEvents = 0;
    connection().addEventListener("contentItemStored", [&](auto&) { ++storedEvents; });
    connection().storeBytesOrStringAsNewContentRevision(-1, "other", "", "content_xml", "xml", 55, "<x/>", std::nullopt);
    connection().getContentItemXML(4);
    exporter->export_(tree.root);
    runUntil([&] { return !results.empty(); });
    settle(100);

    EXPECT_EQ(results, (std::vector<std::string>{"done"}));
    EXPECT_EQ(storedEvents, 2u);
    EXPECT_EQ(tree.root->contentItemId(), 900);
    EXPECT_EQ(tree.root->logicalName(), "ours");
}
