/*
 * Drives the audio shape view with synthetic clicks on a test stage and a test server, and
 * compares what the view shows with the media events that leave its shape. The pictures and the
 * selector are put in place before the view receives its shape, because the controls depend on
 * both. The shape finds its model and its sound by logical name, so the playback tests give one
 * name to all of them. Events and pictures are checked straight after a click, while the sound and
 * server requests are waited for with pump().
 */
#include "VideoTestSupport.h"

#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/Sprite.h"
#include "platform/ui/ClassFactory.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/views/shapes/IShapeViewVideo.h"
#include "riaFramework/views/shapes/ShapeViewAudio.h"
#include "support/display/InputInjector.h"

using namespace videotest;
using kernel::events::CustomMediaEvent;
using riaFramework::views::shapes::ShapeViewAudio;
using test::media::TestMedia;

namespace {

// The three button pictures under a declaration of that selector.
void declarePictures(const std::string& selector)
{
    auto declaration = std::make_shared<platform::ui::StyleDeclaration>(selector);
    // The pictures are 20 by 20, so the 50 by 40 button expected by the layout test can only come
    // from the shape's box.
    for (const auto& [style, color] : {std::pair{"imgPlayButton", 0xFF00FF00u}, std::pair{"imgPauseButton", 0xFFFFFF00u},
             std::pair{"imgStopButton", 0xFFFF0000u}})
        declaration->setStyle(style, platform::ui::StyleValue(platform::ui::ClassFactory::picture(
                                         style, platform::display::BitmapData::create(20, 20, false, color))));
    platform::ui::StyleManager::instance().setStyleDeclaration(selector, declaration);
}

}  // namespace

class AudioViewTest : public VideoViewTest {
protected:
    // The selector is static on the view class and would carry over to the next test.
    // WithoutADeclarationShowsNoControls relies on it being unset.
    ~AudioViewTest() override { ShapeViewAudio::setStyleDeclaration(std::nullopt); }

    std::shared_ptr<ShapeViewAudio> audioView(const std::shared_ptr<riaFramework::data::ShapeAudio>& shape)
    {
        auto made = std::make_shared<ShapeViewAudio>();
        canvas->addChild(made);
        // The listeners go on before setShape(), so an event sent while the view takes over the
        // shape would be recorded too. The type is captured by value because the list being looped
        // over is gone by the time an event arrives.
        for (const auto& type : {CustomMediaEvent::MEDIA_PLAY, CustomMediaEvent::MEDIA_PAUSE, CustomMediaEvent::MEDIA_STOP,
                 CustomMediaEvent::MEDIA_POSITION})
            shape->addEventListener(type, [this, type](platform::core::Event&) { media.push_back(type); });
        made->setShape(shape);
        return made;
    }
};

TEST_F(AudioViewTest, AnswersAsPlayableButNotAsAVideoView)
{
    auto view = std::make_shared<ShapeViewAudio>();
    std::shared_ptr<riaFramework::views::shapes::IShapeView> asView = view;
    // Both casts start from the interface pointer and so ask for the run-time type: null means
    // that the view does not implement that interface.
    EXPECT_NE(dynamic_cast<riaFramework::data::IPlayableShape*>(asView.get()), nullptr);
    EXPECT_EQ(dynamic_cast<riaFramework::views::shapes::IShapeViewVideo*>(asView.get()), nullptr);
}

TEST_F(AudioViewTest, TheSkinSwitchNamesTheDeclaration)
{
    // The switch is static state that outlasts the test, so the order of the two calls leaves it
    // at false.
    riaFramework::utils::Defaults::setSkinsType(true);
    EXPECT_EQ(ShapeViewAudio::styleDeclaration(), ".newMediaPlayerInShape");
    riaFramework::utils::Defaults::setSkinsType(false);
    EXPECT_EQ(ShapeViewAudio::styleDeclaration(), ".mediaPlayerInShape");
}

TEST_F(AudioViewTest, WithoutADeclarationShowsNoControls)
{
    auto shape = std::make_shared<riaFramework::data::ShapeAudio>(10, 10, 100, 40);
    auto view = audioView(shape);
    ASSERT_TRUE(view->player());
    EXPECT_EQ(view->playPicture(), nullptr);
    // The player object is made even without pictures, but it has no parent and so is not on the
    // stage.
    EXPECT_EQ(view->player()->parent(), nullptr);
    viewtest::ViewTest::update(shape);
    // With neither pictures nor a sound, an update and a stop() must still get through, and
    // neither may report anything.
    view->stop();
    EXPECT_TRUE(media.empty());
    EXPECT_FALSE(view->isPlaying());
}

TEST_F(AudioViewTest, TheTwoButtonsFillTheShapesBox)
{
    declarePictures(".mediaPlayerInShape");
    ShapeViewAudio::setStyleDeclaration(".mediaPlayerInShape");
    auto shape = std::make_shared<riaFramework::data::ShapeAudio>(10, 20, 100, 40);
    auto view = audioView(shape);
    ASSERT_TRUE(view->playPicture());
    // Index 0 puts the player beneath the view's other children.
    EXPECT_EQ(view->getChildIndex(view->player().get()), 0);
    // The first button takes half of the box's width of 100 and its full height of 40. The stop
    // button starts at 52, 2 more than that half.
    EXPECT_DOUBLE_EQ(view->playPauseButton()->width(), 50);
    EXPECT_DOUBLE_EQ(view->playPauseButton()->height(), 40);
    EXPECT_DOUBLE_EQ(view->stopButton()->x(), 52);
    EXPECT_DOUBLE_EQ(view->player()->width(), 100);
    EXPECT_DOUBLE_EQ(view->player()->height(), 40);
    EXPECT_DOUBLE_EQ(view->player()->x(), 10);
    EXPECT_TRUE(view->playPicture()->visible());
    EXPECT_FALSE(view->pausePicture()->visible());
}

