// The editor's screens at both densities, with the application's style sheet, drawn and put through the layout
// check (cut texts, overlaps, contrast, what reaches past the stage); each is saved for review.
#include "EditorTestSupport.h"

#include "app/editor/EditorRoot.h"
#include "app/editor/EditorScreen.h"
#include "app/editor/EditorTimeline.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"

#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "camera/LumacutCamera.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "support/display/InputInjector.h"
#include "support/layout/LayoutCheck.h"
#include "support/layout/StageScreenshot.h"
#include "support/server/LoopbackTest.h"

#include "platform/device/Capabilities.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/resources/ResourceManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using app::editor::MovieEditor;
using app::editor::ProjectFiles;
using applications::cinefold::itemRenderer::ClipItemRenderer;

// Only MOVIE's root element takes these attributes, and DRAWING declares its own. The tovrand
// prefix has to be declared here because the movie's elements carry tovrand: attributes, and
// without the declaration a namespace-aware parser would refuse the document.
const std::string SMIL = "xmlns=\"http://www.w3.org/2005/SMIL21/Language\" xmlns:tovrand=\"http://www.tovrand.com/smil\"";

// Builds one self-closing element of the movie's video layer. The arguments go in unescaped, so
// they must be free of quotes, ampersands and angle brackets. No begin is written: these clips
// stand in a seq, where each follows the one before. The uid is what renderer() later finds the
// clip by.
std::string clip(const std::string& element, const std::string& type, const std::string& name, const std::string& uid,
    const std::string& dur)
{
    return "<" + element + " tovrand:objectType=\"" + type + "\" tovrand:logicalName=\"" + name + "\" tovrand:uid=\"" + uid +
           "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"" + dur + "\"/>";
}

// A drawing clip over four videos and a transition; the media's titles end in their file names. The logical
// names are the test's own: media models stay registered by name for the rest of the process.
const std::string MOVIE = "<?xml version='1.0' encoding='ISO-8859-1'?><smil " + SMIL +
    " tovrand:type=\"video\" tovrand:creator=\"Bo\" tovrand:themeContentItemId=\"0\"><head/><body><par>"
    "<par tovrand:layerLock=\"false\" tovrand:layerColor=\"11702063\" tovrand:layerTitle=\"Graphics\" "
    "tovrand:layerType=\"SVG_LAYER\" tovrand:altered=\"false\"><ref tovrand:objectType=\"content_drawing\" "
    "tovrand:logicalName=\"title\" tovrand:uid=\"g1\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" "
    "begin=\"00:00.000\" dur=\"00:04.000\"/></par>"
    "<seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" tovrand:layerLock=\"false\" "
    "tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Video\" tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\">" +
    clip("video", "content_video_h264", "waves", "v1", "00:03.000") +
    clip("img", "content_image_transition", "dissolve", "t1", "00:00.500") +
    // Stored as the editor writes it: the clip after the transition starts its medium where the transition ends.
    "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"harbour\" tovrand:uid=\"v2\" "
    "tovrand:volume=\"1.00\" tovrand:mute=\"false\" clipBegin=\"npt=00:00.500\" dur=\"00:03.000\"/>" +
    clip("video", "content_video_h264", "beach", "v3", "00:02.000") +
    clip("video", "content_video_h264", "gulls", "v4", "00:02.000") + "</seq></par></body></smil>";

// The id and slideUID repeat the logical name of the movie's clip g1, and openMovie() stores this
// text as title.svg beside the movie. Rename one and the others must follow.
const std::string DRAWING = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" id=\"title\" tovrand:playerMode=\"Normal\" tovrand:aspectRatio=\"normal\" "
    "tovrand:type=\"\" tovrand:slideUID=\"title\" tovrand:version=\"3.0\" width=\"800\" height=\"600\" "
    "viewBox=\"0 0 800 600\"><tovrand:actions/><rect id=\"sun\" x=\"40.00\" y=\"40.00\" width=\"160.00\" "
    "height=\"120.00\" tovrand:uid=\"s-sun\" tovrand:shapeName=\"sun\" tovrand:tabIndex=\"0\" tovrand:Z=\"0\" "
    "tovrand:isInBackground=\"false\" tovrand:filters=\"0\" fill=\"#ffcc00\" fill-opacity=\"1.00\" stroke=\"#000000\" "
    "stroke-width=\"2.00\" stroke-opacity=\"1.00\"><tovrand:actions/></rect></svg>";

