#include "applications/cinefold/serialization/Serializer.h"

#include "applications/cinefold/serialization/ExactClipTimes.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "foundation/utils/TimeFormatter.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/StreamModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/filters/IRealTimeUpdatebleFilter.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UID.h"
#include "platform/ui/CursorManager.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/QualifiedName.h"
#include "platform/xml/XMLParseResult.h"
#include "platform/xml/XMLWriter.h"
#include "riaFramework/filters/FilterRegistry.h"
#include "riaFramework/filters/IColorFilter.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/Serializer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

namespace applications::cinefold::serialization {

namespace core = platform::core;
using foundation::utils::TimeFormatter;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::content::PropertyGraph;
using kernel::content::PropertyGraphPtr;
using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ContentModelLoader;
using kernel::contentModels::ImageModel;
using kernel::contentModels::SVGModel;
using kernel::contentModels::StreamModel;
using kernel::contentModels::VideoModel;
using kernel::dataModel::ObjectFactory;
using platform::xml::XMLNode;
using Constants = managers::SMILManagerConstants;
using managers::LayerManager;
using controls::comiqoImporter::ComiqoImports;

namespace {

const std::string CT_VIDEO = "content_video";
const std::string CT_IMAGE = "content_image";
const std::string CT_IMAGE_TRANSITION = "content_image_transition";
const std::string CT_SOUND = "content_sound";
const std::string CT_DRAWING = "content_drawing";
const std::string CT_VIDEO_FLASH = "content_video_flash";

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Sorts keeping equal elements in their order; a range in order already is left as it is.
template <typename Range, typename Less>
void sortInOrder(Range& range, Less less)
{
    if (!std::is_sorted(range.begin(), range.end(), less))
        std::stable_sort(range.begin(), range.end(), less);
}

// About the length of a clip's element with its envelope, to make room for the document at once.
constexpr std::size_t CLIP_TEXT = 640;

// The digits of a whole number below 2^32, pairs at a time from the end; its end.
char* putDigits(char* out, uint32_t value)
{
    static constexpr char PAIRS[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static constexpr uint32_t POWERS[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    // The number of digits from the number of bits: log10(2) is about 1233 / 4096.
    const auto below = static_cast<std::size_t>((std::bit_width(value | 1) * 1233) >> 12);
    char* const end = out + below + ((value | 1) >= POWERS[below] ? 1 : 0);
    char* at = end;
    while (value >= 100) {
        const uint32_t pair = value % 100;
        value /= 100;
        at -= 2;
        std::memcpy(at, PAIRS + 2 * pair, 2);
    }
    if (value >= 10) {
        at -= 2;
        std::memcpy(at, PAIRS + 2 * value, 2);
    } else {
        *--at = static_cast<char>('0' + value);
    }
    return end;
}

// Whether a text holds a byte outside ASCII, read a word at a time.
bool anyBeyondASCII(std::string_view text)
{
    const char* const p = text.data();
    const std::size_t n = text.size();
    uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, sizeof word);
        bits |= word;
    }
    for (; i < n; ++i)
        bits |= static_cast<unsigned char>(p[i]);
    return (bits & 0x8080808080808080ull) != 0;
}

// Whether an attribute value is written otherwise than it stands: XML's escapes, or characters outside ASCII.
bool needsEscape(std::string_view text)
{
    return platform::xml::XMLWriter::needsAttributeEscape(text) || anyBeyondASCII(text);
}

// Appends an attribute value as it stands between the quotes. The document declares ISO-8859-1, so every
// character outside ASCII is written as a character reference: the text then reads the same to a reader
// that honours the declaration and to one that takes the bytes as UTF-8. Bytes that are no UTF-8, and
// code points that XML does not allow, are written as U+FFFD.
void appendAttributeText(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto reference = [&out](uint32_t codePoint) {
        if (codePoint == 0xFFFE || codePoint == 0xFFFF)
            codePoint = 0xFFFD;
        char digits[8];
        int n = 0;
        do {
            digits[n++] = HEX[codePoint & 0xF];
            codePoint >>= 4;
        } while (codePoint);
        out += "&#x";
        while (n > 0)
            out += digits[--n];
        out += ';';
    };
    while (!text.empty()) {
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
            ++ascii;
        platform::xml::XMLWriter::appendAttributeValue(out, text.substr(0, ascii));
        text.remove_prefix(ascii);
        std::size_t beyond = 0;
        while (beyond < text.size() && static_cast<unsigned char>(text[beyond]) >= 0x80)
            ++beyond;
        const std::u16string units = core::toUtf16(text.substr(0, beyond));
        for (std::size_t i = 0; i < units.size(); ++i) {
            const char16_t unit = units[i];
            if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
                reference(0x10000 + ((uint32_t(unit) - 0xD800) << 10) + (uint32_t(units[++i]) - 0xDC00));
            else
                reference(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
        }
        text.remove_prefix(beyond);
    }
}

// The text of a write, laid out in the string it goes to, after what that string holds: room is made ahead
// in blocks, so each piece costs one check for room instead of a call. finish() cuts the string to what
// was written.
class TextOut {
public:
    explicit TextOut(std::string& text) : m_text(text) { point(text.size()); }

    std::size_t size() const { return static_cast<std::size_t>(m_cursor - m_text.data()); }
    // Drops what was written after `size`.
    void truncate(std::size_t size) { m_cursor = m_text.data() + size; }
    // Capacity for n more characters, made now.
    void reserve(std::size_t n)
    {
        const std::size_t used = size();
        m_text.reserve(used + n);
        point(used);
    }
    void finish() { m_text.resize(size()); }

    template <std::size_t N>
    [[gnu::always_inline]] void literal(const char (&text)[N])
    {
        char* const to = room(N - 1);
        std::memcpy(to, text, N - 1);
        m_cursor = to + N - 1;
    }
    [[gnu::always_inline]] void put(char c)
    {
        char* const to = room(1);
        *to = c;
        m_cursor = to + 1;
    }
    [[gnu::always_inline]] void put(std::string_view text)
    {
        const std::size_t n = text.size();
        const char* const from = text.data();
        char* const to = room(n);
        // Short texts as two overlapping moves of a fixed width, without a call.
        if (n >= 16 && n <= 32) {
            std::memcpy(to, from, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        } else if (n >= 8 && n < 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else {
            std::memcpy(to, from, n);
        }
        m_cursor = to + n;
    }
    // The first n characters of a text that is readable for at least `width` characters.
    static constexpr std::size_t PADDED = 32;
    template <std::size_t width = PADDED>
    [[gnu::always_inline]] void putPadded(const char* text, std::size_t n)
    {
        char* const to = room(width);
        std::memcpy(to, text, width);
        m_cursor = to + n;
    }
    void escaped(std::string_view text)
    {
        if (!needsEscape(text)) {
            put(text);
            return;
        }
        escapedWithin(text);
    }
    [[gnu::noinline]] void escapedWithin(std::string_view text)
    {
        m_scratch.clear();
        appendAttributeText(m_scratch, text);
        put(m_scratch);
    }
    void number(double value)
    {
        // Whole numbers that a double holds exactly print as their digits, as core::appendNumber has them.
        if (value >= 0 && value < 4294967296.0) {
            if (const auto whole = static_cast<uint32_t>(value); whole == value) {
                char* const to = room(10);
                m_cursor = putDigits(to, whole);
                return;
            }
        }
        if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
            char* const to = room(24);
            m_cursor = std::to_chars(to, to + 24, static_cast<int64_t>(value)).ptr;
            return;
        }
        m_scratch.clear();
        core::appendNumber(m_scratch, value);
        put(m_scratch);
    }
    void clock(uint32_t ms)
    {
        char* const to = room(TimeFormatter::DECIMAL_FORMAT_ROOM);
        m_cursor = TimeFormatter::putDecimalFormatMs(to, ms);
    }
    void newLine(int level)
    {
        static constexpr char LINE[PADDED + 1] = "\n                               ";
        const std::size_t width = static_cast<std::size_t>(level) * 2;
        if (width < PADDED) {
            putPadded(LINE, width + 1);
            return;
        }
        put('\n');
        char* const to = room(width);
        std::memset(to, ' ', width);
        m_cursor = to + width;
    }

private:
    // The string is kept at least as long as what is written; the room past it is made in blocks.
    static constexpr std::size_t BLOCK = 8192;

    void point(std::size_t used)
    {
        m_cursor = m_text.data() + used;
        m_end = m_text.data() + m_text.size();
    }
    [[gnu::always_inline]] char* room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_end - m_cursor) < n)
            grow(n);
        return m_cursor;
    }
    [[gnu::noinline]] void grow(std::size_t n)
    {
        const std::size_t used = size();
        m_text.resize(used + std::max(n, BLOCK));
        point(used);
    }

    std::string& m_text;  // at least as long as what is written, which ends at m_cursor
    char* m_cursor = nullptr;
    char* m_end = nullptr;  // the end of the string
    std::string m_scratch;
};

// The media model under a logical name and what it is, looked up once for all the clips over it. Only
// found models are kept: a name without one may get one later (a proxy made while reading).
class ModelsByName {
public:
    struct Entry {
        std::shared_ptr<AbstractMediaModel> model;
        std::shared_ptr<ImageModel> image;
        std::shared_ptr<StreamModel> stream;
        std::shared_ptr<VideoModel> video;
        bool sound = false;  // a stream that is a sound
        bool drawing = false;  // not a stream, a drawing
    };

