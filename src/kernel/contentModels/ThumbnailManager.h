#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class BitmapData;
}
namespace platform::net {
class PictureLoader;
}

namespace kernel::contentModels {

// The process-wide cache of thumbnail bitmaps: by logical name, with fallbacks by uid and by content
// type. A missing thumbnail is loaded once per name; the end of the load, successful or not, is an
// event on the loader whose type is the logical name.
class ThumbnailManager {
    PLATFORM_CLASS_NAME("kernel.contentModels::ThumbnailManager")
public:
    using BitmapPtr = std::shared_ptr<platform::display::BitmapData>;
    using LoaderPtr = std::shared_ptr<platform::net::PictureLoader>;

    // The size into which loaded content that is not a bitmap is drawn.
    static constexpr double DEFAULT_WIDTH = 800;
    static constexpr double DEFAULT_HEIGHT = 600;
    static inline const std::string THUMBNAIL_LOAD_ERROR = "{THUMBNAIL_LOAD_ERROR} Could not load thumbnail";

    // Makes a plain manager when none is installed.
    static ThumbnailManager& instance();
    // Installs a replacement; null makes a fresh one on next use.
    static void setInstance(std::shared_ptr<ThumbnailManager> manager);

    ThumbnailManager() = default;
    virtual ~ThumbnailManager();
    ThumbnailManager(const ThumbnailManager&) = delete;
    ThumbnailManager& operator=(const ThumbnailManager&) = delete;

    // Empty keys are ignored. The bitmap is stored itself, not copied.
    void addThumb(const std::string& logicalName, BitmapPtr bitmap);
    void removeThumb(const std::string& logicalName);
    void addThumbForUID(const std::string& uid, BitmapPtr bitmap);
    void addThumbForObjectType(const std::string& type, BitmapPtr bitmap);

    // The bitmap of the name; else the type fallback of the media model registered under it; else null.
    BitmapPtr getThumbByLogicalName(const std::string& logicalName) const;
    BitmapPtr getThumbByUID(const std::string& uid) const;

    // Null when a picture is found already. Otherwise the loader of the name's load, started now or
    // under way; listen on it for the event typed as the logical name.
    LoaderPtr loadThumb(const std::string& logicalName, const std::string& url);
    // Ends the name's load at once (the name event follows); the transfer is stopped when its size is
    // known and not all of it has arrived.
    void cancelLoad(const std::string& logicalName);

    bool removeThumbOnLoad() const { return m_removeThumbOnLoad; }
    void setRemoveThumbOnLoad(bool value) { m_removeThumbOnLoad = value; }

protected:
    // Starts the transfer.
    virtual void load(platform::net::PictureLoader& loader, const std::string& logicalName, const std::string& url);
    virtual void onThumbLoadComplete(platform::core::Event& event);
    virtual void onThumbLoadFailed(platform::core::Event& event);
    // Stops listening, announces the end of the load, forgets it and, with removeThumbOnLoad, its picture.
    virtual void cleanLoader(const LoaderPtr& loader, const std::string& logicalName);
    std::optional<std::string> getLogicalNameForLoader(const platform::net::PictureLoader* loader) const;
    LoaderPtr getLoaderForLogicalName(const std::string& logicalName) const;

private:
    void listen(platform::net::PictureLoader& loader);
    void unlisten(platform::net::PictureLoader& loader);
    // The loader that sent the event, with its name; null when it is no load under way.
    std::pair<LoaderPtr, std::string> loadOf(const platform::core::Event& event) const;

    bool m_removeThumbOnLoad = false;
    std::map<std::string, BitmapPtr> m_thumbsByLogicalName;
    std::map<std::string, BitmapPtr> m_thumbsByUID;
    std::map<std::string, BitmapPtr> m_thumbsByType;
    std::map<std::string, LoaderPtr> m_loaders;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace kernel::contentModels
