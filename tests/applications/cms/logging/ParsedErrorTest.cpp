#include "applications/cms/logging/ParsedError.h"

#include <gtest/gtest.h>

using applications::cms::logging::ParsedError;

TEST(ParsedError, ReadsTheClassAndTheLastErrorNumberOfTheCodedLine)
{
    struct Case {
        const char* message;
        const char* clasz;
        const char* errorNo;
    };
    const Case cases[] = {
        {"[ErrorID 12] {CACHE_ERROR} Failed loading media for current project.", "CACHE_ERROR", ""},
        {"{GLOBAL_ERROR} TypeError: Error #1009: Cannot access a property of a null object", "GLOBAL_ERROR", "1009"},
        {"{IO} Error #2044: Unhandled ioError: Error #2032: Stream Error.", "IO", "2032"},
        {"{BLAZE_ERROR_getFolder_Server.Processing} fault", "BLAZE_ERROR_getFolder_Server.Processing", ""},
        // the class runs to the last closing brace of its line
        {"{A} middle {B} tail Error #7", "A} middle {B", "7"},
        // a number before the code does not count; "Error #" without digits is skipped
        {"Error #1 {X} Error #2 then Error #", "X", "2"},
        // the first line with a pair holds the code; the number must stand on that line
        {"plain first line\n{LATER} here\nError #5", "LATER", ""},
        {"a } before { without a pair", "UNKNOWN_ERROR", ""},
        {"no code at all Error #2063", "UNKNOWN_ERROR", ""},
        {"", "UNKNOWN_ERROR", ""},
    };
    for (const auto& c : cases) {
        auto parsed = ParsedError::parse(c.message);
        EXPECT_EQ(parsed.clasz, c.clasz) << c.message;
        EXPECT_EQ(parsed.errorNo, c.errorNo) << c.message;
    }
}