    const Entry& find(const std::string& name)
    {
        const uint64_t hash = hashOf(name);
        const std::size_t mask = m_size - 1;
        Slot* const slots = table();
        for (std::size_t i = hash & mask; slots[i].kept; i = (i + 1) & mask)
            if (slots[i].hash == hash && platform::xml::QualifiedName::same(slots[i].kept->first, name))
                return slots[i].kept->second;
        auto model = ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(name);
        if (!model) {
            static const Entry none;
            return none;
        }
        auto& kept = m_kept.emplace_back(name, of(std::move(model)));
        if (2 * m_kept.size() > m_size) {
            m_size = std::bit_ceil(4 * m_kept.size());
            m_slots.assign(m_size, Slot{});
            for (auto& each : m_kept)
                place(hashOf(each.first), each);
        } else {
            place(hash, kept);
        }
        return kept.second;
    }
    static Entry of(std::shared_ptr<AbstractMediaModel> model)
    {
        Entry entry;
        entry.stream = std::dynamic_pointer_cast<StreamModel>(model);
        if (entry.stream) {
            entry.video = std::dynamic_pointer_cast<VideoModel>(entry.stream);
            entry.sound = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(entry.stream) != nullptr;
        } else {
            entry.image = std::dynamic_pointer_cast<ImageModel>(model);
            entry.drawing = std::dynamic_pointer_cast<SVGModel>(model) != nullptr;
        }
        entry.model = std::move(model);
        return entry;
    }

private:
    using Kept = std::pair<std::string, Entry>;
    struct Slot {
        uint64_t hash = 0;
        Kept* kept = nullptr;
    };
    // Logical names are short: they are hashed from a few words read at once, which waits less than a
    // byte-wise hash or the library's.
    static uint64_t hashOf(const std::string& name)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(name.data());
        const std::size_t n = name.size();
        const auto word = [&](std::size_t at) {
            uint64_t w;
            std::memcpy(&w, p + at, sizeof w);
            return w;
        };
        const auto half = [&](std::size_t at) {
            uint32_t w;
            std::memcpy(&w, p + at, sizeof w);
            return uint64_t{w};
        };
        uint64_t a = 0, b = 0;
        if (n >= 8) {
            // Every word but the last, then the last eight characters.
            for (std::size_t at = 0; at + 8 < n; at += 8)
                a = mix(a ^ word(at), 0x9E3779B97F4A7C15ull);
            b = word(n - 8);
        } else if (n >= 4) {
            a = half(0);
            b = half(n - 4);
        } else if (n > 0) {
            a = (uint64_t{p[0]} << 16) | (uint64_t{p[n / 2]} << 8) | p[n - 1];
        }
        return mix(a ^ 0xA0761D6478BD642Full, b ^ 0xE7037ED1A0B428DBull ^ n);
    }
    static uint64_t mix(uint64_t x, uint64_t y)
    {
        const unsigned __int128 product = static_cast<unsigned __int128>(x) * y;
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }
    void place(uint64_t hash, Kept& kept)
    {
        const std::size_t mask = m_size - 1;
        Slot* const slots = table();
        std::size_t i = hash & mask;
        while (slots[i].kept)
            i = (i + 1) & mask;
        slots[i] = {hash, &kept};
    }
    Slot* table() { return m_slots.empty() ? m_inline.data() : m_slots.data(); }

    std::deque<Kept> m_kept;  // where entries stay while more are added
    // Open addressing over m_kept, m_size long (a power of two), at most half full: in place while it
    // fits, then on the heap.
    std::array<Slot, 128> m_inline{};
    std::vector<Slot> m_slots;
    std::size_t m_size = 128;
};

// "Y-M-D" of the local date, without leading zeros.
std::string dateText()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday);
}

}  // namespace

namespace {

// A fixed text given when the code is compiled, in which '@' stands for the prefix of the project
// attributes: fixed<"<@GraphPoint">(). Attribute names are given the same way: own<"uid">(value).
template <std::size_t N>
struct Pattern {
    char text[N]{};
    constexpr Pattern() = default;
    constexpr Pattern(const char (&pattern)[N]) { std::copy_n(pattern, N, text); }
    static constexpr std::size_t size = N - 1;
};

// ' @name="'
template <Pattern name>
constexpr Pattern<name.size + 5> ownPattern()
{
    Pattern<name.size + 5> joined;
    joined.text[0] = ' ';
    joined.text[1] = '@';
    std::copy_n(name.text, name.size, joined.text + 2);
    joined.text[name.size + 2] = '=';
    joined.text[name.size + 3] = '"';
    return joined;
}

// The prefix that the prepared texts of UsualText are made with.
constexpr std::string_view USUAL_PREFIX = "tovrand:";

// A pattern with the usual prefix in place of each '@', padded to whole vector moves, and its length.
template <Pattern pattern>
struct UsualText {
    static constexpr std::size_t holes = static_cast<std::size_t>(std::count(pattern.text, pattern.text + pattern.size, '@'));
    static constexpr std::size_t size = pattern.size + holes * (USUAL_PREFIX.size() - 1);
    static constexpr std::size_t width = (size + 15) / 16 * 16;
    static constexpr std::array<char, width> text = [] {
        std::array<char, width> made{};
        std::size_t at = 0;
        for (std::size_t i = 0; i < pattern.size; ++i) {
            if (pattern.text[i] != '@') {
                made[at++] = pattern.text[i];
                continue;
            }
            for (const char c : USUAL_PREFIX)
                made[at++] = c;
        }
        return made;
    }();
};

}  // namespace

// The text of one write and the maps it builds.
struct Serializer::Write {
    TextOut& body;  // the layer elements
    std::string prefix;  // "tovrand:"
    FileResources fileResources;
    std::map<std::string, std::string> clipNames;
    ModelsByName models;

    Write(TextOut& text, std::string ownPrefix)
        : body(text), prefix(std::move(ownPrefix)), m_usualPrefix(prefix == USUAL_PREFIX)
    {
    }

    // The pattern's text with the prefix of this write.
    template <Pattern pattern>
    [[gnu::always_inline]] void fixed()
    {
        using Text = UsualText<pattern>;
        if (m_usualPrefix) {
            body.putPadded<Text::width>(Text::text.data(), Text::size);
            return;
        }
        fixedWithin(std::string_view(pattern.text, pattern.size));
    }
    [[gnu::noinline]] void fixedWithin(std::string_view pattern)
    {
        for (auto at = pattern.find('@'); at != std::string_view::npos; at = pattern.find('@')) {
            body.put(pattern.substr(0, at));
            body.put(prefix);
            pattern.remove_prefix(at + 1);
        }
        body.put(pattern);
    }
    // ' prefix:name="'
    template <Pattern name>
    [[gnu::always_inline]] void ownName()
    {
        fixed<ownPattern<name>()>();
    }
    template <Pattern name>
    void own(std::string_view value)
    {
        ownName<name>();
        body.escaped(value);
        body.put('"');
    }
    template <Pattern name>
    void own(double value)
    {
        ownName<name>();
        body.number(value);
        body.put('"');
    }
    template <Pattern name>
    void own(bool value)
    {
        ownName<name>();
        closedFlag(value);
    }
    // 'true"' or 'false"'
    void closedFlag(bool value)
    {
        if (value)
            body.literal("true\"");
        else
            body.literal("false\"");
    }
    template <Pattern name>
    void own(const char* value)
    {
        own<name>(std::string_view(value));
    }
    template <Pattern name>
    void own(const std::string& value)
    {
        own<name>(std::string_view(value));
    }
    // A clock value, which needs no escaping, after its lead (' name="' and what comes before the value).
    template <std::size_t N>
    void clockAttribute(const char (&lead)[N], uint32_t ms)
    {
        body.literal(lead);
        body.clock(ms);
        body.put('"');
    }

    // The text of a clip volume; the few volumes of a project are each made once.
    const std::string& volumeText(double volume)
    {
        for (const auto& [value, text] : m_volumes)
            if (std::memcmp(&value, &volume, sizeof volume) == 0)
                return text;
        if (m_volumes.size() == VOLUMES_KEPT)
            m_volumes.erase(m_volumes.begin());
        return m_volumes.emplace_back(volume, core::toFixed(volume, 2)).second;
    }

    // What a content type is written as: the element of its clips, or none for one that is not written,
    // and whether the type is written as it stands. The last answer is kept, as clips next to each other
    // mostly share their type.
    struct ClipKind {
        const std::string* element = nullptr;
        bool plainType = false;
    };
    ClipKind kindOf(const std::string& contentType)
    {
        if (m_lastKind.element && contentType == m_lastType)
            return m_lastKind;
        ClipKind kind;
        if (contains(contentType, CT_VIDEO))
            kind.element = &NODE_VIDEO;
        else if (contains(contentType, CT_IMAGE))
            kind.element = &NODE_IMAGE;
        else if (contains(contentType, CT_SOUND))
            kind.element = &NODE_AUDIO;
        else if (contains(contentType, CT_DRAWING))
            kind.element = &NODE_REF;
        kind.plainType = !needsEscape(contentType);
        m_lastType = contentType;
        m_lastKind = kind;
        return kind;
    }

private:
    static constexpr std::size_t VOLUMES_KEPT = 8;
    bool m_usualPrefix;
    std::vector<std::pair<double, std::string>> m_volumes;
    std::string m_lastType;
    ClipKind m_lastKind;
};

// The state of the hand-over that ends a read: the clips walked in order, what the walk carries from one clip
// to the next, and the stored times its rules changed. Kept from one slice to the next.
struct Serializer::Finish {
    // A stored time that the rules change, the clip's first reason, and its times after them.
    struct Change {
        MediaClip* clip;
        uint32_t in, out, newIn, newOut;
        std::string why;
    };

    Clips copy;
    const Clips* list = nullptr;
    std::size_t next = 0;
    ModelsByName models;
    MediaClipPtr previous;
    std::shared_ptr<kernel::transitions::TransitionMediaClip> previousTransition;
    std::vector<std::pair<MediaClipPtr, MediaClipPtr>> transitionSides;
    int64_t shortenedBefore = 0;
    uint32_t previousStoredLength = 0;
    bool previousMissing = false;
    std::vector<Change> changes;
    std::unordered_map<const MediaClip*, std::size_t> changeOf;
    platform::runtime::CallHandle nextSlice;

    void changing(MediaClip& changed, std::string why)
    {
        if (changeOf.emplace(&changed, changes.size()).second)
            changes.push_back({&changed, changed.inPoint(), changed.outPoint(), 0, 0, std::move(why)});
    }
    void settle(const MediaClip* changed)
    {
        if (changes.empty() || !changed)
            return;
        if (auto at = changeOf.find(changed); at != changeOf.end()) {
            changes[at->second].newIn = changed->inPoint();
            changes[at->second].newOut = changed->outPoint();
        }
    }
};

Serializer& Serializer::getInstance()
{
    static Serializer instance;
    return instance;
}

Serializer::Serializer()
{
    m_smilManager = managers::SMILManagerRegistry::instance().smil();
    m_themesManager = &managers::ThemesManager::getInstance();
}


void Serializer::setFileResources(FileResources resources)
{
    clean();
    m_fileResources = std::move(resources);
}

void Serializer::clean()
{
    if (!m_fileResources.empty()) {
        for (const auto& [name, model] : m_fileResources)
            if (model)
                ObjectFactory::removeObject(model->uid());
        m_fileResources.clear();
        m_clipNames.clear();
    }
    m_missingDrawings.clear();
    stopWaitingForLayers();
}

void Serializer::notice(std::string line)
{
    if (m_noticed.insert(line).second)
        m_notices.push_back(std::move(line));
}

std::size_t Serializer::clipsHandedOver() const
{
    return m_finish ? m_finish->next : 0;
}

std::size_t Serializer::clipsToHandOver() const
{
    return m_finish && m_finish->list ? m_finish->list->size() : 0;
}


