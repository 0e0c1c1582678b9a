/*
 * Builds the picker's panel of title, file list and action buttons, and fills in the thumbnails.
 * The position in m_files ties the parts together: the list items carry it as "index", and
 * m_thumbnails is filled by it. Still pictures are decoded while the constructor runs, whereas
 * other files wait for the callback of a FirstFrame reader. A button click looks up the list's
 * selection at that moment and passes the file to the m_chosen callback.
 */
#include "platform/device/DesktopMediaPicker.h"

#include "platform/core/ObservableList.h"
#include "platform/display/BitmapData.h"
#include "platform/display/filters/PixelBuffer.h"
#include "platform/media/FirstFrame.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/IconItemRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/List.h"
#include "platform/ui/VerticalLayout.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstring>

namespace platform::device {

namespace {

// A picture file read at thumbnail size; null where it is no picture Qt reads.
std::shared_ptr<display::BitmapData> pictureThumbnail(const files::File& file)
{
    QImageReader reader(QString::fromStdString(file.nativePath()));
    if (!reader.canRead())
        return nullptr;
    QSize size = reader.size();
    // The target size is set before read(), so the reader delivers the image already scaled. The
    // ratio is kept: 1000x2000 becomes 36x72, and a small 48x36 is enlarged to 96x72. When the
    // size is not known in advance, the picture is read at its own size.
    if (size.isValid())
        reader.setScaledSize(size.scaled(int(DesktopMediaPicker::THUMBNAIL_WIDTH),
            int(DesktopMediaPicker::THUMBNAIL_HEIGHT), Qt::KeepAspectRatio));
    // A failed read gives a null image that stays null through the conversion, so the check below
    // covers it. The format has 4 bytes per pixel, which the row copy relies on.
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    auto data = display::BitmapData::create(image.width(), image.height(), true, 0);
    if (!data)
        return nullptr;
    // Copying row by row keeps the two buffers independent of each other's row stride; a row of 96
    // pixels is 384 bytes.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&data->pixels().at(0, y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    return data;
}

}  // namespace

DesktopMediaPicker::DesktopMediaPicker(std::vector<Action> actions, std::vector<files::File> files, Chosen chosen)
    : m_actions(std::move(actions)), m_files(std::move(files)), m_chosen(std::move(chosen))
{
    setStyle("color", ui::StyleValue::color(TEXT_COLOR));
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setPadding(10);
    layout->setGap(8);
    setLayout(layout);

    m_title = std::make_shared<ui::Label>();
    m_title->setText(TITLE);
    m_title->setPercentWidth(100);
    addElement(m_title);

    std::vector<core::Variant> names;
    // The index travels inside the item because the icon function receives only the item, not its
    // row.
    for (std::size_t i = 0; i < m_files.size(); ++i)
        names.emplace_back(core::Variant::object({{"label", m_files[i].name()}, {"index", double(i)}}));
    m_list = std::make_shared<ui::List>();
    m_list->setItemRenderer(std::make_shared<ui::ClassFactory>("platform.ui::IconItemRenderer", [this] {
        auto row = std::make_shared<ui::IconItemRenderer>();
        row->setIconWidth(THUMBNAIL_WIDTH);
        row->setIconHeight(THUMBNAIL_HEIGHT);
        row->setIconFunction([this](const core::Variant& item) {
            ui::IconItemRenderer::IconSource source;
            const auto index = static_cast<std::size_t>(item.get("index").toNumber());
            // m_thumbnails is still empty until readThumbnails() runs at the end of the
            // constructor, so a row asked for earlier gets a source without pixels.
            if (index < m_thumbnails.size())
                source.pixels = m_thumbnails[index];
            return source;
        });
        return row;
    }));
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setDataProvider(std::make_shared<core::ObservableList>(std::move(names)));
    m_list->addEventListener(ui::IndexChangeEvent::CHANGE, this, &DesktopMediaPicker::onSelection);
    addElement(m_list);

    auto row = std::make_shared<ui::Group>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(8);
    row->setLayout(rowLayout);
    row->setPercentWidth(100);
    for (const auto& action : m_actions) {
        auto button = std::make_shared<ui::Button>();
        button->setLabel(action.label);
        // The id is copied into the handler, while the selection is read at click time. An index
        // outside m_files yields a default File, which is what "cancel" passes on when nothing is
        // selected.
        button->addEventListener(ui::Button::CLICK, [this, id = action.id](core::Event&) {
            const int index = m_list->selectedIndex();
            files::File file = index >= 0 && index < int(m_files.size()) ? m_files[index] : files::File();
            if (m_chosen)
                m_chosen(id, file);
        });
        row->addElement(button);
        // Kept in the order of m_actions, since enableButtons() pairs the two by position.
        m_buttons.push_back(button);
    }
    addElement(row);
    // The buttons exist only from here on, so their first state is set now; later changes come
    // through onSelection().
    enableButtons();
    readThumbnails();
}

void DesktopMediaPicker::readThumbnails()
{
    // Sized before any reader starts, so that a callback can store at its index whenever it comes.
    m_thumbnails.assign(m_files.size(), nullptr);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (auto picture = pictureThumbnail(m_files[i])) {
            m_thumbnails[i] = std::move(picture);
            continue;
        }
        // Not a picture: a video shows its first frame once it is read.
        m_firstFrames.push_back(std::make_unique<media::FirstFrame>(m_files[i].url(), [this, i](auto frame) {
            // Without a frame the entry stays null. The clone gives the picker a bitmap of its
            // own, apart from the reader's frame.
            if (frame)
                showThumbnail(i, frame->clone());
        }));
    }
}

// Stores the picture before announcing the item as updated, because the icon function fetches it
// from m_thumbnails. The index also serves as the provider position, as the items were added in
// file order.
void DesktopMediaPicker::showThumbnail(std::size_t index, std::shared_ptr<display::BitmapData> picture)
{
    m_thumbnails[index] = std::move(picture);
    if (auto rows = m_list->dataProvider())
        rows->itemUpdated(rows->getItemAt(static_cast<int>(index)));
}

DesktopMediaPicker::~DesktopMediaPicker()
{
    // list() hands out shared ownership, so the list can outlive the picker; a handler left on it
    // would then be called on a destroyed object.
    m_list->removeEventListener(ui::IndexChangeEvent::CHANGE, this, &DesktopMediaPicker::onSelection);
}

void DesktopMediaPicker::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // Clearing first keeps the background rectangles of earlier sizes from piling up.
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, unscaledWidth, unscaledHeight);
    graphics().endFill();
    Group::updateDisplayList(unscaledWidth, unscaledHeight);
}

void DesktopMediaPicker::onSelection(core::Event&)
{
    enableButtons();
}

void DesktopMediaPicker::enableButtons()
{
    // With the actions "upload", "share" and "cancel" and no selection, the buttons become
    // disabled, disabled and enabled; selecting a file enables all three.
    const bool chosen = m_list->selectedIndex() != ui::List::NO_SELECTION;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setEnabled(chosen || m_actions[i].id == "cancel");
}

}  // namespace platform::device
