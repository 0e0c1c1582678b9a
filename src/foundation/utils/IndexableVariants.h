#pragma once

#include "foundation/utils/IIndexable.h"
#include "platform/core/Variant.h"

#include <type_traits>
#include <vector>

namespace foundation::utils {

// The native types whose objects, held in a dynamic value, are indexable items of a list. A type
// registers itself (before its first object can join a list, as its constructor does), so that lists
// of dynamic values keep such items numbered as well.
class IndexableVariants {
public:
    // T is an indexable type, or a polymorphic base under which indexable objects are stored.
    template <class T>
    static void add()
    {
        static_assert(std::is_base_of_v<IIndexable, T> || std::is_polymorphic_v<T>);
        auto& all = resolvers();
        const Resolver resolver = [](const platform::core::Variant& value) -> IIndexable* {
            if constexpr (std::is_base_of_v<IIndexable, T>)
                return value.asNative<T>().get();
            else
                return dynamic_cast<IIndexable*>(value.asNative<T>().get());
        };
        for (Resolver known : all)
            if (known == resolver)
                return;
        all.push_back(resolver);
    }

    // The indexable object the value holds, or null.
    static IIndexable* find(const platform::core::Variant& value)
    {
        if (!value.isNative())
            return nullptr;
        for (Resolver resolver : resolvers())
            if (IIndexable* indexable = resolver(value))
                return indexable;
        return nullptr;
    }

private:
    using Resolver = IIndexable* (*)(const platform::core::Variant&);
    static std::vector<Resolver>& resolvers()
    {
        static std::vector<Resolver> all;
        return all;
    }
};

}  // namespace foundation::utils