PropertyGraphPtr Serializer::envelopeAsRead(const MediaClip& clip)
{
    if (m_readEnvelopes.empty())
        return nullptr;
    if (m_readEnvelopeIndex.empty()) {
        m_readEnvelopeIndex.reserve(m_readEnvelopes.size());
        for (std::size_t i = 0; i < m_readEnvelopes.size(); ++i)
            if (auto read = m_readEnvelopes[i].first.lock())
                m_readEnvelopeIndex.emplace(read.get(), i);
    }
    const auto found = m_readEnvelopeIndex.find(&clip);
    if (found == m_readEnvelopeIndex.end())
        return nullptr;
    // Another clip may have been made where a read one was.
    const auto& [read, envelope] = m_readEnvelopes[found->second];
    if (read.lock().get() != &clip || !envelope->graphPoints() || envelope->graphPoints()->empty())
        return nullptr;
    // Trimmed since, the clip has the envelope anchored at its new ends, as it would have kept it.
    const auto& points = *envelope->graphPoints();
    if (points.front()->x == clip.inPoint() && points.back()->x == clip.outPoint())
        return envelope;
    const ExactClipTimes exact;
    MediaClip anchored(clip.logicalName(), "envelope", static_cast<uint32_t>(points.front()->x),
        static_cast<uint32_t>(points.back()->x), envelope->clone());
    anchored.setInPoint(clip.inPoint());
    anchored.setOutPoint(clip.outPoint());
    return anchored.propertyGraph();
}

const std::string* Serializer::missingDrawing(const MediaClip& clip) const
{
    for (const auto& [read, name] : m_missingDrawings)
        if (read.lock().get() == &clip)
            return &name;
    return nullptr;
}

std::shared_ptr<timeline::IMovieSlideManager> Serializer::slideManager() const
{
    auto factory = m_factory.lock();
    return factory ? std::dynamic_pointer_cast<timeline::IMovieSlideManager>(factory->slideManager()) : nullptr;
}

void Serializer::stopWaitingForLayers()
{
    if (auto slides = m_populating.lock())
        slides->removeEventListener(SerializationEvent::POPULATE_FINISHED, this, &Serializer::onLayerPopulated);
    m_populating.reset();
    m_layersToPopulate.clear();
    m_layerOrder.clear();
}

std::string Serializer::serialize()
{
    platform::xml::XMLDocument document;
    XMLNode root = document.createElement("smil", NS_SMIL);
    document.setRoot(root);
    root.declareNamespace("", NS_SMIL);
    root.declareNamespace(TOVRAND_PREFIX, NS_TOVRAND);
    const std::string prefix = TOVRAND_PREFIX + ":";
    root.setAttribute(NS_TOVRAND, prefix + "type", gui::Settings::TYPE);
    root.setAttribute(NS_TOVRAND, prefix + "creator", core::escape(gui::Settings::CREATOR));
    prepareSMIL(root);

    // The layers' clips first, so that the whole document has its room from the start.
    const auto& layers = LayerManager::getInstance().layers();
    std::vector<Clips> layerClips(layers.size());
    std::size_t clipCount = 0;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]) {
            layerClips[i] = getLayerData(*layers[i]);
            clipCount += layerClips[i].size();
        }

    std::string text = DECLARATION;
    text += "<smil";
    for (const auto& attribute : root.rawAttributes()) {
        text += ' ';
        text += attribute.name();
        text += "=\"";
        appendAttributeText(text, attribute.value());
        text += '"';
    }
    text += ">\n  <head/>\n  <body>\n    <par>";
    TextOut out(text);
    out.reserve(clipCount * CLIP_TEXT + layers.size() * 256 + 64);
    const std::size_t opened = out.size();
    Write write(out, prefix);
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i])
            writeLayer(write, *layers[i], layerClips[i]);
    if (out.size() == opened) {
        out.truncate(opened - 1);
        out.literal("/>");
    } else {
        out.literal("\n    </par>");
    }
    out.literal("\n  </body>\n</smil>");
    out.finish();

    m_fileResources = std::move(write.fileResources);
    m_clipNames = std::move(write.clipNames);
    return text;
}

Serializer::Clips Serializer::getLayerData(const Layer& layer)
{
    if (!m_smilManager || !m_smilManager->dataProvider())
        return {};
    m_smilManager->setDataProviderLayerIdFilter(layer.id());
    return m_smilManager->dataProvider()->toArray();
}

void Serializer::prepareSMIL(XMLNode& root)
{
    root.setAttribute(NS_TOVRAND, TOVRAND_PREFIX + ":themeContentItemId",
        core::numberToString(m_themesManager ? m_themesManager->currentThemeId() : 0));
}

void Serializer::writeLayer(Write& write, const Layer& layer, Clips& clips)
{
    const bool overlapping = layer.overlapping();
    const std::string_view kind = overlapping ? "par" : "seq";
    auto& out = write.body;
    out.newLine(3);
    out.put('<');
    out.put(kind);
    if (layer.hasSound()) {
        write.own<"layerVolume">(static_cast<double>(layer.volume()));
        write.own<"layerMute">(layer.mute());
        write.own<"layerSolo">(layer.solo());
    }
    write.own<"layerLock">(layer.lock());
    write.own<"layerColor">(layer.color());
    write.own<"layerTitle">(core::escape(layer.label()));
    write.own<"layerType">(layer.type());
    write.own<"altered">(layer.altered());
    if (layer.preciseType() == Constants::THEME_AUDIO_LAYER)
        write.own<"isThemeMusic">("true");

    sortInOrder(clips, [](const MediaClipPtr& a, const MediaClipPtr& b) { return a->startTime() < b->startTime(); });
    const std::size_t open = out.size();
    out.put('>');
    const std::size_t opened = out.size();
    for (const auto& clip : clips)
        if (clip)
            writeClip(write, *clip, overlapping);
    if (out.size() == opened) {
        out.truncate(open);
        out.literal("/>");
        return;
    }
    out.newLine(3);
    out.literal("</");
    out.put(kind);
    out.put('>');
}

void Serializer::writeClip(Write& write, const MediaClip& clip, bool overlapping)
{
    const std::string& contentType = clip.knownContentType();
    const auto kind = write.kindOf(contentType);
    const std::string* const element = kind.element;
    if (!element)
        return;

    // A drawing, and a picture with an imported picture behind it, are written under the name of
    // their file resource.
    std::string resourceName;
    const bool asResource = element == &NODE_REF || (element == &NODE_IMAGE && ComiqoImports::contains(clip.logicalName()));
    if (asResource)
        resourceName = updateFileResources(write, clip);
    const std::string& writtenName = asResource ? resourceName : clip.logicalName();

    auto& out = write.body;
    out.newLine(4);
    out.put('<');
    out.put(*element);
    // The attributes every clip has, each name with the closing quote of the value before it.
    write.fixed<" @objectType=\"">();
    if (kind.plainType)
        out.put(contentType);
    else
        out.escaped(contentType);
    write.fixed<"\" @logicalName=\"">();
    out.escaped(writtenName);
    write.fixed<"\" @uid=\"">();
    out.escaped(clip.uid());
    write.fixed<"\" @volume=\"">();
    out.put(write.volumeText(clip.volume()));
    write.fixed<"\" @mute=\"">();
    write.closedFlag(clip.mute());
    // A file resource may just have been made under the clip's name: that one is looked up afresh.
    std::optional<ModelsByName::Entry> fresh;
    const ModelsByName::Entry& found =
        element == &NODE_REF || element == &NODE_IMAGE
            ? fresh.emplace(ModelsByName::of(ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(clip.logicalName())))
            : write.models.find(clip.logicalName());
    const auto& model = found.model;
    if (model) {
        if (const std::string& url = model->mediaURL(); !url.empty()) {
            // Written without the host, where it names it.
            const std::string& host = ContentModelLoader::hostName();
            const auto at = host.empty() ? std::string::npos : url.find(host);
            if (at == std::string::npos)
                write.own<"src">(url);
            else
                write.own<"src">(std::string(url).erase(at, host.size()));
        }
        if (model->contentItemId() != -1)
            write.own<"contentItemId">(model->contentItemId());
        if (!model->copyRight().empty())
            write.own<"copyright">(model->copyRight());
    }
    if (clip.inPoint() != 0)
        write.clockAttribute(" clipBegin=\"npt=", clip.inPoint());
    if (overlapping)
        write.clockAttribute(" begin=\"", clip.startTime());
    write.clockAttribute(" dur=\"", clip.totalDuration());
    if (element == &NODE_VIDEO) {
        if (const auto& video = found.video) {
            write.own<"isLoopable">(video->isLoopable());
            write.own<"realDuration">(static_cast<double>(video->duration()));
            if (!std::isnan(video->sourceFileId()))
                write.own<"sourceFileId">(video->sourceFileId());
        }
    }

    const std::size_t open = out.size();
    out.put('>');
    const std::size_t opened = out.size();
    // A clip that has lost the envelope it was read with since (the timeline takes it from pictures and
    // silent videos) is written with it.
    const PropertyGraph* graph = clip.propertyGraph().get();
    PropertyGraphPtr asRead;
    if (!graph)
        graph = (asRead = envelopeAsRead(clip)).get();
    if (graph && graph->graphPoints()) {
        const auto& points = *graph->graphPoints();
        if (!points.empty()) {
            write.fixed<"\n          <@GraphPoints>">();
            for (const auto& point : points) {
                write.fixed<"\n            <@GraphPoint @time=\"">();
                out.number(point->x);
                write.fixed<"\" @value=\"">();
                out.number(point->y);
                out.literal("\"/>");
            }
            write.fixed<"\n          </@GraphPoints>">();
        }
    }
    const auto& filters = clip.filters();
    if ((element == &NODE_VIDEO || element == &NODE_IMAGE) && !filters.empty()) {
        write.fixed<"\n          <@effects>">();
        for (const auto& filter : filters) {
            if (!filter)
                continue;
            write.fixed<"\n            <@effect">();
            write.own<"id">(filter->id());
            write.own<"position">(filter->position());
            write.own<"duration">(filter->duration());
            write.own<"startValue">(filter->startValue());
            write.own<"endValue">(filter->endValue());
            write.own<"easingFunction">(filter->easingFunction());
            if (auto color = std::dynamic_pointer_cast<riaFramework::filters::IColorFilter>(filter)) {
                write.own<"brightness">(color->brightness());
                write.own<"contrast">(color->contrast());
                write.own<"saturation">(color->saturation());
                write.own<"hue">(color->hue());
            }
            if (auto live = std::dynamic_pointer_cast<kernel::filters::IRealTimeUpdatebleFilter>(filter)) {
                const auto focal = live->focalPoint();
                write.own<"focalPointX">(focal.x);
                write.own<"focalPointY">(focal.y);
                write.own<"zoomDirection">(live->zoomDirection());
            }
            out.literal("/>");
        }
        write.fixed<"\n          </@effects>">();
    }
    if (out.size() == opened) {
        out.truncate(open);
        out.literal("/>");
        return;
    }
    out.newLine(4);
    out.literal("</");
    out.put(*element);
    out.put('>');
}

