// The editor program as its user meets it: the question before it closes with unsaved edits, a save with
// nothing opened, and the sign-in and the stored project's request against a loopback server that may
// hang, fail or answer garbage, each ending with a message and a way to try again.
#include "EditorTestSupport.h"

#include "app/AppSettings.h"
#include "platform/net/HTTPLoaderBase.h"
#include "app/editor/EditorProgram.h"
#include "app/editor/EditorRoot.h"
#include "app/editor/EditorScreen.h"
#include "app/editor/EditorTimeline.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"
#include "app/editor/SaveChangesForm.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"

#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/session/SessionManager.h"
#include "foundation/application/ApplicationParameters.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/events/MediaClipEvent.h"
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"
#include "projects/cinefoldMobile/forms/LoginForm.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/FontManager.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/RemoteObjectFactory.h"
#include "support/amf/AmfEndpoint.h"
#include "support/display/InputInjector.h"
#include "support/server/LoopbackTest.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Services.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::editor::MovieEditor;
using applications::cms::session::SessionManager;
using test::AmfAnswer;

const std::string SMIL = "<smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
                         "tovrand:type=\"video\" tovrand:creator=\"Bo\" tovrand:themeContentItemId=\"0\"><head/><body><par>"
                         "<seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" "
                         "tovrand:layerLock=\"false\" tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Video\" "
                         "tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\"><video tovrand:objectType=\"content_video_h264\" "
                         "tovrand:logicalName=\"item1\" tovrand:uid=\"v1\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" "
                         "dur=\"00:04.000\"/></seq></par></body></smil>";
// The stored project 5: its content structure with the document above.
const std::string STRUCTURE = "<content><structureElement id=\"-1\"><title>Stored</title><children><structureElement id=\"p\">"
                              "<resource contentType=\"content_xml_smil\" logicalName=\"stored_smil\">" + SMIL +
                              "</resource></structureElement></children></structureElement></content>";
constexpr int NEVER = 600000;  // an answer held longer than any test waits

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How the server answers the sign-in pages and the stored project.
enum class Answer { GOOD, HANG, STATUS_500, GARBAGE, CLOSED };

test::Response answered(Answer answer, test::Response good)
{
    switch (answer) {
    case Answer::GOOD: return good;
    case Answer::HANG: good.delayMs = NEVER; return good;
    case Answer::STATUS_500: return test::Response::text(500, "failed");
    case Answer::GARBAGE: return test::Response::text(200, "<content><structureElement>", "text/xml");
    case Answer::CLOSED: {
        test::Response closed;
        closed.closeWithoutAnswer = true;
        return closed;
    }
    }
    return good;
}

std::string nameOf(Answer answer)
{
    switch (answer) {
    case Answer::GOOD: return "Good";
    case Answer::HANG: return "Hang";
    case Answer::STATUS_500: return "Status500";
    case Answer::GARBAGE: return "Garbage";
    case Answer::CLOSED: return "Closed";
    }
    return "Unknown";
}

class EditorProgramTest : public nettest::LoopbackTest {
protected:
    // Made afresh for each test: the loopback server's routes are emptied before it.
    test::AmfEndpoint& endpoint() { return *m_endpoint; }