// Logical name to title, as the content handler in SetUp() answers. The endings are only text
// there: all four names get the same object type in the reply. openMovie() and AnOpenedMovie spell
// out "Waves.mp4", so a change to the first entry must be made there too.
const std::map<std::string, std::string> TITLES = {
    {"waves", "Waves.mp4"}, {"harbour", "Harbour.mp4"}, {"beach", "Beach.jpg"}, {"gulls", "Gulls.mp3"}};

// Findings the check may make on purpose, each with its reason.
const std::map<std::string, std::string> EXCEPTIONS = {
    {"in Batch * runs past its container's edge",
        "the ruler runs on past the window's right edge as the tracks do: the label at that edge shows in part"},
};

using editortest::find;

// The parameter is the density. Every test gets a fresh stage, root and workspace, and SetUp()
// builds an editor on them; the test then opens a document or drives the input, and check() draws
// and judges the result. Captions, styles, the density and the editor's singletons outlive a
// fixture, which is why TearDown() undoes them.
class EditorLayoutTest : public nettest::LoopbackTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The base goes first, since server() is used below.
        LoopbackTest::SetUp();
        // The process id keeps parallel runs apart and the density keeps the two rounds apart, as
        // in editor-layout-4711-160. Tests of one density in one process share the name, so
        // whatever is left there is removed first; remove_all() does not mind a missing folder.
        folder = fs::temp_directory_path() / ("editor-layout-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(folder);
        fs::create_directories(folder / "in");
        server().handle("GET", "/content/xml", [](const test::Request& request) {
            std::string name;
            // If the key comes twice the last value wins. Without the key the name stays empty,
            // matches no title and is answered as not found.
            for (const auto& [key, value] : request.queryItems)
                if (key == "logicalName")
                    name = value;
            // The transition has no entry in TITLES, so it is answered before the lookup; it also
            // needs its own object type and the name of its effect in the metadata.
            if (name == "dissolve")
                return test::Response::text(200, "<item><objectType>content_image_transition</objectType><title>Dissolve"
                        "</title><logicalTitle>dissolve</logicalTitle><standardMetadata><video_transition "
                        "logicalName=\"transition_cross_fade\"/></standardMetadata></item>", "text/xml");
            const auto title = TITLES.find(name);
            if (title == TITLES.end())
                return test::Response::notFound();
            return test::Response::text(200, "<item><objectType>content_video_h264</objectType><title>" + title->second +
                    "</title><logicalTitle>" + name + "</logicalTitle><duration>4000</duration></item>", "text/xml");
        });
        // The server's address is handed over before the editor is built further down, so that
        // content requests reach the handler above.
        editortest::prepareEditorSingletons(server().url(""));
        using foundation::kernel::captions::CaptionManager;
        platform::resources::ResourceManager::getInstance().loadBundles(EDITOR_LOCALES);
        CaptionManager::setResourceManager(std::make_shared<foundation::kernel::captions::PlatformResourceManager>());
        CaptionManager::setResourceBundleNames({"MovieEditor", "LumacutMobile"});
        CaptionManager::setLocale("en_US");

        // As the program starts: the density, the shell's skins and fonts, the application's style sheet.
        platform::device::DensityClass::setOverride(GetParam());
        // The override is set first because applyToStyles() takes no argument and works from the
        // density then in force.
        platform::device::DensityClass::applyToStyles();
        projects::cinefoldMobile::skins::ShellStyles::registerSkins();
        projects::cinefoldMobile::skins::ShellStyles::registerFonts();
        // The style sheet is named before the root goes to buildEditorOnStage(), so the editor is
        // built with it in place.
        root->setStyleSheetFile(std::string(EDITOR_RESOURCES) + "/" + camera::LumacutCamera::STYLE_SHEET);
        // previousRoot is kept from the result because restoreEditorSingletons() needs it in
        // TearDown().
        auto made = editortest::buildEditorOnStage(*stage, root, workspace, folder / "out", opened);
        editor = made.editor;
        previousRoot = made.previousRoot;
    }
    void TearDown() override
    {
        // The fixture lets go of the editor before the root leaves the stage and the singletons it
        // was built with are put back.
        editor.reset();
        stage->removeChild(root);
        editortest::restoreEditorSingletons(previousRoot);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({});
        platform::ui::StyleManager::instance().clear();
        // The override is lifted first, so that applyToStyles() then works from the density
        // without it and the next test does not inherit this one's.
        platform::device::DensityClass::setOverride(std::nullopt);
        platform::device::DensityClass::applyToStyles();
        fs::remove_all(folder);
        LoopbackTest::TearDown();
    }

    // Writes the document to the input folder, reads it back through ProjectFiles and waits for
    // the editor to open it. It returns void because ASSERT_TRUE can only be used in such a
    // function.
    void openFile(const std::string& name, const std::string& document)
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the next line reads it.
        std::ofstream(folder / "in" / name, std::ios::binary) << document;
        ASSERT_TRUE(editortest::openAndWait(*editor, ProjectFiles::readFile(folder / "in" / name), clock, opened))
            << "the project was never opened";
        settle();
    }
    void openMovie()
    {
        // The drawing has to lie in the movie's folder before the movie is opened.
        std::ofstream(folder / "in/title.svg", std::ios::binary) << DRAWING;
        openFile("movie.smil", MOVIE);
        // The streamed message is evaluated only when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_TRUE(editor->problems().empty()) << editor->problems().front();
        // The media's titles come in after the opening: the list and the clips then name them.
        auto titled = [&] {
            // The emptiness test must come before front(). The clip's label ends in a space that
            // the media's title does not have, hence the two spellings.
            const auto& media = editor->screen()->mediaList()->media();
            auto first = renderer("v1");
            return !media.empty() && media.front().title == "Waves.mp4" && first
                && first->labelField()->text() == "Waves.mp4 ";
        };
        // The condition given to runUntil() never holds, so each round runs its full 50; the loop
        // ends early once the titles are in, and after 50 rounds at the latest.
        for (int i = 0; i < 50 && !titled(); ++i) {
            clock.runUntil([] { return false; }, 50);
            settle(1);
        }
        // Asked once more, because the loop may also have ended by its count.
        ASSERT_TRUE(titled()) << "the media's titles never came";
        settle();
    }
    // Each round runs the deferred calls and then one frame. Work that a frame puts off is thus
    // done in the next round, which is why several rounds are the default.
    void settle(int frames = 4)
    {
        for (int i = 0; i < frames; ++i) {
            clock.runDeferred();
            clock.advanceFrames(1);
        }
    }
    std::shared_ptr<ClipItemRenderer> renderer(const std::string& uid)
    {
        // A renderer may hold no clip, so that is tested before its uid is read. Callers check the
        // result for null before using it.
        return find<ClipItemRenderer>(stage, [&](ClipItemRenderer& r) { return r.clip() && r.clip()->uid() == uid; });
    }
    void tap(const platform::display::DisplayObject& object)
    {
        // The bounds are taken in the stage's coordinates, which the injector works in, and the
        // click lands in the middle: x 100 and width 60 give 130.
        const auto bounds = object.getBounds(stage.get());
        input.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        settle();
    }
    // Draws the stage into the screenshot folder and checks it.
    void check(const std::string& screen)
    {
        settle();
        const std::string name = "editor-" + screen + "-" + std::to_string(GetParam());
        // An expectation rather than an assertion, so the layout is still checked when the picture
        // could not be saved. The name joins screen and density, as in editor-opened-160.
        EXPECT_FALSE(test::saveStageScreenshot(*stage, EDITOR_SCREENSHOTS, name).empty()) << name;
        std::string all;
        // The findings are gathered into one text, so a single failure lists them all, one to a
        // line.
        for (const auto& finding : test::LayoutCheck::run(*stage, EXCEPTIONS))
            all += "\n  " + finding;
        EXPECT_TRUE(all.empty()) << name << ":" << all;
    }

    fs::path folder;
    // The size is the same for both densities, so only the density differs between the two rounds.
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    // Built from the stage, which must therefore stay declared above it.
    test::InputInjector input{stage};
    std::shared_ptr<app::editor::EditorRoot> root = std::make_shared<app::editor::EditorRoot>();
    std::shared_ptr<app::editor::EditorWorkspace> workspace = std::make_shared<app::editor::EditorWorkspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<MovieEditor> editor;
    int opened = 0;
};