std::string Serializer::updateFileResources(Write& write, const MediaClip& clip)
{
    // A drawing that was missing when the project was read stays named as it was.
    if (const std::string* name = missingDrawing(clip))
        return *name;
    const std::string contentType = clip.contentType();
    std::shared_ptr<AbstractMediaModel> model;
    // A clip known from an earlier write keeps its model, found under its file resource's name.
    auto named = m_clipNames.find(clip.uid());
    if (named != m_clipNames.end()) {
        auto kept = m_fileResources.find(named->second);
        if (kept == m_fileResources.end())
            kept = m_fileResources.find(clip.logicalName());
        if (kept != m_fileResources.end())
            model = kept->second;
    }
    if (!model) {
        std::string name;
        if (named != m_clipNames.end())
            name = named->second;
        else if (contentType == CT_DRAWING)
            name = "content_item_" + dateText() + "_" + platform::runtime::UID::create();
        else
            name = clip.logicalName();
        if (contentType == CT_DRAWING)
            model = ObjectFactory::create<SVGModel>("", name, "", "", contentType);
        else
            model = ObjectFactory::create<ImageModel>("", name, "", "", contentType);
    }
    model->setTitle(clip.label());
    model->setContentType(contentType);
    if (contentType == CT_DRAWING) {
        // The drawing document of the canvas layer named by the clip's uid.
        auto factory = m_factory.lock();
        auto slides = slideManager();
        auto slide = slides ? slides->currentSlide() : nullptr;
        auto writer = factory ? factory->serializer() : nullptr;
        if (slide && writer) {
            const std::string document = writer->serialize(slide, clip.uid());
            core::Variant::Bytes bytes(document.begin(), document.end());
            // Clips that share a drawing each have their own canvas layer: a clip whose resource another clip
            // of this write has filled already gets one of its own, so that no layer's drawing is lost.
            if (auto taken = write.fileResources.find(model->logicalName());
                taken != write.fileResources.end() && taken->second == model) {
                model = ObjectFactory::create<SVGModel>(
                    "", "content_item_" + dateText() + "_" + platform::runtime::UID::create(), "", "", contentType);
                model->setTitle(clip.label());
            }
            model->setData(core::Variant::bytes(std::move(bytes)));
        } else {
            CustomLogger::getInstance(this).warn("No drawing canvas to write the drawing of " + clip.uid());
        }
    } else if (auto picture = ComiqoImports::getImage(clip.logicalName()); picture && picture->bitmapData()) {
        model->setData(core::Variant::bytes(picture->bitmapData()->encodePNG()));
        model->setExtension("png");
    }
    write.fileResources[model->logicalName()] = model;
    write.clipNames[clip.uid()] = model->logicalName();
    return model->logicalName();
}

}  // namespace applications::cinefold::serialization

namespace applications::cinefold::serialization {

namespace {

// The value of a plain decimal ("-"? digits, then "." and digits or not) of up to 15 digits, read
// directly: its digits and the power of ten are exact doubles, so the quotient is the correctly rounded
// value. False for any other text.
bool plainDecimal(std::string_view text, double& value)
{
    static constexpr double POWERS[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15};
    const bool negative = !text.empty() && text[0] == '-';
    uint64_t digits = 0;
    std::size_t count = 0, decimals = 0;
    bool point = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<uint64_t>(c - '0');
            ++count;
            decimals += point;
        } else if (c == '.' && !point && count > 0 && i + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15)
        return false;
    value = static_cast<double>(digits) / POWERS[decimals];
    if (negative)
        value = -value;
    return true;
}

// A number as core::parseNumber reads it.
double numberOf(std::string_view text)
{
    double value;
    return plainDecimal(text, value) ? value : core::parseNumber(text);
}

// A decimal integer as core::parseLeadingInt reads it.
double leadingIntOf(std::string_view text)
{
    double value;
    return text.find('.') == std::string_view::npos && plainDecimal(text, value) ? value
                                                                                 : core::parseLeadingInt(text, 10);
}

// The whole part of a value read from the document, when it lies within [low, high]; none for NaN and
// for values outside, which then leave the field as an absent attribute does.
template <typename T>
std::optional<T> wholeWithin(double value, T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max())
{
    if (!(value > static_cast<double>(low) - 1.0 && value < static_cast<double>(high) + 1.0))
        return std::nullopt;
    return static_cast<T>(value);
}

// The prefix of the maker's names, with its colon. Whether a name begins with it is told by one comparison
// where the prefix fits in the first 8 bytes of the name.
class OwnPrefix {
public:
    OwnPrefix() = default;
    explicit OwnPrefix(std::string_view text) : m_size(text.size()), m_text(text)
    {
        if (m_size > 0 && m_size <= sizeof m_head) {
            unsigned char head[sizeof m_head] = {}, mask[sizeof m_mask] = {};
            std::memcpy(head, text.data(), m_size);
            std::memset(mask, 0xFF, m_size);
            std::memcpy(&m_head, head, sizeof m_head);
            std::memcpy(&m_mask, mask, sizeof m_mask);
        }
    }
    std::size_t size() const { return m_size; }
    std::string_view text() const { return m_text; }
    // Whether the name is longer than the prefix and begins with it.
    bool begins(std::string_view name) const
    {
        if (name.size() <= m_size || m_size == 0)
            return false;
        if (m_mask && name.size() >= sizeof m_head) {
            uint64_t first;
            std::memcpy(&first, name.data(), sizeof first);
            return (first & m_mask) == m_head;
        }
        return platform::xml::QualifiedName::same(name.substr(0, m_size), m_text);
    }

private:
    std::size_t m_size = 0;
    std::string m_text;
    uint64_t m_head = 0, m_mask = 0;
};

// The prefixes bound to the maker's namespace where an element stands, each with its colon: in practice
// the one the root declares. Declarations further down add, rebind or hide prefixes for their subtree.
class OwnPrefixes {
public:
    explicit OwnPrefixes(std::string first = {}) : m_first(first) {}

    // The length of the maker's prefix that the name begins with, colon included; 0 for none.
    std::size_t match(std::string_view name) const
    {
        if (m_first.begins(name))
            return m_first.size();
        return m_more.empty() ? 0 : matchMore(name);
    }
    // Whether an element's name is the maker's `local`, by its prefix or, without one, by the default
    // namespace.
    bool isElement(std::string_view name, std::string_view local) const
    {
        if (const std::size_t n = match(name))
            return name.substr(n) == local;
        return m_defaultIsOwn && name == local;
    }
    // Takes in an element's declarations (prefix, URI).
    void declare(const std::vector<std::pair<std::string, std::string>>& declarations)
    {
        for (const auto& [prefix, uri] : declarations) {
            const bool own = uri == Serializer::NS_TOVRAND;
            if (prefix.empty()) {
                m_defaultIsOwn = own;
                continue;
            }
            const std::string name = prefix + ":";
            std::erase_if(m_more, [&](const OwnPrefix& kept) { return kept.text() == name; });
            if (m_first.text() == name) {
                m_first = m_more.empty() ? OwnPrefix() : m_more.front();
                if (!m_more.empty())
                    m_more.erase(m_more.begin());
            }
            if (!own)
                continue;
            if (m_first.size() == 0)
                m_first = OwnPrefix(name);
            else
                m_more.emplace_back(name);
        }
    }

private:
    [[gnu::noinline]] std::size_t matchMore(std::string_view name) const
    {
        for (const auto& prefix : m_more)
            if (prefix.begins(name))
                return prefix.size();
        return 0;
    }

    OwnPrefix m_first;
    std::vector<OwnPrefix> m_more;
    bool m_defaultIsOwn = false;
};

// While it lives, the maker's prefixes are those in scope at the element: its own declarations are taken
// in, where elements below the root declare any.
class PrefixScope {
public:
    PrefixScope(OwnPrefixes& own, bool scoped, const XMLNode& element) : m_own(own)
    {
        if (!scoped)
            return;
        auto declarations = element.namespaceDeclarations();
        if (declarations.empty())
            return;
        m_outer = own;
        own.declare(declarations);
    }
    ~PrefixScope()
    {
        if (m_outer)
            m_own = std::move(*m_outer);
    }
    PrefixScope(const PrefixScope&) = delete;
    PrefixScope& operator=(const PrefixScope&) = delete;

private:
    OwnPrefixes& m_own;
    std::optional<OwnPrefixes> m_outer;
};

// The maker's attributes of an element by local name (of the root, a layer or an effect; clips read
// theirs with ClipAttributes).
struct Attributes {
    std::vector<std::pair<std::string_view, std::string_view>> own;

    Attributes(const XMLNode& element, const OwnPrefixes& prefixes)
    {
        element.forEachAttribute([&](std::string_view name, std::string_view value) {
            if (const std::size_t n = prefixes.match(name))
                own.emplace_back(name.substr(n), value);
        });
    }
    const std::string_view* find(std::string_view name) const
    {
        for (const auto& [key, value] : own)
            if (key == name)
                return &value;
        return nullptr;
    }
    std::string_view get(std::string_view name) const
    {
        const auto* value = find(name);
        return value ? *value : std::string_view();
    }
    bool isTrue(std::string_view name) const { return get(name) == "true"; }
    double number(std::string_view name) const { return numberOf(get(name)); }
};

// Whether a text is the literal: a comparison of known length, which the compiler lays out in place.
template <std::size_t N>
bool isText(std::string_view text, const char (&literal)[N])
{
    return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

// What a clip element says, taken in one pass over its attributes: a value left without data was not
// there.
struct ClipAttributes {
    std::string_view logicalName, objectType, uid, contentItemId, volume, mute;
    std::string_view clipBegin, begin, dur;

    ClipAttributes(const XMLNode& element, const OwnPrefixes& prefixes)
    {
        element.forEachAttribute([&](std::string_view name, std::string_view value) {
            if (const std::size_t n = prefixes.match(name))
                own(name.substr(n), value);
            else if (name == "clipBegin")
                clipBegin = value;
            else if (name == "begin")
                begin = value;
            else if (name == "dur")
                dur = value;
        });
    }

private:
    static void take(std::string_view& field, std::string_view value)
    {
        if (field.data() == nullptr)
            field = value;
    }
    void own(std::string_view local, std::string_view value)
    {
        switch (local.size()) {
        case 3:
            if (isText(local, "uid"))
                take(uid, value);
            break;
        case 4:
            if (isText(local, "mute"))
                take(mute, value);
            break;
        case 6:
            if (isText(local, "volume"))
                take(volume, value);
            break;
        case 10:
            if (isText(local, "objectType"))
                take(objectType, value);
            break;
        case 11:
            if (isText(local, "logicalName"))
                take(logicalName, value);
            break;
        case 13:
            if (isText(local, "contentItemId"))
                take(contentItemId, value);
            break;
        default:
            break;
        }
    }
};

// "MM:SS.mmm", as the writer lays out times under an hour, in milliseconds; none for any other text.
std::optional<uint32_t> plainClockMs(std::string_view text)
{
    if (text.size() != 9 || text[2] != ':' || text[5] != '.')
        return std::nullopt;
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(text[i] - '0'); };
    const unsigned d[7] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8)};
    if (std::max({d[0], d[1], d[2], d[3], d[4], d[5], d[6]}) >= 10)
        return std::nullopt;
    return (d[0] * 10 + d[1]) * 60000 + (d[2] * 10 + d[3]) * 1000 + d[4] * 100 + d[5] * 10 + d[6];
}

