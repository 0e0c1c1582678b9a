#pragma once

#include "kernel/assets/LoaderContext.h"
#include "platform/core/EventDispatcher.h"
#include "platform/text/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::text {
class FontLoader;
}
namespace platform::net {
class URLLoader;
}
namespace riaFramework::data {
class ITextContainer;
}

namespace riaFramework::managers {

// A family the installation offers, with the FontVersion bits of its styles.
struct FontFamilyEntry {
    std::string fontName;
    int32_t fontStyles = 0;
    // Only entries that carry true are offered in availableFonts.
    std::optional<bool> visible;

    bool operator==(const FontFamilyEntry& other) const = default;
};

// One font file to fetch: family, style ("regular", "bold", "italic", "boldItalic") and version.
struct FontLoadRequest {
    std::string font;
    std::string style;
    // The compact version the flow engine uses; false for the classic text field's.
    bool cffVersion = false;
};

// A family and style that a container's markup names.
struct FontUse {
    std::string fontName;
    std::string fontStyle;
    // Unset while the family has no entry in the family list; unset reads as false.
    std::optional<bool> cffVersion;

    bool operator==(const FontUse& other) const = default;
};

// Loads the fonts that the markup of drawings names, one font file at a time, registering each with the
// platform's font registry. Font files are plain TrueType/OpenType data at resourceFolder + fontsFolder +
// ["cff/"] + family + style + ".ttf" (a local path, a "file:" URL or an http(s) address); nothing in
// them is run. Families the installation lacks are rewritten in the markup to a replacement family.
class FontManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.managers::FontManager", platform::core::EventDispatcher)
public:
    static inline const std::string FONT_FILE_EXTENSION = ".ttf";
    static inline const std::string CFF_FOLDER = "cff/";
    static inline const std::string FALLBACK_FONT = "Arial";

    // The folder of the program's own resources, which the host sets from its settings: every manager made
    // afterwards reads its font files below it, never below the working directory.
    static inline std::string RESOURCE_FOLDER;
    // While false every requested font is fetched, even a registered one. Nothing switches it back.
    static inline bool FIRST_SLIDE_IS_LOADED = false;
    // While true every emptying of the queue announces "allDefaultFontsAreLoaded".
    static inline bool DEFAULT_FONTS_ARE_LOADING = false;

    // Builds a manager of kind T and makes it the instance: the last one made wins.
    template <class T = FontManager, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        std::shared_ptr<T> manager(new T(std::forward<Args>(args)...));
        manager->initialize();
        setInstance(manager);
        return manager;
    }
    // The instance; a plain manager is made on first use when none was.
    static FontManager& instance();
    static std::shared_ptr<FontManager> sharedInstance();
    // Forgets the instance (tests).
    static void resetInstance() { setInstance(nullptr); }
    // The instance when there is one; nothing is made.
    static std::shared_ptr<FontManager> existingInstance();
    // Makes `manager` the instance (a factory gives back the one it replaced); none forgets it.
    static void setInstance(std::shared_ptr<FontManager> manager);

    ~FontManager() override;

    void loadFonts(const std::vector<std::shared_ptr<data::ITextContainer>>& containers);
    void loadFont(const std::string& family, const std::string& style, bool cffVersion = false);
    // For the style bits 1, 2, 4 and 8 that are set: the compact version, then the classic one.
    void preloadDefaultFonts(const std::string& family, uint32_t styles, bool loadCFF = true, bool loadClassic = true);
    // Not ignored, and not equal to an earlier use.
    std::vector<FontUse> filterFonts(const std::vector<FontUse>& uses) const;
    // Whether the family list's first entry of the family offers the style.
    bool isRegistered(const std::string& family, const std::string& style) const;
    void setCurrentFont(const std::string& family);

    bool supportsRegular() const;
    bool supportsBold() const;
    bool supportsItalic() const;
    bool supportsBoldItalic() const;

    const std::vector<FontFamilyEntry>& fontFamilyList() const { return m_fontFamilyList; }
    void setFontFamilyList(std::vector<FontFamilyEntry> list);
    void refreshAvailableFonts();
    const std::vector<FontFamilyEntry>& availableFonts() const { return m_availableFonts; }
    void setAvailableFonts(std::vector<FontFamilyEntry> list);
    const std::optional<FontFamilyEntry>& currentFamilyEntry() const { return m_currentEntry; }
    const std::optional<platform::text::Font>& currentFont() const { return m_currentFont; }
    const std::vector<platform::text::Font>& fontFamilyLoadedArray() const { return m_fontFamilyLoadedArray; }
    const std::vector<double>& fontSizeArray() const { return m_fontSizeArray; }
    void setFontSizeArray(std::vector<double> sizes);
    bool loadCFFVersion() const { return m_loadCFFVersion; }
    void setLoadCFFVersion(bool value);
    const kernel::assets::LoaderContextPtr& loaderContext() const { return m_loaderContext; }
    void setLoaderContext(kernel::assets::LoaderContextPtr context);
    const std::string& fontsFolder() const { return m_fontsFolder; }
    void setFontsFolder(std::string folder);
    void setResourceFolder(std::string folder) { m_resourceFolder = std::move(folder); }

    // The uses that one container's markup names, in scanning order.
    std::vector<FontUse> parseFonts(const std::string& markup) const;
    // Whether a family or style name can be part of a font file's name: no path separators, no "..",
    // no NUL or other control character, not empty.
    static bool isSafeFontName(const std::string& name);

