#include "TextFieldTestSupport.h"

#include "platform/text/FontRegistry.h"
#include "platform/text/TextFieldAutoSize.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::text::FontRegistry;
using platform::text::TextField;
using platform::text::TextFieldAutoSize;
using platform::text::TextFormat;

TEST(TextFieldLayout, ShippedFontsAreLoadedForTheDeviceFamilies)
{
    ASSERT_TRUE(FontRegistry::instance().loadDefaultFonts());
    auto& registry = FontRegistry::instance();
    const auto sans = registry.deviceFace("Arial", false, false);
    ASSERT_TRUE(sans);
    EXPECT_EQ(sans->family, "Liberation Sans");
    for (const char* family : {"Helvetica", "ArialCFF", "ArialNOCFF", "HelveticaCFF", "HelveticaNOCFF", "Georgia"})
        EXPECT_EQ(registry.deviceFace(family, false, false)->family, "Liberation Sans") << family;
    EXPECT_EQ(registry.deviceFace("Times New Roman", true, false)->family, "Liberation Serif");
    EXPECT_EQ(registry.deviceFace("Courier New", false, true)->family, "Liberation Mono");
}

TEST(TextFieldLayout, MeasuresKnownStringsWithTheShippedFonts)
{
    // The monospaced face advances 1229/2048 em per character.
    auto mono = texttest::field("Hello", "Courier New", 20);
    EXPECT_NEAR(mono->textWidth(), 5 * 1229.0 / 2048 * 20, 0.05);
    // Sans at 20 px: ascent 1854/2048 em and descent 434/2048 em; "H" advances 1479/2048 em.
    auto sans = texttest::field("Hello", "Arial", 20);
    const auto line = sans->getLineMetrics(0);
    EXPECT_NEAR(line.ascent, 1854.0 / 2048 * 20, 0.05);
    EXPECT_NEAR(line.descent, 434.0 / 2048 * 20, 0.05);
    EXPECT_DOUBLE_EQ(line.height, line.ascent + line.descent);
    EXPECT_DOUBLE_EQ(sans->textHeight(), line.height);
    EXPECT_NEAR(sans->getCharBoundaries(0)->width, 1479.0 / 2048 * 20, 0.05);
    EXPECT_DOUBLE_EQ(line.x, TextField::GUTTER);

    // Stable relations: the widths of the characters add up; bold is wider; a longer text is wider;
    // twice the size is twice the width.
    double sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += sans->getCharBoundaries(i)->width;
    EXPECT_NEAR(sum, sans->textWidth(), 1e-6);
    auto bold = texttest::field("Hello");
    TextFormat b;
    b.bold = true;
    bold->setTextFormat(b);
    EXPECT_GT(bold->textWidth(), sans->textWidth());
    EXPECT_GT(texttest::field("Hello world")->textWidth(), sans->textWidth());
    EXPECT_NEAR(texttest::field("Hello", "Arial", 40)->textWidth(), 2 * sans->textWidth(), 0.1);
    // Letter spacing adds to each character.
    auto spaced = texttest::field("Hello");
    TextFormat s;
    s.letterSpacing = 3;
    spaced->setTextFormat(s);
    EXPECT_NEAR(spaced->textWidth(), sans->textWidth() + 5 * 3, 0.05);
}

TEST(TextFieldLayout, TwoRunsAgree)
{
    const std::string text = "The quick brown fox jumps over the lazy dog.\rA second paragraph, wrapped.";
    auto a = texttest::field(text, "Times New Roman", 15);
    auto b = texttest::field(text, "Times New Roman", 15);
    a->setWordWrap(true);
    b->setWordWrap(true);
    a->setWidth(180);
    b->setWidth(180);
    ASSERT_EQ(a->numLines(), b->numLines());
    EXPECT_EQ(a->textWidth(), b->textWidth());
    EXPECT_EQ(a->textHeight(), b->textHeight());
    for (int i = 0; i < a->length(); ++i) {
        auto ra = a->getCharBoundaries(i), rb = b->getCharBoundaries(i);
        ASSERT_EQ(ra.has_value(), rb.has_value());
        if (ra) {
            EXPECT_EQ(ra->x, rb->x);
        }
    }
}

TEST(TextFieldLayout, AutoSizeFollowsTheTextFromTheChosenEdge)
{
    struct Case {
        std::string autoSize;
        double expectedX;  // for a field at x = 100 that is 100 wide
    };
    const double width = texttest::field("Sized")->textWidth() + 4;
    const Case cases[] = {
        {TextFieldAutoSize::LEFT, 100},
        {TextFieldAutoSize::CENTER, 100 + (100 - width) / 2},
        {TextFieldAutoSize::RIGHT, 100 + (100 - width)},
    };
    for (const auto& c : cases) {
        auto f = texttest::field("");
        f->setX(100);
        f->setAutoSize(c.autoSize);
        f->setText("Sized");
        EXPECT_NEAR(f->width(), width, 1e-9) << c.autoSize;
        EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9) << c.autoSize;
        EXPECT_NEAR(f->x(), c.expectedX, 1e-9) << c.autoSize;
    }
    auto fixed = texttest::field("Sized");
    EXPECT_EQ(fixed->width(), 100);
    EXPECT_EQ(fixed->height(), 100);
}