// A clock value of the document in milliseconds, signed and not bounded: "[-][[hours:]minutes:]seconds[.fraction]".
// None for a text that holds no clock value ("NaN", "1e308", "5000", "").
std::optional<double> clockMs(std::string_view text)
{
    if (const auto plain = plainClockMs(text))
        return *plain;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+'))
        text.remove_prefix(1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    double fields[3] = {};
    std::size_t count = 0, at = 0;
    double fraction = 0;  // in ms
    while (true) {
        const std::size_t first = at;
        double value = 0;
        for (; at < text.size() && isDigit(text[at]); ++at)
            value = value * 10 + (text[at] - '0');
        if (at == first || count == 3)
            return std::nullopt;
        fields[count++] = value;
        if (at == text.size())
            break;
        if (text[at] == ':') {
            ++at;
            continue;
        }
        if (text[at] != '.')
            return std::nullopt;
        const std::size_t decimals = ++at;
        for (double scale = 100; at < text.size() && isDigit(text[at]); ++at, scale /= 10)
            fraction += (text[at] - '0') * scale;
        if (at == decimals || at != text.size())
            return std::nullopt;
        break;
    }
    if (count < 2)
        return std::nullopt;
    const double hours = count == 3 ? fields[0] : 0;
    const double minutes = fields[count - 2];
    const double seconds = fields[count - 1];
    // The nearest millisecond of the fraction.
    const double ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + std::round(fraction);
    return negative ? -ms : ms;
}

// A time attribute of a clip as read: absent, a time the clip can hold, or a text that needs repair.
struct TimeText {
    enum Kind { ABSENT, TIME, NO_TIME, NEGATIVE, TOO_LARGE };
    Kind kind = ABSENT;
    uint32_t ms = 0;  // for TIME
    std::string_view text;

    static TimeText of(std::string_view text, bool present)
    {
        if (!present)
            return {ABSENT, 0, text};
        // The times the writer writes are read in place.
        if (const auto plain = plainClockMs(text))
            return {TIME, *plain, text};
        return ofOther(text);
    }
    [[gnu::noinline]] static TimeText ofOther(std::string_view text)
    {
        TimeText read;
        read.text = text;
        const auto value = clockMs(text);
        if (!value)
            read.kind = NO_TIME;
        else if (*value < 0)
            read.kind = NEGATIVE;
        else if (auto whole = wholeWithin<uint32_t>(*value))
            read = {TIME, *whole, text};
        else
            read.kind = TOO_LARGE;
        return read;
    }
    bool needsRepair() const { return kind == NO_TIME || kind == NEGATIVE || kind == TOO_LARGE; }
    // What is wrong with the text, for a notice.
    std::string problem(std::string_view what) const
    {
        const std::string quoted = std::string(what) + " \"" + std::string(text) + "\"";
        switch (kind) {
        case NEGATIVE:
            return quoted + " is below zero";
        case TOO_LARGE:
            return quoted + " is beyond the times a clip can hold";
        default:
            return quoted + " is no time";
        }
    }
};

std::string clockText(uint32_t ms)
{
    return TimeFormatter::decimalFormater(ms);
}

// "1 clip", "2 clips".
std::string counted(std::size_t n, const std::string& thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// How a notice names a clip.
std::string clipWho(std::string_view logicalName, std::string_view uid)
{
    return "The clip \"" + std::string(logicalName) + "\" (uid " + std::string(uid) + ")";
}

std::string mapped(const std::string& layerId)
{
    return layerId == "GRAPHICS_LAYER" ? Constants::SVG_LAYER : layerId;
}

}  // namespace

// The state of one read while it is built.
struct Serializer::Read {
    OwnPrefixes own;  // the prefixes bound to the maker's namespace where the read stands
    bool scoped = false;  // whether elements below the root declare namespaces
    Clips clips;
    std::vector<ContentModelLoader::ModelPtr> modelsToLoad;
    double contentItemId = -1;
    double offset = 0;
    bool overlapping = false;
    std::optional<bool> layerLock;
    ModelsByName models;
    std::vector<PropertyGraph::Point> pointValues;  // of the envelope being read
    int graphicsLayers = 0;  // graphics layers recorded as owners so far
    std::set<const SVGModel*> drawingsRead;  // drawings read into shapes by this read

    // A content type read from the document, made once for the clips next to each other that share it.
    const std::string& typeText(std::string_view text)
    {
        if (lastType != text)
            lastType.assign(text);
        return lastType;
    }
    std::string lastType;
};

// A read of the layers' clips that goes on from slice to slice: the document, the layer elements, where the
// read stands, and what it has built.
struct Serializer::LayersRead {
    std::optional<platform::xml::XMLDocument> document;
    std::vector<XMLNode> elements;
    std::size_t layer = 0;
    bool begun = false;  // the layer's own attributes are read
    XMLNode child;  // the next child of the layer to read
    std::size_t index = 0;  // the next clip's index in its layer
    Read read;
    platform::runtime::CallHandle nextSlice;
};

Serializer::~Serializer()
{
    if (m_layersRead)
        m_layersRead->nextSlice.cancel();
    if (m_finish)
        m_finish->nextSlice.cancel();
    stopWaitingForLayers();
    m_loader.reset();
}

void Serializer::cancelRead()
{
    if (!m_reading)
        return;
    CustomLogger::getInstance(this).debug("Deserialization cancelled.");
    m_reading = false;
    if (m_layersRead) {
        m_layersRead->nextSlice.cancel();
        m_layersRead.reset();
    }
    if (m_finish) {
        m_finish->nextSlice.cancel();
        m_finish.reset();
    }
    if (m_loader) {
        m_loader->removeEventListener(ContentModelLoader::RESOURCES_LOADED, this, &Serializer::onResourcesLoaded);
        m_loader.reset();
    }
    if (m_busy) {
        platform::ui::CursorManager::instance().removeBusyCursor();
        m_busy = false;
    }
    stopWaitingForLayers();
    m_lengthFromMedium.clear();
    m_readWithoutEnvelope.clear();
    m_readClips.clear();
    m_proxies.clear();
}

void Serializer::deSerialize(const std::string& text)
{
    CustomLogger::getInstance(this).debug("Starting deserialization.");
    cancelRead();
    m_notices.clear();
    m_noticed.clear();
    // The reader looks at elements only: the blanks between them are left out of the tree.
    platform::xml::XMLParseOptions options;
    options.dropWhitespaceText = true;
    auto parsed = platform::xml::XMLDocument::parse(text, options);
    if (!parsed)
        throw platform::Error("{SMIL_PARSE_ERROR} " + parsed.error());
    m_reading = true;
    m_smilManager = managers::SMILManagerRegistry::instance().smil();
    stopWaitingForLayers();
    m_readEnvelopes.clear();
    m_readEnvelopeIndex.clear();
    m_missingDrawings.clear();
    m_lengthFromMedium.clear();
    m_readWithoutEnvelope.clear();
    const XMLNode root = parsed.document().root();

    Read read;
    // The maker's prefix is the one the root binds to its namespace, "tovrand" where the root binds none.
    // Declarations below the root, which a document rarely has, are taken where each element makes them.
    const auto declarations = root.namespaceDeclarations();
    const bool declared = std::any_of(declarations.begin(), declarations.end(),
        [](const auto& declaration) { return declaration.second == NS_TOVRAND && !declaration.first.empty(); });
    read.own = OwnPrefixes(declared ? std::string() : TOVRAND_PREFIX + ":");
    if (declared)
        read.own.declare(declarations);
    std::size_t mentions = 0;
    for (auto at = text.find("xmlns"); at != std::string::npos; at = text.find("xmlns", at + 5))
        ++mentions;
    read.scoped = mentions > declarations.size();
    const Attributes rootAttributes(root, read.own);

    if (m_checkRestriction) {
        const auto* code = rootAttributes.find("restrictionCode");
        if (m_checkRestriction(code ? std::string(*code) : std::string("undefined"))) {
            dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::ITEMS_CREATED));
            finishRead();
            return;
        }
    }

    if (m_themesManager) {
        const double stored = rootAttributes.number("themeContentItemId");
        const double theme = m_themesManager->correctId(stored);
        if (theme != stored && !std::isnan(stored))
            notice("The theme " + core::numberToString(stored) + " is now the theme " + core::numberToString(theme) +
                   ", which the catalogue has in its place");
        m_themesManager->setCurrentThemeId(theme);
    }
    if (auto type = rootAttributes.get("type"); !type.empty())
        gui::Settings::TYPE = std::string(type);
    if (auto creator = rootAttributes.get("creator"); !creator.empty())
        gui::Settings::CREATOR = core::unescape(creator);

    const XMLNode container = root.hasName("par") ? root : root.firstDescendant("par");
    if (!container) {
        // Nothing to read: the caller still learns that the read has ended.
        dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::ITEMS_CREATED));
        finishRead();
        return;
    }
    if (read.scoped) {
        std::vector<XMLNode> above;
        for (XMLNode at = container; at && !(at == root); at = at.parent())
            above.push_back(at);
        for (auto at = above.rbegin(); at != above.rend(); ++at)
            read.own.declare(at->namespaceDeclarations());
    }
    std::vector<XMLNode> layerElements = container.elements();
    auto& layers = LayerManager::getInstance().layers();
    if (layerElements.size() > layers.size()) {
        std::optional<std::string> type;
        if (gui::Settings::TYPE == gui::Settings::AUDIO) {
            type = Constants::AUDIO_LAYER;
            if (m_smilManager && m_smilManager->syncType() == Constants::TIME_SYNC) {
                clean();
                std::vector<XMLNode> kept;
                for (auto& element : layerElements) {
                    const PrefixScope scope(read.own, read.scoped, element);
                    const Attributes attributes(element, read.own);
                    if (!attributes.get("layerId").empty() || attributes.get("layerType") == Constants::SVG_LAYER) {
                        const std::string title = core::unescape(attributes.get("layerTitle"));
                        const std::size_t clips = element.elements().size();
                        notice("The layer \"" + (title.empty() ? std::string(attributes.get("layerType")) : title) + "\"" +
                               (clips ? " and its " + counted(clips, "clip") + " are" : std::string(" is")) +
                               " left out: an audio project in time sync keeps only its sound layers");
                        element.remove();
                    } else
                        kept.push_back(element);
                }
                layerElements = std::move(kept);
            }
        }
        LayerManager::getInstance().createNewLayers(static_cast<int>(layerElements.size()), type);
    }
    if (layerElements.size() == 2 || layerElements.size() == 3)
        LayerManager::getInstance().createLayersFromXML(layerElements);

    m_layersRead = std::make_unique<LayersRead>();
    m_layersRead->document.emplace(std::move(parsed.document()));
    m_layersRead->elements = std::move(layerElements);
    m_layersRead->read = std::move(read);
    readLayers();
}

