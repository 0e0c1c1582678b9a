#pragma once

#include "platform/core/ObservableList.h"

namespace applications::common::gui::controls::animation::data {

// The holder of an ordered list that reports its insertions and removals: the animations of a timeline,
// the timelines of a group.
class IChildrenProvider {
public:
    virtual ~IChildrenProvider() = default;

    virtual platform::core::ObservableList& childrenList() = 0;
};

}  // namespace applications::common::gui::controls::animation::data
