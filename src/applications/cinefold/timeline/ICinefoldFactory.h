#pragma once

#include "riaFramework/factories/EditorFrameworkFactory.h"

#include <memory>

namespace kernel::filters {
class IFilterManager;
}
namespace kernel::transitions {
class ITransitionManager;
}

namespace applications::cinefold::timeline {

// The movie editor's factory: an editing factory whose slideManager is an IMovieSlideManager. It makes one filter
// manager and one transition manager when it is built.
class ICinefoldFactory : public riaFramework::factories::EditorFrameworkFactory {
public:
    virtual std::shared_ptr<kernel::filters::IFilterManager> filterManager() const = 0;
    virtual std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const = 0;

protected:
    virtual std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() = 0;
    virtual std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() = 0;
};

using ICinefoldFactoryPtr = std::shared_ptr<ICinefoldFactory>;

}  // namespace applications::cinefold::timeline
