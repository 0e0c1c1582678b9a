/*
 * Checks a comment's starting values, its random colour, its silence when fields are written, its
 * event dispatching and its date text. The random source and the clock are replaced so that
 * colours and local times are fixed numbers. The replaced random source is shared, so it is reset
 * once the colours have been drawn.
 */
#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"
#include "platform/runtime/RandomNumbers.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>

using applications::common::gui::controls::comments::data::CommentInfo;

namespace {

// 1 January 2024 00:00 UTC.
constexpr double NEW_YEAR_2024 = 1704067200000.0;
// Dates are counted in milliseconds, so these factors add up to offsets from the new year.
constexpr double MINUTE = 60000.0;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;

}  // namespace

TEST(CommentInfo, StartsUnsetWithARandomColourBelowWhite)
{
    CommentInfo comment;
    EXPECT_EQ(comment.commentId(), -1);
    EXPECT_TRUE(std::isnan(comment.authorId()));
    EXPECT_EQ(comment.authorName(), "");
    EXPECT_EQ(comment.lastModifiedDate(), "");
    EXPECT_TRUE(comment.visible());
    EXPECT_FALSE(comment.active());
    EXPECT_FALSE(comment.mergedIntoCanvas());
    EXPECT_FALSE(comment.noComments());
    EXPECT_TRUE(comment.highlightFilter().empty());
    EXPECT_EQ(comment.authorCommentsXML(), nullptr);
    // The bound is one above the largest 24-bit colour, so the value has no alpha part.
    EXPECT_LT(comment.color(), 0x1000000u);

    // The colour is r x 0xFFFFFF truncated: the largest r gives 0xFFFFFE, never white.
    for (double r : {0.0, 0.5, std::nextafter(1.0, 0.0)}) {
        // Stays in force for every later draw until reset() below. For r = 0.5 the colour is
        // 8388607.5 cut to 8388607, which is 0x7FFFFF.
        platform::runtime::RandomNumbers::setSource([r] { return r; });
        CommentInfo drawn;
        EXPECT_EQ(drawn.color(), static_cast<uint32_t>(std::trunc(r * 0xFFFFFF))) << r;
        EXPECT_NE(drawn.color(), 0xFFFFFFu);
    }
    platform::runtime::RandomNumbers::reset();
}

TEST(CommentInfo, WritingAFieldRaisesNothing)
{
    CommentInfo comment;
    int heard = 0;
    auto any = [&](platform::core::Event&) { ++heard; };
    // Three likely event names are watched, as the claim is that setters stay silent under any of
    // them.
    for (const char* type : {"propertyChange", "change", "visibleChanged"})
        comment.addEventListener(type, any);
    comment.setVisible(false);
    comment.setAuthorId(7);
    comment.setAuthorName("Ann");
    comment.setColor(0x123456);
    comment.setCommentId(3);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(comment.visible());
    EXPECT_EQ(comment.authorId(), 7);
    EXPECT_EQ(comment.commentId(), 3);
    EXPECT_EQ(comment.color(), 0x123456u);
}

TEST(CommentInfo, DispatchesWithItselfAsTheTarget)
{
    CommentInfo comment;
    const void* target = nullptr;
    auto listener = comment.addEventListener("updateShapeComment",
        [&](platform::core::Event& event) { target = event.target(); });
    EXPECT_TRUE(comment.hasEventListener("updateShapeComment"));
    EXPECT_TRUE(comment.willTrigger("updateShapeComment"));
    EXPECT_TRUE(comment.dispatchEvent("updateShapeComment"));
    // The cast picks the dispatcher part of the comment, whose address may differ from that of the
    // whole object once both are compared as plain pointers.
    EXPECT_EQ(target, static_cast<platform::core::IEventDispatcher*>(&comment));

    // Removal needs the handle that addEventListener returned, not just the event type.
    comment.removeEventListener("updateShapeComment", listener);
    EXPECT_FALSE(comment.hasEventListener("updateShapeComment"));
}

TEST(CommentInfo, FormatsTheDateWithTheHourAfterMidnightAs24)
{
    test::ManualClock clock;
    clock.setTimeZoneOffset(60);  // local time is UTC+01:00
    struct Case {
        double utc;
        const char* expected;
    };
    // Day 64 after 1 January 2024 is 5 March, as January and the leap February take 60 days; 13:07
    // UTC is then 14:07 local. The hour changes from 24 to 01 at 01:00, and 23:59 still belongs to
    // the day before.
    const Case cases[] = {
        // 5 March 2024 14:07 local.
        {NEW_YEAR_2024 + 64 * DAY + 13 * HOUR + 7 * MINUTE, "5-03-2024 14:07"},
        // 00:05 and 00:59 local are written with hour 24 of the same day.
        {NEW_YEAR_2024 + 9 * DAY - HOUR + 5 * MINUTE, "10-01-2024 24:05"},
        {NEW_YEAR_2024 + 9 * DAY - HOUR + 59 * MINUTE, "10-01-2024 24:59"},
        {NEW_YEAR_2024 + 9 * DAY, "10-01-2024 01:00"},
        {NEW_YEAR_2024 + 9 * DAY - HOUR - MINUTE, "9-01-2024 23:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommentInfo::formatDate(c.utc, CommentInfo::DATE_FORMAT), c.expected);
    // A single D is written without a leading zero. Local time here is 01:00 on the same day, so
    // the offset does not change the date.
    EXPECT_EQ(CommentInfo::formatDate(NEW_YEAR_2024, "YYYY/MM/D"), "2024/01/1");
    // A date that is not a number gives empty text.
    EXPECT_EQ(CommentInfo::formatDate(std::nan(""), CommentInfo::DATE_FORMAT), "");
}
