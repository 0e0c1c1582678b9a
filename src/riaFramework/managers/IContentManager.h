/*
 * Lets an editor load, select and reload clipart collections through an abstract interface. Calls
 * name a collection by numeric id, while the current selection is held as a shared ContentItem and
 * lists travel as Variants, whose contents the compiler cannot check. Virtual inheritance keeps a
 * single dispatcher base in an implementation that also reaches IEventDispatcher by another
 * virtual path.
 */
#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::models {
class ContentItem;
}

namespace riaFramework::managers {

// The clipart collections of an editor, supplied by a host; its collections changing raises "propertyChange".
class IContentManager : public virtual platform::core::IEventDispatcher {
public:
    using List = platform::core::Variant;

    ~IContentManager() override = default;

    virtual void initialize() = 0;
    // Default arguments follow the static type of the caller's pointer, so an override must repeat
    // these values or calls through this interface would pass different ones.
    virtual void selectCollection(double collectionId, bool flag = true, const List& list = {}) = 0;
    virtual void loadClipArt(double collectionId) = 0;
    virtual void setResourceFolder(const std::string& value) = 0;
    virtual std::string resourceFolder() const = 0;
    virtual void setCollections(const List& value) = 0;
    virtual List collections() const = 0;
    virtual void setSelectedCollection(const std::shared_ptr<services::rpc::models::ContentItem>& value) = 0;
    virtual std::shared_ptr<services::rpc::models::ContentItem> selectedCollection() const = 0;
    virtual void setLoadSlidesContent(bool value) = 0;
    virtual void reloadCollection(double collectionId) = 0;
    // The position of the user's own media collection.
    virtual double getMyMediaFilesCollectionIndex() const = 0;
    virtual void updateCollections(const List& list) = 0;
    virtual List clipartCollections() const = 0;
};

}  // namespace riaFramework::managers
