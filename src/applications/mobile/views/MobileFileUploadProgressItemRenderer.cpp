/*
 * Draws one upload entry as text over two rectangles and keeps it current through the entry's
 * events. setData() moves the listeners from the old entry to the new one, and createChildren()
 * builds the parts; the two may come in either order, so the methods that touch the parts first
 * check that they exist. Event handlers change the colours and the percentage, then call
 * drawRectangles() and updateStateLabel(). layoutContents() supplies the width and height without
 * which nothing is drawn.
 */
#include "applications/mobile/views/MobileFileUploadProgressItemRenderer.h"

#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalAlign.h"

#include <algorithm>
#include <cmath>

namespace applications::mobile::views {

using application::fileUploader::FileReferenceTicket;
using application::fileUploader::FileReferenceTicketPtr;
using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::events::FileUploadEvent;

MobileFileUploadProgressItemRenderer::MobileFileUploadProgressItemRenderer() = default;

MobileFileUploadProgressItemRenderer::~MobileFileUploadProgressItemRenderer()
{
    // The entry is shared with the queue and can outlive the row, so its listeners must go first.
    detach();
}

uint32_t MobileFileUploadProgressItemRenderer::color(const std::string& style, uint32_t fallback) const
{
    auto value = getStyle(style);
    return value.isSet() ? value.toColor(fallback) : fallback;
}

void MobileFileUploadProgressItemRenderer::createChildren()
{
    ItemRenderer::createChildren();
    // The base's own label would show behind the three labels made below.
    if (labelDisplay())
        labelDisplay()->setVisible(false);
    // Styles are read here, which replaces the constants the colour fields start with.
    m_backgroundColor = color("backgroundColor", BACKGROUND_COLOR);
    m_progressColor = color("uploadColor", UPLOAD_COLOR);
    m_background = std::make_shared<platform::display::Shape>();
    m_progress = std::make_shared<platform::display::Shape>();
    // The child order is the paint order: the background lies lowest, the progress bar covers it,
    // and the text area added later lies over both.
    addChildAt(m_background, 0);
    addChildAt(m_progress, 1);

    m_textArea = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    layout->setPaddingLeft(5);
    m_textArea->setLayout(layout);
    m_nameLabel = std::make_shared<platform::ui::Label>();
    m_nameLabel->setPercentWidth(100);
    m_nameLabel->setMaxDisplayedLines(1);
    m_nameLabel->setShowTruncationTip(true);
    m_sizeLabel = std::make_shared<platform::ui::Label>();
    m_sizeLabel->setStyle("textAlign", "center");
    m_sizeLabel->setWidth(sizeLabelWidth());
    m_stateLabel = std::make_shared<platform::ui::Label>();
    m_stateLabel->setStyle("textAlign", "center");
    m_stateLabel->setStyle("fontWeight", "bold");
    m_stateLabel->setWidth(stateLabelWidth());
    for (const auto& label : {m_nameLabel, m_sizeLabel, m_stateLabel})
        m_textArea->addElement(label);
    addChild(m_textArea);

    m_cancelButton = std::make_shared<platform::ui::Button>();
    m_cancelButton->setLabel(foundation::kernel::captions::CaptionManager::getCaption("Cancel"));
    m_cancelButton->setEnabled(m_entry && m_entry->isCancelable());
    m_cancelButton->addEventListener(platform::ui::Button::CLICK, this, &MobileFileUploadProgressItemRenderer::onCancelClick);
    addChild(m_cancelButton);
    // Fills in an entry that was set before the labels existed; fillLabels() returned early at
    // that time.
    fillLabels();
}

void MobileFileUploadProgressItemRenderer::setData(const platform::core::Variant& value)
{
    ItemRenderer::setData(value);
    auto entry = value.asNative<FileReferenceTicket>();
    // Setting the same entry again must not reach attach(), which would reset the progress bar to
    // empty.
    if (entry == m_entry)
        return;
    detach();
    attach(entry);
}

void MobileFileUploadProgressItemRenderer::detach()
{
    // These four removals must match the four registrations in attach(); one left out would keep
    // calling this row for an entry it no longer shows.
    if (m_entry) {
        m_entry->removeEventListener(FileUploadEvent::STATUS_CHANGED, this, &MobileFileUploadProgressItemRenderer::onStatusChanged);
        m_entry->removeEventListener(FileUploadEvent::UPLOAD_PROGRESS_CHANGED, this, &MobileFileUploadProgressItemRenderer::onUploadProgressChanged);
        m_entry->removeEventListener(FileUploadEvent::STORE_PROGRESS_CHANGED, this, &MobileFileUploadProgressItemRenderer::onStoreProgressChanged);
        m_entry->removeEventListener(FileUploadEvent::IS_CANCELABLE_CHANGED, this, &MobileFileUploadProgressItemRenderer::onIsCancelableChanged);
    }
    m_entry.reset();
}

void MobileFileUploadProgressItemRenderer::attach(const FileReferenceTicketPtr& entry)
{
    // The rectangles start empty for the new entry.
    m_progressPercent = 0;
    m_progressWidth = 0;
    // With no width, drawRectangles() clears both shapes. layoutContents() sets the width again,
    // which is why a display update is requested at the end.
    m_textAreaWidth = 0;
    drawRectangles();
    m_entry = entry;
    if (m_entry) {
        m_entry->addEventListener(FileUploadEvent::STATUS_CHANGED, this, &MobileFileUploadProgressItemRenderer::onStatusChanged);
        m_entry->addEventListener(FileUploadEvent::UPLOAD_PROGRESS_CHANGED, this, &MobileFileUploadProgressItemRenderer::onUploadProgressChanged);
        m_entry->addEventListener(FileUploadEvent::STORE_PROGRESS_CHANGED, this, &MobileFileUploadProgressItemRenderer::onStoreProgressChanged);
        m_entry->addEventListener(FileUploadEvent::IS_CANCELABLE_CHANGED, this, &MobileFileUploadProgressItemRenderer::onIsCancelableChanged);
    }
    fillLabels();
    invalidateDisplayList();
}

void MobileFileUploadProgressItemRenderer::fillLabels()
{
    // createChildren() makes the labels and the button together, so the name label stands for all
    // of them here.
    if (!m_nameLabel)
        return;
    m_nameLabel->setText(m_entry ? m_entry->name() : "");
    m_sizeLabel->setText(m_entry && m_entry->file() ? m_entry->file()->sizeLabel() : "");
    // updateStateLabel() does nothing without an entry, so the text of a previous entry has to be
    // cleared here.
    if (m_entry)
        updateStateLabel();
    else
        m_stateLabel->setText("");
    m_cancelButton->setEnabled(m_entry && m_entry->isCancelable());
}

void MobileFileUploadProgressItemRenderer::onStatusChanged(platform::core::Event&)
{
    // No null check is needed: attach() registers the handler only for a real entry, and detach()
    // removes it before dropping the entry.
    const auto& status = m_entry->status();
    if (status == FileUploadConstants::CAPTION_QUEUED) {
        // A queued entry that has completed a phase takes that phase's colour as its background,
        // so the bar of the next phase grows over it. Storing is tested first, so it wins when
        // both values are 100; when neither is, the background stays as it was.
        if (m_entry->storeProgress() == 100)
            m_backgroundColor = color("storeColor", STORE_COLOR);
        else if (m_entry->uploadProgress() == 100)
            m_backgroundColor = color("uploadColor", UPLOAD_COLOR);
    } else if (status == FileUploadConstants::IO_ERROR) {
        // Only the colour changes: an upload that fails at 40 percent keeps a bar of 40 percent in
        // the error colour, and one that fails at 0 shows no bar.
        m_progressColor = color("errorColor", ERROR_COLOR);
    } else if (status == FileUploadConstants::CAPTION_FINISHED_FILE) {
        m_backgroundColor = color("finishColor", FINISH_COLOR);
        // Empties the bar, which would otherwise cover the finish colour of the background.
        m_progressPercent = 0;
    }
    drawRectangles();
    updateStateLabel();
}

void MobileFileUploadProgressItemRenderer::showProgress(double percent, const std::string& colorStyle, uint32_t fallback)
{
    // The colour is looked up on each progress event, so the bar switches from the upload to the
    // store colour as soon as store progress arrives.
    m_progressColor = color(colorStyle, fallback);
    m_progressPercent = percent;
    drawRectangles();
    updateStateLabel();
}

void MobileFileUploadProgressItemRenderer::onUploadProgressChanged(platform::core::Event&)
{
    showProgress(m_entry->uploadProgress(), "uploadColor", UPLOAD_COLOR);
}

void MobileFileUploadProgressItemRenderer::onStoreProgressChanged(platform::core::Event&)
{
    showProgress(m_entry->storeProgress(), "storeColor", STORE_COLOR);
}

void MobileFileUploadProgressItemRenderer::onIsCancelableChanged(platform::core::Event&)
{
    if (m_cancelButton)
        m_cancelButton->setEnabled(m_entry->isCancelable());
}

void MobileFileUploadProgressItemRenderer::updateStateLabel()
{
    // Progress and status events can arrive before the labels are built.
    if (!m_stateLabel || !m_entry)
        return;
    const auto& status = m_entry->status();
    auto withPercent = [&](double percent) {
        // The fraction is cut off, not rounded, so 99.7 reads 99% and 100% appears only when the
        // value reaches 100.
        return status + " (" + platform::core::numberToString(std::trunc(percent)) + "%)";
    };
    // The status chooses which progress is shown; in any other status the text stands without a
    // percentage.
    const std::string text = status == FileUploadConstants::CAPTION_UPLOADING_FILE ? withPercent(m_entry->uploadProgress())
        : status == FileUploadConstants::CAPTION_STORING                          ? withPercent(m_entry->storeProgress())
                                                                                  : status;
    // Many progress events give the same text, for example 41.2 and 41.9 both give 41%; stopping
    // here also keeps the log to one line per visible change.
    if (text == m_stateLabel->text())
        return;
    m_stateLabel->setText(text);
    foundation::utils::logging::CustomLogger::getInstance(this).debug("Upload row " + m_entry->name() + ": " + text);
}

void MobileFileUploadProgressItemRenderer::onCancelClick(platform::core::Event&)
{
    using foundation::applications::cms::logging::Events;
    // The click is tracked before the cancel is sent, and also when the row has no entry.
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(
        Events::CATEGORY_ADD_MEDIA, Events::EVENT_CANCEL);
    // The row only announces the wish on the entry and changes nothing itself; what follows
    // reaches it through the entry's events.
    if (m_entry)
        m_entry->dispatchEvent(std::make_shared<FileUploadEvent>(FileUploadEvent::CANCEL));
}

void MobileFileUploadProgressItemRenderer::measure()
{
    ItemRenderer::measure();
    // Set after the base has measured, so that the fixed row height replaces the height the base
    // worked out.
    setMeasuredHeight(rowHeight());
    setMeasuredMinHeight(rowHeight());
}

// The row's own rectangles replace the list's selection marks.
void MobileFileUploadProgressItemRenderer::drawBackground(double, double) {}

void MobileFileUploadProgressItemRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    if (!m_cancelButton)
        return;
    // The button is 4 px lower than the row and centred: a row of 42 gives a height of 38 at y =
    // 2. Rows under 4 px give 0 instead of a negative height.
    const double buttonHeight = std::max(0.0, unscaledHeight - 4);
    const double buttonWidth = m_cancelButton->preferredWidth();
    m_cancelButton->setActualSize(buttonWidth, buttonHeight);
    m_cancelButton->move(unscaledWidth - buttonWidth, (unscaledHeight - buttonHeight) / 2);
    // The text and both rectangles end before the button. A row 400 wide with a button of 80
    // leaves 400 - 80 - 10 = 310.
    m_textAreaWidth = std::max(0.0, unscaledWidth - buttonWidth - BUTTON_GAP);
    m_rowHeight = unscaledHeight;
    m_textArea->setActualSize(m_textAreaWidth, unscaledHeight);
    m_textArea->move(0, 0);
    // Both rectangles depend on the width and height just stored, so they must be drawn again
    // after them.
    drawRectangles();
}

void MobileFileUploadProgressItemRenderer::drawRectangles()
{
    if (!m_background)
        return;
    const double radius = [&] {
        auto value = getStyle("backgroundRadius");
        return value.isSet() ? value.toNumber() : BACKGROUND_RADIUS;
    }();
    // The percentage applies to the text area, not to the whole row: 50 percent of 310 gives 155.
    m_progressWidth = m_progressPercent * m_textAreaWidth / 100;
    auto draw = [&](platform::display::Shape& shape, uint32_t rgb, double width) {
        auto& g = shape.graphics();
        // Clearing comes before the size test, so a rectangle that shrinks to nothing also loses
        // its old picture.
        g.clear();
        if (width <= 0 || m_rowHeight <= 0)
            return;
        g.beginFill(rgb);
        // The last argument is twice the corner radius: the default radius of 3 passes 6.
        g.drawRoundRect(0, 0, width, m_rowHeight, 2 * radius);
        g.endFill();
    };
    draw(*m_background, m_backgroundColor, m_textAreaWidth);
    draw(*m_progress, m_progressColor, m_progressWidth);
}
}  // namespace applications::mobile::views
