#include "platform/text/TextFormat.h"

#include "platform/text/TextFormatAlign.h"

namespace platform::text {

namespace {

template <class T>
void take(std::optional<T>& mine, const std::optional<T>& theirs)
{
    if (theirs)
        mine = theirs;
}

template <class T>
void keepCommon(std::optional<T>& mine, const std::optional<T>& theirs)
{
    if (mine != theirs)
        mine.reset();
}

}  // namespace

TextFormat TextFormat::defaults()
{
    TextFormat f;
    f.font = "Times New Roman";
    f.size = 12;
    f.color = 0;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.url = "";
    f.target = "";
    f.align = TextFormatAlign::LEFT;
    f.letterSpacing = 0;
    f.kerning = false;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    f.leading = 0;
    return f;
}

void TextFormat::apply(const TextFormat& o)
{
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(url, o.url);
    take(target, o.target);
    take(align, o.align);
    take(letterSpacing, o.letterSpacing);
    take(kerning, o.kerning);
    take(leftMargin, o.leftMargin);
    take(rightMargin, o.rightMargin);
    take(indent, o.indent);
    take(leading, o.leading);
}

void TextFormat::intersect(const TextFormat& o)
{
    keepCommon(font, o.font);
    keepCommon(size, o.size);
    keepCommon(color, o.color);
    keepCommon(bold, o.bold);
    keepCommon(italic, o.italic);
    keepCommon(underline, o.underline);
    keepCommon(url, o.url);
    keepCommon(target, o.target);
    keepCommon(align, o.align);
    keepCommon(letterSpacing, o.letterSpacing);
    keepCommon(kerning, o.kerning);
    keepCommon(leftMargin, o.leftMargin);
    keepCommon(rightMargin, o.rightMargin);
    keepCommon(indent, o.indent);
    keepCommon(leading, o.leading);
}

TextFormat TextFormat::paragraphPart() const
{
    TextFormat f;
    f.align = align;
    f.leftMargin = leftMargin;
    f.rightMargin = rightMargin;
    f.indent = indent;
    f.leading = leading;
    return f;
}

TextFormat TextFormat::characterPart() const
{
    TextFormat f = *this;
    f.align.reset();
    f.leftMargin.reset();
    f.rightMargin.reset();
    f.indent.reset();
    f.leading.reset();
    return f;
}

bool TextFormat::sameCharacterFormat(const TextFormat& o) const
{
    return font == o.font && size == o.size && color == o.color && bold == o.bold && italic == o.italic
        && underline == o.underline && url == o.url && target == o.target && letterSpacing == o.letterSpacing
        && kerning == o.kerning;
}

}  // namespace platform::text
