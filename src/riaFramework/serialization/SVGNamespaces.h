#pragma once

#include <string>

namespace riaFramework::serialization {

// The namespaces of the drawing document. The root declares all three and no other element declares one: SVG as
// the default namespace, the framework's own under the prefix "tovrand", XLink under "xlink". The framework's URI
// is a setting shared with the movie project document, which names the same value.
struct SVGNamespaces {
    static inline const std::string NS_SVG = "http://www.w3.org/2000/svg";
    static inline const std::string NS_XLINK = "http://www.w3.org/1999/xlink";
    static inline std::string NS_TOVRAND = "http://www.tovrand.com/smil";
    static inline const std::string TOVRAND_PREFIX = "tovrand";
    static inline const std::string XLINK_PREFIX = "xlink";
    // The root's default-namespace declaration exactly as written; readers cut it out before parsing.
    static inline const std::string SVG_DEFAULT_DECLARATION = "xmlns=\"http://www.w3.org/2000/svg\"";
};

}  // namespace riaFramework::serialization
