#pragma once

#include <cstdint>
#include <string>

namespace riaFramework::data {

// The level count and numbering style of a table of contents.
class ITableOfContentsProperties {
public:
    virtual ~ITableOfContentsProperties() = default;

    virtual int32_t numberOfLevels() const = 0;
    virtual void setNumberOfLevels(int32_t value) = 0;
    virtual std::string numberingStyle() const = 0;
    virtual void setNumberingStyle(const std::string& value) = 0;
};

}  // namespace riaFramework::data
