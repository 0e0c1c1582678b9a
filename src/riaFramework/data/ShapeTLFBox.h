#pragma once

#include "riaFramework/data/IInlineShape.h"
#include "riaFramework/data/ShapeTextBox.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel::text::tlf {
class IFloatingTLFEditor;
}

namespace riaFramework::data {

// A box holding text-flow markup, normalised on every write so that each run names a family and an
// embedded lookup. Its view hands it the floating editor; shapes placed inline in its text are kept as
// its inner shapes.
class ShapeTLFBox : public ShapeTextBox, public IInlineShape {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeTLFBox", ShapeTextBox)
public:
    using ShapeTextBox::ShapeTextBox;

    void accept(IShapeVisitor& visitor) override;
    // The text box's copy into the target of createClone, then copies of the inner shapes, the wrap,
    // one-line and overflow flags. Editor, grouping, inline hiding, the contents-link mark and the
    // editor markup are not copied.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // Stores the normalised markup (empty for empty) and sends "shapeTextChanged".
    void setHtmlText(const std::string& value) override;
    // Bare runs get the default family and lookup and the box's size, runs without a family get
    // "Arial", and every letters-only or empty lookup becomes "embeddedCFF". Gives the markup unchanged
    // when it cannot be normalised.
    std::string correctHtmlText(const std::string& markup) const;
    // Replaces the content of the first run by the text, escaped; nothing without a run.
    void addTextToShape(const std::string& text);

    virtual bool textWrapsAroundShapes() const { return m_textWrapsAroundShapes; }
    // Sends "shapeTextChanged".
    void setTextWrapsAroundShapes(bool value);
    const std::shared_ptr<kernel::text::tlf::IFloatingTLFEditor>& ftr() const { return m_ftr; }
    // A one-line field without overflow restricts its editor's input; nothing sets it back.
    void setFtr(std::shared_ptr<kernel::text::tlf::IFloatingTLFEditor> value);
    bool useOverflow() const { return m_useOverflow; }
    void setUseOverflow(bool value);

    bool isGrouped() const override { return m_isGrouped; }
    // Passed on to the inner shapes that can be grouped.
    void setIsGrouped(bool value) override;
    bool isHiddenByInline() const override { return m_isHiddenByInline; }
    // Hides the box while set.
    void setIsHiddenByInline(bool value) override;
    // A new value shows the box only while no inline placement hides it; "propertyChange" listeners
    // hear the value written.
    void setVisible(bool value);

    // A single go-to-slide action on click marks the box as a table-of-contents link, for good.
    const Actions& actions() const override;

    std::vector<std::shared_ptr<IShape>> innerShapes;
    bool isTableOfContentsLink() const { return m_isTableOfContentsLink; }
    void setIsTableOfContentsLink(bool value) { m_isTableOfContentsLink = value; }
    bool isOneLineShape = false;
    // The author's markup, set aside while a one-line field is emptied for answering.
    std::string editorHtmlText;

protected:
    // The target as this kind, or a new box of this kind.
    virtual std::shared_ptr<ShapeTLFBox> createClone(const std::shared_ptr<ShapeBasic>& target);
    // A text interaction's text goes into the first run before the event is passed on.
    void onInteractionChanged(platform::core::Event& event) override;

private:
    void restrictEditorInput();

    bool m_textWrapsAroundShapes = false;
    std::shared_ptr<kernel::text::tlf::IFloatingTLFEditor> m_ftr;
    bool m_useOverflow = false;
    bool m_isGrouped = false;
    bool m_isHiddenByInline = false;
    mutable bool m_isTableOfContentsLink = false;
};

}  // namespace riaFramework::data
