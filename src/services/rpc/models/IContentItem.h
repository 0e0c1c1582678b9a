#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace services::rpc::models {

// The part of a content item record that content models keep.
class IContentItem {
public:
    virtual ~IContentItem() = default;
    virtual double contentItemId() const = 0;
    virtual const std::string& contentType() const = 0;
    // The meta value stored under the key; undefined when there is none.
    virtual platform::core::Variant getMeta(const std::string& key) const = 0;
};

}  // namespace services::rpc::models
