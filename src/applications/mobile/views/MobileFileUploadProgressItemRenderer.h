/*
 * Declares a list row that holds one upload entry at a time and mirrors it in labels, a button and
 * two rectangles. The entry arrives through setData(), which pairs detach() and attach(); later
 * changes come in through the private event handlers. Colours, percentage and sizes are kept in
 * fields, so that drawRectangles() can repaint at any moment without a new event or layout.
 */
#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "platform/ui/ItemRenderer.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class Shape;
}
namespace platform::ui {
class Button;
class Group;
class Label;
}  // namespace platform::ui

namespace applications::mobile::views {

// A row of the upload list: one queue entry's name, size and state over a progress bar, and a button
// that cancels the entry. The row follows the entry's events; its colours are styles.
class MobileFileUploadProgressItemRenderer : public platform::ui::ItemRenderer {
    PLATFORM_CLASS_NAME("applications.mobile.views::MobileFileUploadProgressItemRenderer", platform::ui::ItemRenderer)
public:
    static constexpr double ROW_HEIGHT = 42;
    static constexpr double BUTTON_GAP = 10;
    // These colours and the radius below are fallbacks, used when the matching style is not set.
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr uint32_t UPLOAD_COLOR = 0xDFDFDF;
    static constexpr uint32_t STORE_COLOR = 0xC9C9C9;
    static constexpr uint32_t FINISH_COLOR = 0x739B67;
    static constexpr uint32_t ERROR_COLOR = 0xE3C9C8;
    static constexpr double BACKGROUND_RADIUS = 3;

    MobileFileUploadProgressItemRenderer();
    // Unregisters the row from its entry.
    ~MobileFileUploadProgressItemRenderer() override;

    void setData(const platform::core::Variant& value) override;
    const application::fileUploader::FileReferenceTicketPtr& entry() const { return m_entry; }

    // The parts, null before the row builds its children.
    const std::shared_ptr<platform::ui::Label>& nameLabel() const { return m_nameLabel; }
    const std::shared_ptr<platform::ui::Label>& sizeLabel() const { return m_sizeLabel; }
    const std::shared_ptr<platform::ui::Label>& stateLabel() const { return m_stateLabel; }
    const std::shared_ptr<platform::ui::Button>& cancelButton() const { return m_cancelButton; }
    // The colours and widths of the two rectangles as last drawn.
    uint32_t backgroundColor() const { return m_backgroundColor; }
    uint32_t progressColor() const { return m_progressColor; }
    // Both rectangles start at the left edge, and the background spans the whole text area, so its
    // width is that area's width.
    double backgroundWidth() const { return m_textAreaWidth; }
    double progressWidth() const { return m_progressWidth; }

protected:
    void createChildren() override;
    void measure() override;
    // Overridden to draw nothing, as createChildren() adds shapes for the background.
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

    // Subclasses change the row's proportions through these three. The height is read at each
    // measure(), the label widths only once, in createChildren().
    virtual double rowHeight() const { return ROW_HEIGHT; }
    virtual double sizeLabelWidth() const { return 80; }
    virtual double stateLabelWidth() const { return 80; }

private:
    uint32_t color(const std::string& style, uint32_t fallback) const;
    // Call detach() first: this replaces m_entry without removing the listeners from the old one.
    // A null entry is accepted and leaves the row blank.
    void attach(const application::fileUploader::FileReferenceTicketPtr& entry);
    void detach();
    void onStatusChanged(platform::core::Event& event);
    void onUploadProgressChanged(platform::core::Event& event);
    void onStoreProgressChanged(platform::core::Event& event);
    void onIsCancelableChanged(platform::core::Event& event);
    void onCancelClick(platform::core::Event& event);
    // The common path of upload and store progress; the style name and its fallback tell the two
    // apart.
    void showProgress(double percent, const std::string& colorStyle, uint32_t fallback);
    void updateStateLabel();
    void fillLabels();
    void drawRectangles();

    // Null when the row has no entry; while it is set, the row's four listeners are registered on
    // it.
    application::fileUploader::FileReferenceTicketPtr m_entry;
    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::display::Shape> m_progress;
    std::shared_ptr<platform::ui::Group> m_textArea;
    std::shared_ptr<platform::ui::Label> m_nameLabel;
    std::shared_ptr<platform::ui::Label> m_sizeLabel;
    std::shared_ptr<platform::ui::Label> m_stateLabel;
    std::shared_ptr<platform::ui::Button> m_cancelButton;
    uint32_t m_backgroundColor = BACKGROUND_COLOR;
    uint32_t m_progressColor = UPLOAD_COLOR;
    // Runs from 0 to 100, unlike the storage gauge's level of 0 to 1.
    double m_progressPercent = 0;
    double m_textAreaWidth = 0;
    // Derived from the percentage and the text area width at each draw, so change those instead of
    // this.
    double m_progressWidth = 0;
    // Stays 0 until the first layout, and until then the rectangles are not painted.
    double m_rowHeight = 0;
};

}  // namespace applications::mobile::views
