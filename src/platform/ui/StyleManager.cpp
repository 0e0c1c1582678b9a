#include "platform/ui/StyleManager.h"

#include "platform/core/Error.h"
#include "platform/ui/StyleSheet.h"

#include <fstream>
#include <sstream>

namespace platform::ui {

namespace {
const std::set<std::string, std::less<>>& defaultInheriting()
{
    static const std::set<std::string, std::less<>> names{"color", "fontFamily", "fontSize", "fontWeight",
        "fontStyle", "textAlign", "textDecoration", "letterSpacing", "leading", "kerning", "locale", "focusColor",
        "direction"};
    return names;
}
}  // namespace

StyleManager::StyleManager() : m_inheriting(defaultInheriting()) {}

StyleManager& StyleManager::instance()
{
    static StyleManager manager;
    return manager;
}

StyleDeclarationPtr StyleManager::getStyleDeclaration(const std::string& selector) const
{
    auto it = m_declarations.find(selector);
    return it == m_declarations.end() ? nullptr : it->second;
}

void StyleManager::setStyleDeclaration(const std::string& selector, StyleDeclarationPtr declaration)
{
    if (declaration)
        m_declarations[selector] = std::move(declaration);
    else
        m_declarations.erase(selector);
    declarationChanged();
}

StyleDeclarationPtr StyleManager::declaration(const std::string& selector)
{
    auto& slot = m_declarations[selector];
    if (!slot) {
        slot = std::make_shared<StyleDeclaration>(selector);
        declarationChanged();
    }
    return slot;
}

void StyleManager::clearStyleDeclaration(const std::string& selector)
{
    setStyleDeclaration(selector, nullptr);
}

std::vector<std::string> StyleManager::selectors() const
{
    std::vector<std::string> out;
    for (const auto& entry : m_declarations)
        out.push_back(entry.first);
    return out;
}

void StyleManager::clear()
{
    m_declarations.clear();
    m_inheriting = defaultInheriting();
    declarationChanged();
}

void StyleManager::apply(const StyleSheet& sheet)
{
    for (const auto& rule : sheet.rules())
        declaration(rule->selector())->merge(*rule);
}

void StyleManager::loadStyleSheetFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Error("cannot read the style sheet " + path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string folder;
    if (auto slash = path.find_last_of('/'); slash != std::string::npos)
        folder = path.substr(0, slash + 1);
    try {
        apply(StyleSheet::parse(text.str(), folder, m_densityClass));
    } catch (const Error& e) {
        throw Error(path + ": " + e.what());
    }
}

}  // namespace platform::ui
