#pragma once

#include "riaFramework/data/ITableOfContentsProperties.h"

#include <cstdint>
#include <string>

namespace riaFramework::data {

// The table-of-contents settings of a results page, which the slide loader copies into each result row.
class ResultsPageModel : public ITableOfContentsProperties {
public:
    int32_t numberOfLevels() const override { return m_numberOfLevels; }
    void setNumberOfLevels(int32_t value) override { m_numberOfLevels = value; }
    std::string numberingStyle() const override { return m_numberingStyle; }
    // An empty style is ignored.
    void setNumberingStyle(const std::string& value) override
    {
        if (!value.empty())
            m_numberingStyle = value;
    }

private:
    int32_t m_numberOfLevels = 3;
    std::string m_numberingStyle = "1.1";
};

}  // namespace riaFramework::data