bool Serializer::sliceSpent(std::chrono::steady_clock::time_point start, std::size_t walked) const
{
    return m_sliceMs > 0 && walked % SLICE_CHECK == 0 &&
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= m_sliceMs;
}

void Serializer::readLayers()
{
    LayersRead& state = *m_layersRead;
    const auto sliceStart = std::chrono::steady_clock::now();
    std::size_t walked = 0;
    {
        ExactClipTimes exact;
        auto& list = LayerManager::getInstance().layers();
        while (state.layer < state.elements.size() && state.layer < list.size()) {
            const auto layer = list[state.layer];
            const XMLNode& element = state.elements[state.layer];
            if (!layer) {
                ++state.layer;
                continue;
            }
            if (!state.begun) {
                readLayerHead(state.read, element, *layer);
                state.child = element.firstChild();
                state.index = 0;
                state.begun = true;
            }
            {
                const PrefixScope scope(state.read.own, state.read.scoped, element);
                for (; state.child; state.child = state.child.nextSibling()) {
                    if (sliceSpent(sliceStart, ++walked)) {
                        state.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { readLayers(); });
                        return;
                    }
                    if (state.child.isElement())
                        readClip(state.read, state.child, state.index++, *layer);
                }
            }
            state.read.layerLock.reset();
            state.begun = false;
            ++state.layer;
        }
    }
    const auto done = std::move(m_layersRead);
    Read& read = done->read;

    // The clips go to the sequence's data provider where there is one, else they are kept for the end.
    std::shared_ptr<data::MediaClipCollection> collection;
    if (m_smilManager) {
        collection = std::make_shared<data::MediaClipCollection>(std::move(read.clips));
        m_smilManager->setDataProvider(collection);
        if (m_smilManager->dataProvider() != collection)
            m_readClips = collection->source();
    } else {
        m_readClips = std::move(read.clips);
    }
    if (auto& used = timeline::UsedClipsManager::getInstance(); used.initialized()) {
        const Clips& readClips = collection ? collection->source() : m_readClips;
        std::vector<std::string> names;
        names.reserve(readClips.size());
        for (const auto& clip : readClips)
            names.push_back(clip->logicalName());
        used.addClips(names);
    }

    dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::ITEMS_CREATED));
    CustomLogger::getInstance(this).debug(
        "Need to load " + std::to_string(read.modelsToLoad.size()) + " resources.");
    if (!read.modelsToLoad.empty())
        loadResources(read);
    else
        createPendingLayers();
}

void Serializer::prepareDrawingLayer(
    Read& read, const std::shared_ptr<SVGModel>& model, const MediaClip& clip, const Layer& layer)
{
    auto factory = m_factory.lock();
    auto loader = factory ? factory->slideLoader() : nullptr;
    if (!loader) {
        CustomLogger::getInstance(this).warn("No drawing canvas for the clip " + clip.uid());
        return;
    }
    // The canvas finds the drawing by its name.
    if (!ObjectFactory::getObjectByLogicalName(model->logicalName()))
        ObjectFactory::addObject(model);
    m_layersToPopulate[clip.uid()] =
        LayerInfo(clip.logicalName(), clip.uid(), layer.id(), gui::Settings::MODE == gui::Settings::EDITOR);
    m_layerOrder.push_back(clip.uid());
    // A drawing that several clips show is read once; its layers copy the same shapes.
    if (!read.drawingsRead.insert(model.get()).second)
        return;
    const double limit = gui::Settings::MODE == gui::Settings::PLAYER ? static_cast<double>(clip.totalDuration()) : 0;
    loader->deserializeSVGModel(model, limit);
    auto reader = factory->deserializer();
    if (!reader)
        return;
    riaFramework::serialization::DocumentEntries entries;
    for (const auto& shape : riaFramework::loaders::ContentDrawingLoader::modelShapes(*model))
        entries.push_back({shape, nullptr});
    for (auto& needed : reader->getModelsToLoad(entries))
        if (needed)
            read.modelsToLoad.push_back(std::move(needed));
}

void Serializer::createPendingLayers()
{
    auto slides = slideManager();
    if (m_layersToPopulate.empty() || !slides || !slides->currentSlide()) {
        if (!m_layersToPopulate.empty())
            CustomLogger::getInstance(this).error("No drawing canvas: " + std::to_string(m_layersToPopulate.size()) +
                                                  " drawing layers are not made");
        stopWaitingForLayers();
        finishRead();
        return;
    }
    m_populating = slides;
    slides->addEventListener(SerializationEvent::POPULATE_FINISHED, this, &Serializer::onLayerPopulated);
    // A layer may be populated while it is made: the read finishes once every layer has been asked for.
    m_creatingLayers = true;
    const std::vector<std::string> order = std::move(m_layerOrder);
    m_layerOrder.clear();
    std::set<std::string> asked;
    for (const auto& uid : order) {
        auto pending = m_layersToPopulate.find(uid);
        if (pending == m_layersToPopulate.end() || !asked.insert(uid).second)
            continue;
        const LayerInfo info = pending->second;
        slides->createLayer(info.logicalName, info.name, info.owner, info.useThumbnails);
    }
    m_creatingLayers = false;
    if (m_layersToPopulate.empty() && !m_populating.expired()) {
        CustomLogger::getInstance(this).debug("Layers populated.");
        stopWaitingForLayers();
        finishRead();
    }
}

void Serializer::onLayerPopulated(platform::core::Event& event)
{
    auto* populated = dynamic_cast<SerializationEvent*>(&event);
    if (!populated || !m_layersToPopulate.erase(populated->layer))
        return;
    if (!m_layersToPopulate.empty() || m_creatingLayers)
        return;
    CustomLogger::getInstance(this).debug("Layers populated.");
    stopWaitingForLayers();
    finishRead();
}

void Serializer::readLayerHead(Read& read, const XMLNode& element, Layer& layer)
{
    read.offset = 0;
    read.overlapping = element.hasName("par");
    layer.setOverlapping(read.overlapping);
    if (!read.overlapping)
        layer.setAllowDelete(false);
    read.layerLock.reset();

    const PrefixScope scope(read.own, read.scoped, element);
    const Attributes attributes(element, read.own);
    if (auto id = attributes.get("layerId"); !id.empty()) {
        if (m_smilManager && m_smilManager->syncType() == Constants::VIDEO_SYNC) {
            layer.setType(mapped(std::string(id)));
            LayerManager::getInstance().setLayerAllowedTypes(layer);
        }
    }
    if (layer.hasSound()) {
        if (const auto* volume = attributes.find("layerVolume"))
            if (auto value = wholeWithin<uint32_t>(core::parseNumber(*volume)))
                layer.setVolume(*value);
        if (attributes.isTrue("layerMute"))
            layer.setMute(true);
        if (const auto* solo = attributes.find("layerSolo")) {
            const bool isSolo = *solo == "true";
            layer.setSolo(isSolo);
            if (isSolo && m_smilManager)
                m_smilManager->setSoloVolume(true);
        }
    }
    if (const auto* lock = attributes.find("layerLock")) {
        layer.setLock(*lock == "true");
        read.layerLock = *lock == "true";
    }
    // A colour is unsigned; -1 is a layer without a colour of its own.
    if (const auto* color = attributes.find("layerColor"))
        if (auto value = wholeWithin<int64_t>(core::parseLeadingInt(*color, 10), -1, std::numeric_limits<uint32_t>::max()))
            layer.setColor(static_cast<double>(*value));
    if (const auto* title = attributes.find("layerTitle"))
        layer.setLabel(core::unescape(*title));
    if (const auto* type = attributes.find("layerType")) {
        layer.setType(std::string(*type));
        LayerManager::getInstance().setLayerAllowedTypes(layer);
    }
    if (const auto* altered = attributes.find("altered"))
        layer.setAltered(*altered == "true");
    if (attributes.isTrue("isThemeMusic"))
        layer.setPreciseType(Constants::THEME_AUDIO_LAYER);
    // Graphics layers own the canvas layers of their drawing clips, in document order.
    if (layer.type() == Constants::SVG_LAYER) {
        if (auto slides = slideManager())
            slides->addLayerOwnerToHierarchy(layer.id(), read.graphicsLayers);
        ++read.graphicsLayers;
    }
}

