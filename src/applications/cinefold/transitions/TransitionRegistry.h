#pragma once

#include "kernel/transitions/ITransition.h"

#include <map>
#include <memory>
#include <string>

namespace kernel::contentModels {
class ImageModel;
}

namespace applications::cinefold::transitions {

// The transition effects a host offers, by transition id or, for effects drawn by a loaded animation, by the
// logical name of the transition picture; and the transition pictures by logical name. Empty unless a host
// fills it.
class TransitionRegistry {
public:
    using Transitions = std::map<std::string, std::shared_ptr<kernel::transitions::ITransition>, std::less<>>;
    using TransitionModels = std::map<std::string, std::shared_ptr<kernel::contentModels::ImageModel>, std::less<>>;

    static TransitionRegistry& instance();

    void registerTransition(const std::string& key, std::shared_ptr<kernel::transitions::ITransition> transition);
    void unregisterTransition(const std::string& key);
    // Stores a new animation effect under the key when the id names an animated transition (contains "swf").
    void registerSWFTransition(const std::string& key, const std::string& id);
    void registerTransitionModel(const std::shared_ptr<kernel::contentModels::ImageModel>& model);
    std::shared_ptr<kernel::transitions::ITransition> getTransition(const std::string& key) const;
    std::shared_ptr<kernel::contentModels::ImageModel> getTransitionModel(const std::string& logicalName) const;
    Transitions& transitions() { return m_transitions; }
    TransitionModels& transitionModels() { return m_transitionModels; }

private:
    TransitionRegistry() = default;

    Transitions m_transitions;
    TransitionModels m_transitionModels;
};

}  // namespace applications::cinefold::transitions
