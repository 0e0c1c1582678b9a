#pragma once

#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// An animation registry of the 22 kinds, installed as the instance for the life of a test: `install` puts a
// fresh one in place and gives it back; the scope puts the registry it found back when it ends. It notes
// every type asked for.
class TestAnimationRegistry : public applications::common::gui::controls::animation::data::AnimationRegistry {
public:
    using Registry = applications::common::gui::controls::animation::data::AnimationRegistry;

    class Scope {
    public:
        Scope() : m_previous(Registry::instance()), m_registry(std::make_shared<TestAnimationRegistry>())
        {
            Registry::setInstance(m_registry);
        }
        ~Scope() { Registry::setInstance(m_previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        TestAnimationRegistry& registry() const { return *m_registry; }

    private:
        std::shared_ptr<Registry> m_previous;
        std::shared_ptr<TestAnimationRegistry> m_registry;
    };

    // All 22 type names, enter kinds first.
    static std::vector<std::string> allTypes()
    {
        auto types = ENTER_TYPES();
        types.insert(types.end(), EXIT_TYPES().begin(), EXIT_TYPES().end());
        return types;
    }

    applications::common::gui::controls::animation::data::IAnimationModelPtr getModelByType(
        const std::string& type) const override
    {
        askedFor.push_back(type);
        return Registry::getModelByType(type);
    }

    mutable std::vector<std::string> askedFor;
};

}  // namespace test
