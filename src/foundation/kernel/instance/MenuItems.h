#pragma once

#include <string>

namespace foundation::kernel::instance {

// Names of the editor's menu entries.
struct MenuItems {
    static inline const std::string SUBMENU = "submenu";
    static inline const std::string UNDO = "undo";
    static inline const std::string REDO = "redo";
    static inline const std::string IMPORT = "import";
    static inline const std::string EXPORT = "export";
    static inline const std::string HELP = "help";
    static inline const std::string NEW = "new";
    static inline const std::string OPEN = "open";
    static inline const std::string SAVE = "save";
    static inline const std::string SAVE_AS = "saveAs";
    static inline const std::string INSERT_WIZARD = "insertWizard";
    static inline const std::string CLOSE = "close";
    static inline const std::string DASHBOARD = "dashboard";
    static inline const std::string SIGN_OUT = "signOut";
};

}  // namespace foundation::kernel::instance
