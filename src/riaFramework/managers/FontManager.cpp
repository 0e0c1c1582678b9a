/*
 * Finds the fonts that text markup names, rewrites markup whose family or style is not on offer,
 * and loads and registers font files one at a time. loadFonts drives it: it parses each container,
 * settles replacements, drops duplicates and queues the rest. loadNextFont starts a request,
 * fontLoaded or onError ends it through finishRequest, and both then start the next one. The queue
 * and the request in flight are the shared state; events report each finished request and the
 * emptied queue. initialize has to run first, as it sets up the folder, the ignored names and the
 * replacements.
 */
#include "riaFramework/managers/FontManager.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/text/FontLoader.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"
#include "platform/ui/CursorManager.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/enums/FontVersion.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/utils/Defaults.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace riaFramework::managers {

using foundation::utils::logging::CustomLogger;
using events::TextFormatEvent;
using platform::text::FontStyle;
using platform::text::FontType;

namespace {

std::shared_ptr<FontManager>& instanceSlot()
{
    static std::shared_ptr<FontManager> slot;
    return slot;
}

char lower(char c)
{
    // tolower is defined only for unsigned char values and EOF; a plain char above 0x7f may be
    // negative, hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string lowered(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), lower);
    return s;
}

bool equalsIgnoreCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && lowered(a) == lowered(b);
}

// Position of `needle` in `text` from `from` on, letter case ignored.
std::size_t findIgnoreCase(const std::string& text, const std::string& needle, std::size_t from = 0)
{
    // An empty needle finds nothing, unlike std::string::find; a start beyond the end is refused
    // before an iterator is formed from it.
    if (needle.empty() || from > text.size())
        return std::string::npos;
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
        needle.end(), [](char a, char b) { return lower(a) == lower(b); });
    return it == text.end() ? std::string::npos : static_cast<std::size_t>(it - text.begin());
}

bool containsIgnoreCase(const std::string& text, const std::string& needle)
{
    return findIgnoreCase(text, needle) != std::string::npos;
}

