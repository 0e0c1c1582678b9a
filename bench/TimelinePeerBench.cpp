// The timeline's tracks beside bare QPainter on the same clips in one run:
//  (1) a track of 500 clips (a `TimelineContainer` of `ClipItemRenderer`s with thumbnails, labels and length
//      texts) in a clipping, scrolling viewport redraws one 10 px scroll step: median at most 8 ms, and at most
//      2x a bare QPainter drawing the same rounded rectangles, thumbnails, text bands and texts (laid out once)
//      for the same scroll position into a frame of the stage's size.
// Rows of other files join through TimelineBenchRows.h. Prints the ratios; exits with 1 when a target is missed.

#include "TimelineBenchRows.h"

#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cms/CMSApplication.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/Services.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"

#include "applications/cms/support/TestCMSRoot.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QPixmap>
#include <QScrollBar>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace timeline_bench {

namespace {
// Empty until main() creates the driver, and driver() dereferences it without a check. Code that
// runs at start-up, such as a row's registration, must therefore not call driver() or settle();
// only a running row may.
std::shared_ptr<platform::runtime::ManualDriver> g_driver;
}

platform::runtime::ManualDriver& driver()
{
    return *g_driver;
}

// Four rounds of 500 ms move virtual time on by 2 s, so a layout tween longer than that would
// still be running on return. Each round validates first, so that tweens started by the validation
// get the time that follows.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        driver().runDeferred();
        driver().advance(500);
    }
    // The last advance can itself leave work deferred, so one more pass runs before the caller
    // looks at the result.
    driver().runDeferred();
}

// `layers` must be at least 1, since it is a divisor here. The result depends on nothing but the
// arguments, so the project's track and its peer can be built from the same list.
std::vector<Clip> clipsOn(int count, int layers, const std::string& prefix)
{
    std::vector<Clip> out;
    // The end of the last clip on each layer so far. A new clip starts there, which leaves neither
    // gaps nor overlaps within a layer.
    std::vector<uint32_t> ends(static_cast<std::size_t>(layers), 0);
    for (int i = 0; i < count; ++i) {
        Clip c;
        c.video = i % layers == 0;
        c.name = prefix + (c.video ? "video_" : "sound_") + std::to_string(i);
        c.label = "Clip " + std::to_string(i);
        c.layer = i % layers;
        // i * 7 % 21 takes just the values 0, 7 and 14, so the raw lengths cycle through 1000,
        // 1700 and 2400 ms. The next line rounds down to a multiple of 40, which turns 1700 into
        // 1680 and leaves the other two. 500 clips on one layer thus end at 845,960 ms, or 84,596
        // px at zoom 100.
        c.length = 1000 + static_cast<uint32_t>(i * 7 % 21) * 100;  // 1 to 3 s, on the 40 ms grid
        c.length -= c.length % 40;
        c.start = ends[static_cast<std::size_t>(c.layer)];
        ends[static_cast<std::size_t>(c.layer)] += c.length;
        c.picture = i % PICTURES;
        out.push_back(c);
    }
    return out;
}

// The colours repeat after the fifth layer; the index must not be negative.
uint32_t layerColor(int layer)
{
    static const uint32_t colors[] = {0x4477AA, 0x70B05C, 0xAA5555, 0x8866AA, 0x55AAAA};
    return colors[layer % 5];
}

uint32_t pictureColor(int n)
{
    // The product is taken before the mask. From n = 8 on it needs more than 24 bits, and the mask
    // keeps that carry out of the alpha byte: n = 0 gives 0xFF1F3F5F, n = 11 gives 0xFF76F874.
    return 0xFF000000u | (0x1F3F5Fu * static_cast<uint32_t>(n + 1) & 0xFFFFFF);
}

