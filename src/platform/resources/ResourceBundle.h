#pragma once

#include "platform/files/IOResult.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::display {
class BitmapData;
}

namespace platform::resources {

// The texts and pictures of one bundle in one locale. Bundle files are UTF-8 lines "key=value":
// blanks around the key and before the value are dropped, lines starting with "#" or "!" are
// comments, "\" at the end of a line continues the value on the next line, and "\n", "\t", "\\",
// "\=" and "\uXXXX" stand for their characters. A value Embed("picture.png") names a picture file
// relative to the bundle file's folder.
class ResourceBundle {
public:
    ResourceBundle(std::string locale, std::string bundleName, std::map<std::string, std::string> content = {},
        std::string folder = {});

    // Reads a bundle file; "Error #3001: ..." when it cannot be read or is not UTF-8.
    static files::IOResult<std::shared_ptr<ResourceBundle>> load(
        const std::string& path, const std::string& locale, const std::string& bundleName);
    // The entries of a bundle file's text, in the order read; a later key replaces an earlier one.
    static std::map<std::string, std::string> parse(std::string_view text);

    const std::string& locale() const { return m_locale; }
    const std::string& bundleName() const { return m_bundleName; }
    const std::map<std::string, std::string>& content() const { return m_content; }

    // The text of a key as written; none when the key is missing.
    std::optional<std::string> getString(const std::string& key) const;
    // The picture a key names, decoded once and shared; null when the key is missing, names no
    // picture or the picture cannot be read.
    std::shared_ptr<display::BitmapData> getPicture(const std::string& key) const;
    // The file a picture key names; none for a key that names no picture.
    std::optional<std::string> picturePath(const std::string& key) const;

private:
    std::string m_locale;
    std::string m_bundleName;
    std::map<std::string, std::string> m_content;
    std::string m_folder;
    mutable std::map<std::string, std::shared_ptr<display::BitmapData>> m_pictures;
};

}  // namespace platform::resources
