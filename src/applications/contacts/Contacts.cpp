/*
 * Queries the device's address book through a native extension. The first instance() call
 * registers the function that turns a row into a Contact, so it is in place before a query runs.
 * query() opens the extension context on first use and keeps it for later calls.
 */
#include "applications/contacts/Contacts.h"

#include "applications/contacts/Contact.h"
#include "platform/core/Error.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/NativeExtension.h"

#include <exception>

namespace applications::contacts {

using platform::core::Variant;

namespace {
std::unique_ptr<Contacts>& holder()
{
    static std::unique_ptr<Contacts> instance;
    return instance;
}
}  // namespace

Contacts::Contacts()
{
    platform::device::ExtensionClasses::registerClass(contactClassName(), [](const std::vector<Variant>& row) {
        // A row with fewer than four columns gives empty strings for the rest.
        auto text = [&](std::size_t index) { return index < row.size() ? row[index].toString() : std::string(); };
        return Variant::native(std::make_shared<Contact>(text(0), text(1), text(2), text(3)));
    });
}

Contacts& Contacts::instance()
{
    auto& made = holder();
    if (!made)
        made.reset(new Contacts());
    return *made;
}

void Contacts::resetForTests()
{
    // References obtained from instance() dangle after this; the next call builds a new object and
    // registers again.
    holder().reset();
}

Variant Contacts::query(const std::string& className, const std::string& table, const std::string& projection,
    const std::string& selection, const Variant& selectionArguments, const std::string& sortOrder)
{
    try {
        // The context stays null when it cannot be created, so the next query tries again.
        if (!m_context)
            m_context = platform::device::IExtensionHost::current().createContext(PACKAGE, {});
        if (!m_context)
            throw platform::Error("the contacts extension is missing");
        auto result = m_context->call(
            "query", {className, table, projection, selection, selectionArguments, sortOrder});
        if (!result.isArray())
            return Variant::null();
        return result;
    } catch (const std::exception&) {
        return Variant::array();
    }
}

Variant Contacts::queryEmails()
{
    // The column order matters: the row builder fills id, label, email and photoId by position.
    return query(contactClassName(), "emails", "_id,display_name,data1,photo_id", "in_visible_group > 0",
        Variant::null(), "display_name");
}

}  // namespace applications::contacts