TEST_P(EditorLayoutTest, AnOpenedMovie)
{
    openMovie();
    check("opened");
    // The preview shows the movie, not the empty player's message, and none of the player's own controls.
    auto noMedia = find<platform::ui::Label>(stage, [](platform::ui::Label& label) {
        return label.text() == foundation::kernel::captions::CaptionManager::getCaption("NoMediaSelected");
    });
    // The label is expected to exist and be hidden through its parent, so the parent's flag is
    // what is tested. The assertion guards the dereference after it.
    ASSERT_TRUE(noMedia);
    EXPECT_FALSE(noMedia->parent()->visible());
    EXPECT_FALSE(editor->player()->mediaControllerViewerAsUIComponent()->visible());
    // A clip's name shows before any selection or hover.
    auto first = renderer("v1");
    // These checks come before the first tap, while nothing is selected.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->selected());
    EXPECT_TRUE(first->labelField()->visible());
    EXPECT_EQ(first->labelField()->text(), "Waves.mp4 ");
    auto drawing = renderer("g1");
    ASSERT_TRUE(drawing);
    tap(*drawing);
    check("drawing-selected");
    // v2 is the clip after the transition, the one stored with a clipBegin.
    auto video = renderer("v2");
    ASSERT_TRUE(video);
    tap(*video);
    check("video-selected");
}

