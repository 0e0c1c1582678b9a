#pragma once

#include "applications/cms/models/Project.h"

#include <memory>

namespace applications::cms::models {

// The project the user works in.
class IProjectContext {
public:
    virtual ~IProjectContext() = default;

    virtual std::shared_ptr<Project> currentProject() const = 0;
    virtual void setCurrentProject(std::shared_ptr<Project> project) = 0;
};

}  // namespace applications::cms::models
