#pragma once

#include <memory>

namespace riaFramework::managers {
class ISelectionManager;
}

namespace riaFramework::controllers {

class IEditorController {
public:
    virtual ~IEditorController() = default;

    virtual std::shared_ptr<managers::ISelectionManager> selectionManager() const = 0;
};

}  // namespace riaFramework::controllers
