#include "platform/text/FontRegistry.h"

#include "platform/files/RegularFile.h"
#include "platform/logging/LogEvent.h"
#include "platform/logging/PlatformLog.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"

#include <QByteArray>
#include <QFileInfo>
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
    std::string file;  // a font file not read yet: it is read at the first lookup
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

// The id Qt gave an application font and the family it defines; none (and the font removed again) when
// Qt refused it or it defines no family.
std::optional<std::pair<int, std::string>> familyOf(int id)
{
    if (id < 0)
        return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return std::nullopt;
    }
    return std::make_pair(id, families.first().toStdString());
}

// Adds font data to Qt's application fonts; the face it holds, or none.
std::optional<std::pair<int, FontRegistry::Face>> addFont(const QByteArray& bytes)
{
    const QRawFont raw(bytes, 12);
    if (!raw.isValid())
        return std::nullopt;
    const auto added = familyOf(QFontDatabase::addApplicationFontFromData(bytes));
    if (!added)
        return std::nullopt;
    FontRegistry::Face face;
    face.family = added->second;
    face.bold = raw.weight() >= QFont::DemiBold;
    face.italic = raw.style() != QFont::StyleNormal;
    return std::make_pair(added->first, face);
}

// Adds the font file at `path` to Qt's application fonts, read by the font engine as it needs it and not
// kept in memory; its id and the family it defines, or none when it holds no font.
std::optional<std::pair<int, std::string>> addFontFile(const std::string& path)
{
    return familyOf(QFontDatabase::addApplicationFont(QString::fromStdString(path)));
}

bool isRegistrable(const std::string& family, const std::string& style, const std::string& kind)
{
    return !family.empty() && FontStyle::isValid(style) && (kind == FontType::EMBEDDED || kind == FontType::EMBEDDED_CFF);
}

// A font file larger than this is not read.
constexpr uint64_t MAX_FONT_FILE_BYTES = 64ull << 20;

const std::array<const char*, 4> VARIANTS = {"-Regular", "-Bold", "-Italic", "-BoldItalic"};

// One shipped file family: each of its four files is loaded when a device lookup first needs it.
struct Shipped {
    explicit Shipped(const std::string* file) : file(file) {}

    const std::string* file;
    std::array<bool, 4> tried{};
    std::array<int, 4> ids{-1, -1, -1, -1};
    // The family name the files define.
    std::string family;
};

}  // namespace

struct FontRegistry::Impl {
    std::vector<Entry> entries;
    std::string defaultFolder = DEFAULT_FONT_FOLDER;
    std::array<Shipped, 3> shipped{Shipped(&SANS_FILE), Shipped(&SERIF_FILE), Shipped(&MONO_FILE)};

    Shipped& shippedFor(const std::string& file)
    {
        return *std::find_if(shipped.begin(), shipped.end(), [&](const Shipped& s) { return *s.file == file; });
    }

    // Gives the entry its place among Qt's fonts for `bytes`: the one of a registered entry with the
    // same data, else a new one; false when the data holds no font.
    bool take(Entry& entry, const QByteArray& bytes)
    {
        // The same font under several names holds its data, and its place among Qt's fonts, once.
        for (const auto& existing : entries) {
            if (existing.qtId >= 0 && existing.bytes == bytes) {
                entry.qtId = existing.qtId;
                entry.face = existing.face;
                entry.bytes = existing.bytes;
                return true;
            }
        }
        auto added = addFont(bytes);
        if (!added)
            return false;
        entry.qtId = added->first;
        entry.face = added->second;
        entry.bytes = bytes;
        return true;
    }

    // Puts the entry in the list, in place of the one of the same family, style and kind; the Qt font
    // of the entry it replaced (-1 when none).
    int place(Entry entry)
    {
        for (auto& existing : entries) {
            if (existing.font == entry.font) {
                const int replaced = existing.qtId;
                existing = std::move(entry);
                return replaced;
            }
        }
        entries.push_back(std::move(entry));
        return -1;
    }

