/*
 * Carries a notice or request about one shape: the type string says which, and public fields hold
 * the details. The constructor takes only the type and flags, so a sender fills in the fields
 * before dispatching. Whoever sends on a clone has to set fields such as quickDraw or newFontSize
 * again if they are needed, because the clone carries just the two pointers.
 */
#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::data {
// A declaration is enough for the shared pointers below; code that uses the object behind one
// needs the full header.
class IShape;
}
namespace riaFramework::interaction {
class Transaction;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::events {

// An event about one shape, sent on the shape model object.
class ShapeEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::ShapeEvent", platform::core::Event)
public:
    using Transactions = std::vector<std::shared_ptr<interaction::Transaction>>;

    static inline const std::string REPOSITIONING_INDEXES_FOR_INLINES = "repositioningIndexesForInlines";
    static inline const std::string SHAPE_UPDATED = "shapeUpdated";
    static inline const std::string SHAPE_SIZE_CHANGED = "shapeSizeChanged";
    static inline const std::string SHAPE_CONTROL_POINT_UPDATED = "shapeControlPointUpdated";
    // FrameworkFactory::registerActionListeners ties this type to the show trigger and
    // SHAPE_INVISIBLE to the hide trigger, so sending one of them can matter to the action
    // registry too.
    static inline const std::string SHAPE_VISIBLE = "shapeVisible";
    static inline const std::string SHAPE_EDIT_MODE = "shapeEditMode";
    static inline const std::string SHAPE_INVISIBLE = "shapeInvisible";
    static inline const std::string SHAPE_EXECUTE_TRANSACTIONS = "shapeExecuteTransactions";
    static inline const std::string SHAPE_ASSET_ADDED = "shapeAssetAdded";
    static inline const std::string SHAPE_ACTION_CHANGE_SLIDE = "shapeActionChangeSlide";
    static inline const std::string SHAPE_REMOVE = "shapeRemove";
    static inline const std::string ACTIONS_CHANGED = "actionsChanged";
    static inline const std::string LOAD_ASSET = "loadAsset";
    static inline const std::string SHAPE_TEXT_CHANGED = "shapeTextChanged";
    static inline const std::string SHAPE_MOOD_CHANGED = "shapeMoodChanged";
    static inline const std::string UPDATE_SHAPE_COMMENT = "updateShapeComment";
    static inline const std::string RANDOMIZING_EDIT_MODE = "randomizingEditMode";
    static inline const std::string SHAPE_MODEL_LOADED = "shapeModelLoaded";

    explicit ShapeEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // Keeps the shape and its view; every other field returns to its default.
    std::shared_ptr<platform::core::Event> clone() const override;

    // Null until the sender sets it. While the event or a clone exists, it keeps the view alive,
    // and the same holds for the model below.
    std::shared_ptr<views::shapes::IShapeView> shapeView;
    std::shared_ptr<data::IShape> shape;
    bool quickDraw = false;             // redraw at once instead of on the next frame
    bool shouldUpdateTabIndex = false;  // copy the tab index and skip the redraw
    bool updateShapeCanvasContent = false;
    bool useBitmapReplacement = false;
    // Absent is distinct from an empty list. The list shares ownership of its transactions.
    std::optional<Transactions> transactionsOnAction;
    // Starts at -1, so an event that never set it differs from one that names index 0.
    int32_t goToSlideIndex = -1;
    int32_t newFontSize = 0;
};

}  // namespace riaFramework::events
