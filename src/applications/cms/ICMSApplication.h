#pragma once

#include "applications/cms/ICMSContext.h"
#include "applications/cms/ICMSFormFactoryProvider.h"

#include "platform/core/IEventDispatcher.h"

#include <map>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace applications::cms {

// The application root: the workspace context of the signed-in user, the form factory and the
// application parameters. The session manager announces "loggedIn" and "loggedOut" on it.
class ICMSApplication : public platform::core::IEventDispatcher, public virtual ICMSFormFactoryProvider {
public:
    static inline const std::string MARKETPLACE_ID = "MARKETPLACE_ID";
    static inline const std::string INSTANCE_NAME = "INSTANCE_NAME";

    // A new context is seen by every later reader at once; an implementation may announce the change
    // as "propertyChange" named "context".
    virtual ICMSContextPtr context() const = 0;
    virtual void setContext(ICMSContextPtr value) = 0;

    // The application parameters, filled at start.
    virtual const std::map<std::string, std::string>& parameters() const = 0;
    // The named parameter, or "" when it is missing.
    std::string parameter(const std::string& name) const
    {
        const auto& values = parameters();
        auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }

    // The display object popups are placed over; null leaves the choice to the popup manager.
    virtual std::shared_ptr<platform::display::DisplayObject> rootDisplay() const { return nullptr; }
};

using ICMSApplicationPtr = std::shared_ptr<ICMSApplication>;

}  // namespace applications::cms