// Built at the first call and kept for the whole run. All clips with the same picture number share
// one BitmapData, so a caller that drew into one would change it for the others.
const std::vector<std::shared_ptr<platform::display::BitmapData>>& pictures()
{
    static const auto made = [] {
        std::vector<std::shared_ptr<platform::display::BitmapData>> out;
        for (int n = 0; n < PICTURES; ++n) {
            // Two halves, so that a wrong scale or offset shows.
            auto data = platform::display::BitmapData::create(PICTURE_WIDTH, PICTURE_HEIGHT, false, pictureColor(n));
            // The right half gets the inverted colour. Inverting also clears the alpha byte, so it
            // is set again: 0xFF1F3F5F becomes 0x00E0C0A0 and then 0xFFE0C0A0.
            data->fillRect({PICTURE_WIDTH / 2.0, 0, PICTURE_WIDTH / 2.0, double(PICTURE_HEIGHT)},
                (0xFFFFFFFFu ^ pictureColor(n)) | 0xFF000000u);
            out.push_back(data);
        }
        return out;
    }();
    return made;
}

const std::vector<QImage>& peerPictures()
{
    // Copied pixel by pixel from pictures(), so both sides draw the same thumbnails. The pictures
    // are opaque, which makes their plain and premultiplied values equal, and no conversion is
    // needed.
    static const auto made = [] {
        std::vector<QImage> out;
        for (const auto& data : pictures()) {
            QImage image(data->width(), data->height(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < data->height(); ++y)
                for (int x = 0; x < data->width(); ++x)
                    image.setPixel(x, y, data->getPixel32(x, y));
            out.push_back(image);
        }
        return out;
    }();
    return made;
}

// Media are registered under the clip's name, the same name trackScrollStep() gives its MediaClip.
// Clips with equal names would collide, which is what the prefix of clipsOn() is for when several
// rows make clips.
void registerMedia(const std::vector<Clip>& clips)
{
    for (const auto& clip : clips) {
        if (!clip.video) {
            auto sound = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>(
                "", clip.name, "", "", "content_sound");
            // One minute is longer than any clip from clipsOn(), whose longest is 2400 ms, so a
            // clip never reaches past its medium.
            sound->setDuration(60000);
            sound->setProxy(false);
            continue;
        }
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
            "", clip.name, "", "", "content_video");
        model->setDuration(60000);
        model->setProxy(false);
        model->setThumbnailURL("thumbs/" + clip.name + ".png");
        // The bitmap is handed over directly, so no thumbnail has to be loaded from the URL.
        // clip.picture must be below PICTURES, as clipsOn() ensures.
        model->setThumbnailBitmapData(pictures()[static_cast<std::size_t>(clip.picture)]);
    }
}

std::string lengthText(uint32_t ms)
{
    char text[32];
    // The width 6 counts the point and the decimals, so the seconds keep two leading digits: 1680
    // gives 00:01.680 and 62400 gives 01:02.400. Whole milliseconds need no rounding at three
    // decimals, so 59999 stays 00:59.999 and never shows 60 seconds.
    std::snprintf(text, sizeof text, "%02u:%06.3f", ms / 60000, (ms % 60000) / 1000.0);
    return text;
}

PeerTracks::PeerTracks(std::vector<Clip> clips, double trackTop, double rowHeight, double trackHeight, bool labels)
    : m_clips(std::move(clips)), m_top(trackTop), m_row(rowHeight), m_height(trackHeight), m_labels(labels)
{
    m_labelFont = QFont(QStringLiteral("Liberation Sans"));
    m_labelFont.setPixelSize(12);
    m_lengthFont = m_labelFont;
    m_lengthFont.setPixelSize(10);
    // The loop reads the member because the parameter has been moved from. m_texts gets one entry
    // per clip in the same order, and draw() relies on the shared index.
    for (const auto& clip : m_clips) {
        Texts t;
        t.label = QStaticText(QString::fromStdString(clip.label + " "));
        // Preparing here keeps the text layout out of the timed draw. It holds only while draw()
        // uses the same font and no scaling or rotation; otherwise QStaticText lays the text out
        // again.
        t.label.prepare(QTransform(), m_labelFont);
        t.length = QStaticText(QString::fromStdString(lengthText(clip.length)));
        t.length.prepare(QTransform(), m_lengthFont);
        t.labelSize = t.label.size();
        t.lengthSize = t.length.size();
        m_texts.push_back(std::move(t));
    }
}