    void SetUp() override
    {
        LoopbackTest::SetUp();
        // A parameterised test's name holds a '/': one folder a test, not one inside another.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::temp_directory_path() / ("editor-program-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder / "in");
        // "item1" is a 4 s video.
        server().answer("GET", "/content/xml", test::Response::text(200, "<item><objectType>content_video_h264</objectType>"
            "<title>item1</title><logicalTitle>item1</logicalTitle><duration>4000</duration></item>", "text/xml"));
        server().handle("GET", "/login", [this](const test::Request&) {
            return answered(signIn.load(), test::Response::text(200, "<login><success>true</success></login>", "text/xml"));
        });
        server().handle("GET", "/content", [this](const test::Request&) {
            return answered(project.load(), test::Response::text(200, STRUCTURE, "text/xml"));
        });
        m_endpoint = std::make_unique<test::AmfEndpoint>(server());
        endpoint().setConnectAnswer(AmfAnswer{});
        endpoint().answer("getApplicationContext", AmfAnswer::result(platform::core::Variant::object(
            {{"userId", 42.0}, {"userName", "ann"}, {"userRootFolderId", 77.0}, {"resumeSessionKey", "rk-1"}})));
        endpoint().answer("keepAlive", AmfAnswer::result(true));

        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "my-amf");
        parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, endpoint().url());
        parameters.set("SERVLET_LOCATION", server().url("/"));
        kernel::assets::AssetObject::hostName = server().baseUrl();
        // A remembered sign-in: the form signs in by itself when it comes up.
        auto store = std::make_shared<platform::store::MemorySecureStore>();
        store->setItem(SessionManager::AUTH_RECORD, SessionManager::USERNAME_KEY, "ann");
        store->setItem(SessionManager::AUTH_RECORD, SessionManager::PASSWORD_KEY, "0123456789abcdef0123456789abcdef");
        previousStore = platform::runtime::Services::set<platform::store::ISecureStore>(store);
        services::rpc::RPCConnection::setInstance(nullptr);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        app::editor::applyEditorSettings(app::AppSettings{});

        editortest::prepareEditorSingletons(server().url(""));
        workspace->initialize();
        root->setContext(workspace);
        previousRoot = applications::cms::CMSApplication::setRoot(root);
        platform::ui::PopUpManager::instance().setApplicationRoot(root);
        stage->addChild(root);
        root->setActualSize(1280, 720);
        root->validateNow();
    }
    void TearDown() override
    {
        editor.reset();
        services::rpc::RPCConnection::getInstance().removeAllEventListeners();
        services::rpc::RPCConnection::getInstance().disconnect();
        services::rpc::RPCConnection::setInstance(nullptr);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        stage->removeChild(root);
        editortest::restoreEditorSingletons(previousRoot);
        platform::runtime::Services::set<platform::store::ISecureStore>(previousStore);
        auto& parameters = foundation::application::ApplicationParameters::getInstance();
        for (const auto& name : {services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID,
                 services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, std::string("SERVLET_LOCATION")})
            parameters.remove(name);
        kernel::assets::AssetObject::hostName.clear();
        SessionManager::RECONNECT_TIME = 3;
        platform::net::HTTPLoaderBase::setDefaultIdleTimeout(platform::net::HTTPLoaderBase::DEFAULT_IDLE_TIMEOUT);
        fs::remove_all(folder);
        LoopbackTest::TearDown();
        m_endpoint.reset();
    }

    // The editor on the stage, opening the file or, without one, signing in for the stored project 5.
    void startEditor(const fs::path& projectFile = {})
    {
        app::editor::EditorOptions options;
        options.outFolder = folder / "out";
        if (projectFile.empty())
            options.projectId = 5;
        else
            options.projectFile = projectFile;
        editor = std::make_shared<MovieEditor>(options);
        editor->build(root);
        editor->addEventListener(MovieEditor::PROJECT_OPENED, [this](platform::core::Event&) {
            ++opened;
            openedAt = clock.now();
        });
        startedAt = clock.now();
        editor->start();
        settle();
    }
    // Until the editor has read a project, real I/O only: no virtual time passes.
    void waitForOpened(int count = 1)
    {
        runUntil([&] { return opened >= count; }, 10000);
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            clock.runDeferred();
            clock.advanceFrames(1);
        }
    }
    // Until the server has seen a request for the path, then the virtual time the requests may stay silent.
    void waitOutTheTimeOut(const std::string& path, std::size_t before, double timeoutMs = 60000)
    {
        runUntil([&] { return requestsFor(path) > before; });
        clock.runUntil([] { return false; }, 50);
        clock.advance(timeoutMs);
        clock.runUntil([] { return false; }, 50);
        settle();
    }
    void click(const platform::display::DisplayObject& target)
    {
        const auto at = target.localToGlobal({target.width() / 2, target.height() / 2});
        input.click(at.x, at.y);
        settle();
    }
    std::shared_ptr<projects::cinefoldMobile::forms::LoginForm> loginForm() const
    {
        return std::dynamic_pointer_cast<projects::cinefoldMobile::forms::LoginForm>(root->cmsFormFactory()->loginForm());
    }
    std::shared_ptr<projects::cinefoldMobile::forms::ConfirmationForm> confirmationForm() const
    {
        return std::dynamic_pointer_cast<projects::cinefoldMobile::forms::ConfirmationForm>(
            root->cmsFormFactory()->confirmationForm());
    }
    std::shared_ptr<app::editor::SaveChangesForm> saveChangesForm() const
    {
        return std::dynamic_pointer_cast<app::editor::SaveChangesForm>(root->cmsFormFactory()->extendedConfirmationForm());
    }
    static bool shown(const std::shared_ptr<platform::display::DisplayObject>& form) { return form && form->stage(); }

    // A project file of one video, opened, then split at 1.6 s: one edit in the history.
    void openAndEdit()
    {
        std::ofstream(folder / "in/movie.smil", std::ios::binary) << SMIL;
        startEditor(folder / "in/movie.smil");
        waitForOpened();
        ASSERT_FALSE(editor->hasUnsavedEdits());
        const auto clips = editor->screen()->timeline()->dataProvider()->source();
        ASSERT_EQ(clips.size(), 1u);
        editor->player()->controller()->context()->setModel(clips.front());
        applications::cinefold::data::ModelLocator::getInstance().setMarkerPosition(1600);
        editor->screen()->timeline()->timelineController()->dispatchEvent(std::make_shared<kernel::events::MediaClipEvent>(
            applications::cinefold::controllers::TimelineController::ON_SPLIT_CLICKED));
        settle();
        ASSERT_EQ(editor->screen()->timeline()->dataProvider()->source().size(), 2u);
        ASSERT_TRUE(editor->hasUnsavedEdits());
    }
    // The ways to ask the window to close: Ctrl+Q, and the window manager's close as the window passes it on.
    void askToClose(bool byKey)
    {
        if (byKey)
            input.key(MovieEditor::KEY_Q, 'q', platform::runtime::KeyboardEvent::CONTROL);
        else
            EXPECT_FALSE(platform::runtime::Application::getInstance().closeRequested()) << "the window closed at once";
        settle();
    }

    fs::path folder;
    std::atomic<Answer> signIn{Answer::GOOD};
    std::atomic<Answer> project{Answer::GOOD};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<app::editor::EditorRoot> root = std::make_shared<app::editor::EditorRoot>();
    std::shared_ptr<app::editor::EditorWorkspace> workspace = std::make_shared<app::editor::EditorWorkspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<platform::store::ISecureStore> previousStore;
    std::shared_ptr<MovieEditor> editor;
    test::InputInjector input{stage};
    int opened = 0;
    double startedAt = 0;
    double openedAt = 0;

