#pragma once

#include "platform/ui/StyleDeclaration.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// A parsed style sheet in a small CSS subset:
//   selector[, selector] { name: value; ... }    selectors kept as written ("a.b.Class", ".name", "#id");
//                                                 a namespace prefix "s|" is dropped
//   @namespace ...;                               ignored
//   @font-face { ... }                            kept apart for the font registry
//   /* comments */
// Names written with hyphens become camel case ("font-size" is "fontSize"). Values: numbers (a "px" or
// "pt" unit is dropped), colours "#RGB", "#RRGGBB", "0xRRGGBB" and the sixteen basic colour names,
// true and false, quoted or bare texts, lists separated by commas, url("file") pictures read relative
// to the sheet's folder, image-set(url("a") 160dpi, url("b") 320dpi) pictures chosen by density class,
// and ClassReference("pkg.Class") classes.
class StyleSheet {
public:
    // Throws platform::Error with the line of the first mistake.
    static StyleSheet parse(const std::string& text, const std::string& pictureFolder = {}, int densityClass = 160);

    // One declaration per selector and rule, in the order written.
    const std::vector<StyleDeclarationPtr>& rules() const { return m_rules; }
    const std::vector<StyleDeclarationPtr>& fontFaces() const { return m_fontFaces; }

private:
    std::vector<StyleDeclarationPtr> m_rules;
    std::vector<StyleDeclarationPtr> m_fontFaces;
};

}  // namespace platform::ui
