#pragma once

// The Qt scene peer of the canvas and timeline benches: a QGraphicsScene in a QGraphicsView shown at a fixed size
// on the (offscreen) screen, updated through the view's own machinery: a change marks its items, the scene
// collects what they cover when the event loop runs, and the view repaints those areas into its window's
// backing store. Links Qt only.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPointF>

#include <memory>

namespace scene_peer {

class SceneView {
public:
    // A view of `width` x `height` on a scene of that size (setSceneRect widens it), antialiased, smooth
    // pictures, no frame or scroll bars, the scene's top left at the view's; shown and painted once.
    SceneView(int width, int height);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    QGraphicsScene& scene() { return m_scene; }
    QGraphicsView& view();
    void setSceneRect(const QRectF& rect);

    // Runs the event loop's pending work: the scene's updates and the view's repaint of the areas they cover.
    void repaint();
    // How many paint events the view had, and the area the last one painted.
    int paints() const;
    QRect lastPainted() const;

    // What the window shows (its backing store), and the view painted whole into a new picture.
    QImage shown() const;
    QImage fullRedraw() const;
    // How many pixels of what the window shows differ from a whole repaint (0 when they agree).
    int differencesFromFullRedraw() const;

    // Left-button input on the view's viewport, each followed by nothing (call repaint()).
    void press(QPointF at);
    void move(QPointF at);
    void release(QPointF at);

private:
    class View;
    QGraphicsScene m_scene;
    std::unique_ptr<View> m_view;
};

// How many pixels of two pictures of the same size differ (all when the sizes do).
int differences(const QImage& a, const QImage& b);

}  // namespace scene_peer
