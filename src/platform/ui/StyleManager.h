#pragma once

#include "platform/ui/StyleDeclaration.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform::ui {

class StyleSheet;

// The registry of style declarations by selector text, exactly as written: type selectors (short or
// dotted class names, "com.pkg.Class"), ".styleName", "#id" and "global". Also knows which styles a
// component inherits from its ancestors.
class StyleManager {
public:
    static inline const std::string GLOBAL = "global";

    static StyleManager& instance();

    StyleDeclarationPtr getStyleDeclaration(const std::string& selector) const;
    // Replaces the declaration of a selector; null removes it.
    void setStyleDeclaration(const std::string& selector, StyleDeclarationPtr declaration);
    // The declaration of a selector, made empty when there is none.
    StyleDeclarationPtr declaration(const std::string& selector);
    void clearStyleDeclaration(const std::string& selector);
    std::vector<std::string> selectors() const;
    // Drops every declaration and restores the default inheriting styles.
    void clear();

    // Styles that a component without its own value takes from its nearest component ancestor.
    bool isInheritingStyle(const std::string& name) const { return m_inheriting.count(name) > 0; }
    void registerInheritingStyle(const std::string& name)
    {
        if (m_inheriting.insert(name).second)
            declarationChanged();
    }

    // The density class a style sheet's pictures are chosen for (160, 240, 320...).
    int densityClass() const { return m_densityClass; }
    void setDensityClass(int dpi) { m_densityClass = dpi; }

    // Adds the declarations of a parsed sheet: a selector already present takes the sheet's styles over
    // its own.
    void apply(const StyleSheet& sheet);
    // Parses a style sheet file and applies it; pictures are read relative to the file's folder.
    // Throws platform::Error naming the file and line when the file cannot be read or parsed.
    void loadStyleSheetFile(const std::string& path);

    // Goes up with every change of a declaration.
    uint64_t generation() const { return m_generation; }
    void declarationChanged() { ++m_generation; }

private:
    StyleManager();

    std::map<std::string, StyleDeclarationPtr, std::less<>> m_declarations;
    std::set<std::string, std::less<>> m_inheriting;
    int m_densityClass = 160;
    uint64_t m_generation = 0;
};

}  // namespace platform::ui
