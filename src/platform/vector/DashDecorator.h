#pragma once

#include "platform/vector/IRenderDecorator.h"

#include <string>
#include <vector>

namespace platform::vector {

// Breaks a stroke into dashes from a text of lengths in pixels, "dash,gap,dash,gap...", e.g. "8,4"
// (spaces may stand for or beside the commas, as in an SVG dash array).
// A text that is not such a list, or whose lengths add up to 0 ("0,0"), is refused: the decorator is
// then not valid and leaves the stroke whole.
class DashDecorator : public IRenderDecorator {
public:
    explicit DashDecorator(std::string dashData = "1,0") { setDashData(std::move(dashData)); }

    // The text as given.
    const std::string& dashData() const { return m_dashData; }
    void setDashData(std::string dashData);
    // The lengths read from the text; empty when it was refused.
    const std::vector<double>& lengths() const { return m_lengths; }
    bool isValid() const { return !m_lengths.empty(); }

    void decorateStroke(display::LineStyle& line) const override;

private:
    std::string m_dashData;
    std::vector<double> m_lengths;
};

}  // namespace platform::vector
