/*
 * Shows one picture, taken from pixels, a class instance or an address, and scales it into the
 * area it is laid out in. A new source first stops a load in progress; showContent then swaps the
 * child object, and the natural size stored beside it feeds measure and updateDisplayList. An
 * address goes through a loader whose events come back to onLoadComplete or onLoadFailure, and
 * both let go of the loader before they dispatch an event of their own. The address stays in m_url
 * after the load ends, while pixels or a class given directly clear it.
 */
#include "platform/ui/Image.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/net/PictureLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalAlign.h"

#include <QUrl>

#include <algorithm>

namespace platform::ui {

Image::Image() : m_horizontalAlign(HorizontalAlign::CENTER), m_verticalAlign(VerticalAlign::MIDDLE) {}

Image::~Image()
{
    // The loader's listeners are registered with this object's address, so they must come off
    // before it is destroyed.
    stopLoading();
}

void Image::setSource(std::shared_ptr<display::BitmapData> pixels)
{
    if (!pixels) {
        clearSource();
        return;
    }
    // Without this, a load still under way could finish later and replace the pixels given here.
    stopLoading();
    m_url.clear();
    showPixels(std::move(pixels));
}

// Shared by setSource and onLoadComplete, so it leaves m_url alone: a loaded picture keeps its
// address. The pixels must not be null; invalid ones still get a Bitmap but count as 0 by 0, which
// updateDisplayList hides.
void Image::showPixels(std::shared_ptr<display::BitmapData> pixels)
{
    m_class.reset();
    m_pixels = pixels;
    auto bitmap = std::make_shared<display::Bitmap>(pixels);
    showContent(bitmap, 0, 0);
    m_sourceWidth = pixels->valid() ? pixels->width() : 0;
    m_sourceHeight = pixels->valid() ? pixels->height() : 0;
}

void Image::setSource(std::shared_ptr<ClassFactory> pictureClass)
{
    if (!pictureClass) {
        clearSource();
        return;
    }
    stopLoading();
    m_url.clear();
    // Created before the old pixels and class are replaced, so if this throws, the previous
    // picture stays on show, though its load has been stopped and its address cleared.
    auto instance = pictureClass->newInstance();
    m_pixels.reset();
    m_class = std::move(pictureClass);
    // The class stays recorded as the source even when it yields no object; the image is then
    // empty with size 0.
    if (!instance) {
        showContent(nullptr, 0, 0);
        m_sourceWidth = m_sourceHeight = 0;
        return;
    }
    // Bounds in the instance's own coordinates. Its drawing need not start at 0,0, so the corner
    // is kept for updateDisplayList to offset.
    const auto bounds = instance->getBounds(instance.get());
    showContent(instance, bounds.x, bounds.y);
    m_sourceWidth = std::max(0.0, bounds.width);
    m_sourceHeight = std::max(0.0, bounds.height);
}

void Image::setSource(const std::string& url)
{
    if (url.empty()) {
        clearSource();
        return;
    }
    clearSource();
    m_url = url;
    // An absolute path is a local file.
    std::string address = url;
    if (url.front() == '/')
        address = QUrl::fromLocalFile(QString::fromStdString(url)).toString(QUrl::FullyEncoded).toStdString();
    m_loader = std::make_shared<net::PictureLoader>();
    m_loader->addEventListener(core::EventTypes::COMPLETE, this, &Image::onLoadComplete);
    m_loader->addEventListener(core::ErrorEvent::IO_FAILURE, this, &Image::onLoadFailure);
    m_loader->addEventListener(core::ErrorEvent::SECURITY_FAILURE, this, &Image::onLoadFailure);
    try {
        m_loader->load(net::URLRequest(address));
    } catch (const Error& e) {
        // A bad address fails like a load, on a later turn.
        stopLoading();
        // A weak reference to m_alive expires with the image, so the delayed call can tell whether
        // its captured this still exists.
        std::weak_ptr<bool> alive = m_alive;
        const std::string text = core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID, e.what());
        // The failure is reported later so that the caller can still add its listeners after
        // setSource returns. The alive test comes first because the others read members; they drop
        // the report if another source or a new load has taken over meanwhile.
        runtime::Scheduler::callLater([this, alive, url, text] {
            if (alive.lock() && m_url == url && !m_loader && !m_pixels)
                reportFailure(core::ErrorEvent::IO_FAILURE, text, core::ErrorEvent::IO_FAILURE_ID);
        });
    }
}

bool Image::loading() const
{
    return m_loader && m_loader->loading();
}

void Image::stopLoading()
{
    if (!m_loader)
        return;
    // The listeners come off before close(), so nothing the loader dispatches from here on reaches
    // this image.
    m_loader->removeEventListener(core::EventTypes::COMPLETE, this, &Image::onLoadComplete);
    m_loader->removeEventListener(core::ErrorEvent::IO_FAILURE, this, &Image::onLoadFailure);
    m_loader->removeEventListener(core::ErrorEvent::SECURITY_FAILURE, this, &Image::onLoadFailure);
    m_loader->close();
    m_loader.reset();
}

