#pragma once

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::data {
class ShapeResultOption;
}

namespace riaFramework::controllers {

// The controller that a results-page view hands out.
class IShapeViewFeedbackResultsController {
public:
    using Rows = std::vector<std::shared_ptr<data::ShapeResultOption>>;

    virtual ~IShapeViewFeedbackResultsController() = default;

    virtual std::string footerLabel() const = 0;
    virtual Rows resultOptionShapes() const = 0;
    // One row for each slide named by the results shape.
    virtual void setDataProvider(Rows rows) = 0;
};

}  // namespace riaFramework::controllers