    // Reads the font file of an entry registered by its file, once for every entry of that file.
    void read(Entry& entry)
    {
        const std::string path = entry.file;
        const auto file = files::RegularFile::read(path, MAX_FONT_FILE_BYTES);
        const QByteArray bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
        if (!file.ok())
            logging::platformLog(logging::LogLevel::WARN, "Unable to load the font " + path + ": " + file.reason);
        else if (bytes.isEmpty() || !take(entry, bytes))
            logging::platformLog(logging::LogLevel::WARN, "Unable to load the font " + path);
        for (auto& other : entries) {
            if (other.file != path)
                continue;
            other.file.clear();
            other.qtId = entry.qtId;
            other.face = entry.face;
            other.bytes = entry.bytes;
        }
    }

    // Loads the variant (0 regular, 1 bold, 2 italic, 3 bold italic) unless it was tried before.
    bool load(Shipped& files, std::size_t variant)
    {
        if (!files.tried[variant]) {
            files.tried[variant] = true;
            const std::string path = defaultFolder + "/" + *files.file + VARIANTS[variant] + ".ttf";
            if (const auto added = addFontFile(path)) {
                files.ids[variant] = added->first;
                files.family = added->second;
            } else {
                logging::platformLog(logging::LogLevel::WARN, "Unable to load the shipped font " + path);
            }
        }
        return files.ids[variant] >= 0;
    }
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
    if (!isRegistrable(family, style, kind) || data.empty())
        return false;
    Entry entry{{family, style, kind}, -1, {}, {}, {}};
    if (!m_impl->take(entry, QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()))))
        return false;
    releaseQtFont(m_impl->place(std::move(entry)));
    return true;
}

bool FontRegistry::registerFontFile(
    const std::string& family, const std::string& style, const std::string& kind, const std::string& path)
{
    if (!isRegistrable(family, style, kind))
        return false;
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile() || !file.isReadable() || file.size() == 0)
        return false;
    releaseQtFont(m_impl->place(Entry{{family, style, kind}, -1, {}, {}, path}));
    return true;
}

void FontRegistry::releaseQtFont(int qtId)
{
    if (qtId < 0)
        return;
    const bool held = std::any_of(
        m_impl->entries.begin(), m_impl->entries.end(), [qtId](const Entry& e) { return e.qtId == qtId; });
    if (!held)
        QFontDatabase::removeApplicationFont(qtId);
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
    const std::string& family, bool bold, bool italic, const std::string& kind)
{
    const Font wanted{family, FontStyle::of(bold, italic), kind};
    for (auto& entry : m_impl->entries) {
        if (entry.font != wanted)
            continue;
        if (!entry.file.empty())
            m_impl->read(entry);
        if (entry.qtId < 0)
            return std::nullopt;
        return entry.face;
    }
    return std::nullopt;
}

std::optional<FontRegistry::Face> FontRegistry::deviceFace(const std::string& family, bool bold, bool italic)
{
    Shipped& files = m_impl->shippedFor(shippedFileFor(family));
    if (!m_impl->load(files, (bold ? 1 : 0) + (italic ? 2 : 0)))
        return std::nullopt;
    Face face;
    face.family = files.family;
    face.bold = bold;
    face.italic = italic;
    return face;
}

void FontRegistry::setDefaultFontFolder(const std::string& folder)
{
    if (folder == m_impl->defaultFolder)
        return;
    m_impl->defaultFolder = folder;
    for (auto& files : m_impl->shipped) {
        for (int id : files.ids)
            if (id >= 0)
                QFontDatabase::removeApplicationFont(id);
        files = Shipped(files.file);
    }
}

bool FontRegistry::loadDefaultFonts()
{
    bool all = true;
    for (auto& files : m_impl->shipped)
        for (std::size_t variant = 0; variant < VARIANTS.size(); ++variant)
            all = m_impl->load(files, variant) && all;
    return all;
}

bool FontRegistry::defaultFontsLoaded() const
{
    return std::all_of(m_impl->shipped.begin(), m_impl->shipped.end(), [](const Shipped& s) {
        return std::all_of(s.ids.begin(), s.ids.end(), [](int id) { return id >= 0; });
    });
}

void FontRegistry::clear()
{
    std::vector<int> ids;
    for (const auto& entry : m_impl->entries)
        if (entry.qtId >= 0 && std::find(ids.begin(), ids.end(), entry.qtId) == ids.end())
            ids.push_back(entry.qtId);
    m_impl->entries.clear();
    for (int id : ids)
        QFontDatabase::removeApplicationFont(id);
}

}  // namespace platform::text
