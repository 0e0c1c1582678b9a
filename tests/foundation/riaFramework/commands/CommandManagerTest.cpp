#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "foundation/riaFramework/enums/CommandOperation.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/logging/CustomLogger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using foundation::riaFramework::commands::CommandBase;
using foundation::riaFramework::commands::CommandManager;
using foundation::riaFramework::commands::MacroCommand;
using foundation::riaFramework::events::CommandEvent;
using foundation::utils::logging::CustomLogger;

namespace {

using Steps = std::vector<std::string>;

// Records its steps as "<label>.<step>" and answers each with a scripted result or error.
class Recording : public CommandBase {
    PLATFORM_CLASS_NAME("test.commands::Recording", CommandBase)
public:
    Recording(std::string label, Steps& steps) : m_label(std::move(label)), m_steps(steps) {}

    bool initializeResult = true;
    bool executeResult = true;
    bool unExecuteResult = true;
    bool throwOnUnExecute = false;
    bool throwOnExecute = false;

    bool initialize() override
    {
        m_steps.push_back(m_label + ".initialize");
        return initializeResult;
    }
    bool execute() override
    {
        m_steps.push_back(m_label + ".execute");
        if (throwOnExecute)
            throw std::runtime_error("execute failed");
        return executeResult;
    }
    bool unExecute() override
    {
        m_steps.push_back(m_label + ".unExecute");
        if (throwOnUnExecute)
            throw std::runtime_error("unExecute failed");
        return unExecuteResult;
    }

protected:
    std::string value() const override { return m_label; }

private:
    std::string m_label;
    Steps& m_steps;
};

class Other : public Recording {
    PLATFORM_CLASS_NAME("test.commands::Other", Recording)
public:
    using Recording::Recording;
};

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
    std::vector<std::string> messagesAt(int level) const
    {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e.level == level)
                out.push_back(e.formattedMessage());
        return out;
    }
};

class RecordingTracker : public foundation::applications::cms::logging::IEventTracker {
public:
    std::vector<std::string> tracked;
    void track(const std::string& category, const std::string& eventType, const platform::core::Variant& details) override
    {
        tracked.push_back(category + "/" + eventType + (details.isNullOrUndefined() ? "" : " with details"));
    }
};

// Any address serves: the manager only hands the factory on.
CommandBase::FrameworkFactory* fakeFactory()
{
    static char storage;
    return reinterpret_cast<CommandBase::FrameworkFactory*>(&storage);
}

class UndoCommandManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().addTarget(log);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(tracker);
        for (const auto* type : {&CommandEvent::BEFORE_COMMAND_INITIALIZE, &CommandEvent::BEFORE_COMMAND_INVOKE,
                 &CommandEvent::AFTER_COMMAND_INVOKE})
            manager.addEventListener(*type, [this](CommandEvent& event) {
                std::string label = event.command() ? event.command()->toString() : "none";
                events.push_back(event.type() + " " + label + " " + event.operation()
                    + (event.type() == CommandEvent::AFTER_COMMAND_INVOKE
                              ? (event.operationResult() ? " true" : " false")
                              : ""));
            });
    }
    void TearDown() override
    {
        CustomLogger::setInstance(nullptr);
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
    }

    std::shared_ptr<Recording> make(const std::string& label) { return std::make_shared<Recording>(label, steps); }

    Steps steps;
    Steps events;
    std::shared_ptr<RecordingTarget> log = std::make_shared<RecordingTarget>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    CommandManager manager{fakeFactory()};
};

}  // namespace

TEST_F(UndoCommandManager, InvokeRunsRecordsAndAnnounces)
{
    auto a = make("a");
    manager.invokeCommand(a);

    EXPECT_EQ(a->factory(), fakeFactory());
    EXPECT_EQ(steps, (Steps{"a.initialize", "a.execute"}));
    EXPECT_EQ(events, (Steps{
        "beforeCommandInitialize test.commands::Recording: a ",
        "beforeCommandInvoke test.commands::Recording: a execute",
        "afterCommandInvoke test.commands::Recording: a execute true",
    }));
    EXPECT_EQ(manager.getLastCommand(), a);
    EXPECT_TRUE(manager.isUndoable());
    EXPECT_FALSE(manager.isRedoable());
    ASSERT_FALSE(log->messagesAt(CustomLogger::DEBUG).empty());
    const std::string line = log->messagesAt(CustomLogger::DEBUG)[0];
    EXPECT_EQ(line.substr(line.find("Executing")), "Executing command test.commands::Recording: a");
}

