// Before any header that declares applications::cinefold::gui: the sequence-manager headers name the
// toolkit's gui::controls unqualified.
#include "applications/cinefold/managers/ISMILManager.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ThemeData.h"
#include "applications/cinefold/data/ThemeGroup.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "projects/cinefoldMobile/managers/SaveManager.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include "applications/cinefold/serialization/SMILGolden.h"
#include "kernel/support/RegistryScope.h"
#include "services/rpc/RpcConnectionFixture.h"

#include <gtest/gtest.h>


using applications::cinefold::managers::ThemesManager;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;
using projects::cinefoldMobile::managers::SaveManager;
using projects::cinefoldMobile::models::ShareToken;
namespace models = kernel::contentModels;

namespace {

// Used both to queue the answers and to check the operation that was called, so the two cannot
// drift apart.
const std::string STORE = "storeNewContentRevisionWithItemProperties";
// The theme registered in SetUp and the tokens that ask for it must use the same id, or the token
// would name a theme that is not there.
constexpr double THEME_ID = 40415998;

// Gives each test a logged-in connection, layer captions and two themes. A test registers a clip,
// makes a token that names it and calls saveShare. It then looks at the request the endpoint
// recorded, the project document left in the object registry and the fields set on the token.
class SaveManagerTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        open();
        auto reply = Variant::object({{"userId", 8.0}, {"userName", "ann"}, {"userFirstName", "Ann"},
            {"userLastName", "Lee"}, {"userRootFolderId", 77.0}});
        connection().setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(reply));
        // Starts at a folder other than the 4711 of the tokens, so a later 4711 shows that the
        // save changed it.
        connection().applicationContext()->setTargetFolderId(1);

        auto captions = platform::xml::XMLDocument::parse("<captions>" + caption("GraphicsLayer", "Graphics") +
                                                          caption("VideoLayer", "Video") + caption("AudioLayer", "Audio") +
                                                          caption("ThemeAudioLayer", "Theme music") + "</captions>");
        // Kept in a member because the caption manager is given only the root. The document has to
        // last until TearDown clears the captions.
        m_captions = std::make_shared<platform::xml::XMLDocument>(std::move(captions).document());
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(m_captions->root());

        // A theme whose music lasts 30 s, and one without music.
        auto music = ObjectFactory::create<models::SoundModel>("", "theme_music", "", "", "content_sound");
        // The music is shorter than the 70 s clip and longer than the 5 s movie of the empty
        // video, so the tests cover a timeline that outlasts the music and one that ends before
        // it.
        music->setDuration(30000);
        music->setProxy(false);  // as the package import leaves it
        music->setContentItemId(604);
        music->setMediaURL("media/theme_music.mp3");
        auto group = std::make_shared<applications::cinefold::data::ThemeGroup>("Sunny");
        group->addTheme(std::make_shared<applications::cinefold::data::ThemeData>(
            THEME_ID, applications::cinefold::data::ThemeData::Overlays{}, std::vector<double>{}, music, std::nullopt));
        // Theme 9 has null for its music. It shows that a theme can be recorded in the project
        // without adding any sound.
        group->addTheme(std::make_shared<applications::cinefold::data::ThemeData>(
            9, applications::cinefold::data::ThemeData::Overlays{}, std::vector<double>{}, nullptr, std::nullopt));
        ThemesManager::getInstance().importThemesFrom({group});
    }
    void TearDown() override
    {
        // Themes, captions and layers live in singletons that outlast the fixture. The layers are
        // cleared although SetUp sets none, so that those left by a save do not reach the next
        // test.
        ThemesManager::getInstance().importThemesFrom({});
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML({});
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
        RpcConnectionFixture::TearDown();
    }

    // The text is put in as it stands, so keys and captions must not contain characters that XML
    // reserves.
    static std::string caption(const std::string& key, const std::string& text)
    {
        return "<c><logicalName>" + key + "</logicalName><resourceStringText>" + text + "</resourceStringText></c>";
    }

