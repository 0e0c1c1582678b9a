#pragma once

#include "riaFramework/serialization/SVGNamespaces.h"

#include <string>

namespace applications::cinefold::enums {

// The namespaces of the project document: SMIL 2.1 Language for its structure and media elements, and the
// maker's own namespace for everything else. The maker's URI is a setting shared by writer, reader and store, and
// by the drawing documents that the project stores: one value, held with the drawing document's namespaces.
struct SMILNamespaces {
    static inline const std::string NS_SMIL = "http://www.w3.org/2005/SMIL21/Language";
    static inline std::string& NS_TOVRAND = riaFramework::serialization::SVGNamespaces::NS_TOVRAND;
};

}  // namespace applications::cinefold::enums
