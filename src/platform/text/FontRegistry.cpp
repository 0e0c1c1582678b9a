#include "platform/text/FontRegistry.h"

#include "platform/logging/LogEvent.h"
#include "platform/logging/PlatformLog.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <array>

namespace platform::text {

namespace {


struct Entry {
    Font font;
    int qtId = -1;
    FontRegistry::Face face;
    QByteArray bytes;  // shared with every entry of the same data, and with Qt's copy
};

std::string lowerAscii(std::string s)
{
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The shipped file family a device family maps to.
const std::string& shippedFileFor(const std::string& family)
{
    static const std::array<std::string, 7> serif
        = {"times new roman", "timesnewroman", "times", "_serif", "serif", "liberation serif", "times roman"};
    static const std::array<std::string, 6> mono
        = {"courier new", "courier", "_typewriter", "monospace", "liberation mono", "mono"};
    const std::string f = lowerAscii(family);
    if (std::find(serif.begin(), serif.end(), f) != serif.end())
        return FontRegistry::SERIF_FILE;
    if (std::find(mono.begin(), mono.end(), f) != mono.end())
        return FontRegistry::MONO_FILE;
    return FontRegistry::SANS_FILE;
}

// Adds font data, or the font file at `path` when no data is given, to Qt's application fonts; the face
// it holds, or none. A file is read by the font engine as it needs it, not kept in memory.
std::optional<std::pair<int, FontRegistry::Face>> addFont(const QByteArray& bytes, const QString& path = {})
{
    const QRawFont raw = path.isEmpty() ? QRawFont(bytes, 12) : QRawFont(path, 12);
    if (!raw.isValid())
        return std::nullopt;
    const int id = path.isEmpty() ? QFontDatabase::addApplicationFontFromData(bytes)
                                  : QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return std::nullopt;
    }
    FontRegistry::Face face;
    face.family = families.first().toStdString();
    face.bold = raw.weight() >= QFont::DemiBold;
    face.italic = raw.style() != QFont::StyleNormal;
    return std::make_pair(id, face);
}

}  // namespace

struct FontRegistry::Impl {
    std::vector<Entry> entries;
    std::string defaultFolder = DEFAULT_FONT_FOLDER;
    bool defaultsTried = false;
    bool defaultsLoaded = false;
    std::vector<int> defaultIds;
    // Family names of the shipped files, by file family.
    std::string sansFamily, serifFamily, monoFamily;
};

FontRegistry::FontRegistry() : m_impl(std::make_unique<Impl>()) {}
FontRegistry::~FontRegistry() = default;

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

bool FontRegistry::isFontData(const std::vector<uint8_t>& data)
{
    if (data.empty())
        return false;
    const QRawFont raw(QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())), 12);
    return raw.isValid();
}

bool FontRegistry::registerFont(
    const std::string& family, const std::string& style, const std::string& kind, const std::vector<uint8_t>& data)
{
    if (family.empty() || !FontStyle::isValid(style) || (kind != FontType::EMBEDDED && kind != FontType::EMBEDDED_CFF)
        || data.empty())
        return false;
    // The same font under several names holds its data once.
    QByteArray bytes;
    for (const auto& existing : m_impl->entries) {
        if (static_cast<std::size_t>(existing.bytes.size()) == data.size()
            && std::equal(data.begin(), data.end(), reinterpret_cast<const uint8_t*>(existing.bytes.constData()))) {
            bytes = existing.bytes;
            break;
        }
    }
    if (bytes.isNull())
        bytes = QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    auto added = addFont(bytes);
    if (!added)
        return false;
    Entry entry{{family, style, kind}, added->first, added->second, bytes};
    for (auto& existing : m_impl->entries) {
        if (existing.font == entry.font) {
            QFontDatabase::removeApplicationFont(existing.qtId);
            existing = entry;
            return true;
        }
    }
    m_impl->entries.push_back(std::move(entry));
    return true;
}

std::vector<Font> FontRegistry::enumerateFonts(bool withDeviceFonts) const
{
    std::vector<Font> out;
    for (const auto& entry : m_impl->entries)
        out.push_back(entry.font);
    if (withDeviceFonts)
        for (const char* family : {"Arial", "Helvetica", "Times New Roman", "Courier New"})
            out.push_back({family, FontStyle::REGULAR, FontType::DEVICE});
    return out;
}

bool FontRegistry::hasFont(const std::string& family, const std::string& style, const std::string& kind) const
{
    return std::any_of(m_impl->entries.begin(), m_impl->entries.end(),
        [&](const Entry& e) { return e.font == Font{family, style, kind}; });
}

std::optional<FontRegistry::Face> FontRegistry::embeddedFace(
    const std::string& family, bool bold, bool italic, const std::string& kind) const
{
    const Font wanted{family, FontStyle::of(bold, italic), kind};
    for (const auto& entry : m_impl->entries)
        if (entry.font == wanted)
            return entry.face;
    return std::nullopt;
}

std::optional<FontRegistry::Face> FontRegistry::deviceFace(const std::string& family, bool bold, bool italic)
{
    if (!m_impl->defaultsTried)
        loadDefaultFonts();
    if (!m_impl->defaultsLoaded)
        return std::nullopt;
    const std::string& file = shippedFileFor(family);
    Face face;
    face.family = file == SERIF_FILE ? m_impl->serifFamily : file == MONO_FILE ? m_impl->monoFamily : m_impl->sansFamily;
    face.bold = bold;
    face.italic = italic;
    return face;
}

void FontRegistry::setDefaultFontFolder(const std::string& folder)
{
    if (folder == m_impl->defaultFolder)
        return;
    m_impl->defaultFolder = folder;
    for (int id : m_impl->defaultIds)
        QFontDatabase::removeApplicationFont(id);
    m_impl->defaultIds.clear();
    m_impl->defaultsTried = false;
    m_impl->defaultsLoaded = false;
}

bool FontRegistry::loadDefaultFonts()
{
    if (m_impl->defaultsTried)
        return m_impl->defaultsLoaded;
    m_impl->defaultsTried = true;
    for (const std::string* file : {&SANS_FILE, &SERIF_FILE, &MONO_FILE}) {
        for (const char* variant : {"-Regular", "-Bold", "-Italic", "-BoldItalic"}) {
            const std::string path = m_impl->defaultFolder + "/" + *file + variant + ".ttf";
            const auto added = addFont({}, QString::fromStdString(path));
            if (!added) {
                logging::platformLog(logging::LogLevel::WARN, "Unable to load the shipped font " + path);
                m_impl->defaultsLoaded = false;
                return false;
            }
            m_impl->defaultIds.push_back(added->first);
            std::string& family = *file == SERIF_FILE ? m_impl->serifFamily
                : *file == MONO_FILE                  ? m_impl->monoFamily
                                                      : m_impl->sansFamily;
            family = added->second.family;
        }
    }
    m_impl->defaultsLoaded = true;
    return true;
}

bool FontRegistry::defaultFontsLoaded() const
{
    return m_impl->defaultsLoaded;
}

void FontRegistry::clear()
{
    for (const auto& entry : m_impl->entries)
        QFontDatabase::removeApplicationFont(entry.qtId);
    m_impl->entries.clear();
}

}  // namespace platform::text