public:
    // Public because the case lambdas of the first test call it through a SaveManagerTest
    // reference. The test body is a derived class, and C++ gives it no access to protected members
    // through a reference to the base. The name given here is what a token's logicalName refers
    // to, and the length is in milliseconds.
    std::shared_ptr<models::VideoModel> video(const std::string& name, uint32_t length, double id)
    {
        auto model = ObjectFactory::create<models::VideoModel>("", name, "", "", "content_video_h264");
        model->setDuration(length);
        model->setContentItemId(id);
        return model;
    }

protected:
    // The logical name must be that of a clip already registered, since the token carries no
    // pointer to the model. The name "Holiday" is the title of the stored project and is
    // independent of the clip.
    std::shared_ptr<ShareToken> token(const std::string& logicalName, double themeId, bool withSnapshot = true)
    {
        auto made = std::make_shared<ShareToken>();
        made->logicalName = logicalName;
        made->themeId = themeId;
        made->name = "Holiday";
        made->projectFolderId = 4711;
        if (withSnapshot)
            made->snapshot = Variant::native(platform::display::BitmapData::create(320, 180, false, 0xFF3366AA));
        // The listener holds the raw pointer. A shared one would make the token own a listener
        // that owns the token, and neither would be freed.
        made->addEventListener(ShareToken::COMPLETE, [this, raw = made.get()](platform::core::Event&) {
            completed.push_back(raw);
        });
        return made;
    }

    // The revision id is one higher than the item id, so a token that took the wrong one would
    // show it: stored(910) must give 910 and not 911.
    static Variant stored(double id)
    {
        return Variant::object({{"contentItemId", id}, {"contentRevisionId", id + 1}, {"logicalName", "movie"}});
    }

    // The project document of the one stored structure, which then leaves the registry.
    static std::string takeStoredDocument()
    {
        std::string text, uid;
        // The registry also holds the clips and the music, so the document is picked out by its
        // content type and title. Objects that are not media models drop out at the cast.
        for (const auto& [key, object] : ObjectFactory::objects())
            if (auto model = std::dynamic_pointer_cast<models::AbstractMediaModel>(object);
                model && model->contentType() == "content_xml_smil" && model->title() == "Smil") {
                // The check fails if an earlier document was not taken out, or if one save
                // registered two.
                EXPECT_TRUE(uid.empty()) << "more than one project document";
                text = model->textContent();
                uid = key;
            }
        // Removed after the loop, because erasing while iterating could invalidate the iterator.
        // The next save in the same test then finds the registry without an old document. With
        // none found, the result is an empty string.
        if (!uid.empty())
            ObjectFactory::removeObject(uid);
        return text;
    }

    test::RegistryScope registry;
    // Tokens in the order they completed. The pointers are only compared and never followed, as a
    // token may be gone by then.
    std::vector<ShareToken*> completed;

private:
    std::shared_ptr<platform::xml::XMLDocument> m_captions;
};

}  // namespace

