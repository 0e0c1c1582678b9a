#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::runtime {

// The numeric properties that a tween reads and writes, by name. A class may implement it itself, or
// be reached through one of the adapters below.
class TweenTarget {
public:
    using Getter = std::function<double(std::string_view name)>;
    using Setter = std::function<void(std::string_view name, double value)>;

    virtual ~TweenTarget() = default;

    virtual double getNumber(std::string_view name) const = 0;
    virtual void setNumber(std::string_view name, double value) = 0;
    // False when the target has no property of that name to tween.
    virtual bool hasNumber(std::string_view name) const { return true; }
    // The object behind an adapter (a reflected object or dynamic value); undefined otherwise.
    virtual core::Variant object() const { return {}; }

    // The properties of a reflected object, or of a dynamic object, through its reflection table.
    static std::shared_ptr<TweenTarget> of(std::shared_ptr<core::Reflectable> object);
    static std::shared_ptr<TweenTarget> of(const core::Variant& object);
    // Properties read and written by a pair of functions.
    static std::shared_ptr<TweenTarget> of(Getter get, Setter set);
};

}  // namespace platform::runtime
