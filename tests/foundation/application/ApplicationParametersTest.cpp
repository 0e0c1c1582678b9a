#include "foundation/application/ApplicationParameters.h"

#include <gtest/gtest.h>

using foundation::application::ApplicationParameters;

TEST(ApplicationParameters, MissingNamesReadAsMissingAndEmptyTextsStay)
{
    auto& params = ApplicationParameters::getInstance();
    params.clear();
    EXPECT_FALSE(params.get("FOLDER_ID").has_value());
    EXPECT_EQ(params.getOr("FOLDER_ID", "none"), "none");
    params.set("LOCAL_FOLDER", "");
    ASSERT_TRUE(params.get("LOCAL_FOLDER").has_value());
    EXPECT_EQ(params.getOr("LOCAL_FOLDER", "none"), "");
    params.clear();
}
