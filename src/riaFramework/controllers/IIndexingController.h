#pragma once

#include "riaFramework/controllers/IEditorController.h"

namespace riaFramework::controllers {

// The controller of the indexing mode.
class IIndexingController : public IEditorController {
public:
    ~IIndexingController() override = default;

    virtual void initialize() = 0;
    virtual void cleanUp() = 0;
};

}  // namespace riaFramework::controllers
