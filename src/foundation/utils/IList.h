#pragma once

#include <cstdint>

namespace foundation::utils {

// An ordered list of items addressed by position.
template <class T>
class IList {
public:
    virtual ~IList() = default;

    virtual void addItem(const T& item) = 0;
    virtual void addItemAt(const T& item, int32_t index) = 0;
    virtual T getItemAt(int32_t index) const = 0;
    virtual int32_t getItemIndex(const T& item) const = 0;
    virtual void removeAll() = 0;
    virtual T removeItemAt(int32_t index) = 0;
    virtual T removeItem(const T& item) = 0;
    virtual T setItemAt(const T& item, int32_t index) = 0;
};

}  // namespace foundation::utils