private:
    std::unique_ptr<test::AmfEndpoint> m_endpoint;
};

// Cancel keeps the window and the edits; then Save writes them and ends the program, Discard ends it and
// writes nothing; Ctrl+Q and the window's close ask alike.
class EditorCloseTest : public EditorProgramTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(EditorCloseTest, WithUnsavedEditsItAsksSaveDiscardOrCancel)
{
    const auto [byKey, saving] = GetParam();
    openAndEdit();
    askToClose(byKey);
    auto form = saveChangesForm();
    ASSERT_TRUE(shown(form)) << "no question";
    EXPECT_FALSE(clock.exitRequested());
    click(*form->cancelButton());
    EXPECT_FALSE(shown(form));
    EXPECT_FALSE(clock.exitRequested());
    EXPECT_TRUE(editor->hasUnsavedEdits());
    EXPECT_EQ(editor->screen()->timeline()->dataProvider()->source().size(), 2u);

    askToClose(byKey);
    ASSERT_TRUE(shown(form));
    click(saving ? *form->okButton() : *form->noButton());
    EXPECT_TRUE(clock.exitRequested());
    if (saving) {
        const std::string saved = readAll(folder / "out/movie.smil");
        EXPECT_NE(saved.find("dur=\"00:01.600\""), std::string::npos) << saved;
        EXPECT_FALSE(editor->hasUnsavedEdits());
    } else {
        EXPECT_FALSE(fs::exists(folder / "out"));
    }
}

INSTANTIATE_TEST_SUITE_P(ByKeyOrWindow, EditorCloseTest, testing::Combine(testing::Bool(), testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<bool, bool>>& info) {
        return std::string(std::get<0>(info.param) ? "CtrlQ" : "WindowClose") + (std::get<1>(info.param) ? "ThenSave" : "ThenDiscard");
    });

// Without edits, or with the edits undone to what was saved, the program ends without a question.
TEST_F(EditorProgramTest, ClosingWithNothingUnsavedEndsAtOnce)
{
    openAndEdit();
    ASSERT_TRUE(editor->factory()->commandManager()->undo());
    EXPECT_FALSE(editor->hasUnsavedEdits());
    ASSERT_TRUE(editor->factory()->commandManager()->redo());
    ASSERT_EQ(editor->save(), "");
    EXPECT_FALSE(editor->hasUnsavedEdits());
    input.key(MovieEditor::KEY_Q, 'q', platform::runtime::KeyboardEvent::CONTROL);
    settle();
    EXPECT_FALSE(shown(saveChangesForm()));
    EXPECT_TRUE(clock.exitRequested());
}

// A file that is no project, or a stored project that cannot be read, leaves nothing to save: Ctrl+S says so
// and writes nothing.
TEST_F(EditorProgramTest, WithNothingOpenedCtrlSSavesNothing)
{
    std::ofstream(folder / "in/broken.smil", std::ios::binary) << "<smil><par></smil>";
    startEditor(folder / "in/broken.smil");
    waitForOpened();
    int failed = 0;
    editor->addEventListener(MovieEditor::SAVE_FAILED, [&](platform::core::Event&) { ++failed; });
    input.key(MovieEditor::KEY_S, 's', platform::runtime::KeyboardEvent::CONTROL);
    settle();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(editor->message(), "Nothing to save: no project is open");
    EXPECT_FALSE(fs::exists(folder / "out"));
}

