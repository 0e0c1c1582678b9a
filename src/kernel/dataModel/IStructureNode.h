#pragma once

#include "kernel/dataModel/IContentRevision.h"

#include <string>

namespace kernel::dataModel {

// A node of a content structure that stands for a target model.
class IStructureNode : public virtual IContentRevision {
public:
    virtual const std::string& targetObjectUId() const = 0;
    virtual void setTargetObjectUId(const std::string& uid) = 0;
    // Position among the parent's children, counted from 1.
    virtual int orderNumber() const = 0;
    virtual const std::string& parentUId() const = 0;
    virtual bool isSystemNode() const = 0;
    virtual void setIsSystemNode(bool value) = 0;
};

}  // namespace kernel::dataModel