TEST_F(AudioViewTest, PlaysPausesAndStopsTheSoundOfItsModel)
{
    declarePictures(".mediaPlayerInShape");
    ShapeViewAudio::setStyleDeclaration(".mediaPlayerInShape");
    server.answer("GET", "/media/theme.mp3", test::Response::text(200, TestMedia::readFile(TestMedia::mp3Untagged()), "audio/mpeg"));
    const std::string name = "sound_" + std::to_string(++s_names);
    auto model = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(
        kernel::contentModels::ContentModelLoader::createMediaModel("content_sound", name, "theme"));
    ASSERT_TRUE(model);
    // With the proxy flag off, a press goes straight to the sound. The proxy test below takes the
    // other path, where the model has to load first.
    model->setProxy(false);
    auto manager = std::make_shared<kernel::assets::AssetManager>();
    kernel::assets::AssetManager::setInstance(manager);
    auto& assets = *manager;
    assets.addAssetWithParams(name, server.url("/media/theme.mp3"), "content_sound");
    auto shape = std::make_shared<riaFramework::data::ShapeAudio>(10, 20, 100, 40);
    // This name ties the shape to the model and to the asset added above; with another name the
    // press would find neither.
    shape->setLogicalName(name);
    auto view = audioView(shape);
    test::InputInjector input(stage);

    // The player stands at (10, 20), so (30, 40) is (20, 20) inside it, on the left button. The
    // later click at 90 is 80 inside it, beyond the stop button's start at 52.
    input.click(30, 40);  // play/pause
    ASSERT_TRUE(view->sound());
    EXPECT_EQ(media, (std::vector<std::string>{"mediaPosition", "mediaPlay"}));
    EXPECT_TRUE(view->pausePicture()->visible());
    // The events and the picture follow the press at once, but the sound may start later, so this
    // check has to pump.
    ASSERT_TRUE(pump([&] { return view->sound()->playing(); }, 5000));
    input.click(30, 40);
    EXPECT_EQ(media.back(), "mediaPause");
    EXPECT_TRUE(view->playPicture()->visible());
    input.click(30, 40);
    EXPECT_EQ(media.back(), "mediaPlay");
    input.click(90, 40);  // stop
    EXPECT_EQ(media.back(), "mediaStop");
    EXPECT_FALSE(view->sound()->playing());
    EXPECT_TRUE(view->playPicture()->visible());

    // stop() on a playing view stops it silently.
    input.click(30, 40);
    // The count is taken after the press has reported its "mediaPlay", so an equal count
    // afterwards shows that stop() adds nothing, unlike the stop button, which sends "mediaStop".
    const auto reported = media.size();
    view->stop();
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(media.size(), reported);

    // The sound ends by itself: the play picture comes back and "mediaStop" goes out; a press plays it again.
    const auto sound = view->sound();
    input.click(30, 40);
    ASSERT_TRUE(pump([&] { return media.back() == "mediaStop"; }, 8000)) << ::testing::PrintToString(media);
    EXPECT_TRUE(view->playPicture()->visible());
    input.click(30, 40);
    EXPECT_EQ(media.back(), "mediaPlay");
    EXPECT_EQ(view->sound(), sound);
    // The view is released first, then the assets and the manager, so the view never outlives the
    // manager it drew its sound from.
    canvas->removeChild(view);
    view.reset();
    assets.clearAllAssets();
    kernel::assets::AssetManager::setInstance(nullptr);
}

TEST_F(AudioViewTest, APressOnAProxyModelLoadsItOnceAndAFailedLoadStartsNothing)
{
    declarePictures(".mediaPlayerInShape");
    ShapeViewAudio::setStyleDeclaration(".mediaPlayerInShape");
    server.answer("GET", "/content/xml", test::Response::notFound());
    const std::string name = "sound_" + std::to_string(++s_names);
    // The extra address makes the model a proxy: its content has to be fetched from there before
    // it can play, and the server answers that with not found.
    auto model = kernel::contentModels::ContentModelLoader::createMediaModel(
        "content_sound", name, "theme", server.url("/content/xml?logicalName=" + name));
    ASSERT_TRUE(model && model->proxy());
    auto shape = std::make_shared<riaFramework::data::ShapeAudio>(10, 20, 100, 40);
    shape->setLogicalName(name);
    shape->setContentItemId(42);
    auto view = audioView(shape);
    test::InputInjector(stage).click(30, 40);
    // The id was set on the shape only, so finding it on the model shows that the press handed it
    // over.
    EXPECT_EQ(model->contentItemId(), 42);
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    // The condition is never true, so this pumps for the whole 400. A second request, or a late
    // start of the sound, would have time to show up.
    pump([] { return false; }, 400);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(media.empty());
    EXPECT_FALSE(view->sound());
}