// A stored project to open: the sign-in form over the editor's window.
TEST_P(EditorLayoutTest, TheSignInFormOverTheEditor)
{
    app::editor::EditorOptions options;
    options.projectId = 1;
    options.outFolder = folder / "out";
    // Takes the place of the fixture's editor, so TearDown() releases this one. It is built on the
    // same root, which is already on the stage with its style sheet.
    editor = std::make_shared<MovieEditor>(options);
    editor->build(root);
    editor->start();
    settle();
    check("sign-in");
}

TEST_P(EditorLayoutTest, AMessageThatRunsLong)
{
    // The par element is never closed, so this is not well-formed XML. openFile() still expects
    // the opening to be reported; the failure shows in the screen's message, which must not be
    // empty or there would be nothing to check.
    openFile("broken.smil", "<smil><par></smil>");
    ASSERT_FALSE(editor->screen()->message().empty());
    check("message");
}

TEST_P(EditorLayoutTest, AClipsToolTip)
{
    openMovie();
    auto video = renderer("v1");
    ASSERT_TRUE(video);
    const auto bounds = video->getBounds(stage.get());
    // The pointer is moved without a press, so the clip is hovered and not selected. The clock
    // then goes on by 1500 before the frames run, to give the tip time to appear.
    input.move(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    clock.advance(1500);
    settle();
    check("tool-tip");
}

// Each test runs once per density under a name ending in dpi160 or dpi320. The values also go into
// folder and screenshot names, so they must differ.
INSTANTIATE_TEST_SUITE_P(Densities, EditorLayoutTest, testing::Values(160, 320),
    [](const testing::TestParamInfo<int>& info) { return "dpi" + std::to_string(info.param); });

}  // namespace