TEST_F(SaveManagerTest, StoresTheOneClipMovieWithItsDocumentThumbnailAndLength)
{
    struct Case {
        std::string golden;
        std::function<std::string(SaveManagerTest&)> share;  // registers the shared clip, gives its name
        double themeId;
        double timelineLength;
    };
    // Theme ids 0 and -1 both mean no theme. The picture has no duration of its own and gets 5000
    // ms, while the videos keep their own length, with or without music.
    const std::vector<Case> cases{
        {"video_without_theme.smil", [](SaveManagerTest& t) {
             auto model = t.video("clip_12345", 12345, 501);
             model->setMediaURL("media/clip_12345.mp4");
             model->setSourceFileId(77);
             return std::string("clip_12345");
         }, 0, 12345},
        {"picture_without_theme.smil", [](SaveManagerTest&) {
             auto model = ObjectFactory::create<models::ImageModel>("", "photo_1", "", "", "content_image");
             model->setContentItemId(502);
             model->setMediaURL("media/photo_1.jpg");
             return std::string("photo_1");
         }, -1, 5000},
        {"video_with_theme_music.smil", [](SaveManagerTest& t) {
             t.video("clip_70000", 70000, 503);
             return std::string("clip_70000");
         }, THEME_ID, 70000},
    };
    // One saver serves all the cases, so nothing kept from one save may show up in the next.
    SaveManager saver;
    double id = 900;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // The endpoint keeps the calls of all the cases, so the count before the save is the index
        // of the call it makes: 0, 1, then 2.
        const std::size_t before = endpoint().callCount();
        // Counted, not compared by address: a new token may take the freed place of the one before.
        const std::size_t completedBefore = completed.size();
        // Queued before the save so that the answer is ready when the request arrives. The ids run
        // 901, 902, 903, which ties each token to its own answer.
        endpoint().enqueue(STORE, test::AmfAnswer::result(stored(++id)));
        auto share = token(c.share(*this), c.themeId);
        saver.saveShare(share);
        runUntil([&] { return completed.size() > completedBefore && completed.back() == share.get(); });

        ASSERT_EQ(endpoint().callCount(), before + 1);
        const auto call = endpoint().call(before);
        EXPECT_EQ(call.operation, STORE);
        const auto& args = call.arguments;
        // The arguments are checked by position. An assertion on the count comes first because the
        // lines below read up to index 12.
        ASSERT_EQ(args.length(), 13u);
        EXPECT_EQ(args.at(0).toNumber(), -1);
        EXPECT_EQ(args.at(1).asString(), "Holiday");
        EXPECT_EQ(args.at(2).asString(), "");
        EXPECT_EQ(args.at(3).asString(), "content_xml_structure_cinefold");
        EXPECT_EQ(args.at(4).asString(), "xml");
        // The folder comes from the token's projectFolderId, not from the target folder 1 that
        // SetUp put in the context.
        EXPECT_EQ(args.at(5).toNumber(), 4711);
        // The project document travels inside the content structure as a resource, so this
        // argument is searched for its opening tag and not compared as a whole.
        EXPECT_NE(args.at(6).asString().find("<resource contentType=\"content_xml_smil\" title=\"Smil\""), std::string::npos);
        EXPECT_NE(args.at(6).asString().find("isSystemNode=\"true\""), std::string::npos);
        EXPECT_TRUE(args.at(7).isNull());
        const auto& jpeg = args.at(8).asBytes();
        ASSERT_GE(jpeg.size(), 2u);
        // A JPEG file starts with the bytes FF D8, so this shows that the snapshot was encoded and
        // not sent as raw pixels.
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        // The 320 by 180 snapshot is scaled by 0.4 on both sides, to 128 by 72, which keeps its
        // shape.
        EXPECT_EQ(args.at(9).toNumber(), 128);
        EXPECT_EQ(args.at(10).toNumber(), 72);
        EXPECT_EQ(args.at(11).asString(), "jpg");
        EXPECT_EQ(args.at(12).get("timelineLengthMillis").toNumber(), c.timelineLength);

        // The uids are created while the test runs, so they are numbered before the comparison
        // with the golden file. Taking the document also clears it from the registry for the next
        // case.
        EXPECT_EQ(smiltest::numberedUids(takeStoredDocument()), smiltest::golden(c.golden));
        EXPECT_EQ(share->savedEditId, id);
        EXPECT_FALSE(share->saveFailed);
        EXPECT_EQ(connection().applicationContext()->targetFolderId(), 4711);
    }
}

// A clip of length zero adds nothing to the timeline, but the theme's music still makes a movie,
// with the 5000 ms that a picture gets.
TEST_F(SaveManagerTest, AnEmptyVideoWithAThemeStoresFiveSecondsOfMusic)
{
    video("empty", 0, 505);
    SaveManager saver;
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(910)));
    auto share = token("empty", THEME_ID);
    saver.saveShare(share);
    runUntil([&] { return !completed.empty(); });

    const auto call = endpoint().call(0);
    EXPECT_EQ(call.arguments.at(12).get("timelineLengthMillis").toNumber(), 5000);
    const std::string document = takeStoredDocument();
    EXPECT_EQ(document.find("<video"), std::string::npos);
    // The value stays at 1 until 4000 and falls to 0 at 5000, so the music fades over the last
    // second. The line breaks and the indentation are part of the match, so a change in how the
    // document is laid out fails here too.
    EXPECT_NE(document.find("begin=\"00:00.000\" dur=\"00:05.000\">\n          <tovrand:GraphPoints>\n"
                            "            <tovrand:GraphPoint tovrand:time=\"0\" tovrand:value=\"1\"/>\n"
                            "            <tovrand:GraphPoint tovrand:time=\"4000\" tovrand:value=\"1\"/>\n"
                            "            <tovrand:GraphPoint tovrand:time=\"5000\" tovrand:value=\"0\"/>"),
        std::string::npos);
    EXPECT_EQ(share->savedEditId, 910);
    // The productions folder stays the target of stores after the save.
    EXPECT_EQ(connection().applicationContext()->targetFolderId(), 4711);
}

