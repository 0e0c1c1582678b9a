#pragma once

#include "foundation/utils/IIterator.h"

namespace foundation::utils {

// Something that can be walked with a cursor.
template <class T>
class IIterable {
public:
    virtual ~IIterable() = default;

    virtual IIterator<T>& iterator() = 0;
};

}  // namespace foundation::utils