void Image::onLoadComplete(core::Event&)
{
    // stopLoading drops m_loader while that loader may still be dispatching this event; the local
    // reference keeps it alive until the handler returns. The content is likewise fetched before
    // the loader is closed.
    const auto loader = m_loader;  // kept while this runs
    const auto content = loader ? loader->content() : nullptr;
    stopLoading();
    // The cast gives null for null content too, so a load without content and one with content
    // that is no bitmap take the same failure path.
    auto* bitmap = dynamic_cast<display::PictureDecoder::BitmapContent*>(content.get());
    if (!bitmap || !bitmap->bitmapData()) {
        reportFailure(core::ErrorEvent::IO_FAILURE,
            core::ErrorEvent::errorText(
                core::ErrorEvent::UNKNOWN_CONTENT_ID, net::PictureLoader::UNKNOWN_CONTENT_WORDS + " URL: " + m_url),
            core::ErrorEvent::UNKNOWN_CONTENT_ID);
        return;
    }
    showPixels(bitmap->bitmapData());
    dispatchEvent(core::Event::make(COMPLETE));
}

// Serves both failure types and passes the type on, so listeners can tell them apart. The loader
// is gone before the report, so a listener finds loading() false and may set another source at
// once. An event that is no ErrorEvent is reported with empty text and ID 0.
void Image::onLoadFailure(core::Event& event)
{
    const auto loader = m_loader;  // kept while this runs
    stopLoading();
    auto* failure = dynamic_cast<core::ErrorEvent*>(&event);
    reportFailure(event.type(), failure ? failure->text() : std::string(), failure ? failure->errorID() : 0);
}

void Image::reportFailure(const std::string& type, const std::string& text, int errorID)
{
    dispatchEvent(std::make_shared<core::ErrorEvent>(type, text, errorID));
}

void Image::clearSource()
{
    stopLoading();
    m_url.clear();
    m_pixels.reset();
    m_class.reset();
    showContent(nullptr, 0, 0);
    m_sourceWidth = m_sourceHeight = 0;
}

void Image::showContent(std::shared_ptr<display::DisplayObject> content, double naturalX, double naturalY)
{
    // The old content is removed only while it is still this image's child; it may have been given
    // another parent since.
    if (m_content && m_content->parent() == this)
        removeChild(m_content);
    m_content = std::move(content);
    m_naturalX = naturalX;
    m_naturalY = naturalY;
    if (m_content) {
        addChild(m_content);
        // Fresh content has not been told the current setting, so it is applied on every swap.
        applySmoothing();
    }
    invalidateSize();
    invalidateDisplayList();
}

void Image::setScaleMode(const std::string& value)
{
    // Checked before storing, so a rejected value leaves the old mode in force. updateDisplayList
    // relies on this: it treats whatever is not LETTERBOX as STRETCH.
    if (value != LETTERBOX && value != STRETCH)
        throw Error("Image: unknown scale mode " + value);
    m_scaleMode = value;
    invalidateDisplayList();
}

void Image::setHorizontalAlign(const std::string& value)
{
    if (value != HorizontalAlign::LEFT && value != HorizontalAlign::CENTER && value != HorizontalAlign::RIGHT)
        throw Error("Image: unknown horizontal alignment " + value);
    m_horizontalAlign = value;
    invalidateDisplayList();
}

void Image::setVerticalAlign(const std::string& value)
{
    if (value != VerticalAlign::TOP && value != VerticalAlign::MIDDLE && value != VerticalAlign::BOTTOM)
        throw Error("Image: unknown vertical alignment " + value);
    m_verticalAlign = value;
    invalidateDisplayList();
}

void Image::setSmooth(bool value)
{
    m_smooth = value;
    applySmoothing();
}

void Image::applySmoothing()
{
    // Content made from a class may be another kind of display object; it is left as it is.
    if (auto* bitmap = dynamic_cast<display::Bitmap*>(m_content.get()))
        bitmap->setSmoothing(m_smooth);
}

void Image::measure()
{
    setMeasuredWidth(m_sourceWidth);
    setMeasuredHeight(m_sourceHeight);
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void Image::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (!m_content)
        return;
    // Guards the divisions below against a zero size. The content is hidden rather than removed,
    // and shows again once a later layout finds a real size.
    if (m_sourceWidth <= 0 || m_sourceHeight <= 0) {
        m_content->setVisible(false);
        return;
    }
    m_content->setVisible(true);
    double scaleX = unscaledWidth / m_sourceWidth;
    double scaleY = unscaledHeight / m_sourceHeight;
    // The smaller factor fits both ways: a 200 by 100 picture in a 100 by 100 area has factors 0.5
    // and 1, takes 0.5 and shows at 100 by 50. Aligned to the middle, it then gets y = 25.
    if (m_scaleMode == LETTERBOX)
        scaleX = scaleY = std::min(scaleX, scaleY);
    const double shownWidth = m_sourceWidth * scaleX;
    const double shownHeight = m_sourceHeight * scaleY;
    double x = 0, y = 0;
    if (m_horizontalAlign == HorizontalAlign::CENTER)
        x = (unscaledWidth - shownWidth) / 2;
    else if (m_horizontalAlign == HorizontalAlign::RIGHT)
        x = unscaledWidth - shownWidth;
    if (m_verticalAlign == VerticalAlign::MIDDLE)
        y = (unscaledHeight - shownHeight) / 2;
    else if (m_verticalAlign == VerticalAlign::BOTTOM)
        y = unscaledHeight - shownHeight;
    m_content->setScaleX(scaleX);
    m_content->setScaleY(scaleY);
    // Shifts out the content's own corner, scaled like the rest: with m_naturalX = -10 and a scale
    // of 0.5, the object sits 5 further right, so its visible edge lands on x.
    m_content->setX(x - m_naturalX * scaleX);
    m_content->setY(y - m_naturalY * scaleY);
}

}  // namespace platform::ui
