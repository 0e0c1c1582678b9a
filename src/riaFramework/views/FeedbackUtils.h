#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::slideContainer {
class ISlideGroup;
}
namespace riaFramework::controllers {
class IInlineTextInteractionController;
}
namespace riaFramework::data {
class FeedbackModel;
class IShape;
class ISlideData;
class ITableOfContentsProperties;
class ShapeGroup;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::views {

// Scoring of quiz slides, and the walks over a slide's views and shapes that descend into groups and
// embedded slides.
class FeedbackUtils {
public:
    using ShapePtr = std::shared_ptr<data::IShape>;
    using Shapes = std::vector<ShapePtr>;
    using ViewPtr = std::shared_ptr<views::shapes::IShapeView>;
    using Views = std::vector<ViewPtr>;
    using SlidePtr = std::shared_ptr<data::ISlideData>;
    using Rows = std::vector<std::shared_ptr<data::FeedbackModel>>;

    // Points scored, maximum points (whole numbers) and the result rows in the order they were made.
    struct Feedbacks {
        int32_t scored = 0;
        int32_t maximum = 0;
        Rows rows;
    };
    struct Score {
        int32_t scored = 0;
        int32_t maximum = 0;
        bool operator==(const Score&) const = default;
    };

    static inline const std::string TOC_LABEL_FORMAT1 = "1.1";
    static inline const std::string TOC_LABEL_FORMAT2 = "1.a";
    static inline const std::string TOC_LABEL_FORMAT3 = "1.A";

    // Scratch counters of the multiple-choice scoring.
    static inline int32_t answersMaximum = 0;
    static inline int32_t answersScore = 0;

    FeedbackUtils() = delete;

    // Scoring sets the value of colouring interactions and makes their shapes raise "interactionUpdated".
    static Feedbacks getFeedbacksDataProvider(const SlidePtr& slide);
    static Score getScoreFromSlide(const SlidePtr& slide);
    // a is start and b is end, or the other way round (identity).
    static bool isMatch(const ShapePtr& a, const ShapePtr& b, const ShapePtr& start, const ShapePtr& end);

    // Every view of the canvas, else of the slide's canvas, flattened.
    static Views allViews(const SlidePtr& slide = nullptr, const std::shared_ptr<views::ArtCanvas>& canvas = nullptr);
    // Each view, the members of a group view (nested groups at once), the views of an embedded slide.
    static Views allViewsFromSlideViews(const Views& views);
    static Shapes allShapesFromSlideShapes(const Shapes& shapes);
    // Each grouped shape followed by those of a nested group, depth first.
    static Shapes shapesFromGroup(const std::shared_ptr<data::ShapeGroup>& group);
    // The view among this one and the shape views above it that sits directly on a canvas; null when none.
    static ViewPtr getCanvasParentForShapeView(const ViewPtr& view);
    static Views getAllInlinesFromViews(const Views& views);
    static Shapes getAllInlineShapesFromViews(const Views& views);

    // The label of a group in a table of contents; the empty text for an unknown style.
    static std::string createGroupLabel(const applications::common::gui::controls::slideContainer::ISlideGroup& group,
        const data::ITableOfContentsProperties& properties);

    static std::shared_ptr<controllers::IInlineTextInteractionController> getInteractionControllerBySlideData(
        const SlidePtr& slide);

    // The canvas whose display children hold the view (through group views); null when none.
    static views::ArtCanvas* canvasOfView(const ViewPtr& view);
};

}  // namespace riaFramework::views
