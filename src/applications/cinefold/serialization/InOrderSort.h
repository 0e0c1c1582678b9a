#pragma once

#include <algorithm>

namespace applications::cinefold::serialization {

// Sorts keeping equal elements in their order; a range in order already is left as it is.
template <typename Range, typename Less>
void sortInOrder(Range& range, Less less)
{
    if (!std::is_sorted(range.begin(), range.end(), less))
        std::stable_sort(range.begin(), range.end(), less);
}

}  // namespace applications::cinefold::serialization
