#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace test::front {

// A drawing document of the golden folder ("v1/actions.svg"), as its bytes.
inline std::string golden(const std::string& name)
{
    const std::string path = std::string(SERIALIZATION_GOLDEN_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test::front
