#pragma once

#include "applications/cms/models/IProjectContext.h"
#include "platform/files/File.h"

#include <optional>

namespace applications::cms::models {

// The mobile workspace: the current project, the media file picked for preview and whether uploads run.
// Implemented by a workspace context (an ICMSContext) beside its other facets.
class ICMSContextM : public IProjectContext {
public:
    static inline const std::string PROJECT_CHANGED = "projectChanged";
    static inline const std::string UPLOAD_STATE_CHANGED = "uploadStateChanged";

    virtual const std::optional<platform::files::File>& currentPreview() const = 0;
    virtual void setCurrentPreview(std::optional<platform::files::File> file) = 0;
    virtual bool isUploading() const = 0;
    virtual void setIsUploading(bool value) = 0;
};

}  // namespace applications::cms::models
