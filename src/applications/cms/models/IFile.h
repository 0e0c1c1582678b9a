#pragma once

#include <memory>

namespace applications::cms::models {

class Folder;

// A node of the workspace's content tree, seen from its containing folder.
class IFile {
public:
    virtual ~IFile() = default;
    virtual std::shared_ptr<Folder> parent() const = 0;
};

}  // namespace applications::cms::models