void Serializer::readClip(Read& read, const XMLNode& element, std::size_t index, Layer& layer)
{
    const PrefixScope scope(read.own, read.scoped, element);
    const ClipAttributes attributes(element, read.own);

    std::string logicalName(attributes.logicalName);
    if (logicalName == Constants::LAST_FRAME)
        return;
    read.contentItemId = -1;
    if (attributes.contentItemId.data())
        read.contentItemId = leadingIntOf(attributes.contentItemId);
    const ModelsByName::Entry* found = &read.models.find(logicalName);
    const std::string_view objectType = attributes.objectType;
    if (objectType == CT_IMAGE_TRANSITION && !found->model) {
        notice(clipWho(logicalName, attributes.uid) + ": its transition is not known; it becomes the default transition \"" +
               m_defaultTransition + "\"");
        logicalName = m_defaultTransition;
        found = &read.models.find(logicalName);
        read.contentItemId = found->model ? found->model->contentItemId() : -1;
    }
    const auto& model = found->model;
    const auto& image = found->image;
    if (const auto& video = found->video) {
        kernel::syncronization::KeyframeManager::times = video->times();
        kernel::syncronization::KeyframeManager::isLoopable = video->isLoopable();
    } else if (model && model->contentType() == CT_IMAGE_TRANSITION && index > 0 && !read.clips.empty()) {
        auto previous = ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(read.clips.back()->logicalName());
        if (previous && previous->contentType() == CT_IMAGE_TRANSITION) {
            notice(clipWho(logicalName, attributes.uid) + " is left out: it follows another transition");
            return;
        }
    }

    std::string uid(attributes.uid);
    // Named only for a notice.
    const auto who = [&] { return clipWho(logicalName, attributes.uid); };
    // A time that is no time, or one the clip cannot hold, is repaired and said; the clip is kept.
    TimeText clipBegin = TimeText::of(attributes.clipBegin.size() > 4 ? attributes.clipBegin.substr(4) : std::string_view(),
        attributes.clipBegin.data() != nullptr);
    clipBegin.text = attributes.clipBegin;
    uint32_t in = clipBegin.kind == TimeText::TIME ? clipBegin.ms : 0;
    if (clipBegin.needsRepair())
        notice(who() + ": " + clipBegin.problem("its media start") + "; it plays its medium from the start");
    // A negative start is taken as 0, one that is no time as a missing one; a start beyond the times a clip
    // holds is read as a missing "begin".
    const TimeText begin = TimeText::of(attributes.begin, attributes.begin.data() != nullptr);
    const auto placed = wholeWithin<uint32_t>((begin.kind == TimeText::TIME ? begin.ms : 0) + read.offset);
    const uint32_t start = placed.value_or(wholeWithin<uint32_t>(read.offset).value_or(0));
    if (begin.needsRepair())
        notice(who() + ": " + begin.problem("its start") + "; it starts at " + clockText(start));
    else if (!placed)
        notice(who() + ": its start lies beyond the times a clip can hold; it starts at " + clockText(start));
    TimeText dur = TimeText::of(attributes.dur, attributes.dur.data() != nullptr);
    uint32_t out = in;
    if (dur.kind == TimeText::TIME) {
        if (dur.ms == 0) {
            notice(who() + " is left out: its length is 0");
            return;
        }
        if (auto end = wholeWithin<uint32_t>(static_cast<double>(in) + dur.ms))
            out = *end;
        else
            dur.kind = TimeText::TOO_LARGE;
    }
    // Without a length it can hold, the clip plays to the end of its medium, as far as that is known now.
    std::string lengthProblem;
    if (dur.kind != TimeText::TIME) {
        lengthProblem = dur.kind == TimeText::ABSENT ? std::string("it has no length") : dur.problem("its length");
        const auto& stream = found->stream;
        const uint32_t length = stream && stream->duration() > 0 ? stream->duration() : MediaClip::defaultDuration;
        const uint64_t end = length > in ? uint64_t{length} : uint64_t{in} + MediaClip::MINIMUM_DURATION;
        out = static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX));
        if (out <= in)
            in = out - MediaClip::MINIMUM_DURATION;
    }

    kernel::filters::Filters filters;
    PropertyGraph::Points points;
    bool hasGraph = false, graphRead = false;
    std::size_t outOfBounds = 0;
    std::string firstOutOfBounds;
    element.forEachChild([&](const XMLNode& child) {
        if (!child.isElement())
            return;
        const PrefixScope childScope(read.own, read.scoped, child);
        const std::string_view name = child.nameView();
        if (read.own.isElement(name, "GraphPoints")) {
            if (graphRead)
                return;
            graphRead = hasGraph = true;
            // The values first; then the points, made in one block that each of them shares.
            read.pointValues.clear();
            child.forEachChild([&](const XMLNode& point) {
                if (!point.isElement())
                    return;
                const PrefixScope pointScope(read.own, read.scoped, point);
                // A point has its two values and nothing else: they are taken as they come.
                std::string_view time, value;
                point.forEachAttribute([&](std::string_view name, std::string_view text) {
                    const std::size_t n = read.own.match(name);
                    if (n == 0)
                        return;
                    const std::string_view local = name.substr(n);
                    if (time.data() == nullptr && isText(local, "time"))
                        time = text;
                    else if (value.data() == nullptr && isText(local, "value"))
                        value = text;
                });
                // A level lies from 0 to 1 and a time within the times a clip holds: a point beyond them is
                // left out.
                const double x = numberOf(time), y = numberOf(value);
                if (!wholeWithin<uint32_t>(x) || !(y >= 0 && y <= 1)) {
                    if (outOfBounds++ == 0)
                        firstOutOfBounds = "time \"" + std::string(time) + "\", value \"" + std::string(value) + "\"";
                    return;
                }
                read.pointValues.emplace_back(x, y);
            });
            const std::size_t count = read.pointValues.size();
            if (count == 0) {
                // Every point left out: the clip has the flat envelope.
                hasGraph = outOfBounds == 0;
                return;
            }
            auto block = std::make_shared<PropertyGraph::Point[]>(count);
            points.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                block[i] = read.pointValues[i];
                points.emplace_back(block, &block[i]);
            }
            sortInOrder(points, [](const auto& a, const auto& b) { return a->x < b->x; });
            return;
        }
        if (!read.own.isElement(name, "effects"))
            return;
        child.forEachChild([&](const XMLNode& effect) {
            if (!effect.isElement())
                return;
            const PrefixScope effectScope(read.own, read.scoped, effect);
            const Attributes values(effect, read.own);
            auto filter = riaFramework::filters::FilterRegistry::createFilter(std::string(values.get("id")));
            if (!filter) {
                notice(who() + ": its effect \"" + std::string(values.get("id")) + "\" is not known and is left out");
                return;
            }
            filter->setPosition(values.number("position"));
            filter->setDuration(values.number("duration"));
            filter->setStartValue(values.number("startValue"));
            filter->setEndValue(values.number("endValue"));
            filter->setEasingFunction(std::string(values.get("easingFunction")));
            if (auto color = std::dynamic_pointer_cast<riaFramework::filters::IColorFilter>(filter)) {
                color->setBrightness(values.number("brightness"));
                color->setContrast(values.number("contrast"));
                color->setSaturation(values.number("saturation"));
                color->setHue(values.number("hue"));
            }
            if (auto live = std::dynamic_pointer_cast<kernel::filters::IRealTimeUpdatebleFilter>(filter)) {
                live->setFocalPoint({values.number("focalPointX"), values.number("focalPointY")});
                live->setZoomDirection(std::string(values.get("zoomDirection")));
            }
            filters.push_back(std::move(filter));
        });
    });
    if (outOfBounds > 0)
        notice(who() + ": " + counted(outOfBounds, "envelope point") + " out of bounds left out (" + firstOutOfBounds +
               (outOfBounds > 1 ? ", ..." : "") + ")");
    // A stored envelope is anchored at the clip's ends below; without one the clip has the flat one.
    PropertyGraphPtr envelope = hasGraph ? std::make_shared<PropertyGraph>(in, out, std::move(points)) : nullptr;

    MediaClipPtr clip;
    const bool isTransition = image && !image->transition().empty();
    if (isTransition) {
        auto transitionClip = std::make_shared<kernel::transitions::TransitionMediaClip>(logicalName, std::move(uid));
        transitionClip->setTransition(transitions::TransitionRegistry::instance().getTransition(image->transition()));
        transitionClip->setUpdatePointsOnResize(false);
        transitionClip->setInPoint(in);
        transitionClip->setOutPoint(out);
        if (envelope)
            transitionClip->setPropertyGraph(std::move(envelope));
        else
            transitionClip->createPropertyGraph();
        transitionClip->setUpdatePointsOnResize(true);
        clip = transitionClip;
    } else {
        clip = std::make_shared<MediaClip>(logicalName, std::move(uid), in, out, std::move(envelope));
    }
    clip->setIndex(static_cast<uint32_t>(index));
    clip->setStartTime(start);
    if (const auto& stream = found->stream; stream && stream->isLoopable() && clip->outPoint() > clip->duration())
        clip->setDuration(clip->outPoint());

    if (attributes.volume.data())
        clip->setVolume(numberOf(attributes.volume));
    if (attributes.mute == "true")
        clip->setMute(true);
    if (read.layerLock)
        clip->setIsLocked(*read.layerLock);
    clip->setFilters(std::move(filters));
    if (hasGraph) {
        clip->updateGraphPointsAtPosition(clip->inPoint());
        clip->updateGraphPointsAtPosition(clip->outPoint());
    } else {
        m_readWithoutEnvelope.insert(clip.get());
    }
    if (!lengthProblem.empty())
        m_lengthFromMedium.emplace(clip.get(), std::move(lengthProblem));

    // Clip elements are elements: their local name is what follows the prefix.
    const std::string_view elementName = platform::xml::QualifiedName::split(element.nameView()).localName;
    bool isRef = false;
    if (elementName == NODE_VIDEO) {
        // A video keeps the video type it was stored with; one stored with none is a video of the reader's type.
        clip->setContentType(contains(objectType, CT_VIDEO) ? read.typeText(objectType) : CT_VIDEO_FLASH);
    } else if (elementName == NODE_IMAGE) {
        clip->setContentType(isTransition ? CT_IMAGE_TRANSITION : CT_IMAGE);
    } else if (elementName == NODE_AUDIO) {
        clip->setContentType(CT_SOUND);
    } else if (elementName == NODE_REF) {
        isRef = true;
        if (objectType == CT_DRAWING)
            clip->setContentType(CT_DRAWING);
    }
    if (isRef && objectType == CT_DRAWING) {
        auto drawing = m_fileResources.find(logicalName);
        auto drawingModel = drawing == m_fileResources.end() ? nullptr : std::dynamic_pointer_cast<SVGModel>(drawing->second);
        if (!drawingModel) {
            // Kept in its place, as long as it was stored, and written back under the same name.
            CustomLogger::getInstance(this).warn("No drawing for the clip " + clip->uid() + ": " + logicalName);
            m_missingDrawings.emplace_back(clip, logicalName);
            clip->setDuration(clip->outPoint());
        } else if (!drawingModel->data().isUndefined() && !drawingModel->data().isNull()) {
            m_clipNames[clip->uid()] = drawingModel->logicalName();
            const std::string& title = drawingModel->title();
            if (auto cut = title.find("__"); cut != std::string::npos)
                drawingModel->setTitle(title.substr(0, cut));
            prepareDrawingLayer(read, drawingModel, *clip, layer);
        }
    }

    clip->setLayerId(layer.id());
    clip->setLayerType(layer.type());
    read.clips.push_back(clip);

    if (!model && !isRef) {
        const std::string address = "/content/xml?" + (read.contentItemId > 0
                                                           ? "contentItemId=" + core::numberToString(read.contentItemId)
                                                           : "logicalName=" + core::encodeURIComponent(logicalName));
        if (auto proxy = ContentModelLoader::createMediaModel(
                clip->contentType(), logicalName, "", address, "", false, read.contentItemId)) {
            read.modelsToLoad.push_back(proxy);
            m_proxies[logicalName] = proxy;
        }
    }
    if (!read.overlapping)
        read.offset += clip->totalDuration();
}

