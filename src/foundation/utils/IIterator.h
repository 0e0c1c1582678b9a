#pragma once

#include <cstdint>

namespace foundation::utils {

// A cursor over an ordered list; absent items are the item type's empty value.
template <class T>
class IIterator {
public:
    virtual ~IIterator() = default;

    virtual T next() = 0;
    virtual T previous() = 0;
    virtual T current() const = 0;
    virtual int32_t currentIndex() const = 0;
    virtual void setCurrentIndex(int32_t index) = 0;
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    virtual T first() = 0;
    virtual T last() = 0;
    virtual T remove() = 0;
    virtual T setItem(const T& item) = 0;
    virtual void insertItem(const T& item) = 0;
};

}  // namespace foundation::utils
