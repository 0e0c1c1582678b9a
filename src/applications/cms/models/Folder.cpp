#include "applications/cms/models/Folder.h"

#include "foundation/utils/logging/CustomLogger.h"

namespace applications::cms::models {

using platform::core::ObservableList;
using platform::core::Variant;

Folder::Folder(std::shared_ptr<ContentItem> data)
    : CMSFile(std::move(data))
    , m_children(*this, "children", std::make_shared<ObservableList>())
    , m_files(*this, "files", std::make_shared<ObservableList>())
    , m_foldersAndFiles(*this, "foldersAndFiles", std::make_shared<ObservableList>())
{
    m_refreshing.setSideEffect([this](const bool&) {
        foundation::utils::logging::CustomLogger::getInstance(this).debug(
            "'" + name() + "' refreshing = " + (m_refreshing.get() ? "true" : "false"));
    });
    m_children.setSideEffect([this](const ListPtr&) { rebuildFoldersAndFiles(); });
    m_files.setSideEffect([this](const ListPtr&) { rebuildFoldersAndFiles(); });
}

Folder::ListPtr Folder::children() const
{
    const auto& list = m_children.get();
    return list && list->length() > 0 ? list : nullptr;
}

std::vector<std::shared_ptr<Folder>> Folder::subfolders() const
{
    std::vector<std::shared_ptr<Folder>> out;
    if (auto list = children())
        for (const auto& value : list->toArray())
            if (auto folder = std::dynamic_pointer_cast<Folder>(fromVariant(value)))
                out.push_back(std::move(folder));
    return out;
}

FileList Folder::fileNodes() const
{
    FileList out;
    if (m_files.get())
        for (const auto& value : m_files.get()->toArray())
            if (auto file = fromVariant(value))
                out.push_back(std::move(file));
    return out;
}

void Folder::addFile(const std::shared_ptr<CMSFile>& node)
{
    if (!node)
        return;
    auto self = std::static_pointer_cast<Folder>(shared_from_this());
    node->setParent(self);
    node->setIsShared(isShared());
    if (auto folder = std::dynamic_pointer_cast<Folder>(node)) {
        folder->setDirty(dirty());
        if (auto list = children())
            list->addItem(toVariant(node));
        else
            setChildren(std::make_shared<ObservableList>(std::vector<Variant>{toVariant(node)}));
    } else if (m_files.get()) {
        m_files.get()->addItem(toVariant(node));
    } else {
        setFiles(std::make_shared<ObservableList>(std::vector<Variant>{toVariant(node)}));
    }
    rebuildFoldersAndFiles();
}

void Folder::removeFile(const std::shared_ptr<CMSFile>& node)
{
    if (!node)
        return;
    if (std::dynamic_pointer_cast<Folder>(node)) {
        auto list = children();
        if (!list)
            return;
        int index = list->getItemIndex(toVariant(node));
        if (index >= 0)
            list->removeItemAt(index);
    } else {
        const auto& list = m_files.get();
        if (!list)
            return;
        int index = list->getItemIndex(toVariant(node));
        if (index >= 0)
            list->removeItemAt(index);
    }
    rebuildFoldersAndFiles();
}

void Folder::rebuildFoldersAndFiles()
{
    std::vector<Variant> items;
    if (auto list = children())
        for (auto& value : list->toArray())
            items.push_back(std::move(value));
    if (m_files.get())
        for (auto& value : m_files.get()->toArray())
            items.push_back(std::move(value));
    m_foldersAndFiles.set(std::make_shared<ObservableList>(std::move(items)));
}

Folder::ListPtr Folder::allFiles() const
{
    auto out = std::make_shared<ObservableList>();
    appendAllFiles(*out);
    return out;
}

void Folder::appendAllFiles(ObservableList& out) const
{
    if (m_files.get())
        for (auto& value : m_files.get()->toArray())
            out.addItem(std::move(value));
    for (const auto& folder : subfolders())
        folder->appendAllFiles(out);
}

Folder::ListPtr Folder::getAllChildrenWithFiles() const
{
    auto out = std::make_shared<ObservableList>();
    appendChildrenWithFiles(*out);
    return out;
}

void Folder::appendChildrenWithFiles(ObservableList& out) const
{
    for (const auto& folder : subfolders()) {
        if (folder->m_files.get() && folder->m_files.get()->length() > 0)
            out.addItem(toVariant(folder));
        folder->appendChildrenWithFiles(out);
    }
}

Folder::ListPtr Folder::allChildren() const
{
    auto out = std::make_shared<ObservableList>();
    for (const auto& folder : subfolders()) {
        out->addItem(toVariant(folder));
        folder->appendChildrenWithFiles(*out);
    }
    return out;
}

std::string Folder::toString() const
{
    return name() + "(" + itemId() + ")";
}

}  // namespace applications::cms::models