void PeerTracks::draw(QImage& frame, double scroll, double zoom) const
{
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Pixels per millisecond: zoom 100 gives 0.1, so a 1680 ms clip is 168 px wide.
    const double perMs = zoom / 1000.0;
    const auto& images = peerPictures();
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        const Clip& clip = m_clips[i];
        const double x = clip.start * perMs - scroll, w = clip.length * perMs;
        // Clips that only touch an edge are still drawn. The clips are tested one after the other,
        // so a draw walks the whole list even though few of them are visible.
        if (x + w < 0 || x > VIEW_WIDTH)
            continue;
        const double y = m_top + clip.layer * m_row, h = m_height;
        painter.save();
        QPainterPath outline;
        // One pixel narrower than the clip's time span, which leaves a thin gap between
        // neighbours. As a clip path it also rounds the corners of the fill and cuts off a
        // thumbnail or band that is wider than the clip.
        outline.addRoundedRect(QRectF(x, y, w - 1, h), 6, 6);
        painter.setClipPath(outline);
        QColor fill = QColor::fromRgb(layerColor(clip.layer));
        fill.setAlphaF(m_labels ? 0.75 : 0.5);
        painter.fillRect(QRectF(x, y, w, h), fill);
        // The thumbnail leaves 2 px above and below and keeps its aspect ratio. A track height of
        // 60 gives 56 by about 99.6 px, which just fits the shortest clip, 100 px wide at zoom
        // 100.
        const double th = h - 4, tw = th * PICTURE_WIDTH / PICTURE_HEIGHT;
        if (clip.video)
            painter.drawImage(QRectF(x + std::floor((w - tw) / 2), y + std::floor((h - th) / 2), tw, th),
            images[static_cast<std::size_t>(clip.picture)]);
        if (m_labels) {
            const Texts& t = m_texts[i];
            // The label starts 49 px into the clip and the length text goes below it, by the
            // label's measured height plus 6. The bands are sized from the same measurements, so
            // they follow the font. The SceneTracks constructor repeats these offsets, and the two
            // must change together.
            const double tx = x + 49, ly = y + 4, dy = ly + t.labelSize.height() + 6;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 191));
            painter.drawRoundedRect(QRectF(tx - 2, ly - 2, t.labelSize.width() + 8, t.labelSize.height() + 4), 1, 1);
            painter.drawRoundedRect(QRectF(tx - 2, dy - 1, t.lengthSize.width() + 8, t.lengthSize.height() + 4), 1, 1);
            painter.setPen(Qt::white);
            painter.setFont(m_labelFont);
            painter.drawStaticText(QPointF(tx, ly), t.label);
            painter.setFont(m_lengthFont);
            painter.drawStaticText(QPointF(tx, dy), t.length);
        }
        // Drops this clip's clip path along with the pen, brush and font; without it the next clip
        // would be cut to this one's outline.
        painter.restore();
    }
}

namespace {

// The box starts at the origin because scene items are placed with setPos(), not by the
// coordinates of their path.
QPainterPath roundedBox(double width, double height, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    return path;
}

// The widest the clips get: at zoom 200 (the benches zoom up to 125).
double sceneWidth(const std::vector<Clip>& clips)
{
    uint32_t end = 0;
    for (const auto& clip : clips)
        end = std::max(end, clip.start + clip.length);
    // 0.2 px per ms is zoom 200. The result is never below the view's width, even for an empty
    // list. A row that zooms further must raise the factor, or the last clips fall outside the
    // scene rectangle.
    return std::max<double>(VIEW_WIDTH, end * 0.2);
}

}  // namespace