TEST_F(UndoCommandManager, SwitchesOfInvokeCommand)
{
    struct Case {
        const char* name;
        bool initializeResult, executeResult;
        bool initialize, execute, addToHistory, raiseEvents;
        Steps steps;
        Steps events;
        bool recorded;
    };
    const std::string base = "test.commands::Recording: c";
    const std::vector<Case> cases = {
        {"initialize fails", false, true, true, true, true, true, {"c.initialize"},
            {"beforeCommandInitialize " + base + " "}, false},
        {"execute fails", true, false, true, true, true, true, {"c.initialize", "c.execute"},
            {"beforeCommandInitialize " + base + " ", "beforeCommandInvoke " + base + " execute",
                "afterCommandInvoke " + base + " execute false"},
            false},
        {"execute off counts as applied", true, false, true, false, true, true, {"c.initialize"},
            {"beforeCommandInitialize " + base + " ", "beforeCommandInvoke " + base + " execute",
                "afterCommandInvoke " + base + " execute true"},
            true},
        {"initialize off", false, true, false, true, true, true, {"c.execute"},
            {"beforeCommandInitialize " + base + " ", "beforeCommandInvoke " + base + " execute",
                "afterCommandInvoke " + base + " execute true"},
            true},
        {"history off", true, true, true, true, false, true, {"c.initialize", "c.execute"},
            {"beforeCommandInitialize " + base + " ", "beforeCommandInvoke " + base + " execute",
                "afterCommandInvoke " + base + " execute true"},
            false},
        {"events off still announce the initialize", true, true, true, true, true, false,
            {"c.initialize", "c.execute"}, {"beforeCommandInitialize " + base + " "}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A command waiting for redo shows whether the run touched the redo list.
        manager.reset();
        auto earlier = make("earlier");
        manager.invokeCommand(earlier);
        ASSERT_TRUE(manager.undo());
        steps.clear();
        events.clear();

        auto command = make("c");
        command->initializeResult = c.initializeResult;
        command->executeResult = c.executeResult;
        manager.invokeCommand(command, c.initialize, c.execute, c.addToHistory, c.raiseEvents);

        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(manager.getLastCommand() == command, c.recorded);
        EXPECT_EQ(manager.isRedoable(), !c.recorded);
    }
}

TEST_F(UndoCommandManager, HistoryKeepsTheNewestHundred)
{
    std::vector<std::shared_ptr<Recording>> commands;
    for (int i = 0; i < 101; ++i) {
        commands.push_back(make(std::to_string(i)));
        manager.invokeCommand(commands.back());
    }
    steps.clear();
    int undone = 0;
    while (manager.undo())
        ++undone;

    EXPECT_EQ(undone, 100);
    EXPECT_EQ(steps.back(), "1.unExecute");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "0.unExecute"), 0);
    EXPECT_FALSE(manager.isUndoable());
    EXPECT_TRUE(manager.isRedoable());
}

TEST_F(UndoCommandManager, UndoAndRedoMoveTheCommandBetweenTheLists)
{
    auto a = make("a");
    auto b = make("b");
    manager.invokeCommand(a);
    manager.invokeCommand(b);
    steps.clear();
    events.clear();

    EXPECT_TRUE(manager.undo());
    EXPECT_EQ(manager.getLastCommand(), a);
    EXPECT_TRUE(manager.isRedoable());
    EXPECT_TRUE(manager.redo());
    EXPECT_EQ(manager.getLastCommand(), b);
    EXPECT_FALSE(manager.isRedoable());

    EXPECT_EQ(steps, (Steps{"b.unExecute", "b.execute"}));  // redo does not initialize again
    EXPECT_EQ(events, (Steps{
        "beforeCommandInvoke test.commands::Recording: b undo",
        "afterCommandInvoke test.commands::Recording: b undo true",
        "beforeCommandInvoke test.commands::Recording: b redo",
        "afterCommandInvoke test.commands::Recording: b redo true",
    }));
    auto debug = log->messagesAt(CustomLogger::DEBUG);
    EXPECT_NE(debug[debug.size() - 2].find("Undoing command test.commands::Recording"), std::string::npos);
    EXPECT_NE(debug.back().find("Redoing command test.commands::Recording"), std::string::npos);
    EXPECT_EQ(tracker->tracked, (Steps{"Timeline/Undo", "Timeline/Redo"}));

    // A new recorded run after an undo drops what could be redone.
    EXPECT_TRUE(manager.undo());
    manager.invokeCommand(make("c"));
    EXPECT_FALSE(manager.isRedoable());
}