// The same empty video as above, but with theme id 0 there is no music either, so there is no
// project to store.
TEST_F(SaveManagerTest, WithNothingToSaveTheTokenCompletesAtOnce)
{
    video("empty", 0, 505);
    SaveManager saver;
    auto share = token("empty", 0);
    saver.saveShare(share);
    // Checked without running the loop first: the event is sent before saveShare returns, so a
    // caller must have its listener in place before the call.
    ASSERT_EQ(completed.size(), 1u);  // inside the call
    // The id stays NaN as after a failed store. Only saveFailed tells "nothing to save" from
    // "could not save".
    EXPECT_TRUE(std::isnan(share->savedEditId));
    EXPECT_FALSE(share->saveFailed);
    // Gives a request that was sent by mistake time to arrive before the calls are counted.
    settle(100);
    EXPECT_EQ(endpoint().callCount(), 0u);
}

TEST_F(SaveManagerTest, AThemeWithoutMusicAndAShareWithoutSnapshotStoreTheClipAlone)
{
    video("clip", 8000, 506);
    SaveManager saver;
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(920)));
    // The token is a temporary, so after this line the test holds no reference to it. The save has
    // to keep it alive until the answer comes, or the wait below would not end.
    saver.saveShare(token("clip", 9, false));
    runUntil([&] { return !completed.empty(); });

    const auto call = endpoint().call(0);
    // Without a snapshot the argument is still sent, as null, so the positions of the later ones
    // do not move.
    EXPECT_TRUE(call.arguments.at(8).isNull());
    EXPECT_EQ(call.arguments.at(12).get("timelineLengthMillis").toNumber(), 8000);
    const std::string document = takeStoredDocument();
    // The theme's id is written even though the theme has no music, while the document has no
    // audio element.
    EXPECT_NE(document.find("tovrand:themeContentItemId=\"9\""), std::string::npos);
    EXPECT_EQ(document.find("<audio"), std::string::npos);
    // The part for the theme music is still there, but as an element that closes itself, with
    // nothing inside.
    EXPECT_NE(document.find("tovrand:isThemeMusic=\"true\"/>"), std::string::npos);
}

// Each answer has to reach the token whose request it belongs to, even when the answers come back
// in the other order.
TEST_F(SaveManagerTest, SavesInFlightEachReceiveTheirOwnProject)
{
    video("first", 4000, 507);
    video("second", 6000, 508);
    SaveManager saver;
    // The first store is answered last.
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(931)).after(300));
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(932)));
    auto first = token("first", 0);
    auto second = token("second", 0);
    saver.saveShare(first);
    // The second save waits until the first request has reached the endpoint. Otherwise the
    // requests could take the queued answers the wrong way round, and the ids checked below would
    // be swapped.
    runUntil([&] { return endpoint().callCount() == 1; });
    saver.saveShare(second);
    runUntil([&] { return completed.size() == 2; });

    // Comparing addresses works here because both tokens are held by the test to its end, so
    // neither address can be used again.
    EXPECT_EQ(completed, (std::vector<ShareToken*>{second.get(), first.get()}));
    EXPECT_EQ(first->savedEditId, 931);
    EXPECT_EQ(second->savedEditId, 932);
}

// A failed store also sends COMPLETE, so whoever waits for the token is not left waiting and must
// look at saveFailed.
TEST_F(SaveManagerTest, AFailedStoreCompletesTheTokenAsFailedAndLogsTheError)
{
    video("clip", 8000, 509);
    SaveManager saver;
    endpoint().enqueue(STORE, test::AmfAnswer::fault("Server.Processing", "quota exceeded"));
    auto share = token("clip", 0);
    saver.saveShare(share);
    runUntil([&] { return !completed.empty(); });

    EXPECT_TRUE(std::isnan(share->savedEditId));
    EXPECT_TRUE(share->saveFailed);
    // The log line names the project by the token's name, "Holiday", and not by the clip's logical
    // name.
    EXPECT_TRUE(log->has("8 {SAVE_SHARE_FAILED} The movie project of Holiday could not be stored"))
        << testing::PrintToString(log->containing("SAVE_SHARE"));
}

