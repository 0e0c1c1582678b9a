#pragma once

#include <string>

namespace foundation::utils {

// Namespace names of the content documents.
class NamespaceConstants {
public:
    // A prefix bound to a namespace name.
    struct Namespace {
        std::string prefix;
        std::string uri;
    };

    static inline const std::string IMS_MANIFEST_DEFAULT = "http://www.imsglobal.org/xsd/imscp_v1p1";
    static inline const std::string IMS_MANIFEST_METADATA = "http://www.imsglobal.org/xsd/imsmd_v1p2";
    // Settings: the system's own namespaces, the same in every document it reads and writes.
    static inline std::string TOVRAND = "urn:tovrand:content";
    static inline std::string WEBDAV_TOVRAND = "urn:tovrand:webdav";
    static inline const std::string WEBDAV = "DAV:";
    static inline const std::string XLINK = "http://www.w3.org/1999/xlink";
    static inline const std::string SVG12 = "http://www.w3.org/2000/svg";
    static inline const std::string XML = "http://www.w3.org/XML/1998/namespace";

    static inline const std::string TOVRAND_PREFIX = "tovrand";

    NamespaceConstants() = delete;

    // The prefix "tovrand" with the name TOVRAND.
    static Namespace getTovrandNamespace() { return {TOVRAND_PREFIX, TOVRAND}; }
};

}  // namespace foundation::utils