// The scene owns the items, and m_items only points at them, so those pointers are good as long as
// m_view lives. Each clip becomes one parent item with the thumbnail, bands and texts as its
// children, so moving the parent moves them all.
SceneTracks::SceneTracks(const std::vector<Clip>& clips, double rowHeight, double trackHeight, int height)
    : m_clips(clips), m_row(rowHeight), m_height(trackHeight), m_view(VIEW_WIDTH, height)
{
    m_view.setSceneRect(QRectF(0, 0, sceneWidth(clips), height));
    QFont labelFont(QStringLiteral("Liberation Sans"));
    labelFont.setPixelSize(12);
    QFont lengthFont = labelFont;
    lengthFont.setPixelSize(10);
    const QColor band(0, 0, 0, 191);
    const auto& images = peerPictures();
    for (const auto& clip : m_clips) {
        QColor fill = QColor::fromRgb(layerColor(clip.layer));
        fill.setAlphaF(0.75);
        // Added with an empty path; setZoom() at the end of the constructor gives it its shape and
        // place.
        auto* item = m_view.scene().addPath(QPainterPath(), Qt::NoPen, fill);
        item->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        QGraphicsPixmapItem* thumbnail = nullptr;
        if (clip.video) {
            thumbnail = new QGraphicsPixmapItem(QPixmap::fromImage(images[static_cast<std::size_t>(clip.picture)]), item);
            thumbnail->setTransformationMode(Qt::SmoothTransformation);
            // The scale depends on the track height alone, so a zoom moves the thumbnail but never
            // resizes it. At a height of 60 it is 56 / 54, about 1.04.
            thumbnail->setScale((m_height - 4) / PICTURE_HEIGHT);
        }
        // The texts are made first without a parent, because the bands need their measured sizes.
        // They join the clip item only after the bands: siblings stack in the order they were
        // added, so the texts end up on top.
        auto* label = new QGraphicsSimpleTextItem(QString::fromStdString(clip.label + " "));
        label->setFont(labelFont);
        auto* length = new QGraphicsSimpleTextItem(QString::fromStdString(lengthText(clip.length)));
        length->setFont(lengthFont);
        const QSizeF labelSize = label->boundingRect().size(), lengthSize = length->boundingRect().size();
        const double tx = 49, ly = 4, dy = ly + labelSize.height() + 6;
        auto* labelBand = new QGraphicsPathItem(roundedBox(labelSize.width() + 8, labelSize.height() + 4, 1), item);
        labelBand->setPos(tx - 2, ly - 2);
        auto* lengthBand = new QGraphicsPathItem(roundedBox(lengthSize.width() + 8, lengthSize.height() + 4, 1), item);
        lengthBand->setPos(tx - 2, dy - 1);
        for (auto* b : {labelBand, lengthBand}) {
            b->setPen(Qt::NoPen);
            b->setBrush(band);
        }
        for (auto* t : {label, length}) {
            t->setParentItem(item);
            t->setBrush(Qt::white);
        }
        label->setPos(tx, ly);
        length->setPos(tx, dy);
        m_items.push_back({item, thumbnail});
    }
    setZoom(100);
    m_view.repaint();
}

// Touches just the clip items and their thumbnails. Bands and texts sit at fixed offsets from the
// clip's left edge, so they follow their parent without being placed again.
void SceneTracks::setZoom(double zoom)
{
    const double perMs = zoom / 1000.0;
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        const Clip& clip = m_clips[i];
        const double w = clip.length * perMs, h = m_height;
        auto& items = m_items[i];
        items.clip->setPos(clip.start * perMs, clip.layer * m_row);
        items.clip->setPath(roundedBox(w - 1, h, 6));
        // Null for a sound, which has no thumbnail.
        if (items.thumbnail) {
            const double th = h - 4, tw = th * PICTURE_WIDTH / PICTURE_HEIGHT;
            items.thumbnail->setPos(std::floor((w - tw) / 2), std::floor((h - th) / 2));
        }
    }
}

void SceneTracks::scrollTo(double x)
{
    // The scroll bar takes whole pixels, so x is rounded, and it limits the value to its own
    // range. A position past the end of the scene therefore shows the end.
    m_view.view().horizontalScrollBar()->setValue(static_cast<int>(std::lround(x)));
}

namespace {

bool near(uint32_t a, uint32_t b, int tolerance)
{
    // Compares the three colour bytes and ignores alpha. The bytes are made signed before
    // subtracting, as an unsigned difference would wrap. With a tolerance of 8, 0x1F matches 0x27
    // but not 0x28.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// One match among the seven pixels from x - 3 to x + 3 is enough, which allows for small
// differences in placement. The caller has to keep that range inside the frame. The pixel reader
// is a parameter so that both frame types go through the same test.
template <class Pixel>
bool showsClipAt(Pixel pixel, int x, int y, uint32_t color)
{
    for (int dx = -3; dx <= 3; ++dx)
        if (near(pixel(x + dx, y), color, 8))
            return true;
    return false;
}

}  // namespace

bool showsClip(const platform::display::BitmapData& frame, int x, int y, uint32_t color)
{
    return showsClipAt([&](int px, int py) { return frame.getPixel32(px, py); }, x, y, color);
}

bool showsClip(const QImage& frame, int x, int y, uint32_t color)
{
    return showsClipAt([&](int px, int py) { return static_cast<uint32_t>(frame.pixel(px, py)); }, x, y, color);
}

}  // namespace timeline_bench