// Enter to "Project opened" with the server answering at once: no count-down between the channel's opening
// and the resume, so no virtual time needs to pass.
TEST_F(EditorProgramTest, SigningInOpensTheStoredProjectWithoutAWait)
{
    startEditor();
    waitForOpened();
    EXPECT_LT(openedAt - startedAt, 1000) << "a wait of virtual time between the sign-in and the project";
    EXPECT_TRUE(editor->hasProject());
    EXPECT_EQ(editor->screen()->timeline()->dataProvider()->source().size(), 1u);
}

// A sign-in the server never answers ends after the time-out with the form usable again; once the server
// answers, its button signs in and the project opens, without a restart.
TEST_F(EditorProgramTest, ASignInThatIsNeverAnsweredEndsAndTheFormTriesAgain)
{
    signIn = Answer::HANG;
    startEditor();
    auto form = loginForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(clock.runUntil([&] { return requestsFor("/login") > 0; }, 5000));
    settle();
    EXPECT_FALSE(form->confirmButton()->enabled()) << "the form waits while the server is asked";

    waitOutTheTimeOut("/login", 0);
    EXPECT_TRUE(form->confirmButton()->enabled());
    EXPECT_NE(form->description().toString().find("LoginWindowIOError"), std::string::npos) << form->description().toString();
    EXPECT_EQ(opened, 0);

    signIn = Answer::GOOD;
    click(*form->confirmButton());
    waitForOpened();
    EXPECT_TRUE(editor->hasProject());
}

// The context asked for after the sign-in never comes: the remote call's own time-out ends it, the session
// signs in again by itself (the sign-in is remembered), and the project opens.
TEST_F(EditorProgramTest, AContextRequestThatIsNeverAnsweredEndsAndTheSignInGoesOn)
{
    const auto context = platform::core::Variant::object(
        {{"userId", 42.0}, {"userName", "ann"}, {"userRootFolderId", 77.0}, {"resumeSessionKey", "rk-1"}});
    for (int i = 0; i < 2; ++i)
        endpoint().enqueue("getApplicationContext", AmfAnswer::result(context).after(NEVER));
    startEditor();
    ASSERT_TRUE(clock.runUntil([&] { return endpoint().callCount() >= 2; }, 5000));
    const auto signIns = requestsFor("/login");
    clock.runUntil([] { return false; }, 50);
    clock.advance(60000);
    waitForOpened();
    EXPECT_GT(requestsFor("/login"), signIns) << "no second sign-in after the time-out";
    EXPECT_TRUE(editor->hasProject());
}

// A stored project that hangs, fails, is garbage or whose connection closes: the window names the failure,
// and "Try again" loads it once the server answers.
struct FailedLoad {
    Answer answer;
    const char* telling;
};

void PrintTo(const FailedLoad& load, std::ostream* out)
{
    *out << load.telling;
}

class EditorProjectLoadTest : public EditorProgramTest, public testing::WithParamInterface<FailedLoad> {};

TEST_P(EditorProjectLoadTest, AFailureIsNamedAndTriedAgain)
{
    const FailedLoad& c = GetParam();
    {
        project = c.answer;
        startEditor();
        if (c.answer == Answer::HANG)
            waitOutTheTimeOut("/content", 0);
        auto form = confirmationForm();
        ASSERT_TRUE(clock.runUntil([&] { return shown(form); }, 5000)) << "no way to try again";
        settle();
        EXPECT_NE(editor->message().find(c.telling), std::string::npos) << editor->message();
        EXPECT_EQ(form->message(), editor->message());
        EXPECT_EQ(form->okButton()->label(), MovieEditor::TRY_AGAIN);
        EXPECT_FALSE(editor->hasProject());

        project = Answer::GOOD;
        const int before = opened;
        click(*form->okButton());
        waitForOpened(before + 1);
        EXPECT_TRUE(editor->hasProject());
        EXPECT_EQ(editor->screen()->timeline()->dataProvider()->source().size(), 1u);
        EXPECT_FALSE(shown(form));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorProjectLoadTest,
    testing::Values(FailedLoad{Answer::HANG, "the server did not answer within 60 s"},
        FailedLoad{Answer::STATUS_500, "the server answered with status 500"},
        FailedLoad{Answer::GARBAGE, "the server's answer holds no project"},
        FailedLoad{Answer::CLOSED, "the connection to the server failed"}),
    [](const testing::TestParamInfo<FailedLoad>& info) { return nameOf(info.param.answer); });

}  // namespace
