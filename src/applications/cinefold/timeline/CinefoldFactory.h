#pragma once

#include "riaFramework/factories/FrameworkFactory.h"

#include <memory>

namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace kernel::filters {
class IFilterManager;
}
namespace kernel::transitions {
class ITransitionManager;
}

namespace applications::cinefold::timeline {

// The movie editor's factory. Its slideManager is a MovieSlideManager. It makes one filter manager and one
// transition manager when it is built.
class CinefoldFactory : public riaFramework::factories::FrameworkFactory {
public:
    virtual std::shared_ptr<kernel::filters::IFilterManager> filterManager() const = 0;
    virtual std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const = 0;
    // The undo history of the editor.
    virtual std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const = 0;
    // The canvas design size.
    virtual double canvasWidth() const = 0;
    virtual double canvasHeight() const = 0;

protected:
    virtual std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() = 0;
    virtual std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() = 0;
};

using CinefoldFactoryPtr = std::shared_ptr<CinefoldFactory>;

}  // namespace applications::cinefold::timeline
