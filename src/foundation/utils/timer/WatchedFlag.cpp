#include "foundation/utils/timer/WatchedFlag.h"

namespace foundation::utils::timer {

const platform::core::ClassDescriptor& WatchedFlag::descriptor() const
{
    static const platform::core::ClassDescriptor table =
        platform::core::ReflectedClass<WatchedFlag>().withoutFactory().readOnly(VALUE, &WatchedFlag::value).build();
    return table;
}

platform::core::Variant WatchedFlag::make(std::function<bool()> read)
{
    return platform::core::Reflection::wrap(std::make_shared<WatchedFlag>(std::move(read)));
}

}  // namespace foundation::utils::timer
