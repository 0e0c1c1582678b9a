#pragma once

#include "riaFramework/views/shapes/IShapeViewText.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <memory>
#include <optional>
#include <string>

namespace riaFramework::data {
class ShapeTextBox;
}
namespace riaFramework::richText {
class RichTextView;
}
namespace riaFramework::utils {
class BitmapReplacement;
}

namespace riaFramework::views::shapes {

// The view of a legacy text box or bubble: a classic rich-text field laid over the shape's box (over the
// inner rectangle of a flow-text bubble), a border drawn above the text, and the field's markup kept equal
// to the shape's. While not edited the field may stand behind a bitmap snapshot.
class ShapeViewText : public ShapeViewBasic, public virtual IShapeViewText {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewText", ShapeViewBasic)
public:
    // Read when a view is made: the view takes the process-wide snapshot cache.
    static inline bool USE_BITMAP_REPLACEMENT = false;
    static constexpr double DEFAULT_NEW_FONT_SIZE = 26;

    // A view with its field and its text controller.
    static std::shared_ptr<ShapeViewText> create();
    ~ShapeViewText() override;

    // Makes the border once (not for a legacy speech bubble or its kinds), then shows the shape and
    // follows its text. The shape's markup is not copied into the field.
    void setShape(std::shared_ptr<data::IShape> value) override;

    // The field's markup.
    std::string htmlText() const override;
    // Into the field, then into the shape as the field gives it back.
    void setHtmlText(const std::string& value) override;

    Controller createController() override;
    Controller controller() const override { return m_controller; }
    void setController(Controller value) override { m_controller = std::move(value); }
    std::shared_ptr<richText::RichTextView> richTextView() const override { return m_richTextView; }
    std::string textToSpeech() const override;
    double newFontSize() const override { return m_newFontSize; }
    void setNewFontSize(double value) override { m_newFontSize = value; }
    const std::optional<std::string>& startText() const { return m_startText; }
    void setStartText(std::optional<std::string> value) { m_startText = std::move(value); }

    void switchToBitmap() override;
    void switchFromBitmap() override;
    bool isBitmapUsed() const override;
    // Places the field's snapshot on the shape again.
    void updateBitmapMatrix();

    // The border above the text and the model it draws; none for a legacy speech bubble.
    const std::shared_ptr<ShapeViewBasic>& borderView() const { return m_borderView; }
    const std::shared_ptr<data::ShapeTextBox>& borderModel() const { return m_borderModel; }

protected:
    ShapeViewText() = default;
    // Makes the field and the controller: the controller hook reaches subclasses.
    virtual void initialize();
    void updatePropertiesFromShape(const events::ShapeEvent* event) override;

private:
    void makeBorder(const std::shared_ptr<data::IShape>& shape);
    void layoutField(const data::IShape& shape);
    void layoutBorder(data::ShapeTextBox& shape);
    void onFieldChanged(platform::core::Event& event);
    void onShapeTextChanged(platform::core::Event& event);

    std::shared_ptr<richText::RichTextView> m_richTextView;
    Controller m_controller;
    std::optional<std::string> m_startText;
    double m_newFontSize = DEFAULT_NEW_FONT_SIZE;
    std::shared_ptr<ShapeViewBasic> m_borderView;
    std::shared_ptr<data::ShapeTextBox> m_borderModel;
    utils::BitmapReplacement* m_bitmapCache = nullptr;
    // The shape whose text is followed.
    std::weak_ptr<data::IShape> m_textShape;
    // Set while the markup is copied between field and shape, so that the copy does not echo back.
    bool m_syncing = false;
};

}  // namespace riaFramework::views::shapes