namespace {

using namespace timeline_bench;
using applications::cinefold::data::LayerData;
using applications::cinefold::data::ModelLocator;
using applications::cinefold::itemRenderer::ClipItemRenderer;
using applications::cinefold::itemRenderer::SMILItemRenderer;
using applications::cinefold::timeline::TimelineContainer;

// Storing the size of the render's result in a volatile keeps the compiler from treating that
// result as unused.
volatile std::size_t g_sink;

// The tracks view as a lone track reads it: its width for the time scale. The track's owner's owner.
class LoneTracksView : public platform::display::Sprite,
                       public applications::cinefold::timeline::ITimelineResourceViewer {
public:
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    // The same width sets the locator's visible time and the range given to adjustVirtualLayout()
    // in trackScrollStep(), so the three have to stay equal.
    double viewerWidth() const override { return VIEW_WIDTH; }
};

constexpr double TRACK_TOP = 10;
// With the margin above and below, the stage is 60 + 2 * 10 = 80 px high. PeerTracks gets the same
// top and height, so one pixel position means the same place in both frames.
constexpr double TRACK_HEIGHT = 60;

// How many pixels of the area look like light text on a dark band: none unless the band covers a third of it.
template <class Pixel>
int lightPixels(Pixel pixel, int x0, int y0, int x1, int y1)
{
    int light = 0, dark = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = pixel(x, y);
            // A light pixel is judged by its blue and green bytes, a dark one by all three. Pixels
            // in between, such as the soft edges of letters, count as neither.
            light += (p & 0xFF) > 0xB0 && ((p >> 8) & 0xFF) > 0xB0;
            dark += (p & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && ((p >> 16) & 0xFF) < 0x40;
        }
    // A bright thumbnail without a band would also give many light pixels, so they count only
    // where the dark ones cover a third. For the 30 by 12 area used below that is 120 of 360
    // pixels.
    return dark * 3 >= (x1 - x0) * (y1 - y0) ? light : 0;
}

// Builds the track, times its scroll steps against PeerTracks, and then checks that both really
// drew the clips before it reports. A ratio for an empty frame would mean nothing, so a failed
// check fails the row without a report.
bool trackScrollStep()
{
    // With a single layer every clip is a video with a thumbnail.
    const auto clips = clipsOn(500, 1);
    registerMedia(clips);
    auto& locator = ModelLocator::getInstance();
    locator.setNumMiliSeconds(static_cast<uint32_t>(VIEW_WIDTH * locator.resolution()));
    locator.setZoom(100);

    auto stage = std::make_shared<platform::display::Stage>(VIEW_WIDTH, static_cast<int>(TRACK_HEIGHT + 2 * TRACK_TOP));
    // The nesting matters: the track sits in the viewport and the viewport in this view, which
    // makes the view the track's owner's owner. The data items also take it as a raw pointer, so
    // it has to outlive them.
    auto view = std::make_shared<LoneTracksView>();
    auto viewport = std::make_shared<platform::ui::Group>();
    viewport->setClipAndEnableScrolling(true);
    viewport->setWidth(VIEW_WIDTH);
    viewport->setHeight(TRACK_HEIGHT);
    viewport->setY(TRACK_TOP);
    view->addChild(viewport);
    stage->addChild(view);

    auto layer = std::make_shared<LayerData>("VIDEO_LAYER", "Video", false, false,
        std::vector<std::string>{"content_video"}, layerColor(0), false);
    layer->setId("layer_video");
    auto track = std::make_shared<TimelineContainer>();
    track->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
        "ClipItemRenderer", [] { return std::make_shared<ClipItemRenderer>(); }));
    auto list = std::make_shared<TimelineContainer::DataProvider>();
    std::vector<kernel::content::MediaClipPtr> made;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        auto clip = std::make_shared<kernel::content::MediaClip>(clips[i].name);
        clip->setDuration(60000);
        clip->setLayerType("VIDEO_LAYER");
        clip->setLabel(clips[i].label);
        clip->setStartTime(clips[i].start);
        // With an in point of 0, the out point equals the clip's length on the track. The checks
        // at the end use the same start and length.
        clip->setOutPoint(clips[i].length);
        clip->setInPoint(0);
        clip->setIndex(static_cast<uint32_t>(i));
        made.push_back(clip);
        list->addItem(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(view.get(), clip)));
    }
    track->setDataProvider(list);
    track->setLayerData(layer);
    track->setHeight(TRACK_HEIGHT);
    viewport->addElement(track);
    settle();
    // The tracks view starts the layout tween after laying its tracks out for the zoom; the renderers draw at its end.
    gui::controls::layout::LayoutEngine::getInstance().start();
    settle();
    // The total is brought up to date before the next line reads finalWidth() to size the track.
    track->updateTotalSize();
    track->setWidth(std::max<double>(VIEW_WIDTH, track->finalWidth()));
    // Every clip shows its label and length, as a selected clip does.
    for (int i = 0; i < track->numRenderers(); ++i)
        if (auto* renderer = dynamic_cast<SMILItemRenderer*>(track->rendererForItem(i).get()))
            renderer->setSelected(true);
    settle();
    // A track with fewer renderers would have less work per step, so the row ends here instead of
    // timing it.
    if (track->numRenderers() != static_cast<int>(clips.size())) {
        std::printf("the track shows %d renderers\n", track->numRenderers());
        return false;
    }

    // Starting a third of the way in leaves clips on both sides of the view for the whole span.
    const double start = track->finalWidth() / 3, span = 2000;
    double scroll = start;
    int steps = 0;
    viewport->setHorizontalScrollPosition(scroll);
    track->adjustVirtualLayout(scroll, VIEW_WIDTH);
    driver().runDeferred();
    // One full render comes before the timing, so that the first timed step has a finished frame
    // to update.
    stage->render();
    // Ten-pixel steps forward over a span, then back, so that every step shows other clips.
    auto next = [&steps, start, span] {
        // n is 200, so k runs from 0 to 399 and starts over. Offsets rise from 10 to 2000 px for k
        // = 0 to 199, then fall from 1990 to 0 for k = 200 to 399. Every call therefore moves by
        // exactly 10 px, also at both turning points and at the restart.
        const int n = static_cast<int>(span / 10);
        const int k = steps++ % (2 * n);
        return start + 10.0 * (k < n ? k + 1 : 2 * n - k - 1);
    };
    // The tracks view with its virtual layout on: after a scroll only the renderers in view stay on the display.
    auto project = [&] {
        scroll = next();
        viewport->setHorizontalScrollPosition(scroll);
        // The order counts: the new position first, then the choice of renderers for it, then the
        // deferred validation, and the redraw last. A redraw before the validation would leave
        // part of the step's work out of its own time.
        track->adjustVirtualLayout(scroll, VIEW_WIDTH);
        driver().runDeferred();
        g_sink = stage->renderChanges().size();
    };
    // The row height is 0 since all clips lie on layer 0. Labels are on because every renderer was
    // selected above.
    PeerTracks peerTracks(clips, TRACK_TOP, 0, TRACK_HEIGHT, true);
    QImage image(stage->stageWidth(), stage->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    int peerSteps = 0;
    auto peer = [&] {
        // next() counts in `steps`, so the peer swaps its own count in for the call and back out
        // afterwards. Both sides then walk through the same positions, however their runs are
        // interleaved.
        std::swap(steps, peerSteps);
        const double at = next();
        std::swap(steps, peerSteps);
        peerTracks.draw(image, at, 100);
    };
    const auto outcome = peer_rounds::compare(project, peer, 15, 20);

    // Both drew the same frame: the thumbnail of the clip at the middle of the view and text on its band.
    stage->render();
    // Drawn again at the project's last position, since the peer's own last step may have been
    // another one.
    peerTracks.draw(image, scroll, 100);
    const double middle = scroll + VIEW_WIDTH / 2.0;
    // 0.1 px per ms is zoom 100. The clips lie end to end and the end of each is left out, so
    // exactly one holds the middle, even where two clips meet. The lines below read `shown`
    // directly, so the scroll range must stay within the clips.
    const auto shown = std::find_if(clips.begin(), clips.end(),
        [&](const Clip& c) { return c.start * 0.1 <= middle && middle < (c.start + c.length) * 0.1; });
    // The two halves of the thumbnail meet at the clip's centre, so 25 px to the left lies in the
    // half that has pictureColor(). In a 1680 ms clip, 168 px wide, the thumbnail spans about 34
    // to 134 and the test is at 59.
    const int cx = static_cast<int>((shown->start + shown->length / 2.0) * 0.1 - scroll) - 25;
    const int cy = static_cast<int>(TRACK_TOP + TRACK_HEIGHT - 8);  // below the text bands
    const uint32_t color = pictureColor(shown->picture);
    const auto& frame = *stage->frame();
    // Where the label's text starts. The longest clip is 240 px, so one that covers the middle at
    // 640 starts at 400 or later, and the tested area is well inside the frame.
    const int x0 = static_cast<int>(shown->start * 0.1 - scroll) + 49;
    const auto framePixel = [&](int x, int y) { return frame.getPixel32(x, y); };
    const auto imagePixel = [&](int x, int y) { return static_cast<uint32_t>(image.pixel(x, y)); };
    const int inkProject = lightPixels(framePixel, x0, int(TRACK_TOP) + 4, x0 + 30, int(TRACK_TOP) + 16);
    const int inkPeer = lightPixels(imagePixel, x0, int(TRACK_TOP) + 4, x0 + 30, int(TRACK_TOP) + 16);
    // The pictures are saved to the working directory before the check, so they are there to look
    // at when it fails.
    if (std::getenv("TIMELINE_BENCH_SHOTS")) {
        image.save("timeline-peer-track.png");
        const auto png = frame.encodePNG();
        QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG").save("timeline-project-track.png");
    }
    if (!showsClip(frame, cx, cy, color) || !showsClip(image, cx, cy, color) || inkProject < 10 || inkPeer < 10) {
        std::printf("the track was not drawn: thumbnail %d peer %d, label ink %d peer %d\n",
            showsClip(frame, cx, cy, color), showsClip(image, cx, cy, color), inkProject, inkPeer);
        return false;
    }
    bool held = peer_rounds::report("Track: 10 px scroll step, 500 clips", "QPainter", outcome, 2.0);
    // The outcome is in seconds, hence 0.008 for 8 ms and the factor 1e3 in the printout.
    const bool inTime = outcome.project <= 0.008;
    std::printf("%-40s median %9.3f ms (target <= 8 ms) %s\n", "Track: scroll step time", outcome.project * 1e3,
        inTime ? "ok" : "MISSED");
    track->cleanup();
    // The factory is shared by the whole program, so the media of this row are removed before the
    // next row registers its own.
    kernel::dataModel::ObjectFactory::clearAllObjects();
    return held && inTime;
}

}  // namespace

