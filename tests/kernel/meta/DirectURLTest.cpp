#include "kernel/meta/DirectURL.h"

#include <gtest/gtest.h>

using kernel::meta::DirectURL;

// The tables are process-wide and never cleared: each test uses names of its own.

TEST(DirectURL, FallbackWhenNothingOrAnEmptyURLIsStored)
{
    EXPECT_EQ(DirectURL::getResourceURL("fallbackA", "from-xml.png"), "from-xml.png");
    EXPECT_EQ(DirectURL::getThumbURL("fallbackA", "thumb.png"), "thumb.png");

    DirectURL::addResourceURL("fallbackB", "");
    DirectURL::addThumbURL("fallbackB", "");
    EXPECT_EQ(DirectURL::getResourceURL("fallbackB", "from-xml.png"), "from-xml.png");
    EXPECT_EQ(DirectURL::getThumbURL("fallbackB", "thumb.png"), "thumb.png");
}

TEST(DirectURL, ThumbnailAndResourceOverridesAreSeparateAndTheLaterOneWins)
{
    DirectURL::addResourceURL("clip1", "https://cdn.example/clip1-v1.jpg");
    DirectURL::addResourceURL("clip1", "https://cdn.example/clip1-v2.jpg");
    EXPECT_EQ(DirectURL::getResourceURL("clip1", "x"), "https://cdn.example/clip1-v2.jpg");
    EXPECT_EQ(DirectURL::getThumbURL("clip1", "thumb-fallback"), "thumb-fallback");

    DirectURL::addThumbURL("clip1", "https://cdn.example/clip1-thumb.jpg");
    EXPECT_EQ(DirectURL::getThumbURL("clip1", "thumb-fallback"), "https://cdn.example/clip1-thumb.jpg");
    EXPECT_EQ(DirectURL::getResourceURL("clip1", "x"), "https://cdn.example/clip1-v2.jpg");

    // An empty later entry hides the earlier one: the fallback applies again.
    DirectURL::addResourceURL("clip1", "");
    EXPECT_EQ(DirectURL::getResourceURL("clip1", "x"), "x");
}
