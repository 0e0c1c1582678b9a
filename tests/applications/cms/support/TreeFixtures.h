#pragma once

#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"

#include "platform/core/ObservableList.h"
#include "platform/core/PropertyChangeEvent.h"
#include "services/rpc/models/ContentItem.h"

#include <memory>
#include <string>
#include <vector>

namespace cmstest {

using services::rpc::models::ContentItem;

inline std::shared_ptr<ContentItem> item(double id, const std::string& title = {}, const std::string& type = {})
{
    auto out = std::make_shared<ContentItem>();
    out->setContentItemId(id);
    out->setTitle(title);
    out->setContentType(type);
    return out;
}

inline std::shared_ptr<ContentItem> folderItem(double id, const std::string& title = {})
{
    return item(id, title, "content_folder");
}

// The nodes of a list, in order.
inline std::vector<applications::cms::models::CMSFile*> nodes(
    const std::shared_ptr<platform::core::ObservableList>& list)
{
    std::vector<applications::cms::models::CMSFile*> out;
    if (list)
        for (const auto& value : list->toArray())
            out.push_back(applications::cms::models::CMSFile::fromVariant(value).get());
    return out;
}

// Names of the nodes of a list, joined by ",".
inline std::string names(const std::shared_ptr<platform::core::ObservableList>& list)
{
    std::string out;
    for (auto* node : nodes(list))
        out += (out.empty() ? "" : ",") + (node ? node->name() : std::string("?"));
    return out;
}

// Property names of the "propertyChange" events a dispatcher sends, in order.
class ChangeRecorder {
public:
    explicit ChangeRecorder(platform::core::IEventDispatcher& source) : m_source(source)
    {
        m_listener = source.addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
            [this](platform::core::PropertyChangeEvent& e) { changes.push_back(e.property()); events.push_back(e); });
    }
    ~ChangeRecorder()
    {
        m_source.removeEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE, m_listener);
    }

    std::vector<std::string> changes;
    std::vector<platform::core::PropertyChangeEvent> events;

private:
    platform::core::IEventDispatcher& m_source;
    platform::core::Listener m_listener;
};

}  // namespace cmstest
