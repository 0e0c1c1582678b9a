/*
 * Holds two independent maps in one shared instance, one for effects and one for picture models.
 * Registering under a key already present replaces its entry, and a lookup of an unknown key gives
 * null.
 */
#include "applications/cinefold/transitions/TransitionRegistry.h"

#include "applications/cinefold/transitions/types/SWFTransition.h"
#include "kernel/content/TransitionTypes.h"
#include "kernel/contentModels/ImageModel.h"

namespace applications::cinefold::transitions {

TransitionRegistry& TransitionRegistry::instance()
{
    static TransitionRegistry registry;
    return registry;
}

void TransitionRegistry::registerTransition(const std::string& key,
    std::shared_ptr<kernel::transitions::ITransition> transition)
{
    m_transitions[key] = std::move(transition);
}

void TransitionRegistry::unregisterTransition(const std::string& key)
{
    m_transitions.erase(key);
}

void TransitionRegistry::registerSWFTransition(const std::string& key, const std::string& id)
{
    // The id only decides whether an effect is made; the entry goes under the key. An id without
    // the marker leaves an existing entry untouched, while a match replaces it with a new effect.
    if (id.find(kernel::content::TransitionTypes::SWF) != std::string::npos)
        m_transitions[key] = std::make_shared<types::SWFTransition>();
}

void TransitionRegistry::registerTransitionModel(const std::shared_ptr<kernel::contentModels::ImageModel>& model)
{
    // The name is copied as the key at registration, so a later rename would not move the entry.
    if (model)
        m_transitionModels[model->logicalName()] = model;
}

std::shared_ptr<kernel::transitions::ITransition> TransitionRegistry::getTransition(const std::string& key) const
{
    // Uses find because operator[] would insert a null entry and cannot run on a const map.
    auto found = m_transitions.find(key);
    return found == m_transitions.end() ? nullptr : found->second;
}

std::shared_ptr<kernel::contentModels::ImageModel> TransitionRegistry::getTransitionModel(
    const std::string& logicalName) const
{
    auto found = m_transitionModels.find(logicalName);
    return found == m_transitionModels.end() ? nullptr : found->second;
}

}  // namespace applications::cinefold::transitions
