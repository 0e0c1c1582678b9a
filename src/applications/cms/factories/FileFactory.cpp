#include "applications/cms/factories/FileFactory.h"

#include "kernel/meta/ContentItemMetaConstants.h"
#include "platform/core/ObservableList.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>

namespace applications::cms::factories {

using models::CMSFile;
using models::Folder;
using models::Project;
using platform::core::ObservableList;
using platform::core::Variant;

std::shared_ptr<CMSFile> FileFactory::createFile(const std::shared_ptr<ContentItem>& item)
{
    if (item && item->getMeta(kernel::meta::ContentItemMetaConstants::COLLABORATION_SPACE_ID).toBoolean())
        return std::make_shared<Project>(item);
    if (item && item->contentType() == services::rpc::enums::ContentTypeConstants::FOLDER)
        return std::make_shared<Folder>(item);
    return std::make_shared<CMSFile>(item);
}

std::shared_ptr<CMSFile> FileFactory::createFileFromContentInfo(const services::rpc::models::ContentInfoObject& info)
{
    auto item = std::make_shared<ContentItem>();
    item->setContentItemId(info.contentItemId());
    item->setContentRevisionId(info.contentRevisionId());
    item->setLogicalName(info.logicalName());
    item->setTitle(info.title());
    return std::make_shared<CMSFile>(item);
}

std::shared_ptr<FileFactory::ContentItem> FileFactory::itemWithId(double id)
{
    auto item = std::make_shared<ContentItem>();
    item->setContentItemId(id);
    return item;
}

std::shared_ptr<CMSFile> FileFactory::createFileFromId(double id)
{
    return std::make_shared<CMSFile>(itemWithId(id));
}

std::shared_ptr<Folder> FileFactory::createFolderFromId(double id)
{
    return std::make_shared<Folder>(itemWithId(id));
}

std::shared_ptr<Project> FileFactory::createProjectFromId(double id)
{
    return std::make_shared<Project>(itemWithId(id));
}

std::vector<std::shared_ptr<Folder>> FileFactory::updateFolder(
    const std::shared_ptr<Folder>& folder, const std::vector<std::shared_ptr<ContentItem>>& items)
{
    if (!folder)
        return {};
    std::vector<std::shared_ptr<CMSFile>> known;
    for (auto& sub : folder->subfolders())
        known.push_back(sub);
    for (auto& file : folder->fileNodes())
        known.push_back(file);

    std::vector<Variant> folders;
    std::vector<Variant> files;
    std::vector<std::shared_ptr<Folder>> answer;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto& item = *it;
        if (!item || item->contentType() == CONTENT_URL)
            continue;
        std::shared_ptr<CMSFile> node;
        for (auto k = known.rbegin(); k != known.rend(); ++k) {
            const auto& data = (*k)->data();
            if (data && data->contentItemId() == item->contentItemId()) {
                node = *k;
                break;
            }
        }
        if (node)
            node->setData(item);
        else
            node = createFile(item);
        if (auto sub = std::dynamic_pointer_cast<Folder>(node)) {
            sub->setDirty(folder->dirty());
            folders.push_back(CMSFile::toVariant(node));
            answer.push_back(sub);
        } else {
            files.push_back(CMSFile::toVariant(node));
        }
        node->setParent(folder);
        node->setIsShared(folder->isShared());
    }
    std::reverse(folders.begin(), folders.end());
    std::reverse(files.begin(), files.end());
    std::reverse(answer.begin(), answer.end());
    folder->setChildren(std::make_shared<ObservableList>(std::move(folders)));
    folder->setFiles(std::make_shared<ObservableList>(std::move(files)));
    return answer;
}

void FileFactory::cleanupFolder(const std::shared_ptr<Folder>& folder)
{
    if (!folder)
        return;
    // Walks a copy, so that neighbouring matches are all removed.
    for (const auto& file : folder->fileNodes())
        if (file->data() && file->data()->contentType() == CONTENT_URL)
            folder->removeFile(file);
}

}  // namespace applications::cms::factories