protected:
    FontManager();
    // Reads the registry and builds the ignore list and replacement table through the hooks.
    virtual void initialize();

    virtual std::vector<std::string> createFontsToIgnore();
    virtual std::map<std::string, std::string> createFontReplacementMap();
    virtual bool fontFilter(const FontFamilyEntry& entry) const;

    // Fetches one font file; its arrival or failure comes to fontLoaded or onError.
    virtual void loadFontFromURL(const std::string& path);
    void fontLoaded(platform::core::Event& event);
    void onError(platform::core::Event& event);

private:
    bool isFontValid(const std::string& family) const;
    std::string getFontReplacement(const std::string& family) const;
    const FontFamilyEntry* findEntry(const std::string& family) const;
    // The families that markup is resolved against: the host's family list, or while it gives none, the
    // families this installation can show (shippedFamilies).
    const std::vector<FontFamilyEntry>& families() const;
    const FontFamilyEntry* findFamily(const std::string& family) const;
    // The families of the platform's shipped and registered fonts, and those whose font files stand in the
    // local fonts folder (classic or compact), each with the styles found.
    std::vector<FontFamilyEntry> shippedFamilies() const;
    std::vector<FontUse> createFontObjects(data::ITextContainer& container);
    void replaceFont(data::ITextContainer& container, const std::string& family, const std::string& replacement);
    void replaceStyleToRegular(data::ITextContainer& container, const std::string& style);
    void loadNextFont();
    void removeFont(const FontLoadRequest& request);
    void announceQueueEmptied(bool batchComplete);
    bool isPresent(const FontLoadRequest& request) const;
    void finishRequest();
    void releaseLoaders();
    void notifyChange(const std::string& property);

    std::vector<FontFamilyEntry> m_fontFamilyList;
    std::vector<FontFamilyEntry> m_shippedFamilies;
    std::vector<FontFamilyEntry> m_availableFonts;
    std::optional<FontFamilyEntry> m_currentEntry;
    std::optional<platform::text::Font> m_currentFont;
    std::vector<platform::text::Font> m_fontFamilyLoadedArray;
    std::vector<double> m_fontSizeArray;
    bool m_loadCFFVersion = false;
    std::string m_resourceFolder;
    std::string m_fontsFolder = "fonts/";
    kernel::assets::LoaderContextPtr m_loaderContext;

    std::optional<std::vector<FontLoadRequest>> m_queue;
    std::optional<FontLoadRequest> m_inFlight;
    std::string m_definitionName;
    std::string m_path;
    int m_expectedCount = 0;
    int m_requestCounter = 0;
    std::vector<std::string> m_fontsToIgnore;
    std::map<std::string, std::string> m_replacements;

    // The loader of the file in flight; the one before stays alive until the next fetch, since a fetch
    // may start while it is still dispatching.
    std::shared_ptr<platform::text::FontLoader> m_fileLoader;
    std::shared_ptr<platform::net::URLLoader> m_urlLoader;
    std::shared_ptr<platform::core::EventDispatcher> m_retiredLoader;
    bool m_busyCursorShown = false;
};

}  // namespace riaFramework::managers
