#include "applications/cms/models/Project.h"

#include "kernel/meta/ContentItemMetaConstants.h"
#include "platform/core/Text.h"

namespace applications::cms::models {

using kernel::meta::ContentItemMetaConstants;
using platform::core::Variant;

Project::Project(std::shared_ptr<ContentItem> data) : CMSFile(std::move(data)) {}

double Project::metaNumber(const std::string& key) const
{
    Variant value = data() ? data()->getMeta(key) : Variant();
    return value.isNumber() ? value.asNumber() : 0;
}

std::string Project::metaText(const std::string& key) const
{
    Variant value = data() ? data()->getMeta(key) : Variant();
    return value.isString() ? value.asString() : std::string();
}

double Project::collaborationSpaceId() const
{
    return metaNumber(ContentItemMetaConstants::COLLABORATION_SPACE_ID);
}

std::string Project::collaborationSpaceName() const
{
    return metaText(ContentItemMetaConstants::COLLABORATION_SPACE_NAME);
}

void Project::setCollaborationSpaceName(std::string value)
{
    std::string old = collaborationSpaceName();
    if (old == value || !data())
        return;
    data()->addMeta(ContentItemMetaConstants::COLLABORATION_SPACE_NAME, Variant(value));
    notifyChange("collaborationSpaceName", Variant(std::move(old)), Variant(std::move(value)));
}

std::string Project::collaborationSpaceDescription() const
{
    return metaText(ContentItemMetaConstants::COLLABORATION_SPACE_DESCRIPTION);
}

double Project::collaborationSpaceMediaRoot() const
{
    return metaNumber(ContentItemMetaConstants::COLLABORATION_SPACE_MEDIA_FOLDER_ID);
}

double Project::collaborationSpaceProductionsRoot() const
{
    return metaNumber(ContentItemMetaConstants::COLLABORATION_SPACE_PRODUCTIONS_FOLDER_ID);
}

double Project::collaborationSpaceExportRoot() const
{
    return metaNumber(ContentItemMetaConstants::COLLABORATION_SPACE_EXPORTS_FOLDER_ID);
}

std::string Project::toString() const
{
    return collaborationSpaceName() + " [" + platform::core::numberToString(collaborationSpaceId()) + "]";
}

}  // namespace applications::cms::models
