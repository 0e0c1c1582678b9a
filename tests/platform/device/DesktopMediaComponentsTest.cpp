#include "platform/codecs/JSON.h"
#include "platform/core/Error.h"
#include "platform/core/StatusEvent.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/DesktopMediaComponents.h"
#include "platform/device/DesktopMediaPicker.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStatus.h"
#include "platform/media/NetStream.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/IconItemRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/List.h"
#include "platform/ui/PopUpManager.h"
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"
#include "../files/TempFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::core::Variant;
using platform::device::DesktopExtensionHost;
using platform::device::DesktopMediaComponents;
using platform::device::DesktopMediaPicker;
using test::media::TestMedia;

struct Report {
    std::string code;
    Variant result;
};

// A picture of `width` x `height`: red on the left half, blue on the right.
void writePicture(const std::string& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, x < width / 2 ? 0xFFFF0000 : 0xFF0000FF);
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
}

std::shared_ptr<platform::display::BitmapData> readPicture(const std::string& path)
{
    QImage picture(QString::fromStdString(path));
    if (picture.isNull())
        return nullptr;
    auto bitmap = platform::display::BitmapData::create(picture.width(), picture.height(), false);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            bitmap->setPixel32(x, y, picture.pixel(x, y));
    return bitmap;
}

// The desktop media components over an application root on a 480x320 stage, with a device library
// of a 4 s video, a picture and a text file, and the storage folder in a temporary folder.
// A played medium: its statuses, its duration and the frame index shown.
struct Playback {
    std::shared_ptr<platform::media::NetConnection> connection = std::make_shared<platform::media::NetConnection>();
    std::shared_ptr<platform::media::NetStream> stream;
    std::vector<std::string> codes;

    explicit Playback(const std::string& path)
    {
        connection->connect();
        stream = std::make_shared<platform::media::NetStream>(connection);
        stream->addEventListener(platform::media::NetStatus::STREAM_STATUS, [this](platform::core::StatusEvent& event) {
            codes.push_back(event.code());
        });
        stream->play(platform::files::File(path).url());
    }
    ~Playback() { stream->close(); }
    bool saw(const std::string& code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
    int shownFrame() const
    {
        auto frame = stream->currentFrame();
        return frame ? TestMedia::frameIndex(*frame) : -1;
    }
};

class DesktopMediaComponentsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        platform::files::File::setApplicationStorageDirectory(storage.path().string());
        DesktopExtensionHost::DEVICE_LIBRARY_FOLDER = library.path().string();
        std::filesystem::copy_file(TestMedia::mp4(), library / "clip.mp4");
        writePicture(library / "photo.png", 640, 480);
        filetest::writeFile(library / "notes.txt", "not media");
        stage->setColor(0x000000);
        stage->addChild(root);
        platform::ui::PopUpManager::instance().setApplicationRoot(root);
        context = DesktopExtensionHost().createContext(DesktopExtensionHost::MEDIA_COMPONENTS_EXTENSION_ID, "lumacut.camera");
        ASSERT_TRUE(context);
        context->addEventListener(platform::core::StatusEvent::STATUS, [this](platform::core::StatusEvent& event) {
            auto parsed = platform::codecs::JSON::parse(event.level());
            reports.push_back({event.code(), parsed.ok() ? parsed.value() : Variant(event.level())});
        });
    }
    void TearDown() override
    {
        context.reset();
        clock.advanceFrames(2);
        platform::ui::PopUpManager::instance().reset();
        DesktopExtensionHost::DEVICE_LIBRARY_FOLDER.clear();
        DesktopExtensionHost::TRIM_LIMIT_SECONDS = 60;
        platform::files::File::setApplicationStorageDirectory("");
    }

    void open(const std::string& actions = R"([{"action":"upload","label":"Upload to 'Trip'"},{"action":"share","label":"Style & share"}])")
    {
        context->call("openSelector", {Variant(R"({"actions":)" + actions + "}")});
    }
    std::shared_ptr<DesktopMediaPicker> picker() const
    {
        return std::static_pointer_cast<DesktopMediaComponents>(context)->picker();
    }
    void click(const platform::ui::UIComponent& target)
    {
        auto point = target.localToGlobal({target.width() / 2, target.height() / 2});
        input.click(point.x, point.y);
    }
    // Taps the named file's row, then the action's button.
    void pick(const std::string& name, int button)
    {
        auto& list = *picker()->list();
        for (int i = 0; i < list.dataGroup()->numRenderers(); ++i)
            if (dynamic_cast<platform::ui::ItemRenderer&>(*list.rendererAt(i)).label() == name)
                click(*list.rendererAt(i));
        click(*picker()->buttons().at(button));
    }
    // Runs real I/O and frames until `done` holds.
    bool drive(const std::function<bool()>& done, int rounds = 1500)
    {
        for (int i = 0; i < rounds && !done(); ++i)
            if (!clock.runUntil(done, 10))
                clock.advanceFrames(1);
        return done();
    }
    // The medium plays from its first frame to the last one of its first two seconds, and stops there.
    void expectPlaysTwoSeconds(const std::string& path)
    {
        Playback playback(path);
        ASSERT_TRUE(clock.runUntil([&] { return playback.saw(platform::media::NetStatus::BUFFER_FULL); }, 10000))
            << ::testing::PrintToString(playback.codes);
        // 70 ms in: a copy into a container without negative times (mkv) starts its picture after the
        // sound's priming, 23 ms into the container's timeline.
        clock.advance(70);
        EXPECT_EQ(playback.shownFrame(), 1);
        clock.advance(1000);
        EXPECT_EQ(playback.shownFrame(), 26);
        ASSERT_TRUE(clock.runUntil([&] { return playback.saw(platform::media::NetStatus::BUFFER_FLUSH); }, 10000));
        clock.advance(1500);
        EXPECT_TRUE(playback.saw(platform::media::NetStatus::PLAY_STOP)) << ::testing::PrintToString(playback.codes);
        EXPECT_EQ(playback.shownFrame(), 2 * TestMedia::FRAME_RATE - 1);
        EXPECT_NEAR(playback.stream->time(), 2.0, 0.05);
    }
    const Report* reported(const std::string& code) const
    {
        for (const auto& report : reports)
            if (report.code == code)
                return &report;
        return nullptr;
    }
    std::vector<std::string> codes() const
    {
        std::vector<std::string> out;
        for (const auto& report : reports)
            out.push_back(report.code);
        return out;
    }

    test::ManualClock clock;
    filetest::TempFolder library;
    filetest::TempFolder storage;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(480, 320);
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    test::InputInjector input{stage};
    std::shared_ptr<platform::device::ExtensionContext> context;
    std::vector<Report> reports;
};

