#pragma once

#include "riaFramework/data/ITextContainer.h"

namespace riaFramework::data {

// A rich-text editor view, which may be editing.
class ITLFContainer : public virtual ITextContainer {
public:
    virtual bool isEditing() const = 0;
};

}  // namespace riaFramework::data