TEST(TextFieldLayout, WordWrapBreaksAtTheBoxWidthAndAutoSizeGrowsTheHeight)
{
    auto f = texttest::field("alpha beta gamma delta epsilon zeta eta theta");
    EXPECT_EQ(f->numLines(), 1);
    const double oneLine = f->textHeight();
    f->setWordWrap(true);
    f->setWidth(120);
    f->setAutoSize(TextFieldAutoSize::LEFT);
    EXPECT_GT(f->numLines(), 2);
    EXPECT_EQ(f->width(), 120);  // wrapping keeps the width
    EXPECT_NEAR(f->textHeight(), oneLine * f->numLines(), 1e-6);
    EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9);
    for (int i = 0; i < f->numLines(); ++i) {
        const auto m = f->getLineMetrics(i);
        EXPECT_LE(m.width, 120 - 4 + 1e-6) << "line " << i;
        EXPECT_GT(m.width, 0);
    }
    // Every character lies below the one of the previous line.
    EXPECT_GT(f->getCharBoundaries(f->length() - 1)->y, f->getCharBoundaries(0)->y);
}

TEST(TextFieldLayout, AlignmentPlacesLinesInTheBox)
{
    auto f = texttest::field("ab");
    f->setWidth(200);
    const double w = f->textWidth();
    TextFormat align;
    align.align = "center";
    f->setTextFormat(align);
    EXPECT_NEAR(f->getLineMetrics(0).x, 2 + (196 - w) / 2, 1e-6);
    align.align = "right";
    f->setTextFormat(align);
    EXPECT_NEAR(f->getLineMetrics(0).x, 2 + 196 - w, 1e-6);
    EXPECT_NEAR(f->getCharBoundaries(1)->right(), 198, 1e-6);
    // A new width of a field that does not wrap places its line again, at once read.
    f->setWidth(300);
    EXPECT_NEAR(f->getLineMetrics(0).x, 2 + 296 - w, 1e-6);
    EXPECT_NEAR(f->getCharBoundaries(1)->right(), 298, 1e-6);
    EXPECT_NEAR(f->textWidth(), w, 1e-9);
}

TEST(TextFieldLayout, ChangesMadeBetweenReadsAllShowInTheNextRead)
{
    // Several changes in a row, nothing read between them: the metrics are those of the last state.
    auto f = texttest::field("alpha beta gamma delta epsilon zeta eta theta");
    f->setWordWrap(true);
    f->setWidth(120);
    EXPECT_GT(f->numLines(), 2);
    f->setWidth(2000);
    f->setText("ab");
    TextFormat right;
    right.align = "right";
    f->setTextFormat(right);
    f->setWidth(300);
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_NEAR(f->textWidth(), texttest::field("ab")->textWidth(), 1e-9);
    EXPECT_NEAR(f->getCharBoundaries(1)->right(), 298, 1e-6);
    // A field that sizes itself has its box at once, before any metric is read.
    auto sized = texttest::field("ab");
    sized->setAutoSize(TextFieldAutoSize::LEFT);
    sized->setText("abcd");
    const double box = sized->width();
    EXPECT_NEAR(box, sized->textWidth() + 4, 1e-9);
}

TEST(TextFieldLayout, CharIndexAtPointAndBoundariesAgree)
{
    auto f = texttest::field("Hi there\rsecond");
    f->setWidth(300);
    for (int i : {0, 1, 3, 7, 9, 14}) {
        const auto box = f->getCharBoundaries(i);
        ASSERT_TRUE(box) << i;
        EXPECT_EQ(f->getCharIndexAtPoint(box->x + box->width / 2, box->y + box->height / 2), i);
    }
    EXPECT_FALSE(f->getCharBoundaries(8));  // the paragraph end
    EXPECT_EQ(f->getCharIndexAtPoint(f->textWidth() + 20, 10), -1);  // right of the text
    EXPECT_EQ(f->getCharIndexAtPoint(10, 95), -1);                   // below the last line
    EXPECT_EQ(f->getCharIndexAtPoint(0.5, 10), -1);                  // in the gutter
    EXPECT_EQ(f->numLines(), 2);
    EXPECT_EQ(f->getLineIndexOfChar(10), 1);
    EXPECT_FALSE(f->getCharBoundaries(-1));
    EXPECT_FALSE(f->getCharBoundaries(99));
}

TEST(TextFieldLayout, EmptyTextAndPasswordMasking)
{
    auto empty = texttest::field("");
    EXPECT_EQ(empty->numLines(), 1);
    EXPECT_EQ(empty->textWidth(), 0);
    EXPECT_EQ(empty->textHeight(), 0);
    EXPECT_EQ(empty->getCharIndexAtPoint(5, 5), -1);

    auto secret = texttest::field("iiii");
    const double plain = secret->textWidth();
    secret->setDisplayAsPassword(true);
    EXPECT_EQ(secret->text(), "iiii");
    EXPECT_NEAR(secret->textWidth(), texttest::field("****")->textWidth(), 1e-9);
    EXPECT_NE(secret->textWidth(), plain);
}
