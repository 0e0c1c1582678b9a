/*
 * Shows a Qt graphics scene in a view that records its paint events, feeds it mouse input and
 * compares pictures of it. A change or an input reaches the window once repaint() has drained the
 * event loop; the recorded paints then tell how often and where the view drew. Setting the
 * window's picture against a whole redraw shows whether partial updates left the same pixels. A
 * QApplication must exist first.
 */
#include "ScenePeer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>

namespace scene_peer {

class SceneView::View : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;
    int paints = 0;
    QRect painted;

protected:
    bool viewportEvent(QEvent* event) override
    {
        // A scroll area receives its viewport's paint events here; they are recorded, then passed
        // on so the base class draws.
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted = static_cast<QPaintEvent*>(event)->region().boundingRect();
        }
        return QGraphicsView::viewportEvent(event);
    }
};

SceneView::SceneView(int width, int height) : m_scene(0, 0, width, height), m_view(std::make_unique<View>(&m_scene))
{
    m_scene.setBackgroundBrush(Qt::white);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    m_view->setFixedSize(width, height);
    m_view->show();
    // Showing a window can post further events, so several passes let it settle before anything is
    // counted.
    for (int i = 0; i < 3; ++i)
        repaint();
}

SceneView::~SceneView()
{
    // The view goes before the scene it shows.
    m_view.reset();
}

QGraphicsView& SceneView::view()
{
    return *m_view;
}

void SceneView::setSceneRect(const QRectF& rect)
{
    m_scene.setSceneRect(rect);
    m_view->setSceneRect(rect);
}

void SceneView::repaint()
{
    QCoreApplication::processEvents();
}

int SceneView::paints() const
{
    return m_view->paints;
}

QRect SceneView::lastPainted() const
{
    return m_view->painted;
}

QImage SceneView::shown() const
{
    return m_view->screen()->grabWindow(m_view->winId()).toImage();
}

QImage SceneView::fullRedraw() const
{
    // Grabbing renders through a paint event, which also changes paints() and lastPainted(), so
    // read those first.
    return m_view->viewport()->grab().toImage();
}

int SceneView::differencesFromFullRedraw() const
{
    return differences(shown(), fullRedraw());
}

namespace {

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    // `buttons` is the state after the event: left held for press and move, none for release.
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

void SceneView::press(QPointF at)
{
    send(m_view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void SceneView::move(QPointF at)
{
    send(m_view->viewport(), QEvent::MouseMove, at, Qt::LeftButton);
}

void SceneView::release(QPointF at)
{
    send(m_view->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

int differences(const QImage& a, const QImage& b)
{
    // Different sizes count every pixel of both: 2 x 2 against 3 x 1 gives 7.
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    // One 32-bit format for both, so rows can be read as QRgb.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            count += p[col] != q[col];
    }
    return count;
}

}  // namespace scene_peer
