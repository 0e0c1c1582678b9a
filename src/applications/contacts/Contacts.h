#pragma once

#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::device {
class ExtensionContext;
}

namespace applications::contacts {

// The script side of the contacts extension: one query of the device's address book.
class Contacts {
public:
    // The dotted package of this bridge, which the native component carries as its id as well.
    static inline std::string PACKAGE = "com.lumacut.contacts";
    // The dotted name under which the extension builds Contact records.
    static std::string contactClassName() { return PACKAGE + ".Contact"; }

    static Contacts& instance();

    // The rows the extension built, as an array; null when its answer is not an array; an empty array
    // when the call fails (also when the extension is missing).
    platform::core::Variant query(const std::string& className, const std::string& table,
        const std::string& projection, const std::string& selection = {},
        const platform::core::Variant& selectionArguments = std::string(), const std::string& sortOrder = {});

    // The application's query: the e-mail addresses of visible contacts, by display name. Only
    // constants reach the native side.
    platform::core::Variant queryEmails();

    static void resetForTests();

private:
    Contacts();
    std::shared_ptr<platform::device::ExtensionContext> m_context;
};

}  // namespace applications::contacts
