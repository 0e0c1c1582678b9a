#pragma once

#include "applications/cms/models/connections/Connection.h"

#include <memory>

namespace applications::cms::models {

// The user's four social connections.
class ISocialConnectionContext {
public:
    virtual ~ISocialConnectionContext() = default;

    virtual std::shared_ptr<connections::Connection> facebook() const = 0;
    virtual std::shared_ptr<connections::Connection> twitter() const = 0;
    virtual std::shared_ptr<connections::Connection> youtube() const = 0;
    virtual std::shared_ptr<connections::Connection> vimeo() const = 0;
};

}  // namespace applications::cms::models
