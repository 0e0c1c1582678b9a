#pragma once

#include "platform/core/ClassName.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace applications::common::gui::waveform {

// Where the editor's pictures (waveforms, thumbnails) may come from: an address is taken only when it is
// http or https, names the content host or one of the trusted network addresses, carries no user part
// and has no ".." segment, plain or percent-encoded.
class PictureAddress {
    PLATFORM_CLASS_NAME("applications.common.gui.waveform::PictureAddress")
public:
    using TrustedAddresses = std::function<std::vector<std::string>()>;

    PictureAddress() = delete;

    // The text itself when it holds "://", else `host` + `joint` + the text.
    static std::string resolve(const std::string& text, const std::string& host, const std::string& joint);
    // Why the address is refused, or none when it may be loaded.
    static std::optional<std::string> refusal(const std::string& address);

    // The network addresses trusted beside the content host, read at each check; none by default.
    static void setTrustedAddresses(TrustedAddresses addresses);
    static const TrustedAddresses& trustedAddresses();
};

}  // namespace applications::common::gui::waveform
