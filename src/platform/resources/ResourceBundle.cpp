#include "platform/resources/ResourceBundle.h"

#include "platform/core/Text.h"
#include "platform/display/BitmapData.h"

#include <QFile>
#include <QImage>
#include <QStringDecoder>

#include <cstring>

namespace platform::resources {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Resolves the escapes of a key or value.
std::string unescape(std::string_view s)
{
    std::u16string units;
    std::size_t start = 0;
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 >= s.size())
            continue;
        out.append(s.substr(start, i - start));
        const char c = s[i + 1];
        if (c == 'u' && i + 5 < s.size()) {
            uint32_t unit = 0;
            bool ok = true;
            for (std::size_t k = i + 2; k < i + 6; ++k) {
                const int d = hexDigit(s[k]);
                ok = ok && d >= 0;
                unit = unit * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
            }
            if (ok) {
                // Surrogate pairs arrive as two escapes.
                units.assign(1, static_cast<char16_t>(unit));
                if (unit >= 0xD800 && unit <= 0xDBFF && i + 11 < s.size() && s[i + 6] == '\\' && s[i + 7] == 'u') {
                    uint32_t low = 0;
                    bool lowOk = true;
                    for (std::size_t k = i + 8; k < i + 12; ++k) {
                        const int d = hexDigit(s[k]);
                        lowOk = lowOk && d >= 0;
                        low = low * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
                    }
                    if (lowOk && low >= 0xDC00 && low <= 0xDFFF) {
                        units += static_cast<char16_t>(low);
                        i += 6;
                    }
                }
                out += core::toUtf8(units);
                i += 5;
                start = i + 1;
                continue;
            }
        }
        switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'f': out += '\f'; break;
        default: out += c;
        }
        ++i;
        start = i + 1;
    }
    out.append(s.substr(start));
    return out;
}

// Whether the line ends in an odd number of backslashes (a continuation).
bool continues(std::string_view line)
{
    std::size_t n = 0;
    while (n < line.size() && line[line.size() - 1 - n] == '\\')
        ++n;
    return n % 2 == 1;
}

std::shared_ptr<display::BitmapData> decodePicture(const std::string& path)
{
    QImage image;
    if (!image.load(QString::fromStdString(path)))
        return nullptr;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto data = display::BitmapData::create(image.width(), image.height(), true, 0);
    if (!data)
        return nullptr;
    auto& pixels = data->pixels();
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&pixels.at(0, y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    return data;
}

}  // namespace

ResourceBundle::ResourceBundle(
    std::string locale, std::string bundleName, std::map<std::string, std::string> content, std::string folder)
    : m_locale(std::move(locale)), m_bundleName(std::move(bundleName)), m_content(std::move(content)),
      m_folder(std::move(folder))
{
}

files::IOResult<std::shared_ptr<ResourceBundle>> ResourceBundle::load(
    const std::string& path, const std::string& locale, const std::string& bundleName)
{
    using Result = files::IOResult<std::shared_ptr<ResourceBundle>>;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure("Unable to read the resource bundle " + path);
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(bytes));
    if (decoder.hasError())
        return Result::failure("The resource bundle " + path + " is not UTF-8 text");
    std::string text = bytes.toStdString();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return Result::success(std::make_shared<ResourceBundle>(locale, bundleName, parse(text), folder));
}

std::map<std::string, std::string> ResourceBundle::parse(std::string_view text)
{
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    std::string logical;
    bool continuing = false;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        line.remove_prefix(first);
        if (!continuing && (line.empty() || line[0] == '#' || line[0] == '!')) {
            if (end == text.size())
                break;
            continue;
        }
        const bool more = continues(line);
        logical.append(line.substr(0, more ? line.size() - 1 : line.size()));
        continuing = more;
        if (more && end < text.size())
            continue;
        continuing = false;

        // The key runs to the first unescaped "=" or ":".
        std::size_t sep = 0;
        while (sep < logical.size() && logical[sep] != '=' && logical[sep] != ':') {
            if (logical[sep] == '\\')
                ++sep;
            ++sep;
        }
        std::string_view key = std::string_view(logical).substr(0, std::min(sep, logical.size()));
        while (!key.empty() && isBlank(key.back()))
            key.remove_suffix(1);
        std::string_view value;
        if (sep < logical.size()) {
            value = std::string_view(logical).substr(sep + 1);
            while (!value.empty() && isBlank(value.front()))
                value.remove_prefix(1);
        }
        if (!key.empty())
            out[unescape(key)] = unescape(value);
        logical.clear();
        if (end == text.size())
            break;
    }
    return out;
}

std::optional<std::string> ResourceBundle::getString(const std::string& key) const
{
    auto found = m_content.find(key);
    if (found == m_content.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> ResourceBundle::picturePath(const std::string& key) const
{
    auto value = getString(key);
    if (!value)
        return std::nullopt;
    const std::string v = core::trim(*value);
    static const std::string open = "Embed(";
    if (v.rfind(open, 0) != 0 || v.size() < open.size() + 3 || v.back() != ')')
        return std::nullopt;
    std::string inner = core::trim(std::string_view(v).substr(open.size(), v.size() - open.size() - 1));
    if (inner.size() < 2 || (inner.front() != '"' && inner.front() != '\'') || inner.back() != inner.front())
        return std::nullopt;
    inner = inner.substr(1, inner.size() - 2);
    if (inner.empty())
        return std::nullopt;
    if (inner.front() == '/' || m_folder.empty())
        return inner;
    return m_folder + "/" + inner;
}

std::shared_ptr<display::BitmapData> ResourceBundle::getPicture(const std::string& key) const
{
    auto cached = m_pictures.find(key);
    if (cached != m_pictures.end())
        return cached->second;
    auto path = picturePath(key);
    if (!path)
        return nullptr;
    auto picture = decodePicture(*path);
    if (picture)
        m_pictures[key] = picture;
    return picture;
}

}  // namespace platform::resources
