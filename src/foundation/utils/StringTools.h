#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/core/Result.h"
#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::utils {

// Operations on texts: URL queries, XML safety, file names, percent-escapes, zlib packing, property
// paths, plain text of markup, random letters, and the numeric-first comparison.
class StringTools {
    PLATFORM_CLASS_NAME("foundation.utils::StringTools")
public:
    // The namespace written on exported text-flow markup.
    static inline std::string TEXT_FLOW_NS = "urn:text-flow:markup";

    StringTools() = delete;

    // "base_url" (the text before the first "?") and the query's key=value pieces, undecoded.
    static std::map<std::string, std::string> URLParamsToObject(std::string_view url);

    // & < > " ' replaced by their entities.
    static std::string getValidXMLString(std::string_view text);
    // The contents of every <name>...</name> (tags written exactly so) percent-escaped, for each name.
    static std::string validateXMLAttributes(std::string_view text, const std::vector<std::string>& names);
    static std::string validateXMLAttribute(std::string_view text, std::string_view name);

    // Every match of the regular expression `pattern` replaced by `replacement`, inserted as it is.
    // An unreadable pattern leaves the text unchanged.
    static std::string replace_char(std::string_view pattern, std::string_view replacement, std::string_view text);
    // Each pair is "pattern|replacement", applied in order; a pair without "|" is skipped.
    static std::string replace_group(const std::vector<std::string>& pairs, std::string_view text);

    // No-break spaces become blanks, then the text is trimmed.
    static std::string trimAllWhiteSpaces(std::string_view text);
    // Every character but A-Z, a-z, 0-9 and "." becomes "_".
    static std::string prepareFilename(std::string_view text);
    static std::string preserveSpaceCharEscape(std::string_view text);
    // "%20" comes back as "+", every other escape as its character.
    static std::string preserveSpaceCharUnscape(std::string_view text);

    // The UTF-8 bytes of the text in the zlib format.
    static platform::codecs::Bytes zipCompressString(std::string_view text);
    // The same as Base64 with a line feed after every 76 characters (none at the end).
    static std::string zipCompressStringAsString(std::string_view text);
    // Fails when the text is not Base64 or its bytes are not zlib data.
    static platform::core::Result<std::string> zipUncompressStringFromString(std::string_view base64);
    // Uncompresses `bytes` in place and reads them as UTF-8; on failure `bytes` stay as they were.
    static platform::core::Result<std::string> zipUncompressStringFromByteArray(platform::codecs::Bytes& bytes);

    // Walks the dotted path (skipping steps the object lacks) and compares the last property loosely.
    static bool hasPropertyValue(const platform::core::Variant& object, std::string_view path,
        const platform::core::Variant& value, bool notEqual = false);

    // The text content of the element's first "p" child, with a line feed after each "br" and "p".
    static std::string getText(const platform::xml::XMLNode& element);

    // `count` random letters from A to Y, each upper or lower case with even odds.
    static std::string createRandomText(int count);
    // The index of the longest non-empty text (the first on a tie); -1 when there is none.
    static int getMaxStringIndex(const std::vector<platform::core::Variant>& list);

    // Plain text as text-flow markup: one paragraph per line.
    static std::string getTLFHtmlText(std::string_view text = " ");

    // The number after the last "_" of a "content_item_" name (NaN when none), -1 for other names.
    static double getContentItemIdFromLogicalName(std::string_view logicalName);

    // Case-insensitive; leading numbers compare by value and come before texts without one.
    static int compareStrings(std::string_view a, std::string_view b);
};

}  // namespace foundation::utils
