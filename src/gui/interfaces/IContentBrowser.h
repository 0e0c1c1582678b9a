#pragma once

#include "foundation/utils/ArrayList.h"

#include <cstdint>
#include <memory>

namespace kernel::contentModels {
class AbstractMediaModel;
}

namespace gui::interfaces {

// A browser of media items that drags may start from. Implemented by UI components, which are event
// dispatchers themselves.
class IContentBrowser {
public:
    using MediaList = foundation::utils::ArrayList<std::shared_ptr<kernel::contentModels::AbstractMediaModel>>;

    virtual ~IContentBrowser() = default;

    // The selected media model, or null.
    virtual std::shared_ptr<kernel::contentModels::AbstractMediaModel> selectedItem() const = 0;
    virtual std::shared_ptr<MediaList> dataProvider() const = 0;
    virtual void setDataProvider(std::shared_ptr<MediaList> value) = 0;
    virtual int32_t selectedRendererIndex() const = 0;
    virtual void setSelectedRendererIndex(int32_t value) = 0;
};

}  // namespace gui::interfaces