TEST_F(DesktopMediaComponentsTest, PickerListsTheLibraryOnTopAndAnswersOnLaterTurns)
{
    open();
    EXPECT_TRUE(reports.empty());  // never during the call
    clock.advanceFrames(1);
    ASSERT_EQ(codes(), std::vector<std::string>{"started"});

    // Up on the popup layer over the whole stage, with the media files only and the call's actions.
    auto shown = picker();
    ASSERT_TRUE(shown);
    auto layer = platform::ui::PopUpManager::instance().popUpLayer(stage.get());
    ASSERT_TRUE(layer && layer->contains(shown.get()));
    EXPECT_EQ(stage->getChildIndex(layer.get()), stage->numChildren() - 1);
    auto& list = *shown->list();
    ASSERT_EQ(list.dataGroup()->numRenderers(), 2);
    EXPECT_EQ(dynamic_cast<platform::ui::ItemRenderer&>(*list.rendererAt(0)).label(), "clip.mp4");
    EXPECT_EQ(dynamic_cast<platform::ui::ItemRenderer&>(*list.rendererAt(1)).label(), "photo.png");
    ASSERT_EQ(shown->buttons().size(), 3u) << "a way back is always offered";
    EXPECT_EQ(shown->buttons()[0]->label(), "Upload to 'Trip'");
    EXPECT_EQ(shown->buttons()[1]->label(), "Style & share");
    EXPECT_EQ(shown->buttons()[2]->label(), "Cancel");
    EXPECT_TRUE(shown->buttons()[2]->enabled());
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 470, 310, 0xFFFFFFFF));  // the picker's face over the black stage
    stage->setSize(640, 400);
    clock.advanceFrames(1);
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 630, 390, 0xFFFFFFFF));  // and over the larger one
    auto& row = *list.rendererAt(0);
    auto corner = row.localToGlobal({0, 0});
    int inked = 0;
    for (int y = int(corner.y); y < int(corner.y + row.height()); ++y)
        for (int x = int(corner.x); x < int(corner.x + row.width()); ++x)
            inked += (frame->getPixel(x, y) & 0xFF) < 0x80;
    EXPECT_GT(inked, 20);  // the row's name is drawn

    // An action without a chosen file does nothing.
    click(*shown->buttons()[0]);
    clock.advanceFrames(1);
    EXPECT_EQ(codes(), std::vector<std::string>{"started"});
    EXPECT_TRUE(picker());

    // A tapped row and the upload action: the path on a later turn, and the picker goes.
    pick("photo.png", 0);
    EXPECT_EQ(codes(), std::vector<std::string>{"started"});
    clock.advanceFrames(1);
    ASSERT_TRUE(reported("upload"));
    EXPECT_EQ(reported("upload")->result.get("path").toString(), library / "photo.png");
    EXPECT_TRUE(reported("completed"));
    EXPECT_FALSE(picker());
    EXPECT_FALSE(layer->contains(shown.get()));
}

