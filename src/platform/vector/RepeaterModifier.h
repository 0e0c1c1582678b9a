#pragma once

#include <functional>
#include <memory>

namespace platform::vector {

// One property that a repeater changes by `step` before each copy after the first.
struct RepeaterModifier {
    std::function<double()> get;
    std::function<void(double)> set;
    double step = 0;

    // A modifier of a numeric property of `target`, through its getter and setter.
    template <class G>
    static RepeaterModifier of(
        const std::shared_ptr<G>& target, double (G::*getter)() const, void (G::*setter)(double), double step)
    {
        std::weak_ptr<G> weak = target;
        return {[weak, getter]() -> double {
                    auto t = weak.lock();
                    return t ? ((*t).*getter)() : 0;
                },
            [weak, setter](double value) {
                if (auto t = weak.lock())
                    ((*t).*setter)(value);
            },
            step};
    }
};

}  // namespace platform::vector
