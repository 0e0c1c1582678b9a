#pragma once

#include "foundation/riaFramework/commands/IExecute.h"
#include "foundation/riaFramework/commands/IUnexecute.h"
#include "platform/core/ClassName.h"

#include <string>

namespace riaFramework::factories {
class FrameworkFactory;
}

namespace foundation::riaFramework::commands {

// An undoable change: initialize gathers what it needs, execute applies it (again on redo), unExecute
// takes it back. The base does nothing and succeeds at each step.
class CommandBase : public IExecute, public IUnexecute {
    PLATFORM_CLASS_NAME("foundation.riaFramework.commands::CommandBase")
public:
    using FrameworkFactory = ::riaFramework::factories::FrameworkFactory;

    CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;
    ~CommandBase() override = default;

    // The editor's factory, set by the command manager before the command runs; never called here.
    FrameworkFactory* factory() const { return m_factory; }
    virtual void setFactory(FrameworkFactory* factory) { m_factory = factory; }

    // Whether the command may report usage events of its own.
    bool isTackable() const { return m_isTackable; }
    void setIsTackable(bool isTackable) { m_isTackable = isTackable; }

    virtual bool initialize() { return true; }
    bool execute() override { return true; }
    bool unExecute() override { return true; }

    virtual bool isUndoable() const { return true; }

    // The qualified class name, ": " and value().
    virtual std::string toString() const;

protected:
    // A short description of the command's data.
    virtual std::string value() const { return "-"; }

    FrameworkFactory* m_factory = nullptr;

private:
    bool m_isTackable = true;
};

}  // namespace foundation::riaFramework::commands
