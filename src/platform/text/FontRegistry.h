#pragma once

#include "platform/text/Font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::text {

// The fonts text can be shown in. Embedded fonts are registered at run time from font files
// (TrueType or OpenType) under a family, a style and a kind. Device lookups go through a fixed family
// mapping onto the shipped metric-compatible fonts, so that layout is the same on every machine:
// "Arial" and "Helvetica" (also their "CFF" and "NOCFF" names) and "_sans" to the sans family,
// "Times New Roman", "TimesNewRoman", "Times" and "_serif" to the serif family, "Courier New",
// "Courier" and "_typewriter" to the monospaced family, any other family to the sans family.
class FontRegistry {
public:
    // The folder the shipped fonts are read from unless another is set.
    static inline const std::string DEFAULT_FONT_FOLDER = "/usr/share/fonts/truetype/liberation2";
    static inline const std::string SANS_FILE = "LiberationSans";
    static inline const std::string SERIF_FILE = "LiberationSerif";
    static inline const std::string MONO_FILE = "LiberationMono";

    // What text layout draws a font with: the family name of the loaded font file and the style asked
    // of it.
    struct Face {
        std::string family;
        bool bold = false;
        bool italic = false;
    };

    static FontRegistry& instance();

    // Registers the font in `data` under `family`, `style` (FontStyle) and `kind` (FontType::EMBEDDED
    // or EMBEDDED_CFF). Registering the same family, style and kind again replaces the font and keeps
    // its place in the list. False, with nothing registered, for an unknown style or kind, an empty
    // family or data that holds no font.
    bool registerFont(const std::string& family, const std::string& style, const std::string& kind,
        const std::vector<uint8_t>& data);
    // Registers the font file at `path` as registerFont does its data, except that the file is read
    // when text first asks for the font: whether it holds a font shows then (no face when it does not).
    // False, with nothing registered, for an unknown style or kind, an empty family or a file that
    // cannot be read.
    bool registerFontFile(
        const std::string& family, const std::string& style, const std::string& kind, const std::string& path);
    // Whether the data holds a font that registerFont would take.
    static bool isFontData(const std::vector<uint8_t>& data);

    // The registered embedded fonts in registration order; with `withDeviceFonts` the families of the
    // device mapping follow, each once, in the "regular" style and the DEVICE kind.
    std::vector<Font> enumerateFonts(bool withDeviceFonts = false) const;
    bool hasFont(const std::string& family, const std::string& style, const std::string& kind) const;

    // The face of a registered embedded font of the kind; none when it is not registered (or its file
    // holds no font).
    std::optional<Face> embeddedFace(
        const std::string& family, bool bold, bool italic, const std::string& kind = "embedded");
    // The face of the device mapping for a family and style; none only when the shipped file it maps to
    // could not be loaded.
    std::optional<Face> deviceFace(const std::string& family, bool bold, bool italic);

    // Where the shipped fonts are read from; each file is loaded on the first device lookup that maps
    // to it. The files are <folder>/<SANS_FILE>-Regular.ttf and the "-Bold", "-Italic", "-BoldItalic"
    // variants.
    void setDefaultFontFolder(const std::string& folder);
    // Loads all shipped fonts now; false when one of the twelve files is missing or holds no font.
    bool loadDefaultFonts();
    bool defaultFontsLoaded() const;

    // Drops every registered embedded font (the shipped device fonts stay).
    void clear();

    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;
    ~FontRegistry();

private:
    FontRegistry();
    // Removes the font from Qt's application fonts unless an entry still uses it.
    void releaseQtFont(int qtId);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::text