namespace {

// The themed picture of the walk-through's share road, with the sandbox's names: the demo user, the
// application's layer captions, the stored picture and the "Sunny" group's second preset. The CDN's
// address stands as "http://sandbox-cdn"; the walk-through compares the document the sandbox stored
// with the same golden file.
class SandboxPictureSaveTest : public SaveManagerTest {
protected:
    void SetUp() override
    {
        // Runs first because it opens the connection. The user, the captions and the themes it
        // sets are then replaced by the sandbox's.
        SaveManagerTest::SetUp();
        auto reply = Variant::object({{"userId", 1.0}, {"userName", "demo"}, {"userFirstName", "Demo"},
            {"userLastName", "User"}, {"userRootFolderId", 2.0}});
        connection().setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(reply));
        connection().applicationContext()->setTargetFolderId(1);
        auto parsed = platform::xml::XMLDocument::parse("<captions>" + caption("GraphicsLayer", "Graphics") +
                                                        caption("VideoLayer", "Video") + caption("AudioLayer", "Sound") +
                                                        caption("ThemeAudioLayer", "Theme sound") + "</captions>");
        // A member of its own because m_captions is private to the base. It too must last until
        // the captions are cleared.
        m_appCaptions = std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document());
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(m_appCaptions->root());

        auto music = ObjectFactory::create<models::SoundModel>("", "sandbox_music_bright", "", "", "content_sound");
        // Longer than the 5 s a picture is shown, so the music ends with the movie and not by
        // itself.
        music->setDuration(20000);
        music->setProxy(false);
        music->setMediaURL(CDN + "/themes/media/music_bright.mp3");
        auto group = std::make_shared<applications::cinefold::data::ThemeGroup>("Sunny");
        group->addTheme(std::make_shared<applications::cinefold::data::ThemeData>(
            102, applications::cinefold::data::ThemeData::Overlays{}, std::vector<double>{}, music, std::nullopt));
        // The import replaces the whole list, so the base's two themes are gone and 102 is the
        // only one left.
        ThemesManager::getInstance().importThemesFrom({group});
    }
    void TearDown() override
    {
        foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML({});
        SaveManagerTest::TearDown();
    }

    static inline const std::string CDN = "http://sandbox-cdn";
    std::shared_ptr<platform::xml::XMLDocument> m_appCaptions;
};

}  // namespace

// Unlike the golden cases above, this one compares the text cut from the request itself, so the
// step that puts the document into the structure is covered too.
TEST_F(SandboxPictureSaveTest, TheThemedPictureOfTheShareRoadStoresItsGoldenDocument)
{
    auto picture = ObjectFactory::create<models::ImageModel>("", "item20", "", "", "content_image");
    picture->setContentItemId(20);
    picture->setMediaURL(CDN + "/media/20");
    endpoint().enqueue(STORE, test::AmfAnswer::result(stored(31)));
    auto share = token("item20", 102);
    // Replaces "Holiday" so that the project has the name of a picked picture file. The logical
    // name still points to the registered model.
    share->name = "IMG_0001.jpg";
    SaveManager saver;
    saver.saveShare(share);
    runUntil([&] { return !completed.empty(); });
    ASSERT_EQ(endpoint().callCount(), 1u);
    // The document as it travels, inside the content structure.
    const std::string structure = endpoint().call(0).arguments.at(6).asString();
    // The space after the name makes this match an opening tag with attributes. Both positions are
    // asserted before they are used, because substr throws when it is given npos as a start.
    const auto begin = structure.find("<smil ");
    const auto end = structure.find("</smil>");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The 7 is the length of "</smil>", so the closing tag is included.
    const std::string document = structure.substr(begin, end + 7 - begin);
    EXPECT_EQ(smiltest::numberedUids(document), smiltest::golden("themed_picture_sandbox.smil"));
    // Called for its effect, not its result: it takes the document out of the registry and fails
    // if the save left more than one.
    takeStoredDocument();
}
