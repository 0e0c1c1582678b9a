#pragma once

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The shape shared by the system's named-command registries. Each registry instantiates it with a tag of
// its own, so that its records, factory and interface are types of their own.
namespace foundation::kernel::commands::named {

// A named command as callers see it: its name, the object that registered it and the owner's operation
// that runs it.
template <class Tag>
class BasicICommand {
public:
    // Receives the argument of execute, or nothing when none was given.
    using Callback = std::function<void(const std::optional<platform::core::Variant>& argument)>;

    virtual ~BasicICommand() = default;

    virtual const std::string& name() const = 0;
    virtual const std::shared_ptr<void>& owner() const = 0;
    virtual const Callback& callback() const = 0;
};

// The record of a registered command; every field is unset until written.
template <class Tag>
class BasicCommand : public BasicICommand<Tag> {
public:
    using Callback = typename BasicICommand<Tag>::Callback;

    static const platform::core::ClassInfo& staticClassInfo()
    {
        static const platform::core::ClassInfo info{Tag::COMMAND_CLASS_NAME, nullptr};
        return info;
    }
    virtual std::string_view className() const { return staticClassInfo().qualifiedName; }

    const std::string& name() const override { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<void>& owner() const override { return m_owner; }
    void setOwner(std::shared_ptr<void> owner) { m_owner = std::move(owner); }
    const Callback& callback() const override { return m_callback; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

private:
    std::string m_name;
    std::shared_ptr<void> m_owner;
    Callback m_callback;
};

// Makes command records ready for registerCommand.
template <class Tag>
class BasicCommandFactory {
public:
    using ICommand = BasicICommand<Tag>;

    // The owner is held for as long as the record lives.
    static std::shared_ptr<ICommand> create(
        std::string name, std::shared_ptr<void> owner, typename ICommand::Callback callback)
    {
        auto command = std::make_shared<BasicCommand<Tag>>();
        command->setName(std::move(name));
        command->setOwner(std::move(owner));
        command->setCallback(std::move(callback));
        return command;
    }

    // A member function of a shared owner, which the record keeps alive.
    template <class O, class C, class R, class... A>
    static std::shared_ptr<ICommand> create(std::string name, const std::shared_ptr<O>& owner, R (C::*fn)(A...))
    {
        return create(std::move(name), std::shared_ptr<void>(owner), bind(static_cast<C*>(owner.get()), fn));
    }

    // A member function of an owner that outlives the registry; the record does not own it.
    template <class O, class C, class R, class... A>
    static std::shared_ptr<ICommand> create(std::string name, O* owner, R (C::*fn)(A...))
    {
        return create(std::move(name), std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(owner)),
            bind(static_cast<C*>(owner), fn));
    }

private:
    // fn takes nothing, or one value (undefined when execute passes none).
    template <class C, class R, class... A>
    static typename ICommand::Callback bind(C* self, R (C::*fn)(A...))
    {
        static_assert(sizeof...(A) <= 1, "a command callback takes at most one argument");
        return [self, fn](const std::optional<platform::core::Variant>& argument) {
            if constexpr (sizeof...(A) == 0) {
                (void)argument;
                (self->*fn)();
            } else {
                (self->*fn)(argument ? *argument : platform::core::Variant());
            }
        };
    }
};

// Registered commands by name.
template <class Tag>
class BasicICommandManager {
public:
    using ICommand = BasicICommand<Tag>;

    virtual ~BasicICommandManager() = default;

    // A later record under the same name replaces the earlier one.
    virtual void registerCommand(std::shared_ptr<ICommand> command) = 0;
    // Runs the command registered under the name, passing the argument unless it is undefined or null.
    // What the callback throws reaches the caller.
    virtual void execute(const std::string& name, const platform::core::Variant& argument = {}) = 0;
};

// A map from name to record; an unknown name is logged at the tag's level with the registry as caller.
template <class Tag>
class BasicCommandManager : public BasicICommandManager<Tag> {
public:
    using ICommand = BasicICommand<Tag>;

    virtual std::string_view className() const = 0;

    void registerCommand(std::shared_ptr<ICommand> command) override
    {
        if (!command)
            throw std::invalid_argument("registerCommand needs a command");
        std::string name = command->name();
        m_commands[std::move(name)] = std::move(command);
    }

    void execute(const std::string& name, const platform::core::Variant& argument = {}) override
    {
        auto found = m_commands.find(name);
        if (found == m_commands.end()) {
            auto& log = utils::logging::CustomLogger::getInstanceNamed(className());
            const std::string line = "{UNREGISTERED_COMMAND_" + name + "}";
            if constexpr (Tag::UNREGISTERED_LEVEL == utils::logging::CustomLogger::FATAL)
                log.fatal(line);
            else
                log.log(Tag::UNREGISTERED_LEVEL, line);
            return;
        }
        // Hold the record: the callback may replace it under the same name.
        std::shared_ptr<ICommand> command = found->second;
        typename ICommand::Callback callback = command->callback();
        if (!callback)
            throw std::logic_error("command \"" + name + "\" has no callback");
        if (argument.isNullOrUndefined())
            callback(std::nullopt);
        else
            callback(argument);
    }

private:
    std::map<std::string, std::shared_ptr<ICommand>, std::less<>> m_commands;
};

}  // namespace foundation::kernel::commands::named
