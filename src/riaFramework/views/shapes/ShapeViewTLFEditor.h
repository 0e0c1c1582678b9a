#pragma once

#include "platform/core/Listener.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/TextLayoutFormat.h"
#include "riaFramework/views/shapes/IShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::text::tlf {
class FloatingTLFEditor;
}
namespace riaFramework::controllers {
class ShapeViewTLFController;
}
namespace riaFramework::data {
class IShape;
class ShapeTLFBox;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::views::shapes {

// The view of a flow-text box or bubble: the shape's markup in a floating editor placed inside the box,
// under a mask of the box and a border drawn above it, turned with the shape. A box whose shape wraps lays
// its text around the shapes that lie above it and overlap it, and lays it out again when such a shape is
// added, removed or moved. Editing goes through its flow-text controller.
class ShapeViewTLFEditor : public ShapeViewBasic, public virtual IShapeViewTLFEditor {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewTLFEditor", ShapeViewBasic)
public:
    using DisplayObject = platform::display::DisplayObject;
    using DisplayList = std::vector<std::shared_ptr<DisplayObject>>;

    // Equal top and bottom paddings; it also gates the special-sign keys of the controller.
    static inline bool USE_BOTTOM_PADDING = true;
    static inline int BOTTOM_SHAPEBOX_PADDING = 10;
    static constexpr int LEFT_SHAPEBOX_PADDING = 8;
    static constexpr int INTERACTION_BOTTOM_SHAPEBOX_PADDING = 2;
    static constexpr int INTERACTION_LEFT_SHAPEBOX_PADDING = 2;

    // The view with its editor, controller and mask; `defaultFormat` becomes the editor's default format.
    static std::shared_ptr<ShapeViewTLFEditor> create(
        const std::optional<platform::text::flow::TextLayoutFormat>& defaultFormat = std::nullopt);
    ~ShapeViewTLFEditor() override;

    // Builds the border on the first shape that is not a bubble, lays out and hands the shape to the
    // controller and to the editor.
    void setShape(std::shared_ptr<data::IShape> value) override;
    using ShapeViewBasic::shape;

    // ITextView
    Controller createController() override;
    Controller controller() const override;
    // Anything that is not a flow-text controller leaves none.
    void setController(Controller value) override;
    std::string htmlText() const override;
    // Also writes the editor's export into the shape; the text shows without a caret while not edited.
    void setHtmlText(const std::string& markup) override;
    bool isEditing() const override;

    const std::shared_ptr<kernel::text::tlf::FloatingTLFEditor>& ftr() const { return m_ftr; }
    controllers::ShapeViewTLFController* tlfController() const { return m_controller.get(); }

    // "float": lays the text out again around the present obstacles (a bubble into its strips).
    void floatText();
    // Floats the text again when it lays around shapes: the canvas's shapes changed.
    void checkWrap();
    // The layout, then every container of the editor composed and drawn at once.
    void forceUpdate() override;
    // The candidates without those of theme layers that the slide does not show.
    DisplayList filterObstacles(const DisplayList& candidates);
    // The object itself or its nearest display ancestor that is a canvas; null when none.
    static DisplayObject* getCanvas(DisplayObject* object);
    // The canvas found above the view at layout; null before.
    DisplayObject* canvasParent() const;
    // The horizontal scale of the outermost canvas above; 1 without a canvas.
    double getScale() const override;

    // ITextViewContainer
    void addInnerTextView(const std::shared_ptr<IShapeView>& view, const Placeholder& placeholder) override;
    void removeInnerTextView(const std::shared_ptr<IShapeView>& view) override;
    Views innerTextViews() const override { return m_innerTextViews; }
    ITextViewContainer* parentShapeView() const override { return m_parentShapeView; }
    void setParentShapeView(ITextViewContainer* value) override;
    ITextViewContainer* oldParentShapeView() const override { return m_oldParentShapeView; }
    Placeholder inlinePlaceholder() const override { return m_inlinePlaceholder; }
    void setInlinePlaceholder(Placeholder value) override { m_inlinePlaceholder = std::move(value); }
    double getInlineTextDescent() override;

    void createHoverTip(const std::string& text, bool isHoverTip = true);
    void removeHoverTip();
    // Hides a shown hover tip.
    void removeTooltip();
    void updateBulletsList(bool value);

    std::string textToSpeech() const override;
    bool useBreakForTTS() const { return m_useBreakForTTS; }
    void setUseBreakForTTS(bool value) { m_useBreakForTTS = value; }
    // 0 before the first layout.
    double xPadding() const { return m_xPadding.value_or(0); }
    double yPadding() const { return m_yPadding.value_or(0); }
    // Lines broken to fit the column, or only at explicit breaks.
    void setUseMultiline(bool value);
    const std::shared_ptr<IShapeView>& multiLineTextShape() const { return m_multiLineTextShape; }
    void setMultiLineTextShape(std::shared_ptr<IShapeView> value) { m_multiLineTextShape = std::move(value); }
    // Stays hidden while an inline placement hides the shape.
    void setVisible(bool value);

    const std::shared_ptr<ShapeViewBasic>& borderView() const { return m_borderView; }
    const std::shared_ptr<data::ShapeTLFBox>& borderModel() const { return m_borderModel; }
    const std::shared_ptr<platform::display::Sprite>& textMask() const { return m_mask; }

protected:
    ShapeViewTLFEditor();
    void initialize(const std::optional<platform::text::flow::TextLayoutFormat>& defaultFormat);

    void updatePropertiesFromShape(const events::ShapeEvent* event) override;
    void onInteractionUpdated(const events::InteractionEvent* event) override;

private:
    std::shared_ptr<data::ShapeTLFBox> box() const;
    bool isBubble() const;
    void findCanvas();
    void updateBorder(data::ShapeTLFBox& shape);
    void turn(DisplayObject& object, double pivotX, double pivotY, bool internalPivot);
    void showWithoutCaret();
    void onTextChanged(platform::core::Event& event);
    void onUpdateText(platform::core::Event& event);
    void onShapeMouseDown(platform::core::Event& event);
    void onFollowedShapeUpdated(platform::core::Event& event);
    void scheduleWrapCheck(const std::shared_ptr<data::IShape>& shape);

    std::shared_ptr<kernel::text::tlf::FloatingTLFEditor> m_ftr;
    std::shared_ptr<controllers::ShapeViewTLFController> m_controller;
    std::shared_ptr<platform::display::Sprite> m_mask;
    std::shared_ptr<ShapeViewBasic> m_borderView;
    std::shared_ptr<data::ShapeTLFBox> m_borderModel;
    std::weak_ptr<DisplayObject> m_canvasRef;
    bool m_canvasListened = false;
    std::weak_ptr<data::IShape> m_followedShape;
    Views m_innerTextViews;
    ITextViewContainer* m_parentShapeView = nullptr;
    ITextViewContainer* m_oldParentShapeView = nullptr;
    Placeholder m_inlinePlaceholder;
    std::optional<double> m_xPadding;
    std::optional<double> m_yPadding;
    double m_columnHeight = std::numeric_limits<double>::quiet_NaN();
    double m_lastWidth = 0;
    double m_lastHeight = 0;
    bool m_useBreakForTTS = false;
    int m_textChangeDepth = 0;
    std::shared_ptr<IShapeView> m_multiLineTextShape;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace riaFramework::views::shapes
