#pragma once

#include "foundation/utils/ArrayList.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::net {
class URLLoader;
}
namespace kernel::dataModel {
class BaseObject;
}

namespace kernel::contentModels {

class AbstractMediaModel;

// Makes proxy media models for content known by logical name and fills them with their content XML:
// one model by uid (a remote call or an HTTP request, one load per uid however often it is asked for),
// or a list of models one after the other, ending in "content_loaded".
class ContentModelLoader : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.contentModels::ContentModelLoader", platform::core::EventDispatcher)
public:
    static inline const std::string RESOURCES_LOADED = "content_loaded";
    // Elements whose text is percent-escaped before any content XML is parsed.
    static const std::vector<std::string>& ESCAPED_ELEMENTS();

    using ModelPtr = std::shared_ptr<dataModel::BaseObject>;
    using ModelList = foundation::utils::ArrayList<ModelPtr>;
    // Called with the registered parameter, or with undefined when none (or a false one) was given.
    using Callback = std::function<void(const platform::core::Variant& parameter)>;

    // Put in front of relative URLs; empty leaves every URL as it is.
    static const std::string& hostName();
    static void setHostName(const std::string& host);
    // A folder of local copies of content XML that list loads try first.
    static const std::optional<std::string>& localURL();
    static void setLocalURL(std::optional<std::string> url);

    // A registered proxy model of the content type, or null for a type it does not make.
    static std::shared_ptr<AbstractMediaModel> createMediaModel(const std::string& contentType,
        const std::string& logicalName, const std::string& title, const std::string& xmlUrl = {},
        const std::string& thumbnailPath = {}, bool flag = false, double contentItemId = -1);
    // Loads the content XML of the proxy model registered under the uid, then runs the callback.
    static void loadFullMediaModel(const std::string& uid, Callback callback = nullptr,
        const platform::core::Variant& parameter = {});

    explicit ContentModelLoader(bool flag = false);
    ~ContentModelLoader() override;

    // Loads each model of the list in turn, then dispatches "content_loaded" with the list as detail.
    void loadResources(const std::vector<ModelPtr>& models);
    const std::shared_ptr<ModelList>& resources() const { return m_resources; }

private:
    void loadNext();
    // Starts the request of the current model; false when it could not be sent.
    bool request(const std::string& url);
    void onListLoadComplete(platform::core::Event& event);
    void onListLoadFailed(platform::core::Event& event);
    void finishCurrent(bool loaded, const std::string& text);
    void dropLoader();

    std::shared_ptr<ModelList> m_resources;
    std::shared_ptr<AbstractMediaModel> m_current;
    std::size_t m_position = 0;
    bool m_requestingLocal = false;
    std::shared_ptr<platform::net::URLLoader> m_loader;
};

}  // namespace kernel::contentModels
