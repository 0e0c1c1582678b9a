#pragma once

#include <memory>

namespace kernel::content {
class NewContentImage;
}

namespace applications::cinefold::managers {

// One image stream waiting for its picture, with the box it is to be fitted into.
struct ImageInfo {
    std::shared_ptr<kernel::content::NewContentImage> target;
    double width = 0;
    double height = 0;
};

}  // namespace applications::cinefold::managers
