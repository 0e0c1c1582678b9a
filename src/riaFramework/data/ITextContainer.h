#pragma once

#include <string>

namespace riaFramework::data {

// A shape or view that holds markup text.
class ITextContainer {
public:
    virtual ~ITextContainer() = default;

    virtual std::string htmlText() const = 0;
    virtual void setHtmlText(const std::string& value) = 0;
};

}  // namespace riaFramework::data
