#include "platform/display/StageWindow.h"
#include "platform/display/StageWindowWidget.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/HeapRelease.h"
#include "platform/runtime/KeyboardEvent.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace platform::display {

namespace {

using runtime::KeyboardEvent;

uint32_t modifierBits(Qt::KeyboardModifiers modifiers)
{
    uint32_t bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= KeyboardEvent::SHIFT;
    if (modifiers & Qt::ControlModifier)
        bits |= KeyboardEvent::CONTROL;
    if (modifiers & Qt::AltModifier)
        bits |= KeyboardEvent::ALT;
    return bits;
}

bool fromTouchScreen(const QPointerEvent* event)
{
    const QPointingDevice* device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

class StageWidget : public QWidget {
public:
    explicit StageWidget(std::shared_ptr<Stage> stage) : m_stage(std::move(stage))
    {
        setObjectName("StageWindow");
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Shows the stage's frame where it lies, without a copy: the stage keeps it and changes it only in
    // the render step, which presents the areas it changed at once. Only those are painted again.
    void present(const BitmapData& frame, const std::vector<geom::Rectangle>& changed)
    {
        const auto& pixels = frame.pixels();
        const uchar* bits = reinterpret_cast<const uchar*>(pixels.pixels.data());
        if (m_image.isNull() || m_image.constBits() != bits || m_image.width() != pixels.width
            || m_image.height() != pixels.height) {
            // An opaque frame's pixels read the same as RGB32: painted, they are copied, not blended.
            m_image = QImage(bits, pixels.width, pixels.height, static_cast<qsizetype>(pixels.width) * 4,
                frame.transparent() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            update();
            return;
        }
        for (const auto& area : changed)
            update(QRectF(area.x, area.y, area.width, area.height).toAlignedRect());
    }

    void applyDisplayState(const std::string& state)
    {
        m_applyingState = true;
        const Qt::WindowStates states = windowState();
        setWindowState(state == Stage::NORMAL ? states & ~Qt::WindowFullScreen : states | Qt::WindowFullScreen);
        m_applyingState = false;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        populateNewBuffer();
        QPainter painter(this);
        const QRegion shown = m_image.isNull() ? QRegion() : QRegion(m_image.rect());
        // Beyond the frame (while the stage catches up with a new size) the stage's colour shows.
        const QRegion beyond = event->region() - shown;
        const uint32_t rgb = m_stage->color();
        for (const QRect& r : beyond)
            painter.fillRect(r, QColor(static_cast<QRgb>(0xFF000000u | rgb)));
        for (const QRect& r : event->region() & shown)
            painter.drawImage(r.topLeft(), m_image, r);
        if (m_paintObserver)
            m_paintObserver();
    }

    void resizeEvent(QResizeEvent*) override { m_stage->setSize(width(), height()); }

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || m_applyingState)
            return;
        const bool full = windowState() & Qt::WindowFullScreen;
        const std::string& current = m_stage->displayState();
        if (!full)
            m_stage->displayStateChanged(Stage::NORMAL);
        else if (current == Stage::NORMAL)
            m_stage->displayStateChanged(Stage::FULL_SCREEN);
    }

    void mousePressEvent(QMouseEvent* event) override { press(event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { press(event, true); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (fromTouchScreen(event))
            return;
        const uint32_t mods = modifierBits(event->modifiers());
        if (event->button() == Qt::LeftButton)
            input().pointerUp(event->position().x(), event->position().y(), mods);
        else if (event->button() == Qt::BackButton)
            input().keyUp(Keyboard::BACK, 0, mods);
        updateCursor();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (fromTouchScreen(event))
            return;
        input().pointerMove(event->position().x(), event->position().y(), modifierBits(event->modifiers()));
        updateCursor();
    }

    void leaveEvent(QEvent*) override
    {
        input().pointerLeft();
        updateCursor();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // One notch (120) counts 3 steps; a smaller turn still counts one.
        const int angle = event->angleDelta().y();
        if (angle == 0)
            return;
        int steps = static_cast<int>(std::lround(angle / 40.0));
        if (steps == 0)
            steps = angle > 0 ? 1 : -1;
        input().wheel(event->position().x(), event->position().y(), steps, modifierBits(event->modifiers()));
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override { key(event, true); }
    void keyReleaseEvent(QKeyEvent* event) override { key(event, false); }

    // Tab goes to the stage like any other key.
    bool focusNextPrevChild(bool) override { return false; }

    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touch(static_cast<QTouchEvent*>(event));
            return true;
        default:
            return QWidget::event(event);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (runtime::Application::getInstance().closeRequested())
            event->accept();
        else
            event->ignore();
    }

private:
    StageInput& input() { return m_stage->input(); }

    // The window's buffer, while new, is painted whole: its pages are mapped in one call first rather
    // than one fault at a time as the copy of the frame reaches them.
    void populateNewBuffer()
    {
        QBackingStore* store = backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return;
        const auto* buffer = static_cast<const QImage*>(device);
        if (buffer->constBits() == m_populated && buffer->sizeInBytes() == m_populatedBytes)
            return;
        m_populated = buffer->constBits();
        m_populatedBytes = buffer->sizeInBytes();
        runtime::populatePages(m_populated, static_cast<std::size_t>(m_populatedBytes));
    }

    void press(QMouseEvent* event, bool second)
    {
        if (fromTouchScreen(event))
            return;
        const uint32_t mods = modifierBits(event->modifiers());
        if (event->button() == Qt::LeftButton)
            input().pointerDown(event->position().x(), event->position().y(), mods, second);
        else if (event->button() == Qt::RightButton)
            input().rightButtonDown(event->position().x(), event->position().y(), mods);
        else if (event->button() == Qt::BackButton)
            input().keyDown(Keyboard::BACK, 0, mods);
        updateCursor();
    }

    void key(QKeyEvent* event, bool down)
    {
        if (!down && event->isAutoRepeat())
            return;  // a held key repeats its key-down only
        const uint32_t mods = modifierBits(event->modifiers());
        uint32_t code = Keyboard::fromQtKey(event->key(), event->modifiers() & Qt::KeypadModifier);
        uint32_t charCode = 0;
        if (code == Keyboard::LEFT && (event->modifiers() & Qt::AltModifier))
            code = Keyboard::BACK;
        else if (!event->text().isEmpty())
            charCode = event->text().at(0).unicode();
        if (down)
            input().keyDown(code, charCode, mods);
        else
            input().keyUp(code, charCode, mods);
        event->accept();
    }

    void touch(QTouchEvent* event)
    {
        const uint32_t mods = modifierBits(event->modifiers());
        for (const QEventPoint& point : event->points()) {
            const int id = point.id();
            const double x = point.position().x(), y = point.position().y();
            switch (point.state()) {
            case QEventPoint::Pressed:
                if (m_primaryTouch < 0)
                    m_primaryTouch = id;
                input().touchStart(id, x, y, id == m_primaryTouch, mods);
                break;
            case QEventPoint::Updated:
                input().touchMove(id, x, y, id == m_primaryTouch, mods);
                break;
            case QEventPoint::Released: {
                const bool primary = id == m_primaryTouch;
                if (primary)
                    m_primaryTouch = -1;
                input().touchEnd(id, x, y, primary, mods);
                break;
            }
            default:
                break;
            }
        }
        if (event->type() == QEvent::TouchCancel)
            m_primaryTouch = -1;
        updateCursor();
        event->accept();
    }

public:
    // Blank while the stage hides the system pointer, else the hand or the arrow.
    void updateCursor()
    {
        const Qt::CursorShape shape = !m_stage->systemCursorVisible() ? Qt::BlankCursor
            : input().handCursor()                                    ? Qt::PointingHandCursor
                                                                      : Qt::ArrowCursor;
        if (shape != m_cursorShape) {
            m_cursorShape = shape;
            setCursor(shape);
        }
    }

    std::function<void()> m_paintObserver;

private:
    std::shared_ptr<Stage> m_stage;
    QImage m_image;
    const uchar* m_populated = nullptr;  // the window's buffer last mapped whole, and its size
    qsizetype m_populatedBytes = 0;
    bool m_applyingState = false;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
    int m_primaryTouch = -1;
};

}  // namespace

struct StageWindow::Impl {
    std::shared_ptr<Stage> stage;
    std::unique_ptr<StageWidget> widget;
};

namespace {

// The widget of each stage that a window shows.
std::map<const Stage*, QWidget*>& stageWidgets()
{
    static std::map<const Stage*, QWidget*> widgets;
    return widgets;
}

}  // namespace

QWidget* stageWindowWidget(const Stage& stage)
{
    auto found = stageWidgets().find(&stage);
    return found == stageWidgets().end() ? nullptr : found->second;
}

StageWindow::StageWindow(std::shared_ptr<Stage> stage, int width, int height) : m_impl(std::make_unique<Impl>())
{
    if (!stage)
        throw Error("StageWindow: no stage");
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Error("StageWindow: needs the Qt widget application");
    m_impl->stage = std::move(stage);
    m_impl->widget = std::make_unique<StageWidget>(m_impl->stage);
    StageWidget* widget = m_impl->widget.get();
    resize(width, height);
    m_impl->stage->setPresenter(
        [widget](const BitmapData& frame, const std::vector<geom::Rectangle>& changed) { widget->present(frame, changed); });
    m_impl->stage->setDisplayStateHost([widget](const std::string& state) { widget->applyDisplayState(state); });
    m_impl->stage->setSystemCursorHost([widget](bool) { widget->updateCursor(); });
    widget->updateCursor();
    if (m_impl->stage->displayState() != Stage::NORMAL)
        widget->applyDisplayState(m_impl->stage->displayState());
    stageWidgets()[m_impl->stage.get()] = widget;
}

StageWindow::~StageWindow()
{
    auto found = stageWidgets().find(m_impl->stage.get());
    if (found != stageWidgets().end() && found->second == m_impl->widget.get())
        stageWidgets().erase(found);
    m_impl->stage->setPresenter({});
    m_impl->stage->setDisplayStateHost({});
    m_impl->stage->setSystemCursorHost({});
}

const std::shared_ptr<Stage>& StageWindow::stage() const
{
    return m_impl->stage;
}

void StageWindow::show()
{
    m_impl->widget->show();
}

void StageWindow::hide()
{
    m_impl->widget->hide();
}

bool StageWindow::isVisible() const
{
    return m_impl->widget->isVisible();
}

void StageWindow::resize(int width, int height)
{
    if (height > width)
        std::swap(width, height);
    m_impl->widget->resize(std::max(1, width), std::max(1, height));
    m_impl->stage->setSize(m_impl->widget->width(), m_impl->widget->height());
}

int StageWindow::width() const
{
    return m_impl->widget->width();
}

void StageWindow::setPaintObserver(std::function<void()> observer)
{
    m_impl->widget->m_paintObserver = std::move(observer);
}

int StageWindow::height() const
{
    return m_impl->widget->height();
}

}  // namespace platform::display