void Serializer::loadResources(Read& read)
{
    platform::ui::CursorManager::instance().setBusyCursor();
    m_busy = true;
    m_loader = std::make_shared<ContentModelLoader>();
    m_loader->addEventListener(ContentModelLoader::RESOURCES_LOADED, this, &Serializer::onResourcesLoaded);
    m_loader->loadResources(read.modelsToLoad);
}

void Serializer::onResourcesLoaded(platform::core::Event&)
{
    if (m_loader)
        m_loader->removeEventListener(ContentModelLoader::RESOURCES_LOADED, this, &Serializer::onResourcesLoaded);
    CustomLogger::getInstance(this).debug("Resources loaded.");
    createPendingLayers();
}

void Serializer::linkAsStored(const MediaClipPtr& left, const MediaClipPtr& right)
{
    using kernel::transitions::TransitionMediaClip;
    const auto leftTransition = std::dynamic_pointer_cast<TransitionMediaClip>(left);
    const auto rightTransition = std::dynamic_pointer_cast<TransitionMediaClip>(right);
    for (const auto& transition : {leftTransition, rightTransition})
        if (transition)
            transition->setUpdatePoints(false);
    left->setRightClip(right);
    right->setLeftClip(left);
    for (const auto& transition : {leftTransition, rightTransition})
        if (transition)
            transition->setUpdatePoints(true);
}

void Serializer::finishRead()
{
    // Right after the read nothing but this pass sees the clips: they are walked where they lie. After a
    // wait for resources, with a hook that may change the list, or in slices, a copy is walked.
    const bool settled = !m_busy && !createInstances && !(m_sliceMs > 0);
    if (m_busy) {
        platform::ui::CursorManager::instance().removeBusyCursor();
        m_busy = false;
    }
    m_finish = std::make_unique<Finish>();
    Finish& f = *m_finish;
    std::shared_ptr<data::MediaClipCollection> provider;
    f.list = &m_readClips;
    if (m_smilManager && (provider = m_smilManager->dataProvider())) {
        m_smilManager->setDataProviderLayerTypeFilter(Constants::ALL_LAYERS);
        f.list = &provider->toArray();
    }
    if (!settled) {
        f.copy = *f.list;
        f.list = &f.copy;
    }
    handOver();
}

void Serializer::handOver()
{
    Finish& f = *m_finish;
    const Clips& clips = *f.list;
    const auto sliceStart = std::chrono::steady_clock::now();
    std::size_t walked = 0;
    {
        ExactClipTimes exact;
        ModelsByName& models = f.models;
        MediaClipPtr& previous = f.previous;
        auto& previousTransition = f.previousTransition;
        auto& transitionSides = f.transitionSides;
        int64_t& shortenedBefore = f.shortenedBefore;
        uint32_t& previousStoredLength = f.previousStoredLength;
        bool& previousMissing = f.previousMissing;
        const auto changing = [&f](MediaClip& changed, std::string why) { f.changing(changed, std::move(why)); };
        const auto settle = [&f](const MediaClip* changed) { f.settle(changed); };
        while (f.next < clips.size()) {
            // A slice ends once its time is spent, looked at every few clips; the next one runs on a later turn.
            if (sliceSpent(sliceStart, ++walked)) {
                f.nextSlice = platform::runtime::Scheduler::callAfter(SLICE_GAP_MS, [this] { handOver(); });
                return;
            }
            const MediaClipPtr& clip = clips[f.next++];
            if (!clip)
                continue;
            const uint32_t storedLength = clip->totalDuration();
            ModelsByName::Entry proxyEntry;
            const ModelsByName::Entry* found = &models.find(clip->logicalName());
            // A loaded model may have taken its stored name, under which the registry now lists it.
            const auto proxy = m_proxies.find(clip->logicalName());
            if (!found->model && proxy != m_proxies.end())
                found = &(proxyEntry = ModelsByName::of(proxy->second));
            // A medium the server does not have leaves its clips as they were read.
            const bool missing = proxy != m_proxies.end() && !proxy->second->contentLoaded();
            if (missing) {
                const double id = proxy->second->contentItemId();
                notice("The server has no medium \"" + clip->logicalName() + "\"" +
                       (id > 0 ? " (content item " + core::numberToString(id) + ")" : std::string()) +
                       ": its clips keep the times they were read with");
            }
            const auto& model = found->model;
            if (model && !missing && !platform::xml::QualifiedName::same(model->logicalName(), clip->logicalName()))
                clip->setLogicalName(model->logicalName());
            const auto& stream = found->stream;
            if (missing) {
                // Its length is not known: nothing is cut to it.
            } else if (!stream) {
                if (found->drawing || found->image)
                    if (clip->outPoint() > clip->duration())
                        clip->setDuration(clip->outPoint());
            } else {
                // Known only now, the medium's length is the length of a clip that was stored without one it
                // can hold.
                const uint32_t length = stream->duration();
                if (length > clip->inPoint() && !m_lengthFromMedium.empty() && m_lengthFromMedium.count(clip.get()))
                    clip->setOutPoint(length);
                // A stream of no known length cuts nothing.
                if ((!stream->isLoopable() || found->sound) && length > 0 &&
                    (clip->inPoint() > length || clip->outPoint() > length)) {
                    changing(*clip, "its medium is only " + clockText(length) + " long");
                    if (clip->inPoint() > length)
                        clip->setInPoint(length > MediaClip::MINIMUM_DURATION ? length - MediaClip::MINIMUM_DURATION : 0);
                    if (clip->outPoint() > length)
                        clip->setOutPoint(length);
                }
            }
            const bool onVideo = platform::xml::QualifiedName::same(clip->layerType(), Constants::VIDEO_LAYER);
            if (!onVideo) {
                previous = nullptr;
                previousTransition = nullptr;
            }
            if (previousTransition && previousTransition->totalDuration() > clip->inPoint()) {
                changing(*clip, "it makes room for the transition before it");
                if (clip->inPoint() < MediaClip::MINIMUM_DURATION)
                    clip->setInPoint(MediaClip::MINIMUM_DURATION);
                changing(*previousTransition, "a transition is no longer than the media start of the clip after it");
                previousTransition->setOutPoint(previousTransition->inPoint() + clip->inPoint());
            }
            // Off the video layer a transition is not looked for: nothing before it or after it uses it.
            auto transition = onVideo || createInstances
                                  ? std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip)
                                  : nullptr;
            // The media left after a clip whose medium is missing is not known: the transition stays as read.
            if (transition && previous && !previousMissing && previous->durationLimit()) {
                const double left = previous->duration() - previous->outPoint();
                if (left < transition->totalDuration()) {
                    changing(*previous, "it makes room for the transition after it");
                    changing(*transition, "the clip before it runs to the end of its medium");
                    const double limit = previous->duration() - MediaClip::MINIMUM_DURATION;
                    if (previous->outPoint() > limit)
                        previous->setOutPoint(static_cast<uint32_t>(std::max(0.0, limit)));
                    if (previous->outPoint() < previous->inPoint())
                        previous->setInPoint(previous->outPoint() > MediaClip::MINIMUM_DURATION
                                                 ? previous->outPoint() - MediaClip::MINIMUM_DURATION
                                                 : 0);
                    const double leftNow = previous->duration() - previous->outPoint();
                    transition->setInPoint(static_cast<uint32_t>(
                        std::max(0.0, transition->inPoint() + transition->totalDuration() - leftNow)));
                    if (transition->outPoint() < transition->inPoint() + MediaClip::MINIMUM_DURATION)
                        transition->setOutPoint(transition->inPoint() + MediaClip::MINIMUM_DURATION);
                }
            }
            // The video layer is a sequence: what the clips before lost above moves this one earlier.
            if (onVideo && previous && previous->layerId() == clip->layerId()) {
                shortenedBefore += static_cast<int64_t>(previousStoredLength) - previous->totalDuration();
                if (shortenedBefore != 0)
                    clip->setStartTime(static_cast<uint32_t>(
                        std::clamp<int64_t>(static_cast<int64_t>(clip->startTime()) - shortenedBefore, 0, UINT32_MAX)));
            } else {
                shortenedBefore = 0;
            }
            settle(clip.get());
            settle(previous.get());
            settle(previousTransition.get());
            bool stillOnVideo = onVideo;
            if (createInstances) {
                // The timeline takes the envelope from pictures and silent videos: the one read is kept for
                // the writer.
                PropertyGraphPtr envelope = clip->propertyGraph();
                createInstances(clip);
                stillOnVideo = platform::xml::QualifiedName::same(clip->layerType(), Constants::VIDEO_LAYER);
                if (envelope && !clip->propertyGraph() && !m_readWithoutEnvelope.count(clip.get())) {
                    m_readEnvelopes.emplace_back(clip, std::move(envelope));
                    // Looked up between slices, the index is made again with this one.
                    m_readEnvelopeIndex.clear();
                }
            }
            if (createInstances && stillOnVideo && previous && (transition || previousTransition))
                transitionSides.emplace_back(previous, clip);
            previous = stillOnVideo ? clip : nullptr;
            previousTransition = stillOnVideo ? std::move(transition) : nullptr;
            previousStoredLength = storedLength;
            previousMissing = missing;
        }
        // An editor links a transition with its neighbours after every edit. Their stored points are already
        // shortened by it, so they are linked here as such; otherwise the first edit would shorten them again.
        for (const auto& [left, right] : transitionSides)
            linkAsStored(left, right);

        // What the rules changed, each clip once; a clip stored without a length says what it has now.
        for (const auto& change : f.changes)
            if ((change.newIn != change.in || change.newOut != change.out) && !m_lengthFromMedium.count(change.clip))
                notice(clipWho(change.clip->logicalName(), change.clip->uid()) + " now plays " + clockText(change.newIn) +
                       " to " + clockText(change.newOut) + " of its medium, not " + clockText(change.in) + " to " +
                       clockText(change.out) + ": " + change.why);
        if (!m_lengthFromMedium.empty())
            for (const auto& clip : clips)
                if (auto repaired = clip ? m_lengthFromMedium.find(clip.get()) : m_lengthFromMedium.end();
                    repaired != m_lengthFromMedium.end())
                    notice(clipWho(clip->logicalName(), clip->uid()) + ": " + repaired->second + "; it plays " +
                           clockText(clip->inPoint()) + " to " + clockText(clip->outPoint()) + " of its medium");
    }
    m_lengthFromMedium.clear();
    m_readWithoutEnvelope.clear();
    m_readClips.clear();
    m_proxies.clear();
    m_finish.reset();
    m_reading = false;
    CustomLogger::getInstance(this).debug("Deserialization finished.");
    dispatchEvent(std::make_shared<SerializationEvent>(SerializationEvent::SERIALIZATION_FINISHED));
}

}  // namespace applications::cinefold::serialization
