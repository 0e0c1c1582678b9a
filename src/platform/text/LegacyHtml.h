#pragma once

#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"

#include <string>
#include <string_view>

namespace platform::text {

// The legacy HTML subset of text fields: P (ALIGN), FONT (FACE, SIZE, COLOR as "#RRGGBB" or a
// decimal number, LETTERSPACING, KERNING), B, I, U, A (HREF, TARGET), BR and character entities.
// Tag and attribute names are read in any letter case; unknown tags are skipped with their text kept.
class LegacyHtml {
public:
    // Reads markup over `base` (a full format). With `condenseWhite`, runs of white space become one
    // blank; without it, line breaks in the markup become paragraph ends.
    static StyledText parse(std::string_view markup, const TextFormat& base, bool condenseWhite = false);

    // One P per paragraph; inside it one FONT per run of equal face, size, colour, letter spacing and
    // kerning, and inside that A, B, I and U around the text they cover:
    // <P ALIGN="left"><FONT FACE="Arial" SIZE="12" COLOR="#000000" LETTERSPACING="0" KERNING="0">x</FONT></P>
    static std::string write(const StyledText& styled);

    // The plain text of markup (tags removed, entities decoded, paragraphs ended by "\r").
    static std::string plainText(std::string_view markup);

    // "&", "<", ">" (and '"' with `attribute`) as entities.
    static std::string escape(std::string_view text, bool attribute = false);
};

}  // namespace platform::text
