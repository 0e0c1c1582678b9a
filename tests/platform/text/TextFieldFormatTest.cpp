#include "TextFieldTestSupport.h"

#include "platform/core/Error.h"
#include "platform/text/TextFieldType.h"

#include <gtest/gtest.h>

using platform::text::TextField;
using platform::text::TextFormat;

TEST(TextFieldFormat, RangeFormatsLeaveUnsetWhatDiffers)
{
    auto f = texttest::field("abcdef");
    TextFormat bold;
    bold.bold = true;
    bold.color = 0xFF0000;
    f->setTextFormat(bold, 2, 4);

    const TextFormat inside = f->getTextFormat(2, 4);
    EXPECT_EQ(inside.bold, true);
    EXPECT_EQ(inside.color, 0xFF0000u);
    EXPECT_EQ(inside.font, "Arial");

    const TextFormat across = f->getTextFormat(1, 3);
    EXPECT_FALSE(across.bold.has_value());
    EXPECT_FALSE(across.color.has_value());
    EXPECT_EQ(across.font, "Arial");
    EXPECT_EQ(across.size, 20);

    EXPECT_EQ(f->getTextFormat(4).bold, false);      // one character
    EXPECT_EQ(f->getTextFormat(3, 3).bold, true);    // empty range: the character at the index
    EXPECT_FALSE(f->getTextFormat().bold.has_value());  // whole text
    EXPECT_EQ(f->defaultTextFormat().bold, false);   // the default format stays
}

TEST(TextFieldFormat, ParagraphPropertiesCoverWholeParagraphs)
{
    auto f = texttest::field("one\rtwo\rthree");
    TextFormat centre;
    centre.align = "center";
    f->setTextFormat(centre, 5, 6);  // inside "two"
    EXPECT_EQ(f->getTextFormat(4, 7).align, "center");
    EXPECT_EQ(f->getTextFormat(0, 3).align, "left");
    EXPECT_EQ(f->getTextFormat(8, 13).align, "left");
    EXPECT_EQ(f->htmlText().find("<P ALIGN=\"center\">"), f->htmlText().find("</P>") + 4);
}

TEST(TextFieldFormat, TextSetAndReplacedTakesTheRightFormat)
{
    auto f = texttest::field("abc");
    TextFormat red;
    red.color = 0xFF0000;
    f->setTextFormat(red);
    f->replaceText(1, 2, "XY");  // the first replaced character's format
    EXPECT_EQ(f->text(), "aXYc");
    EXPECT_EQ(f->getTextFormat(1, 3).color, 0xFF0000u);
    f->appendText("!");  // the last character's format
    EXPECT_EQ(f->getTextFormat(4, 5).color, 0xFF0000u);
    f->setText("new\nline\r\nend");  // the default format; line breaks become "\r"
    EXPECT_EQ(f->text(), "new\rline\rend");
    EXPECT_EQ(f->getTextFormat().color, 0u);
    EXPECT_THROW(f->replaceText(3, 99, "x"), platform::Error);
    EXPECT_THROW(f->getTextFormat(0, 99), platform::Error);
}

TEST(TextFieldFormat, InputFieldDefaultFormatFollowsTheCaretUntilSet)
{
    auto f = TextField::create();
    f->setType(platform::text::TextFieldType::INPUT);
    f->setHtmlText(R"(<FONT FACE="Arial" SIZE="26">ab</FONT>)");
    f->setSelection(2, 2);
    EXPECT_EQ(f->defaultTextFormat().size, 26);
    TextFormat small;
    small.size = 8;
    f->setDefaultTextFormat(small);
    EXPECT_EQ(f->defaultTextFormat().size, 8);
    EXPECT_EQ(f->defaultTextFormat().font, "Arial");  // merged onto the caret's format
    f->replaceSelectedText("c");
    EXPECT_EQ(f->getTextFormat(2, 3).size, 8);
    EXPECT_EQ(f->caretIndex(), 3);
}