// Each row shows its file's thumbnail: the picture scaled down at once, the video's first frame once read.
TEST_F(DesktopMediaComponentsTest, PickerRowsShowThumbnails)
{
    open();
    clock.advanceFrames(1);
    auto shown = picker();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->thumbnails().size(), 2u);
    const auto& photo = shown->thumbnails()[1];
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 96);
    EXPECT_EQ(photo->height(), 72);
    ASSERT_TRUE(drive([&] { return shown->thumbnails()[0] != nullptr; }));
    EXPECT_EQ(TestMedia::frameIndex(*shown->thumbnails()[0]), 0) << "the video's first frame";
    clock.advanceFrames(1);
    for (int row = 0; row < 2; ++row) {
        auto& renderer = dynamic_cast<platform::ui::IconItemRenderer&>(*shown->list()->rendererAt(row));
        ASSERT_TRUE(renderer.iconDisplay()) << row;
        EXPECT_TRUE(renderer.iconDisplay()->visible()) << row;
        EXPECT_EQ(renderer.iconDisplay()->width(), DesktopMediaPicker::THUMBNAIL_WIDTH) << row;
    }
    // The picture is drawn in its row.
    auto frame = stage->render();
    auto& row = *shown->list()->rendererAt(1);
    const auto corner = row.localToGlobal({0, 0});
    int drawn = 0;
    for (int y = int(corner.y); y < int(corner.y + row.height()); ++y)
        for (int x = int(corner.x); x < int(corner.x + DesktopMediaPicker::THUMBNAIL_WIDTH + 10); ++x)
            drawn += frame->getPixel(x, y) != 0xFFFFFF;
    EXPECT_GT(drawn, 500);

    // Cancel, added where the call named none, ends the call as a pick backed out of.
    click(*shown->buttons().back());
    clock.advanceFrames(1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"started", "upload_canceled", "completed"}));
    EXPECT_FALSE(picker());
}

TEST_F(DesktopMediaComponentsTest, ShortVideoGoesAsItIs)
{
    DesktopExtensionHost::TRIM_LIMIT_SECONDS = 10;
    open();
    clock.advanceFrames(1);
    pick("clip.mp4", 0);
    ASSERT_TRUE(drive([&] { return reported("upload"); }));
    EXPECT_EQ(reported("upload")->result.get("path").toString(), library / "clip.mp4");
    clock.advanceFrames(5);
    EXPECT_FALSE(reported("trimmed"));
    EXPECT_FALSE(std::filesystem::exists(storage.path() / "trimFolder" / "clip_trim.mp4"));
}

TEST_F(DesktopMediaComponentsTest, LongVideoIsTrimmedIntoAPlayableCopy)
{
    DesktopExtensionHost::TRIM_LIMIT_SECONDS = 2;
    open();
    clock.advanceFrames(1);
    pick("clip.mp4", 0);
    ASSERT_TRUE(drive([&] { return reported("trimmed"); })) << ::testing::PrintToString(codes());
    ASSERT_TRUE(reported("upload"));
    EXPECT_FALSE(reported("upload")->result.has("path"));  // the trimming notice
    EXPECT_FALSE(reported("upload")->result.has("paths"));
    const auto order = codes();
    EXPECT_LT(std::find(order.begin(), order.end(), std::string("upload")),
        std::find(order.begin(), order.end(), std::string("trimmed")));
    const auto trimmed = reported("trimmed")->result.get("path").toString();
    EXPECT_EQ(trimmed, (storage.path() / "trimFolder" / "clip_trim.mp4").string());
    EXPECT_EQ(TestMedia::readFile(library / "clip.mp4"), TestMedia::readFile(TestMedia::mp4()));  // untouched
    EXPECT_LT(std::filesystem::file_size(trimmed), std::filesystem::file_size(TestMedia::mp4()) * 2 / 3);

    expectPlaysTwoSeconds(trimmed);

    // A second trim of the same video gets a name of its own.
    reports.clear();
    open();
    clock.advanceFrames(1);
    pick("clip.mp4", 0);
    ASSERT_TRUE(drive([&] { return reported("trimmed"); }));
    EXPECT_EQ(reported("trimmed")->result.get("path").toString(),
        (storage.path() / "trimFolder" / "clip_trim_2.mp4").string());
}

