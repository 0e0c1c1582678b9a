/*
 * Exports a small movie structure through a real RPC connection to a test endpoint and checks both
 * sides: the arguments that reach the server and what the answer changes in the model. Each test
 * queues the server's answer first, then calls export_() and runs the event loop until the
 * exporter has reported "done" or "failed" into a shared list of results. The export also
 * rearranges the pages below the root, which is why Movie can list the pages and the contents of
 * the system node afterwards.
 */
#include "applications/cinefold/modules/CinefoldExporter.h"
#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureExportEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include "kernel/support/RegistryScope.h"
#include "services/rpc/RpcConnectionFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cinefold::modules::CinefoldExporter;
using kernel::contentModels::AbstractManifestResourceModel;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ManifestPageModel;
using kernel::dataModel::ObjectFactory;
using kernel::integration::StructureExportEvent;
using platform::core::Variant;

namespace {

// The remote operation under which the answers are queued; the recorded call is compared with it
// as well.
const std::string STORE = "storeNewContentRevisionWithItemProperties";

// A movie structure: an intro page, the project page and an outro page.
struct Movie {
    std::shared_ptr<AbstractManifestResourceModel> root;
    std::shared_ptr<ManifestPageModel> intro, smilPage, outro;
    std::shared_ptr<AbstractMediaModel> smil;

    explicit Movie(const std::string& title = "Trip")
    {
        root = ObjectFactory::create<AbstractManifestResourceModel>(
            "", "", title, "", "content_xml_structure_cinefold");
        intro = ObjectFactory::create<ManifestPageModel>("", "intro", "Intro");
        smilPage = ObjectFactory::create<ManifestPageModel>("", "", "Movie");
        outro = ObjectFactory::create<ManifestPageModel>("", "outro", "Outro");
        smil = ObjectFactory::create<AbstractMediaModel>("", "smil_doc", "Smil", "", "content_xml_smil");
        smil->setData(Variant("<smil><body><par/></body></smil>"));
        // The page points at its document by uid, and this link is what makes it the project page
        // among the three.
        smilPage->setResourceUId(smil->uid());
        // The order matters: the exporter treats pages ahead of the project page differently from
        // those behind it, so the intro has to come first and the outro last.
        root->addChild(*intro);
        root->addChild(*smilPage);
        root->addChild(*outro);
    }

    std::vector<std::shared_ptr<ManifestPageModel>> pages() const
    {
        // Children are kept as uids and looked up in ObjectFactory on each call, so the list shows
        // the state after an export rather than the pages the constructor made. A uid that finds
        // no page gives a null entry.
        std::vector<std::shared_ptr<ManifestPageModel>> out;
        for (const auto& uid : root->children())
            out.push_back(ObjectFactory::getObjectAs<ManifestPageModel>(uid));
        return out;
    }
    std::shared_ptr<ManifestPageModel> systemNode() const
    {
        // Gives null when there is no system node, and the last one when there are several.
        std::shared_ptr<ManifestPageModel> found;
        for (const auto& page : pages())
            if (page && page->isSystemNode())
                found = page;
        return found;
    }
    std::vector<std::string> systemTargets() const
    {
        // Needs a system node to exist, so call it after an export. An item page is described by
        // the title of the resource it points to, such as "item:Comic", and another page by its
        // own title, such as "Intro".
        std::vector<std::string> out;
        for (const auto& uid : systemNode()->children()) {
            auto page = ObjectFactory::getObjectAs<ManifestPageModel>(uid);
            out.push_back(page->objectType() == "item" ? "item:" + page->resource()->title() : page->title());
        }
        return out;
    }
};

class CinefoldExporterTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the steps below use its connection.
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        open();
        setContext(8);
        // The same folder number is passed to init() in makeExporter() and is expected as argument
        // 5 of the stored call.
        connection().applicationContext()->setTargetFolderId(4711);
    }

    // The listeners keep a reference to results, so the list must outlive the exporter; the tests
    // declare it first for that reason. The name is copied into them and tells several exporters
    // apart.
    std::unique_ptr<CinefoldExporter> makeExporter(std::vector<std::string>& results, const std::string& name)
    {
        auto exporter = std::make_unique<CinefoldExporter>();
        exporter->init(connection(), true, 4711, -1, "");
        exporter->setScreenshot(CinefoldExporter::Bytes{0xFF, 0xD8, 0xFF, 0xE0});
        exporter->setItemPropertiesToSave(Variant::object({{"timelineLengthMillis", 12345.0}}));
        exporter->addEventListener(StructureExportEvent::EXPORT_DONE, [&results, name](auto&) { results.push_back(name + " done"); });
        // Failure goes into the same list as success, so a test waiting for a result also wakes up
        // when the export fails, instead of waiting on.
        exporter->addEventListener(StructureExportEvent::EXPORT_FAILED, [&results, name](auto&) { results.push_back(name + " failed"); });
        return exporter;
    }

    static Variant stored(double id, const std::string& name)
    {
        // The revision id is derived as id + 1, so an answer for 900 must show up as revision 901
        // in the model.
        return Variant::object({{"contentItemId", id}, {"contentRevisionId", id + 1}, {"logicalName", name}});
    }

    test::RegistryScope registry;
};

}  // namespace