// The order of the set-up matters: rows need the Qt application for fonts and pixmaps, the driver
// for settle(), and the services and the application root for the controls they build.
int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform when it is constructed. A
    // platform that is already set stays in force.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    g_driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::set<platform::runtime::Driver>(g_driver);
    platform::runtime::Services::set<platform::net::IPictureDecoder>(std::make_shared<platform::display::PictureDecoder>());
    auto root = std::make_shared<cmstest::TestCMSRoot>();
    auto context = std::make_shared<cmstest::Workspace>();
    root->setContext(context);
    context->initialize();
    applications::cms::CMSApplication::setRoot(root);
    foundation::utils::logging::CustomLogger::getInstance().setLogLevel(foundation::utils::logging::CustomLogger::WARN);

    const std::string filter = argc > 1 ? argv[1] : "";
    // The rows of other files were registered before main() began, so the list is complete here.
    // This file's row is put in front of them.
    std::vector<Row> all{{"Track: scroll step", trackScrollStep}};
    all.insert(all.end(), rows().begin(), rows().end());
    bool held = true;
    for (const auto& row : all)
        if (row.name.find(filter) != std::string::npos)
            held &= row.run();
    // The root is taken out while the QApplication and the local context still exist, so it is not
    // left registered after they are destroyed.
    applications::cms::CMSApplication::setRoot(nullptr);
    return held ? 0 : 1;
}
