#pragma once

#include <string>
#include <string_view>

namespace platform::core {

// Run-time description of a class: "package.path::Class", its dotted and short forms, and its base.
struct ClassInfo {
    std::string_view qualifiedName;
    const ClassInfo* super = nullptr;

    // "Class" of "package.path::Class".
    std::string_view shortName() const
    {
        auto pos = qualifiedName.rfind("::");
        return pos == std::string_view::npos ? qualifiedName : qualifiedName.substr(pos + 2);
    }
    // "package.path.Class".
    std::string dottedName() const
    {
        std::string out(qualifiedName);
        auto pos = out.rfind("::");
        if (pos != std::string::npos)
            out.replace(pos, 2, ".");
        return out;
    }
    // True when this class is `other` or derives from it.
    bool isA(const ClassInfo& other) const
    {
        for (auto* info = this; info; info = info->super)
            if (info == &other || info->qualifiedName == other.qualifiedName)
                return true;
        return false;
    }
};

}  // namespace platform::core

#define PLATFORM_CLASS_NAME_1(qname)                                                                    \
public:                                                                                                 \
    static const ::platform::core::ClassInfo& staticClassInfo()                                         \
    {                                                                                                   \
        static const ::platform::core::ClassInfo info{qname, nullptr};                                  \
        return info;                                                                                    \
    }                                                                                                   \
    virtual const ::platform::core::ClassInfo& classInfo() const { return staticClassInfo(); }         \
    static std::string_view staticClassName() { return staticClassInfo().qualifiedName; }               \
    virtual std::string_view className() const { return classInfo().qualifiedName; }                    \
                                                                                                        \
private:

#define PLATFORM_CLASS_NAME_2(qname, Base)                                                              \
public:                                                                                                 \
    static const ::platform::core::ClassInfo& staticClassInfo()                                         \
    {                                                                                                   \
        static const ::platform::core::ClassInfo info{qname, &Base::staticClassInfo()};                 \
        return info;                                                                                    \
    }                                                                                                   \
    const ::platform::core::ClassInfo& classInfo() const override { return staticClassInfo(); }        \
    static std::string_view staticClassName() { return staticClassInfo().qualifiedName; }               \
    std::string_view className() const override { return classInfo().qualifiedName; }                   \
                                                                                                        \
private:

#define PLATFORM_CLASS_NAME_SELECT(_1, _2, NAME, ...) NAME

// Declares a class's run-time name. PLATFORM_CLASS_NAME("pkg.path::Name") for a root class,
// PLATFORM_CLASS_NAME("pkg.path::Name", Base) for a class whose base already declares one.
#define PLATFORM_CLASS_NAME(...) \
    PLATFORM_CLASS_NAME_SELECT(__VA_ARGS__, PLATFORM_CLASS_NAME_2, PLATFORM_CLASS_NAME_1, unused)(__VA_ARGS__)