TEST_F(CinefoldExporterTest, StoresTheStructureWithItsPropertiesAndASmallJpgThumbnail)
{
    Movie movie;
    std::vector<std::string> results;
    auto exporter = makeExporter(results, "trip");
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(900, "stored_trip")));
    exporter->export_(movie.root);
    runUntil([&] { return !results.empty(); });

    // Asserted because the next line reads call 0; the argument count below is asserted for the
    // same reason.
    ASSERT_EQ(endpoint().callCount(), 1u);
    const auto call = endpoint().call(0);
    EXPECT_EQ(call.operation, STORE);
    const auto& args = call.arguments;
    ASSERT_EQ(args.length(), 13u);
    // A movie that has not been stored before is sent with -1 as its id.
    EXPECT_EQ(args.at(0).toNumber(), -1);
    EXPECT_EQ(args.at(1).asString(), "Trip");
    EXPECT_EQ(args.at(2).asString(), "");
    EXPECT_EQ(args.at(3).asString(), "content_xml_structure_cinefold");
    EXPECT_EQ(args.at(4).asString(), "xml");
    EXPECT_EQ(args.at(5).toNumber(), 4711);
    // Argument 6 is the structure as XML text, in which the movie document appears as a resource
    // element.
    EXPECT_NE(args.at(6).asString().find("<resource contentType=\"content_xml_smil\" title=\"Smil\""), std::string::npos);
    EXPECT_TRUE(args.at(7).isNull());
    EXPECT_EQ(args.at(8).asBytes(), (CinefoldExporter::Bytes{0xFF, 0xD8, 0xFF, 0xE0}));
    // The thumbnail bytes travel unchanged in argument 8, followed by their width, height and
    // format.
    EXPECT_EQ(args.at(9).toNumber(), 128);
    EXPECT_EQ(args.at(10).toNumber(), 72);
    EXPECT_EQ(args.at(11).asString(), "jpg");
    EXPECT_EQ(args.at(12).get("timelineLengthMillis").toNumber(), 12345);

    EXPECT_EQ(results, (std::vector<std::string>{"trip done"}));
    // The ids and the logical name of the answer are written back into the root, so a later export
    // starts from the stored item.
    EXPECT_EQ(movie.root->contentItemId(), 900);
    EXPECT_EQ(movie.root->contentRevisionId(), 901);
    EXPECT_EQ(movie.root->logicalName(), "stored_trip");
    EXPECT_TRUE(log->has("2 Storing done"));
    EXPECT_EQ(exporter->organizationModel(), movie.root);
}

