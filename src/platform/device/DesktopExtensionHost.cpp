#include "platform/device/DesktopExtensionHost.h"

#include "platform/device/DesktopMediaComponents.h"

#include "platform/codecs/JSON.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace platform::device {

namespace {

std::map<std::string, ExtensionClasses::Builder>& builders()
{
    static std::map<std::string, ExtensionClasses::Builder> table;
    return table;
}

std::vector<std::string> splitColumns(const std::string& projection)
{
    std::vector<std::string> columns;
    std::stringstream stream(projection);
    std::string column;
    while (std::getline(stream, column, ','))
        columns.push_back(column);
    return columns;
}

std::string textOf(const core::Variant& value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toString();
}

// The address book read from CONTACTS_FILE.
class DesktopContactsContext : public ExtensionContext {
public:
    core::Variant call(const std::string& name, const std::vector<core::Variant>& arguments) override
    {
        if (m_disposed)
            throw Error("the contacts extension was disposed");
        if (name != "query" || arguments.size() != 6)
            throw Error("the contacts extension has no call " + name);
        return query(arguments[0].toString(), arguments[1].toString(), arguments[2].toString(),
            textOf(arguments[3]), textOf(arguments[5]));
    }
    void dispose() override { m_disposed = true; }

private:
    core::Variant query(const std::string& className, const std::string& table, const std::string& projection,
        const std::string& selection, const std::string& sortOrder)
    {
        if (table != "emails")
            throw Error("unknown contacts table " + table);
        // The address book is filtered by known clauses only; nothing is interpreted.
        if (!selection.empty() && selection != "in_visible_group > 0")
            throw Error("unsupported selection");
        std::vector<core::Variant> rows;
        if (!DesktopExtensionHost::CONTACTS_FILE.empty()) {
            std::ifstream file(DesktopExtensionHost::CONTACTS_FILE, std::ios::binary);
            if (!file)
                throw Error("cannot read the address book " + DesktopExtensionHost::CONTACTS_FILE);
            std::stringstream text;
            text << file.rdbuf();
            auto parsed = codecs::JSON::parse(text.str());
            if (!parsed.ok() || !parsed.value().isArray())
                throw Error("the address book is not a JSON array");
            for (const auto& row : parsed.value().asArray()) {
                if (!row.isObject())
                    continue;
                if (!selection.empty() && !(row.get("in_visible_group").toNumber() > 0))
                    continue;
                rows.push_back(row);
            }
        }
        if (!sortOrder.empty())
            std::stable_sort(rows.begin(), rows.end(), [&](const core::Variant& a, const core::Variant& b) {
                return textOf(a.get(sortOrder)) < textOf(b.get(sortOrder));
            });
        const auto columns = splitColumns(projection);
        core::Variant::Array result;
        for (const auto& row : rows) {
            std::vector<core::Variant> values;
            for (const auto& column : columns)
                values.emplace_back(textOf(row.get(column)));
            result.push_back(ExtensionClasses::build(className, values));
        }
        return core::Variant::array(std::move(result));
    }

    bool m_disposed = false;
};

}  // namespace

void ExtensionClasses::registerClass(const std::string& className, Builder builder)
{
    builders()[className] = std::move(builder);
}

core::Variant ExtensionClasses::build(const std::string& className, const std::vector<core::Variant>& arguments)
{
    auto found = builders().find(className);
    if (found == builders().end())
        throw Error("no extension class " + className);
    return found->second(arguments);
}

std::shared_ptr<ExtensionContext> DesktopExtensionHost::createContext(
    const std::string& extensionId, const std::string&)
{
    if (extensionId == CONTACTS_EXTENSION_ID)
        return std::make_shared<DesktopContactsContext>();
    if (extensionId == MEDIA_COMPONENTS_EXTENSION_ID)
        return std::make_shared<DesktopMediaComponents>();
    return nullptr;
}

}  // namespace platform::device