bool lettersOnly(const std::string& value)
{
    return std::all_of(value.begin(), value.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

int styleBit(const std::string& style)
{
    if (style == FontStyle::REGULAR)
        return enums::FontVersion::REGULAR;
    if (style == FontStyle::BOLD)
        return enums::FontVersion::BOLD;
    if (style == FontStyle::ITALIC)
        return enums::FontVersion::ITALIC;
    if (style == FontStyle::BOLD_ITALIC)
        return enums::FontVersion::BOLDITALIC;
    return 0;
}

// The shipped fonts come in every style.
const int ALL_STYLE_BITS = enums::FontVersion::REGULAR | enums::FontVersion::BOLD | enums::FontVersion::ITALIC
    | enums::FontVersion::BOLDITALIC;

std::string normaliseFamily(const std::string& family)
{
    // The Times name has to match exactly, while every name that contains Verdana becomes one and
    // the same name; both tests respect letter case.
    if (family == "Times New Roman")
        return "TimesNewRoman";
    if (family.find("Verdana") != std::string::npos)
        return utils::Defaults::CONTENT_VERDANA_FONT_NAME;
    return family;
}

// Rewrites, letter case ignored, every `attribute` (written up to and including its opening double quote)
// whose value `rewrite` answers; `rewrite` returns none to keep the value, or the attribute's new text.
template <class F>
std::string rewriteAttributes(const std::string& markup, const std::string& attribute, F&& rewrite)
{
    std::string out;
    // Everything in markup before this position has been copied or rewritten into out. The search
    // goes on in markup and not in out, so new text that contains the attribute is not rewritten
    // again and the loop ends.
    std::size_t at = 0;
    while (true) {
        const std::size_t found = findIgnoreCase(markup, attribute, at);
        if (found == std::string::npos)
            break;
        const std::size_t valueStart = found + attribute.size();
        const std::size_t valueEnd = markup.find('"', valueStart);
        if (valueEnd == std::string::npos)
            break;
        const std::string name = markup.substr(found, attribute.size());
        const std::optional<std::string> replaced = rewrite(name, markup.substr(valueStart, valueEnd - valueStart));
        // For the markup 'a fontStyle="italic" b' with the attribute to be removed, it is found at
        // 2, its value spans 13 to 18 and the closing quote is at 19. The blank after a is
        // dropped, copying resumes at 20, and the result is 'a b'.
        out.append(markup, at, found - at);
        if (replaced) {
            // An attribute removed takes its leading blank with it.
            if (replaced->empty() && !out.empty() && out.back() == ' ')
                out.pop_back();
            out += *replaced;
        } else {
            out.append(markup, found, valueEnd + 1 - found);
        }
        at = valueEnd + 1;
    }
    out.append(markup, at, std::string::npos);
    return out;
}

// A name as it may stand in a log line: control characters shown as "?".
std::string printable(const std::string& name)
{
    std::string out = name;
    // The cast keeps bytes above 0x7f, as in UTF-8 names, from counting as negative and turning
    // into question marks.
    for (auto& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return out;
}

bool isURL(const std::string& path)
{
    return path.rfind("file:", 0) == 0 || path.find("://") != std::string::npos;
}

bool isHTTP(const std::string& path)
{
    return path.rfind("http://", 0) == 0 || path.rfind("https://", 0) == 0;
}

// A file name as one segment of a URL: everything but the unreserved characters percent-encoded, so that
// nothing in it reads as a query, fragment or escaped separator.
std::string urlSegment(const std::string& name)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned so that both halves of a byte index the table from 0 to 15: My Font#1
    // becomes My%20Font%231.
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

FontManager::FontManager() = default;

FontManager::~FontManager()
{
    if (m_fileLoader)
        m_fileLoader->close();
    if (m_urlLoader)
        m_urlLoader->close();
    if (m_busyCursorShown)
        platform::ui::CursorManager::instance().removeBusyCursor();
}

void FontManager::initialize()
{
    // File names are appended to this folder directly, so it must end in a slash; an empty
    // constant leaves the member as it was.
    if (!RESOURCE_FOLDER.empty())
        m_resourceFolder = RESOURCE_FOLDER.back() == '/' ? RESOURCE_FOLDER : RESOURCE_FOLDER + "/";
    m_fontFamilyLoadedArray = platform::text::FontRegistry::instance().enumerateFonts();
    if (!m_fontFamilyLoadedArray.empty())
        m_currentFont = m_fontFamilyLoadedArray.front();
    m_fontsToIgnore = createFontsToIgnore();
    m_replacements = createFontReplacementMap();
}

void FontManager::setInstance(std::shared_ptr<FontManager> manager)
{
    instanceSlot() = std::move(manager);
}

std::shared_ptr<FontManager> FontManager::existingInstance()
{
    return instanceSlot();
}

FontManager& FontManager::instance()
{
    // The slot keeps the object alive, not this reference: after setInstance replaces the manager,
    // a reference kept from here may dangle.
    return *sharedInstance();
}

std::shared_ptr<FontManager> FontManager::sharedInstance()
{
    if (!instanceSlot())
        create();
    return instanceSlot();
}

std::vector<std::string> FontManager::createFontsToIgnore()
{
    return {};
}

std::map<std::string, std::string> FontManager::createFontReplacementMap()
{
    return {};
}

bool FontManager::fontFilter(const FontFamilyEntry& entry) const
{
    // A family whose visibility was not given counts as hidden.
    return entry.visible.value_or(false);
}

// --- properties ---

void FontManager::notifyChange(const std::string& property)
{
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, property, {}, {}));
}

void FontManager::setFontFamilyList(std::vector<FontFamilyEntry> list)
{
    m_fontFamilyList = std::move(list);
    // This event goes out before availableFonts is rebuilt, so a listener on it still sees the
    // previous selection there.
    notifyChange("fontFamilyList");
    refreshAvailableFonts();
}

void FontManager::refreshAvailableFonts()
{
    std::vector<FontFamilyEntry> available;
    for (const auto& entry : m_fontFamilyList)
        if (fontFilter(entry))
            available.push_back(entry);
    // The first family offered becomes current before the event is sent; when none passes the
    // filter, the previous entry stays.
    if (!available.empty())
        m_currentEntry = available.front();
    setAvailableFonts(std::move(available));
}

void FontManager::setAvailableFonts(std::vector<FontFamilyEntry> list)
{
    m_availableFonts = std::move(list);
    notifyChange("availableFonts");
}

void FontManager::setFontSizeArray(std::vector<double> sizes)
{
    m_fontSizeArray = std::move(sizes);
    notifyChange("fontSizeArray");
}

void FontManager::setLoadCFFVersion(bool value)
{
    if (m_loadCFFVersion == value)
        return;
    m_loadCFFVersion = value;
    notifyChange("loadCFFVersion");
}

void FontManager::setLoaderContext(kernel::assets::LoaderContextPtr context)
{
    if (m_loaderContext == context)
        return;
    m_loaderContext = std::move(context);
    notifyChange("loaderContext");
}

void FontManager::setFontsFolder(std::string folder)
{
    if (m_fontsFolder == folder)
        return;
    m_fontsFolder = std::move(folder);
    notifyChange("fontsFolder");
}

// --- the current family and its styles ---

const FontFamilyEntry* FontManager::findEntry(const std::string& family) const
{
    for (const auto& entry : m_fontFamilyList)
        if (entry.fontName == family)
            return &entry;
    return nullptr;
}

const std::vector<FontFamilyEntry>& FontManager::families() const
{
    // A configured list takes precedence entirely. The shipped list is filled by loadFonts, so it
    // is not up to date before that call.
    return m_fontFamilyList.empty() ? m_shippedFamilies : m_fontFamilyList;
}

const FontFamilyEntry* FontManager::findFamily(const std::string& family) const
{
    for (const auto& entry : families())
        if (entry.fontName == family)
            return &entry;
    return nullptr;
}

std::vector<FontFamilyEntry> FontManager::shippedFamilies() const
{
    std::vector<FontFamilyEntry> shipped;
    auto add = [&shipped](const std::string& family, int32_t styles) {
        // One entry per family: a family met as regular and later as bold ends up as a single
        // entry with both bits set.
        for (auto& entry : shipped) {
            if (entry.fontName == family) {
                entry.fontStyles |= styles;
                return;
            }
        }
        shipped.push_back({family, styles, true});
    };
    // The platform draws these with its shipped fonts, in every style; "TimesNewRoman" is the name the
    // readers give Times New Roman.
    for (const auto& font : platform::text::FontRegistry::instance().enumerateFonts(true))
        add(font.fontName,
            font.fontType == platform::text::FontType::DEVICE ? ALL_STYLE_BITS : styleBit(font.fontStyle));
    add("TimesNewRoman", ALL_STYLE_BITS);
    // Font files of a local folder: family + style + extension.
    std::string folder = m_resourceFolder + m_fontsFolder;
    // Dropping the seven characters of the prefix leaves a plain path. A folder that does not
    // start with a slash after that, such as an HTTP one, is not listed.
    if (folder.rfind("file://", 0) == 0)
        folder.erase(0, 7);
    if (folder.empty() || folder.front() != '/')
        return shipped;
    for (const std::string& sub : {std::string(), CFF_FOLDER}) {
        std::error_code error;
        // With an error_code the iterator does not throw: a folder that is missing or stops being
        // readable just ends the loop.
        for (std::filesystem::directory_iterator it(folder + sub, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.size() <= FONT_FILE_EXTENSION.size()
                || name.compare(name.size() - FONT_FILE_EXTENSION.size(), std::string::npos, FONT_FILE_EXTENSION) != 0)
                continue;
            const std::string stem = name.substr(0, name.size() - FONT_FILE_EXTENSION.size());
            // Bold italic is tried first and the first match wins, so a shorter style name that
            // also ends the stem cannot claim the file. A style must leave at least one character
            // for the family.
            for (const std::string& style : {FontStyle::BOLD_ITALIC, FontStyle::REGULAR, FontStyle::ITALIC, FontStyle::BOLD}) {
                if (stem.size() > style.size() && stem.compare(stem.size() - style.size(), std::string::npos, style) == 0) {
                    add(stem.substr(0, stem.size() - style.size()), styleBit(style));
                    break;
                }
            }
        }
    }
    return shipped;
}

bool FontManager::isRegistered(const std::string& family, const std::string& style) const
{
    const FontFamilyEntry* entry = findEntry(family);
    const int bit = styleBit(style);
    return entry && bit != 0 && (entry->fontStyles & bit) != 0;
}

void FontManager::setCurrentFont(const std::string& family)
{
    for (const auto& font : m_fontFamilyLoadedArray) {
        if (font.fontName == family) {
            m_currentFont = font;
            break;
        }
    }
    if (const FontFamilyEntry* entry = findEntry(family))
        m_currentEntry = *entry;
}

bool FontManager::supportsRegular() const
{
    return m_currentEntry && (m_currentEntry->fontStyles & enums::FontVersion::REGULAR) != 0;
}

bool FontManager::supportsBold() const
{
    return m_currentEntry && (m_currentEntry->fontStyles & enums::FontVersion::BOLD) != 0;
}

bool FontManager::supportsItalic() const
{
    return m_currentEntry && (m_currentEntry->fontStyles & enums::FontVersion::ITALIC) != 0;
}

bool FontManager::supportsBoldItalic() const
{
    return m_currentEntry && (m_currentEntry->fontStyles & enums::FontVersion::BOLDITALIC) != 0;
}

// --- scanning and rewriting markup ---

bool FontManager::isFontValid(const std::string& family) const
{
    // The ignored names are fragments matched anywhere in the family, letter case respected: Sym
    // would rule out Symbol and OldSymbol alike.
    return std::none_of(m_fontsToIgnore.begin(), m_fontsToIgnore.end(),
        [&](const std::string& fragment) { return family.find(fragment) != std::string::npos; });
}

bool FontManager::isSafeFontName(const std::string& name)
{
    // The name becomes part of a path in loadNextFont. Two dots are refused anywhere, so even A..B
    // fails, while a single dot passes.
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

std::vector<FontUse> FontManager::parseFonts(const std::string& markup) const
{
    static const std::string LEGACY_OPENING = "<FONT FACE=";
    static const std::string LEGACY_CLOSING = "</FONT>";
    static const std::string FLOW_ATTRIBUTE = "fontFamily=";
    static const std::string FLOW_CLOSING = "</span>";

    std::vector<FontUse> uses;
    std::string copy = markup;

    // Legacy elements, from the last one back.
    while (copy.find(LEGACY_OPENING) != std::string::npos) {
        // The last opening has no further FACE element inside it. Working backwards removes nested
        // elements before the one around them, so the bold and italic tests of an outer element do
        // not see the tags of an inner one.
        const std::size_t opening = copy.rfind(LEGACY_OPENING);
        // The extra one steps over the opening quote: an element at 10 has its family name at 10 +
        // 11 + 1 = 22.
        const std::size_t familyStart = opening + LEGACY_OPENING.size() + 1;
        if (familyStart > copy.size())
            break;
        const std::size_t familyEnd = copy.find('"', familyStart);
        if (familyEnd == std::string::npos)
            break;
        std::size_t closing = copy.find(LEGACY_CLOSING, opening);
        // FONT elements without a leading FACE are still in the copy. Each one found after the
        // family name moves the closing tag one further, so with one inner element the second
        // closing tag is taken.
        for (std::size_t inner = copy.find("<FONT", familyEnd); inner != std::string::npos && closing != std::string::npos;
             inner = copy.find("<FONT", inner + 1))
            closing = copy.find(LEGACY_CLOSING, closing + LEGACY_CLOSING.size());
        if (closing == std::string::npos)
            break;
        const std::string family = normaliseFamily(copy.substr(familyStart, familyEnd - familyStart));
        const std::string element = copy.substr(opening, closing + LEGACY_CLOSING.size() - opening);
        const bool bold = element.find("<B>") != std::string::npos;
        const bool italic = element.find("<I>") != std::string::npos;
        copy.erase(copy.find(element), element.size());
        // A family is taken once from legacy elements, with the style of its last element; spans
        // are added without this test, and filterFonts removes their duplicates.
        const bool seen = std::any_of(uses.begin(), uses.end(), [&](const FontUse& u) { return u.fontName == family; });
        if (!seen && isFontValid(family))
            uses.push_back({family, FontStyle::of(bold, italic), std::nullopt});
    }

    // Flow spans, from the first one on.
    while (true) {
        const std::size_t attribute = copy.find(FLOW_ATTRIBUTE);
        if (attribute == std::string::npos)
            break;
        const std::size_t start = copy.rfind('<', attribute);
        if (start == std::string::npos)
            break;
        const std::size_t end = copy.find(FLOW_CLOSING, start);
        if (end == std::string::npos)
            break;
        const std::size_t quoteAt = attribute + FLOW_ATTRIBUTE.size();
        if (quoteAt >= copy.size())
            break;
        const char quote = copy[quoteAt];
        const std::size_t valueEnd = copy.find(quote, quoteAt + 1);
        if (valueEnd == std::string::npos)
            break;
        const std::string family = normaliseFamily(copy.substr(quoteAt + 1, valueEnd - quoteAt - 1));
        const std::string element = copy.substr(start, end + FLOW_CLOSING.size() - start);
        const std::string lower = lowered(element);
        const bool bold = lower.find("fontweight=\"bold\"") != std::string::npos
            || lower.find("fontweight='bold'") != std::string::npos;
        const bool italic = lower.find("fontstyle=\"italic\"") != std::string::npos
            || lower.find("fontstyle='italic'") != std::string::npos;
        copy.erase(copy.find(element), element.size());
        if (isFontValid(family))
            uses.push_back({family, FontStyle::of(bold, italic), std::nullopt});
    }
    return uses;
}

std::string FontManager::getFontReplacement(const std::string& family) const
{
    // The table wins even over a family that is present. After it a present family stands for
    // itself, and the rest get the fallback font.
    if (const auto it = m_replacements.find(family); it != m_replacements.end())
        return it->second;
    if (findFamily(family))
        return family;
    return FALLBACK_FONT;
}

void FontManager::replaceFont(data::ITextContainer& container, const std::string& family, const std::string& replacement)
{
    // One notation is handled per call, fontFamily first if both occur. Values are compared whole,
    // so replacing Arial leaves Arial Black alone.
    const std::string markup = container.htmlText();
    std::string attribute;
    if (markup.find("fontFamily") != std::string::npos)
        attribute = "fontFamily=\"";
    else if (markup.find("FONT FACE") != std::string::npos)
        attribute = "FONT FACE=\"";
    else
        return;
    container.setHtmlText(rewriteAttributes(markup, attribute,
        [&](const std::string& name, const std::string& value) -> std::optional<std::string> {
            if (!equalsIgnoreCase(value, family))
                return std::nullopt;
            return name + replacement + "\"";
        }));
}

void FontManager::replaceStyleToRegular(data::ITextContainer& container, const std::string& style)
{
    std::string markup = container.htmlText();
    // Weight and slant are treated differently: the weight is rewritten to normal, while the
    // fontStyle attribute is removed, which is what the empty string asks rewriteAttributes for.
    // Values that are not all letters, such as 700, stay.
    if (style == FontStyle::BOLD || style == FontStyle::BOLD_ITALIC)
        markup = rewriteAttributes(markup, "fontWeight=\"",
            [](const std::string& name, const std::string& value) -> std::optional<std::string> {
                if (!lettersOnly(value))
                    return std::nullopt;
                return name + "normal\"";
            });
    if (style == FontStyle::ITALIC || style == FontStyle::BOLD_ITALIC)
        markup = rewriteAttributes(markup, "fontStyle=\"",
            [](const std::string&, const std::string& value) -> std::optional<std::string> {
                if (!lettersOnly(value))
                    return std::nullopt;
                return std::string{};
            });
    container.setHtmlText(markup);
}

std::vector<FontUse> FontManager::createFontObjects(data::ITextContainer& container)
{
    // A use may stand in the result more than once and is changed in place after it went in.
    std::vector<std::shared_ptr<FontUse>> result;
    const bool flow = dynamic_cast<data::ShapeTLFBox*>(&container) != nullptr;
    // The list of uses is complete before the first rewrite, so changing the container's markup
    // inside the loop does not disturb the iteration.
    for (const FontUse& found : parseFonts(container.htmlText())) {
        auto use = std::make_shared<FontUse>(found);
        const std::string replacement = getFontReplacement(use->fontName);
        // A family the installation has keeps its name; the table serves those it lacks.
        const bool listed = findFamily(use->fontName) != nullptr;
        if (!listed) {
            replaceFont(container, use->fontName, replacement);
            use->fontName = replacement;
            result.push_back(use);
        }
        const std::string family = use->fontName;
        // For a missing family in bold whose replacement has no bold, the use went in once above;
        // here the markup is set to normal and the same object turned regular, leaving one regular
        // use. If the replacement has bold, the use goes in twice and filterFonts drops the copy.
        for (const auto& entry : families()) {
            if (entry.fontName != family)
                continue;
            use->cffVersion = flow;
            const int bit = styleBit(use->fontStyle);
            if ((entry.fontStyles & bit) != 0) {
                result.push_back(use);
            } else if (use->fontStyle != FontStyle::REGULAR && !listed) {
                replaceStyleToRegular(container, use->fontStyle);
                use->fontStyle = FontStyle::REGULAR;
            } else {
                replaceFont(container, use->fontName, replacement);
                use->fontName = replacement;
                result.push_back(use);
            }
        }
    }
    std::vector<FontUse> uses;
    uses.reserve(result.size());
    for (const auto& use : result)
        uses.push_back(*use);
    return uses;
}

std::vector<FontUse> FontManager::filterFonts(const std::vector<FontUse>& uses) const
{
    std::vector<FontUse> kept;
    for (const auto& use : uses) {
        // Tested again although parseFonts did, because a replacement may have brought in an
        // ignored name.
        if (!isFontValid(use.fontName))
            continue;
        if (std::find(kept.begin(), kept.end(), use) == kept.end())
            kept.push_back(use);
    }
    return kept;
}

// --- the load queue ---

void FontManager::loadFonts(const std::vector<std::shared_ptr<data::ITextContainer>>& containers)
{
    // Rebuilt on each call, so font files added since the last one are found; with a configured
    // list the scan is spared.
    m_shippedFamilies = m_fontFamilyList.empty() ? shippedFamilies() : std::vector<FontFamilyEntry>{};
    std::vector<FontUse> all;
    for (const auto& container : containers) {
        if (!container || container->htmlText().empty())
            continue;
        auto uses = createFontObjects(*container);
        all.insert(all.end(), uses.begin(), uses.end());
    }
    const std::vector<FontUse> uses = filterFonts(all);
    if (!uses.empty()) {
        // Set before anything is queued, since a request can finish inside loadFont. If 3 uses
        // each finish at once outside default loading, the queue empties after each one, but the
        // counter reads 1, 2 and then 3, and only the last matches and raises ALL_FONTS_LOADED.
        m_expectedCount = static_cast<int>(uses.size());
        m_requestCounter = 0;
        for (const auto& use : uses)
            loadFont(use.fontName, use.fontStyle, use.cffVersion.value_or(false));
        return;
    }
    // With nothing to load, completion is announced at once so that nobody waits for it; if
    // requests are still queued, that is left to removeFont.
    if (!m_queue || m_queue->empty())
        dispatchEvent(std::make_shared<TextFormatEvent>(
            DEFAULT_FONTS_ARE_LOADING ? TextFormatEvent::ALL_DEFAULT_FONTS_ARE_LOADED : TextFormatEvent::ALL_FONTS_LOADED));
}

void FontManager::loadFont(const std::string& family, const std::string& style, bool cffVersion)
{
    if (!m_queue)
        m_queue.emplace();
    m_queue->push_back({family, style, cffVersion});
    ++m_requestCounter;
    // A longer queue means that a request is still being dealt with, and its end starts the next
    // one.
    if (m_queue->size() == 1)
        loadNextFont();
}

void FontManager::preloadDefaultFonts(const std::string& family, uint32_t styles, bool loadCFF, bool loadClassic)
{
    // Styles are combined by adding: 5 is regular plus italic, and with both kinds asked for that
    // makes four requests.
    static const std::pair<uint32_t, const std::string*> bits[] = {{1, &FontStyle::REGULAR}, {2, &FontStyle::BOLD},
        {4, &FontStyle::ITALIC}, {8, &FontStyle::BOLD_ITALIC}};
    for (const auto& [bit, style] : bits) {
        if ((styles & bit) == 0)
            continue;
        if (loadCFF)
            loadFont(family, *style, true);
        if (loadClassic)
            loadFont(family, *style, false);
    }
}

bool FontManager::isPresent(const FontLoadRequest& request) const
{
    const std::string& kind = request.cffVersion ? FontType::EMBEDDED_CFF : FontType::EMBEDDED;
    // An ignored family counts as present as soon as some font of the wanted kind is registered,
    // whatever its name.
    const bool ignored = !isFontValid(request.font);
    for (const auto& font : platform::text::FontRegistry::instance().enumerateFonts()) {
        if (font.fontType != kind)
            continue;
        if (ignored || (font.fontName == request.font && font.fontStyle == request.style))
            return true;
    }
    return false;
}

void FontManager::loadNextFont()
{
    // Requests that end without a load are worked off in this loop; it stops at the first real
    // load, whose handlers call back in. The in-flight test keeps a second call from starting a
    // parallel load.
    while (m_queue && !m_queue->empty() && !m_inFlight) {
        // Taken from the back, so the newest goes first: with A loading and B and C queued behind
        // it, C follows A. It is a copy because removeFont erases the element.
        const FontLoadRequest request = m_queue->back();
        if (FIRST_SLIDE_IS_LOADED && isPresent(request)) {
            dispatchEvent(std::make_shared<TextFormatEvent>(TextFormatEvent::FONT_LOADED, false, false, true));
            removeFont(request);
            continue;
        }
        m_inFlight = request;
        m_definitionName = request.font + request.style;
        const std::string folder = m_resourceFolder + m_fontsFolder + (request.cffVersion ? CFF_FOLDER : "");
        const std::string file = m_definitionName + FONT_FILE_EXTENSION;
        // Only a URL needs encoding; in a plain path an encoded blank would name a different file.
        m_path = folder + (isURL(folder) ? urlSegment(file) : file);
        // Names come from stored markup: one that could reach outside the fonts folder loads nothing.
        if (!isSafeFontName(request.font) || !FontStyle::isValid(request.style)) {
            CustomLogger::getInstance(this).error(
                "{FONT_LOAD_ERROR} Could not load font: refused font name \"" + printable(m_definitionName) + "\"");
            // Possible because the request was put in flight above, before the name was tested;
            // finishRequest depends on that. The queue moves on and listeners still get their
            // event.
            finishRequest();
            continue;
        }
        platform::ui::CursorManager::instance().setBusyCursor();
        m_busyCursorShown = true;
        CustomLogger::getInstance(this).debug("loading font from: " + m_path);
        loadFontFromURL(m_path);
        return;
    }
}

void FontManager::releaseLoaders()
{
    if (m_fileLoader) {
        m_fileLoader->removeEventListener(platform::core::EventTypes::COMPLETE, this, &FontManager::fontLoaded);
        m_fileLoader->removeEventListener(platform::core::EventTypes::IO_FAILURE, this, &FontManager::onError);
        // This can run inside an event of the very loader it releases. Parking the loader keeps it
        // alive until the next one is retired, so it is not destroyed while still dispatching.
        m_retiredLoader = std::move(m_fileLoader);
    }
    if (m_urlLoader) {
        m_urlLoader->removeEventListener(platform::core::EventTypes::COMPLETE, this, &FontManager::fontLoaded);
        m_urlLoader->removeEventListener(platform::core::EventTypes::IO_FAILURE, this, &FontManager::onError);
        m_urlLoader->removeEventListener(platform::core::EventTypes::SECURITY_FAILURE, this, &FontManager::onError);
        m_retiredLoader = std::move(m_urlLoader);
    }
}

void FontManager::loadFontFromURL(const std::string& path)
{
    // At most one loader is set after this, which is why fontLoaded can tell the source by testing
    // the pointers.
    releaseLoaders();
    if (isHTTP(path)) {
        m_urlLoader = std::make_shared<platform::net::URLLoader>();
        m_urlLoader->setDataFormat(platform::net::URLLoaderDataFormat::BINARY);
        m_urlLoader->addEventListener(platform::core::EventTypes::COMPLETE, this, &FontManager::fontLoaded);
        m_urlLoader->addEventListener(platform::core::EventTypes::IO_FAILURE, this, &FontManager::onError);
        m_urlLoader->addEventListener(platform::core::EventTypes::SECURITY_FAILURE, this, &FontManager::onError);
        m_urlLoader->load(platform::net::URLRequest(path));
        return;
    }
    m_fileLoader = std::make_shared<platform::text::FontLoader>();
    m_fileLoader->addEventListener(platform::core::EventTypes::COMPLETE, this, &FontManager::fontLoaded);
    m_fileLoader->addEventListener(platform::core::EventTypes::IO_FAILURE, this, &FontManager::onError);
    m_fileLoader->load(path);
}

void FontManager::fontLoaded(platform::core::Event&)
{
    if (!m_inFlight)
        return;
    const FontLoadRequest request = *m_inFlight;
    const std::string& kind = request.cffVersion ? FontType::EMBEDDED_CFF : FontType::EMBEDDED;
    // The file defines the font named after it when it holds font data, and nothing otherwise.
    std::vector<uint8_t> data;
    std::string definition;
    if (m_fileLoader) {
        data = m_fileLoader->data();
        // The FontLoader reports the name itself, so the comparison below can fail; over HTTP the
        // requested name is taken when the bytes are font data.
        definition = m_fileLoader->definitionName();
    } else if (m_urlLoader) {
        data = m_urlLoader->bytes();
        if (platform::text::FontRegistry::isFontData(data))
            definition = m_definitionName;
    }
    // The loaders are empty afterwards, so data and name have to be copied out first.
    releaseLoaders();
    if (!definition.empty() && definition == m_definitionName) {
        if (platform::text::FontRegistry::instance().registerFont(request.font, request.style, kind, data))
            CustomLogger::getInstance(this).debug("Font was sucessfully registered: " + m_definitionName);
        else
            CustomLogger::getInstance(this).warn("Unable to register font: " + m_definitionName);
    } else {
        CustomLogger::getInstance(this).error(
            "{FONT_LOAD_ERROR} Could not load font: " + m_path + " defines no font " + m_definitionName);
    }
    m_fontFamilyLoadedArray = platform::text::FontRegistry::instance().enumerateFonts();
    CustomLogger::getInstance(this).debug(" >>>>>>>>>>>>>>>>>>>>>>>> LOAD SUCCES: " + m_definitionName);
    // The request must be cleared first, or loadNextFont would see one in flight and do nothing.
    finishRequest();
    loadNextFont();
}

void FontManager::onError(platform::core::Event& event)
{
    if (!m_inFlight)
        return;
    releaseLoaders();
    const auto* error = dynamic_cast<const platform::core::ErrorEvent*>(&event);
    std::string text = error ? error->text() : event.type();
    // An address's query stays out of the log.
    if (const std::size_t query = text.find('?'); query != std::string::npos && isHTTP(m_path))
        text.resize(query);
    CustomLogger::getInstance(this).error("{FONT_LOAD_ERROR} Could not load font: " + text);
    event.stopImmediatePropagation();
    // A failure ends like a success, with FONT_LOADED, so the queue goes on and the counts still
    // add up.
    finishRequest();
    loadNextFont();
}

// The request in flight is done, with or without a font: announce it and take it off the queue.
void FontManager::finishRequest()
{
    if (m_busyCursorShown) {
        platform::ui::CursorManager::instance().removeBusyCursor();
        m_busyCursorShown = false;
    }
    // Callers guarantee a request in flight, as an empty optional may not be read. It is copied
    // because the next line clears it.
    const FontLoadRequest request = *m_inFlight;
    m_inFlight.reset();
    // Sent while the request is still queued: a listener that calls loadFont then only adds to the
    // queue, and FONT_LOADED comes before the event for the emptied queue.
    dispatchEvent(std::make_shared<TextFormatEvent>(TextFormatEvent::FONT_LOADED));
    removeFont(request);
}

void FontManager::removeFont(const FontLoadRequest& request)
{
    if (!m_queue)
        return;
    // The request served is the newest of its kind: later equal ones were queued behind it.
    for (auto it = m_queue->rbegin(); it != m_queue->rend(); ++it) {
        if (it->font == request.font && it->style == request.style && it->cffVersion == request.cffVersion) {
            // A reverse iterator's base lies one element behind it, so the base of the next one is
            // the element itself: for the last of three, index 2. Erasing invalidates the
            // iterators, hence the break.
            m_queue->erase(std::next(it).base());
            break;
        }
    }
    if (!m_queue->empty())
        return;
    // Default loading announces each time the queue runs empty, without looking at the counter,
    // since preloadDefaultFonts sets no expected count.
    if (DEFAULT_FONTS_ARE_LOADING)
        dispatchEvent(std::make_shared<TextFormatEvent>(TextFormatEvent::ALL_DEFAULT_FONTS_ARE_LOADED));
    else if (m_requestCounter == m_expectedCount)
        dispatchEvent(std::make_shared<TextFormatEvent>(TextFormatEvent::ALL_FONTS_LOADED));
}

}  // namespace riaFramework::managers
