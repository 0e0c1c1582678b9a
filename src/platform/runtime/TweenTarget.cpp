#include "platform/runtime/TweenTarget.h"

#include "platform/core/Error.h"

namespace platform::runtime {

namespace {

class ReflectedTarget : public TweenTarget {
public:
    explicit ReflectedTarget(core::Variant object) : m_object(std::move(object)) {}

    double getNumber(std::string_view name) const override
    {
        return core::Reflection::getProperty(m_object, name).toNumber();
    }
    void setNumber(std::string_view name, double value) override
    {
        if (!core::Reflection::setProperty(m_object, name, core::Variant(value)))
            throw Error("tween: cannot write the property \"" + std::string(name) + "\"");
    }
    bool hasNumber(std::string_view name) const override
    {
        if (m_object.isObject())
            return m_object.has(name);
        auto object = core::Reflection::unwrap(m_object);
        auto* member = object ? core::Reflection::findMember(object->descriptor(), name) : nullptr;
        return member && member->readable() && member->writable();
    }
    core::Variant object() const override { return m_object; }

private:
    core::Variant m_object;
};

class CallbackTarget : public TweenTarget {
public:
    CallbackTarget(Getter get, Setter set) : m_get(std::move(get)), m_set(std::move(set)) {}

    double getNumber(std::string_view name) const override { return m_get(name); }
    void setNumber(std::string_view name, double value) override { m_set(name, value); }

private:
    Getter m_get;
    Setter m_set;
};

}  // namespace

std::shared_ptr<TweenTarget> TweenTarget::of(std::shared_ptr<core::Reflectable> object)
{
    if (!object)
        throw Error("tween: no target");
    return std::make_shared<ReflectedTarget>(core::Reflection::wrap(std::move(object)));
}

std::shared_ptr<TweenTarget> TweenTarget::of(const core::Variant& object)
{
    if (object.isNullOrUndefined())
        throw Error("tween: no target");
    return std::make_shared<ReflectedTarget>(object);
}

std::shared_ptr<TweenTarget> TweenTarget::of(Getter get, Setter set)
{
    if (!get || !set)
        throw Error("tween: a target needs both a getter and a setter");
    return std::make_shared<CallbackTarget>(std::move(get), std::move(set));
}

}  // namespace platform::runtime
