#pragma once

// The rows of timeline_peer_bench and what they share. Every file of the program adds its rows at start-up:
//
//     static const bool added = timeline_bench::addRow("my row", [] { ...; return peer_rounds::report(...); });
//
// main() runs them in the order they were added (its own rows first), each once, after it has made the Qt
// application, a manual runtime driver (timeline_bench::driver()), the picture decoder and the application root.
// A row prints its own lines and returns whether its targets held; the program exits with 1 when one did not.
// `timeline_peer_bench <filter>` runs only the rows whose name contains it.

#include "BenchRows.h"
#include "PeerRounds.h"
#include "ScenePeer.h"

#include "platform/runtime/ManualDriver.h"

#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QStaticText>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::display {
class BitmapData;
class Stage;
}  // namespace platform::display

namespace timeline_bench {

using bench_rows::addRow;
using bench_rows::Row;
using bench_rows::rows;

// The program's driver: `advance` moves virtual time (frames, layout tweens), `runDeferred` validates.
platform::runtime::ManualDriver& driver();
// Deferred validation, then frames and virtual time until the layout tweens have ended.
void settle();

constexpr int VIEW_WIDTH = 1280;      // the tracks' visible width; at zoom 100 a second is 100 px
constexpr int PICTURES = 12;          // distinct thumbnails; the clips take them in turn
constexpr int PICTURE_WIDTH = 96;
constexpr int PICTURE_HEIGHT = 54;

// One clip of the bench: a medium of its own (name), on layer `layer`, from `start` for `length` ms: a video with
// a thumbnail on layer 0, a sound on the others.
struct Clip {
    std::string name;
    bool video = true;
    std::string label;
    int layer = 0;
    uint32_t start = 0;
    uint32_t length = 0;
    int picture = 0;
};

// `count` clips laid end to end on `layers` layers (clip i on layer i % layers), 1 to 3 s each; their media are
// named `prefix` + "video_" or "sound_" + i.
std::vector<Clip> clipsOn(int count, int layers, const std::string& prefix = "bench_");
// The layer colours, one per layer.
uint32_t layerColor(int layer);
// The thumbnails, as the project holds them and as the peer draws them.
const std::vector<std::shared_ptr<platform::display::BitmapData>>& pictures();
const std::vector<QImage>& peerPictures();
// Registers a medium per clip, a video's thumbnail already loaded.
void registerMedia(const std::vector<Clip>& clips);
// The length text the renderers show: two digits of minutes, a colon, the seconds with three decimals.
std::string lengthText(uint32_t ms);

// The bare QPainter peer of a tracks view: the same clips as rounded, translucent rectangles with their
// thumbnails, text bands and texts (laid out once), drawn for a scroll position and a zoom into a frame of the
// stage's size, skipping the clips that lie outside the visible width.
class PeerTracks {
public:
    PeerTracks(std::vector<Clip> clips, double trackTop, double rowHeight, double trackHeight, bool labels);

    void draw(QImage& frame, double scroll, double zoom) const;

private:
    struct Texts {
        QStaticText label, length;
        QSizeF labelSize, lengthSize;
    };
    std::vector<Clip> m_clips;
    std::vector<Texts> m_texts;
    double m_top, m_row, m_height;
    bool m_labels;
    QFont m_labelFont, m_lengthFont;
};

// The Qt scene peer of a tracks view: a QGraphicsView of the stage's size on a scene holding, per clip, a rounded,
// translucent path item that clips its children to its shape: the thumbnail (a pixmap item), the text bands (path
// items) and the texts (simple text items). A zoom re-places the clips' items; a scroll moves the view's scroll bar.
class SceneTracks {
public:
    SceneTracks(const std::vector<Clip>& clips, double rowHeight, double trackHeight, int height);

    void setZoom(double zoom);
    void scrollTo(double x);
    scene_peer::SceneView& view() { return m_view; }

private:
    struct Items {
        QGraphicsPathItem* clip;
        QGraphicsPixmapItem* thumbnail;
    };
    std::vector<Clip> m_clips;
    std::vector<Items> m_items;
    double m_row, m_height;
    scene_peer::SceneView m_view;
};

// Whether the frame shows a thumbnail's colour near (x, y) and a clip's fill below it.
bool showsClip(const platform::display::BitmapData& frame, int x, int y, uint32_t pictureColor);
bool showsClip(const QImage& frame, int x, int y, uint32_t pictureColor);
uint32_t pictureColor(int n);

}  // namespace timeline_bench