TEST_F(UndoCommandManager, EmptyListsDoNothing)
{
    EXPECT_FALSE(manager.undo());
    EXPECT_FALSE(manager.redo());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tracker->tracked.empty());
    EXPECT_EQ(manager.getLastCommand(), nullptr);
    manager.invokeCommand(nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(UndoCommandManager, RecordedWithoutExecuteIsStillUndone)
{
    auto a = make("a");
    manager.invokeCommand(a, true, false);
    EXPECT_TRUE(manager.undo());
    EXPECT_EQ(steps, (Steps{"a.initialize", "a.unExecute"}));
}

TEST_F(UndoCommandManager, FailedUndoKeepsTheCommandInTheHistory)
{
    Steps macroSteps;
    auto a = std::make_shared<Recording>("a", macroSteps);
    auto b = std::make_shared<Other>("b", macroSteps);
    auto macro = std::make_shared<MacroCommand>(std::vector<std::shared_ptr<CommandBase>>{a, b});
    auto plain = make("plain");
    manager.invokeCommand(plain);
    manager.invokeCommand(macro);

    struct Failing : MacroCommand {
        using MacroCommand::MacroCommand;
        bool fail = true;
        bool unExecute() override
        {
            if (fail)
                throw std::runtime_error("cannot");
            return MacroCommand::unExecute();
        }
    };
    auto failing = std::make_shared<Failing>(std::vector<std::shared_ptr<CommandBase>>{a, b});
    manager.invokeCommand(failing);
    events.clear();

    // An error is logged with the macro's name and reported as a failure.
    EXPECT_FALSE(manager.undo());
    EXPECT_EQ(manager.getLastCommand(), failing);
    EXPECT_FALSE(manager.isRedoable());
    EXPECT_EQ(events.back(), "afterCommandInvoke " + failing->toString() + " undo false");
    auto errors = log->messagesAt(CustomLogger::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = "{COMMAND_UNDO_ERROR} Could not undo command "
                                 "foundation.riaFramework.commands::MacroCommand: test.commands::Recording "
                                 "test.commands::Other";
    EXPECT_EQ(errors[0].substr(errors[0].size() - expected.size()), expected);

    // Once it can be undone, the same command goes.
    failing->fail = false;
    EXPECT_TRUE(manager.undo());
    EXPECT_EQ(manager.getLastCommand(), macro);

    // A false result also leaves the command in place, without an error line.
    plain->unExecuteResult = false;
    EXPECT_TRUE(manager.undo());
    EXPECT_FALSE(manager.undo());
    EXPECT_EQ(manager.getLastCommand(), plain);
    EXPECT_EQ(log->messagesAt(CustomLogger::ERROR).size(), 1u);
}

TEST_F(UndoCommandManager, FailedRedoKeepsTheCommandInTheRedoList)
{
    auto a = make("a");
    manager.invokeCommand(a);
    ASSERT_TRUE(manager.undo());
    a->throwOnExecute = true;

    EXPECT_FALSE(manager.redo());
    EXPECT_TRUE(manager.isRedoable());
    EXPECT_FALSE(manager.isUndoable());
    auto errors = log->messagesAt(CustomLogger::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("{COMMAND_REDO_ERROR} Could not redo command test.commands::Recording"),
        std::string::npos);

    a->throwOnExecute = false;
    a->executeResult = false;
    EXPECT_FALSE(manager.redo());
    EXPECT_TRUE(manager.isRedoable());

    a->executeResult = true;
    EXPECT_TRUE(manager.redo());
    EXPECT_EQ(manager.getLastCommand(), a);
}

TEST_F(UndoCommandManager, MacroRunsChildrenForwardAndUndoesThemInReverse)
{
    auto a = make("a");
    auto b = make("b");
    a->initializeResult = false;  // the macro ignores its children's results
    auto macro = std::make_shared<MacroCommand>(std::vector<std::shared_ptr<CommandBase>>{a, b});

    manager.invokeCommand(macro);
    ASSERT_EQ(manager.getLastCommand(), macro);
    EXPECT_EQ(a->factory(), fakeFactory());
    EXPECT_EQ(b->factory(), fakeFactory());
    EXPECT_TRUE(manager.undo());

    EXPECT_EQ(steps, (Steps{"a.initialize", "b.initialize", "a.execute", "b.execute", "b.unExecute", "a.unExecute"}));
    EXPECT_EQ(macro->toString(), "foundation.riaFramework.commands::MacroCommand: -");
}

TEST_F(UndoCommandManager, ResetAndRemovals)
{
    std::vector<std::shared_ptr<Recording>> c;
    for (int i = 0; i < 5; ++i) {
        c.push_back(make(std::to_string(i)));
        manager.invokeCommand(c.back());
    }
    manager.removeFromHistory(make("stranger"), 2);
    EXPECT_EQ(manager.getLastCommand(), c[4]);

    manager.removeFromHistory(c[3], 10);  // takes 3 and 4, as many as there are
    EXPECT_EQ(manager.getLastCommand(), c[2]);
    ASSERT_TRUE(manager.undo());  // 2 waits for redo
    manager.removeCommand(c[2]);
    EXPECT_FALSE(manager.isRedoable());
    manager.removeCommand(c[0]);
    steps.clear();
    while (manager.undo()) {
    }
    EXPECT_EQ(steps, Steps{"1.unExecute"});

    manager.invokeCommand(make("x"));
    ASSERT_TRUE(manager.undo());
    manager.invokeCommand(make("y"));
    events.clear();
    manager.reset();
    EXPECT_EQ(events, Steps{"afterCommandInvoke none  false"});
    EXPECT_FALSE(manager.isUndoable());
    EXPECT_FALSE(manager.isRedoable());
}

TEST(CommandEventCopy, KeepsCommandOperationAndResult)
{
    auto command = std::make_shared<CommandBase>();
    CommandEvent event(CommandEvent::AFTER_COMMAND_INVOKE, command, "redo", true);
    auto copy = std::dynamic_pointer_cast<CommandEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "afterCommandInvoke");
    EXPECT_EQ(copy->command(), command);
    EXPECT_EQ(copy->operation(), "redo");
    EXPECT_TRUE(copy->operationResult());
    EXPECT_FALSE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
}
