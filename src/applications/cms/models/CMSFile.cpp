#include "applications/cms/models/CMSFile.h"

#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"

#include "platform/core/Text.h"

#include <limits>
#include <set>

namespace platform::core {

Variant VariantConverter<applications::cms::models::FileList>::convert(const applications::cms::models::FileList& files)
{
    Variant list = Variant::list();
    for (const auto& file : files)
        list.push(applications::cms::models::CMSFile::toVariant(file));
    return list;
}

}  // namespace platform::core

namespace applications::cms::models {

using platform::core::Variant;

CMSFile::CMSFile(std::shared_ptr<ContentItem> data)
    : m_data(*this, "data", data ? std::move(data) : std::make_shared<ContentItem>())
{
}

Variant CMSFile::toVariant(const std::shared_ptr<CMSFile>& file)
{
    return Variant::native(file);
}

std::shared_ptr<CMSFile> CMSFile::fromVariant(const Variant& value)
{
    if (auto file = value.asNative<CMSFile>())
        return file;
    if (auto folder = value.asNative<Folder>())
        return folder;
    if (auto project = value.asNative<Project>())
        return project;
    return nullptr;
}

std::string CMSFile::name() const
{
    if (!m_name.empty())
        return m_name;
    return m_data.get() ? m_data.get()->title() : std::string();
}

void CMSFile::setName(std::string value)
{
    std::string shown = name();
    if (shown == value)
        return;
    m_name = value;
    notifyChange("name", Variant(std::move(shown)), Variant(std::move(value)));
}

void CMSFile::setOwner(const std::shared_ptr<CMSFile>& value)
{
    auto old = m_owner.lock();
    if (old == value)
        return;
    m_owner = value;
    notifyChange("owner", toVariant(old), toVariant(value));
}

void CMSFile::setParent(const std::shared_ptr<Folder>& value)
{
    auto old = m_parent.lock();
    if (old == value)
        return;
    m_parent = value;
    setOwner(value);
    notifyChange("parent", toVariant(old), toVariant(value));
}

void CMSFile::setPreviousParent(const std::shared_ptr<Folder>& value)
{
    auto old = m_previousParent.lock();
    if (old == value)
        return;
    m_previousParent = value;
    notifyChange("previousParent", toVariant(old), toVariant(value));
}

std::string CMSFile::thumbnailURL() const
{
    return m_data.get() ? m_data.get()->thumbnailURL() : std::string();
}

bool CMSFile::isChildOf(const std::shared_ptr<Folder>& folder) const
{
    if (!folder)
        return false;
    const CMSFile* target = folder.get();
    if (target == this)
        return true;
    // Walks up iteratively; a folder placed below itself ends the walk instead of recursing forever.
    std::set<const CMSFile*> seen{this};
    for (auto up = parent(); up; up = up->parent()) {
        if (up.get() == target)
            return true;
        if (!seen.insert(up.get()).second)
            return false;
    }
    return false;
}

std::string CMSFile::toString() const
{
    const auto& item = m_data.get();
    std::string type = item ? item->contentType() : std::string();
    std::string logicalName = item ? item->logicalName() : std::string();
    return name() + "/" + type + "/" + logicalName + "/" + itemId();
}

void CMSFile::notifyChange(const std::string& property, Variant oldValue, Variant newValue)
{
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(
        this, property, std::move(oldValue), std::move(newValue)));
}

std::string CMSFile::itemId() const
{
    const auto& item = m_data.get();
    return platform::core::numberToString(item ? item->contentItemId() : std::numeric_limits<double>::quiet_NaN());
}

}  // namespace applications::cms::models
