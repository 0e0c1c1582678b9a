#pragma once

#include "kernel/dataModel/IContentRevision.h"

#include <string>

namespace kernel::contentModels {

class IImageModel : public virtual dataModel::IContentRevision {
public:
    virtual double orgWidth() const = 0;
    virtual void setOrgWidth(double width) = 0;
    virtual double orgHeight() const = 0;
    virtual void setOrgHeight(double height) = 0;
    virtual const std::string& transition() const = 0;
    virtual void setTransition(const std::string& transition) = 0;
    virtual const std::string& mimeType() const = 0;
    virtual void setMimeType(const std::string& type) = 0;
};

}  // namespace kernel::contentModels
