#pragma once

#include "platform/core/Variant.h"

namespace kernel::contentModels {

// A model that reads its own content.
class IModelDeserializer {
public:
    virtual ~IModelDeserializer() = default;

    virtual bool contentParsed() const = 0;
    virtual void setContentParsed(bool parsed) = 0;
    virtual platform::core::Variant data() const = 0;
    virtual void setData(const platform::core::Variant& value) = 0;
};

}  // namespace kernel::contentModels
