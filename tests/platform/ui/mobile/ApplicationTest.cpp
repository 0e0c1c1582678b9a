/*
 * Follows an application from its creation to its removal from the stage and checks the notices it
 * sends, the style sheet it loads, the runtime events it passes on and the frame rate it sets. The
 * order of notices is read from one shared log, to which the application's own listeners, its
 * createChildren() and the test's listeners all append. Adding the application to the stage and
 * advancing a frame runs the whole sequence, so listeners and the sheet's path have to be set
 * before that.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"
#include "platform/ui/Application.h"
#include "platform/ui/Group.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace platform::ui;
namespace runtime = platform::runtime;

namespace {

// Logs its lifecycle steps and what the style manager holds at pre-initialisation.
class LoggingApplication : public Application {
public:
    // The log is held by reference and has to outlive the application.
    explicit LoggingApplication(std::vector<std::string>& log) : m_log(log)
    {
        // Added in the constructor and ahead of the loop below, so at pre-initialisation this
        // entry comes before "preInit" and before anything a test's listeners write.
        addEventListener(PRE_INIT, [this](platform::core::Event&) {
            const auto declaration = StyleManager::instance().getStyleDeclaration(".appStyle");
            m_log.push_back(declaration ? "sheet before preInit" : "no sheet at preInit");
        });
        for (const std::string* type : {&PRE_INIT, &INIT, &CREATED, &APP_READY})
            addEventListener(*type, [this, type](platform::core::Event& e) {
                // Counts just the events aimed at the application itself; one that reached it from
                // a child would add no entry.
                if (e.target() == this)
                    m_log.push_back(*type);
            });
    }

protected:
    void createChildren() override
    {
        m_log.push_back("createChildren");
        addElement(std::make_shared<Group>());
    }

private:
    std::vector<std::string>& m_log;
};

class ApplicationTest : public controlstest::ControlsTest {
protected:
    void TearDown() override
    {
        // remove() returns false for a file that does not exist, so tests that wrote no sheet pass
        // through here without an error.
        std::filesystem::remove(sheetPath);
        ControlsTest::TearDown();
    }
    std::string writeSheet(const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(sheetPath) << text;
        return sheetPath.string();
    }
    // Tests run at once in processes of their own: each writes a sheet of its own.
    std::filesystem::path sheetPath = std::filesystem::temp_directory_path()
        / ("application-test-sheet-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
            + ".css");
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ApplicationTest, NoticesComeInLifecycleOrderWithTheStyleSheetFirst)
{
    auto app = std::make_shared<LoggingApplication>(log);
    // The two rules are checked in different ways: the listener looks up .appStyle by name, and
    // the background is read from the rendered pixels.
    app->setStyleSheetFile(writeSheet(".appStyle { color: #FF0000; }\nglobal { backgroundColor: #3366CC; }"));
    // Two listeners of the same notice at the same priority run in the order they were added.
    app->addEventListener(Application::PRE_INIT, [this](platform::core::Event&) { log.push_back("configure"); });
    app->addEventListener(Application::PRE_INIT, [this](platform::core::Event&) { log.push_back("overrides"); });

    stage->addChild(app);
    clock.advanceFrames(1);

    EXPECT_EQ(log, (std::vector<std::string>{"sheet before preInit", "preInit", "configure", "overrides",
                       "createChildren", "init", "created", "appReady"}));
    // It fills the stage and draws the sheet's background.
    EXPECT_EQ(app->width(), 400);
    EXPECT_EQ(app->height(), 300);
    auto frame = stage->render();
    EXPECT_TRUE(test::regionIs(*frame, 0, 0, 400, 300, 0xFF3366CC));
    EXPECT_EQ(app->aspectRatio(), "landscape");

    // "appReady" comes once.
    app->invalidateDisplayList();
    // The invalidated application goes through further frames, and a notice tied to each layout
    // pass would be logged again.
    clock.advanceFrames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "appReady"), 1);
}

TEST_F(ApplicationTest, AStyleSheetThatCannotBeReadFailsCreation)
{
    auto app = std::make_shared<Application>();
    app->setStyleSheetFile((std::filesystem::temp_directory_path() / "no-such-sheet.css").string());
    // Setting the path above must not throw, as it stands outside this check; the error comes when
    // initialize() reads the sheet. No stage is needed for that.
    EXPECT_THROW(app->initialize(), platform::Error);
}

TEST_F(ApplicationTest, PassesTheRuntimeNoticesOnWhileOnTheStage)
{
    auto app = std::make_shared<Application>();
    std::vector<std::string> seen;
    for (const std::string* type :
        {&runtime::Application::APP_ACTIVATED, &runtime::Application::APP_DEACTIVATED, &runtime::ThrottleEvent::THROTTLE})
        app->addEventListener(*type, [&seen](platform::core::Event& e) {
            // A throttle event also carries its state, giving entries such as "throttle:resume";
            // the others are logged by type alone.
            std::string entry = e.type();
            if (auto* throttle = dynamic_cast<runtime::ThrottleEvent*>(&e))
                entry += ":" + throttle->state();
            seen.push_back(entry);
        });
    auto& runtimeApp = runtime::Application::getInstance();

    runtimeApp.deactivate();  // not on a stage yet
    stage->addChild(app);
    clock.advanceFrames(1);
    runtimeApp.deactivate();
    runtimeApp.throttle(runtime::ThrottleEvent::STATE_THROTTLE);
    runtimeApp.activate();
    runtimeApp.throttle(runtime::ThrottleEvent::STATE_RESUME);
    // From here on the application is off the stage, so the two calls below must add nothing. The
    // last one leaves the shared runtime instance active again.
    stage->removeChild(app.get());
    runtimeApp.deactivate();
    runtimeApp.activate();

    // Seven calls were made, and the four between adding and removing the application are the ones
    // that arrive.
    EXPECT_EQ(seen, (std::vector<std::string>{"appDeactivated", "throttle:throttle", "appActivated",
                        "throttle:resume"}));
}

TEST_F(ApplicationTest, FrameRateSetBeforeTheStageIsAppliedThere)
{
    const double before = stage->frameRate();
    auto app = std::make_shared<Application>();
    app->setFrameRate(1);
    // Off the stage the rate is just remembered. Adding the application applies it, and later
    // changes reach the stage directly.
    EXPECT_EQ(stage->frameRate(), before);
    stage->addChild(app);
    EXPECT_EQ(stage->frameRate(), 1);
    app->setFrameRate(25);
    EXPECT_EQ(stage->frameRate(), 25);
    EXPECT_EQ(app->frameRate(), 25);
}
