#pragma once

#include "kernel/dataModel/IBaseObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kernel::dataModel {

class Node;

// One revision of a content item as the rest of the system reads and writes it.
class IContentRevision : public virtual IBaseObject {
public:
    using Bytes = std::vector<uint8_t>;

    virtual double contentItemId() const = 0;
    virtual void setContentItemId(double id) = 0;
    virtual double contentRevisionId() const = 0;
    virtual void setContentRevisionId(double id) = 0;
    virtual double parentFolderId() const = 0;
    virtual void setParentFolderId(double id) = 0;
    virtual const std::string& title() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual const std::string& description() const = 0;
    virtual void setDescription(const std::string& description) = 0;
    virtual const std::string& contentType() const = 0;
    virtual void setContentType(const std::string& type) = 0;
    virtual std::string textContent() const = 0;
    virtual void setTextContent(const std::string& text) = 0;
    virtual std::optional<Bytes> fileBytes() const = 0;
    virtual void setFileBytes(std::optional<Bytes> bytes) = 0;
    virtual std::string extension() const = 0;
    virtual void setExtension(const std::string& extension) = 0;
    virtual const std::vector<std::string>& children() const = 0;
    virtual void setChildren(std::vector<std::string> uids) = 0;
    virtual const std::string& thumbnailURL() const = 0;
    virtual void setThumbnailURL(const std::string& url) = 0;
    virtual const std::string& mediaURL() const = 0;
    virtual void setMediaURL(const std::string& url) = 0;
    virtual bool hasChanged() const = 0;
    virtual void setHasChanged(bool changed) = 0;
    virtual double size() const = 0;
    virtual void setSize(double size) = 0;
    virtual double creatorUserId() const = 0;
    virtual void setCreatorUserId(double id) = 0;
    virtual const std::string& creatorUserName() const = 0;
    virtual void setCreatorUserName(const std::string& name) = 0;

    virtual void addChildModel(Node& child) = 0;
};

}  // namespace kernel::dataModel
