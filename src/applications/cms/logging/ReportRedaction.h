#pragma once

#include <string>

namespace applications::cms::logging {

// Takes what identifies a person or grants access out of a text bound for an error report: e-mail
// addresses, the user's name, the queries of absolute addresses (signed file links), credentials,
// keys and client ids in name=value form, and client and session ids where a line names them.
class ReportRedaction {
public:
    static inline const std::string REDACTED = "[redacted]";

    // `userName` is replaced where it stands as a word of its own; empty leaves names alone.
    static std::string redact(const std::string& text, const std::string& userName = {});
};

}  // namespace applications::cms::logging
