#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"
#include "platform/core/EventDispatcher.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace foundation::riaFramework::commands {

// The steps of invokeCommand, each on unless named otherwise: `invokeCommand(command, {.addToHistory = false})`.
struct InvokeOptions {
    bool initialize = true;  // runs the command's initialize, and stops there when it fails
    bool execute = true;  // off: the command counts as applied by its caller
    bool addToHistory = true;
    bool raiseEvents = true;  // the before and after events of the step
};

// Runs undoable commands, keeps the newest 100 in the history and the undone ones in the redo list, and
// announces every step with command events.
class CommandManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("foundation.riaFramework.commands::CommandManager", platform::core::EventDispatcher)
public:
    static constexpr std::size_t HISTORY_LIMIT = 100;

    // The factory is handed to every command run here; the manager never calls it.
    explicit CommandManager(CommandBase::FrameworkFactory* factory);

    // Runs a new command. With execute off the command counts as applied by its caller. Errors of
    // initialize and execute reach the caller.
    void invokeCommand(const std::shared_ptr<CommandBase>& command, bool initialize = true, bool execute = true,
        bool addToHistory = true, bool raiseEvents = true);
    void invokeCommand(const std::shared_ptr<CommandBase>& command, const InvokeOptions& options);
    // Take back the newest command / apply the last undone one again. False when there was none, or when
    // it failed; a failed command stays where it was.
    bool undo();
    bool redo();
    // Empties both lists and announces it with an "afterCommandInvoke" without command.
    void reset();

    // Appends to the history, dropping the oldest entry beyond the limit.
    void addToHistory(const std::shared_ptr<CommandBase>& command);
    // Takes the command out of both lists.
    void removeCommand(const std::shared_ptr<CommandBase>& command);
    // Takes `count` entries out of the history, from the command's position on.
    void removeFromHistory(const std::shared_ptr<CommandBase>& command, std::size_t count);
    std::shared_ptr<CommandBase> getLastCommand() const;

    bool isUndoable() const { return !m_history.empty(); }
    bool isRedoable() const { return !m_redoList.empty(); }

    void raiseBeforeCommandInvoke(const std::shared_ptr<CommandBase>& command = nullptr,
        const std::string& operation = {});
    void raiseAfterCommandInvoke(const std::shared_ptr<CommandBase>& command = nullptr,
        const std::string& operation = {}, bool result = false);

    CommandBase::FrameworkFactory* factory() const { return m_factory; }

    // The class name, and for a macro ":" and the class name of each child after a blank.
    static std::string commandName(const CommandBase& command);

private:
    // Runs one step of undo or redo, moving the command from `from` to `to` when it succeeds.
    bool step(std::vector<std::shared_ptr<CommandBase>>& from, std::vector<std::shared_ptr<CommandBase>>& to,
        bool undoing);
    void reportUsage(const std::string& eventType);

    CommandBase::FrameworkFactory* m_factory;
    std::vector<std::shared_ptr<CommandBase>> m_history;  // oldest first
    std::vector<std::shared_ptr<CommandBase>> m_redoList;  // next to redo last
};

}  // namespace foundation::riaFramework::commands
