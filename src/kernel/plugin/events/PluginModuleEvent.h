#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>

namespace kernel::plugin::events {

// A request of a module (the editor inside a host application) to its host. The host decides which types it
// answers and how.
class PluginModuleEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.plugin.events::PluginModuleEvent", platform::core::Event)
public:
    static inline const std::string MODULE_SAVE_AUTOMATICALLY = "automaticallySaveSession";
    static inline const std::string MODULE_SAVE = "save";
    static inline const std::string MODULE_SAVE_AS = "save_as";
    static inline const std::string MODULE_NEW_SAVE = "module_new_save";
    static inline const std::string MODULE_SAVE_EXPORT = "module_save_export";
    static inline const std::string MODULE_EXPORT = "module_export";
    static inline const std::string MODULE_NEW = "module_new";
    static inline const std::string MODULE_RECORD = "module_record";
    static inline const std::string MODULE_RECORD_PLAY = "module_record_play";
    static inline const std::string MODULE_RECORD_STORE = "module_record_store";
    static inline const std::string MODULE_RECORD_AUDIO = "module_record_audio";
    static inline const std::string MODULE_RECORD_VIDEO = "module_record_video";
    static inline const std::string MODULE_REFRESH_MY_FOLDER = "module_refresh_my_folder";
    static inline const std::string MODULE_RELOAD_COMPLETE = "module_reload_complete";
    static inline const std::string MODULE_OPEN = "module_open";
    static inline const std::string MODULE_PUBLISH = "publish";
    static inline const std::string MODULE_NEEDS_SAVE_UPDATE = "moduleNeedsSaveUpdate";

    explicit PluginModuleEvent(std::string type, bool bubbles = false, bool cancelable = false);

    static std::shared_ptr<PluginModuleEvent> make(std::string type, bool bubbles = false, bool cancelable = false);

    // The content item the request is about, if any.
    std::optional<std::string> contentItemId;
    // Whatever the request carries; undefined when nothing.
    platform::core::Variant data;

    std::shared_ptr<platform::core::Event> clone() const override;
    std::string toString() const override;
};

using PluginModuleEventPtr = std::shared_ptr<PluginModuleEvent>;

}  // namespace kernel::plugin::events