TEST_F(CinefoldExporterTest, GathersTheFileResourcesAndTheEarlierPagesInOneSystemNode)
{
    Movie movie;
    auto drawing = ObjectFactory::create<kernel::contentModels::SVGModel>("", "content_item_1", "Drawing", "", "content_drawing");
    auto picture = ObjectFactory::create<kernel::contentModels::ImageModel>("", "comic_1", "Comic", "", "content_image");
    std::vector<std::string> results;

    // Without file resources: an empty system node after the project page.
    {
        // The inner block ends this exporter's life before the second one is made for the same
        // movie.
        auto exporter = makeExporter(results, "first");
        endpoint().enqueue(STORE, test::AmfAnswer::result(stored(900, "a")));
        exporter->export_(movie.root);
        runUntil([&] { return results.size() == 1; });
        auto pages = movie.pages();
        ASSERT_EQ(pages.size(), 3u);
        // The intro has left the root's own list and gone into the system node, while the outro
        // stays where it was. With the new node at the end, the count is three again.
        EXPECT_EQ(pages[0], movie.smilPage);
        EXPECT_EQ(pages[1], movie.outro);
        EXPECT_TRUE(pages[2]->isSystemNode());
        EXPECT_EQ(pages[2]->title(), "SystemNode");
        EXPECT_EQ(movie.systemTargets(), (std::vector<std::string>{"Intro"}));
    }

    // Storing again: the same system node now holds one item page per file resource.
    movie.smil->setFileResources(AbstractMediaModel::FileResources{{"content_item_1", drawing}, {"comic_1", picture}});
    using applications::cinefold::controls::comiqoImporter::ComiqoImports;
    // Registered under the same logical name as the picture model, which is how the exporter can
    // match the two.
    ComiqoImports::addImage("comic_1",
        std::make_shared<platform::display::Bitmap>(platform::display::BitmapData::create(96, 54, false, 0xFF204060)));
    auto exporter = makeExporter(results, "second");
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(901, "b")));
    exporter->export_(movie.root);
    runUntil([&] { return results.size() == 2; });
    auto pages = movie.pages();
    // Still three pages: the second export has reused the system node and not added another.
    ASSERT_EQ(pages.size(), 3u);
    // The node's contents are rebuilt: the intro is no longer in it, and the comic comes before
    // the drawing although it was listed second.
    EXPECT_EQ(movie.systemTargets(), (std::vector<std::string>{"item:Comic", "item:Drawing"}));
    EXPECT_NE(endpoint().call(1).arguments.at(6).asString().find("isSystemNode=\"true\""), std::string::npos);
    // An imported picture goes with its thumbnail.
    EXPECT_EQ(picture->thumbnailBitmapData(), ComiqoImports::getThumbnail("comic_1"));
    EXPECT_TRUE(picture->thumbnailBitmapData());
    // The imported images are kept in static storage, so the entry is removed before other tests
    // run.
    ComiqoImports::removeImage("comic_1");
}

TEST_F(CinefoldExporterTest, EachExporterTakesOnlyTheAnswerOfItsOwnCall)
{
    Movie first("First"), second("Second");
    std::vector<std::string> results;
    auto a = makeExporter(results, "first");
    auto b = makeExporter(results, "second");
    // The first call is answered last.
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(100, "first_movie")).after(300));
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(200, "second_movie")));
    a->export_(first.root);
    // Answers are handed out in the order of the calls, so the second export must wait until the
    // first call has arrived; otherwise the two answers could be swapped.
    runUntil([&] { return endpoint().callCount() == 1; });
    b->export_(second.root);
    runUntil([&] { return results.size() == 2; });

    EXPECT_EQ(results, (std::vector<std::string>{"second done", "first done"}));
    // The order of the events alone would not reveal swapped answers; the ids show that each root
    // got its own.
    EXPECT_EQ(first.root->contentItemId(), 100);
    EXPECT_EQ(second.root->contentItemId(), 200);
}

TEST_F(CinefoldExporterTest, AFaultOfItsOwnCallFailsTheExportAndKeepsTheRootIds)
{
    Movie movie;
    std::vector<std::string> results;
    auto exporter = makeExporter(results, "trip");
    endpoint().enqueue(STORE, test::AmfAnswer::fault("Server.Processing", "disk full"));
    exporter->export_(movie.root);
    runUntil([&] { return !results.empty(); });
    // Gives a late second event time to arrive, so that the comparison below also shows that the
    // failure was reported once.
    settle(100);
    EXPECT_EQ(results, (std::vector<std::string>{"trip failed"}));
    // -1 is the value from before the export: a failed call writes nothing into the root.
    EXPECT_EQ(movie.root->contentItemId(), -1);
}
