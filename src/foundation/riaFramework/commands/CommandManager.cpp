#include "foundation/riaFramework/commands/CommandManager.h"

#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "foundation/riaFramework/enums/CommandOperation.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/logging/CustomLogger.h"

#include <algorithm>

namespace foundation::riaFramework::commands {

namespace {
using foundation::riaFramework::enums::CommandOperation;
using foundation::riaFramework::events::CommandEvent;
using foundation::utils::logging::CustomLogger;
}  // namespace

CommandManager::CommandManager(CommandBase::FrameworkFactory* factory) : m_factory(factory) {}

void CommandManager::invokeCommand(const std::shared_ptr<CommandBase>& command, bool initialize, bool execute,
    bool addToHistory, bool raiseEvents)
{
    invokeCommand(command,
        {.initialize = initialize, .execute = execute, .addToHistory = addToHistory, .raiseEvents = raiseEvents});
}

void CommandManager::invokeCommand(const std::shared_ptr<CommandBase>& command, const InvokeOptions& options)
{
    if (!command)
        return;
    CustomLogger::getInstance(this).debug("Executing command " + command->toString());
    command->setFactory(m_factory);
    dispatchEvent(std::make_shared<CommandEvent>(CommandEvent::BEFORE_COMMAND_INITIALIZE, command));
    if (options.initialize && !command->initialize())
        return;
    if (options.raiseEvents)
        raiseBeforeCommandInvoke(command, CommandOperation::EXECUTE);
    bool result = options.execute ? command->execute() : true;
    if (result && options.addToHistory) {
        addToHistory(command);
        m_redoList.clear();
    }
    if (options.raiseEvents)
        raiseAfterCommandInvoke(command, CommandOperation::EXECUTE, result);
}

bool CommandManager::undo()
{
    return step(m_history, m_redoList, true);
}

bool CommandManager::redo()
{
    return step(m_redoList, m_history, false);
}

bool CommandManager::step(std::vector<std::shared_ptr<CommandBase>>& from,
    std::vector<std::shared_ptr<CommandBase>>& to, bool undoing)
{
    if (from.empty())
        return false;
    std::shared_ptr<CommandBase> command = from.back();
    from.pop_back();
    const std::string& operation = undoing ? CommandOperation::UNDO : CommandOperation::REDO;
    CustomLogger::getInstance(this).debug(
        std::string(undoing ? "Undoing command " : "Redoing command ") + std::string(command->className()));
    raiseBeforeCommandInvoke(command, operation);

    bool result = false;
    try {
        result = undoing ? command->unExecute() : command->execute();
    } catch (...) {
        CustomLogger::getInstance(this).error(std::string(undoing ? "{COMMAND_UNDO_ERROR} Could not undo command "
                                                                  : "{COMMAND_REDO_ERROR} Could not redo command ")
            + commandName(*command));
        result = false;
    }
    // A failed step leaves the command where it was, so that it can be tried again.
    (result ? to : from).push_back(command);

    raiseAfterCommandInvoke(command, operation, result);
    reportUsage(undoing ? foundation::applications::cms::logging::Events::EVENT_UNDO
                        : foundation::applications::cms::logging::Events::EVENT_REDO);
    return result;
}

void CommandManager::reset()
{
    m_history.clear();
    m_redoList.clear();
    raiseAfterCommandInvoke();
}

void CommandManager::addToHistory(const std::shared_ptr<CommandBase>& command)
{
    m_history.push_back(command);
    if (m_history.size() > HISTORY_LIMIT)
        m_history.erase(m_history.begin());
}

void CommandManager::removeCommand(const std::shared_ptr<CommandBase>& command)
{
    auto inRedo = std::find(m_redoList.begin(), m_redoList.end(), command);
    if (inRedo != m_redoList.end())
        m_redoList.erase(inRedo);
    auto inHistory = std::find(m_history.begin(), m_history.end(), command);
    if (inHistory != m_history.end())
        m_history.erase(inHistory);
}

void CommandManager::removeFromHistory(const std::shared_ptr<CommandBase>& command, std::size_t count)
{
    auto first = std::find(m_history.begin(), m_history.end(), command);
    if (first == m_history.end())
        return;
    auto available = static_cast<std::size_t>(m_history.end() - first);
    m_history.erase(first, first + static_cast<std::ptrdiff_t>(std::min(count, available)));
}

std::shared_ptr<CommandBase> CommandManager::getLastCommand() const
{
    return m_history.empty() ? nullptr : m_history.back();
}

void CommandManager::raiseBeforeCommandInvoke(const std::shared_ptr<CommandBase>& command, const std::string& operation)
{
    dispatchEvent(std::make_shared<CommandEvent>(CommandEvent::BEFORE_COMMAND_INVOKE, command, operation));
}

void CommandManager::raiseAfterCommandInvoke(
    const std::shared_ptr<CommandBase>& command, const std::string& operation, bool result)
{
    dispatchEvent(std::make_shared<CommandEvent>(CommandEvent::AFTER_COMMAND_INVOKE, command, operation, result));
}

std::string CommandManager::commandName(const CommandBase& command)
{
    std::string name(command.className());
    if (auto* macro = dynamic_cast<const MacroCommand*>(&command)) {
        name += ":";
        for (const auto& child : macro->commands())
            if (child)
                name += " " + std::string(child->className());
    }
    return name;
}

void CommandManager::reportUsage(const std::string& eventType)
{
    using foundation::applications::cms::logging::EventTrackerFactory;
    using foundation::applications::cms::logging::Events;
    EventTrackerFactory::instance().track(Events::CATEGORY_TIMELINE, eventType);
}

}  // namespace foundation::riaFramework::commands
