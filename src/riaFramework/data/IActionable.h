#pragma once

#include <memory>
#include <vector>

namespace riaFramework::interaction {
class Action;
}

namespace riaFramework::data {

// Whatever carries actions: the slide record and every shape. The list is in the order the rules were
// added, which is also the order documents store them in.
class IActionable {
public:
    using Actions = std::vector<std::shared_ptr<interaction::Action>>;

    virtual ~IActionable() = default;

    virtual const Actions& actions() const = 0;
    virtual void setActions(Actions actions) = 0;
};

}  // namespace riaFramework::data