TEST_F(DesktopMediaComponentsTest, TrimmedCopyKeepsTheContainer)
{
    DesktopExtensionHost::TRIM_LIMIT_SECONDS = 2;
    for (const std::string extension : {"m4v", "MOV", "mkv"}) {
        SCOPED_TRACE(extension);
        std::filesystem::copy_file(TestMedia::mp4(), library / ("clip." + extension));
        reports.clear();
        open();
        clock.advanceFrames(1);
        pick("clip." + extension, 0);
        ASSERT_TRUE(drive([&] { return reported("trimmed") || reported("upload_canceled"); }));
        ASSERT_TRUE(reported("trimmed")) << reported("upload_canceled")->result.get("error").toString();
        const auto trimmed = reported("trimmed")->result.get("path").toString();
        EXPECT_EQ(platform::files::File(trimmed).name(), "clip_trim." + extension);
        expectPlaysTwoSeconds(trimmed);
    }
}

TEST_F(DesktopMediaComponentsTest, ShareCarriesAThumbnail)
{
    DesktopExtensionHost::TRIM_LIMIT_SECONDS = 2;

    // A picture: a scaled copy beside its path.
    open();
    clock.advanceFrames(1);
    pick("photo.png", 1);
    ASSERT_TRUE(drive([&] { return reported("share"); }));
    auto result = reported("share")->result;
    EXPECT_EQ(result.get("path").toString(), library / "photo.png");
    auto picture = readPicture(result.get("thumbPath").toString());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), DesktopMediaComponents::THUMBNAIL_SIDE);
    EXPECT_EQ(picture->height(), 240);
    EXPECT_TRUE(test::pixelIs(*picture, 40, 120, 0xFFFF0000, 24));
    EXPECT_TRUE(test::pixelIs(*picture, 280, 120, 0xFF0000FF, 24));

    // A long video: its first frame, the chosen file as origPath, then the trimmed copy.
    reports.clear();
    open();
    clock.advanceFrames(1);
    pick("clip.mp4", 1);
    ASSERT_TRUE(drive([&] { return reported("trimmed"); })) << ::testing::PrintToString(codes());
    ASSERT_TRUE(reported("share"));
    result = reported("share")->result;
    EXPECT_EQ(result.get("origPath").toString(), library / "clip.mp4");
    EXPECT_FALSE(result.has("path"));
    auto frame = readPicture(result.get("thumbPath").toString());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), TestMedia::WIDTH);
    EXPECT_EQ(TestMedia::frameIndex(*frame), 0);
    const auto order = codes();
    EXPECT_LT(std::find(order.begin(), order.end(), std::string("share")),
        std::find(order.begin(), order.end(), std::string("trimmed")));
}

TEST_F(DesktopMediaComponentsTest, CancelCameraAndBadCalls)
{
    open(R"([{"action":"cancel","label":"Cancel"},{"action":"upload","label":"Upload"}])");
    clock.advanceFrames(1);
    EXPECT_TRUE(picker()->buttons()[0]->enabled());
    EXPECT_FALSE(picker()->buttons()[1]->enabled());
    click(*picker()->buttons()[0]);
    clock.advanceFrames(1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"started", "upload_canceled", "completed"}));
    EXPECT_FALSE(picker());

    for (const auto& call : {"captureVideo", "captureImage"})
        EXPECT_THROW(context->call(call, {Variant(R"({"actions":[]})")}), platform::Error) << call;
    for (const auto& argument : {std::string("not json"), std::string(R"({"select":"multiple"})"),
             std::string(R"({"actions":[{"action":"upload"}]})")})
        EXPECT_THROW(context->call("openSelector", {Variant(argument)}), platform::Error) << argument;

    // Without the application on a stage there is nowhere to show the picker.
    platform::ui::PopUpManager::instance().reset();
    EXPECT_THROW(open(), platform::Error);
    platform::ui::PopUpManager::instance().setApplicationRoot(root);
    context->dispose();
    EXPECT_THROW(open(), platform::Error);
    clock.advanceFrames(1);
    EXPECT_EQ(codes().size(), 3u);
}

}  // namespace
