/*
 * Loads a waveform picture and paints it in chunks. setSource() resolves and checks the address,
 * then starts the loader; onComplete() forgets the last captured size and enables capturing, which
 * invalidates the display list, so the next updateDisplayList() cuts the picture up and redraws
 * it. The loader's listeners are attached when a load starts and come off at its outcome. A
 * refused address ends in a failure event too, sent on a later turn.
 */
#include "applications/common/gui/waveform/Waveform.h"

#include "applications/common/gui/waveform/PictureAddress.h"
#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/geom/Matrix.h"
#include "platform/net/PictureLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace applications::common::gui::waveform {

using foundation::utils::BitmapUtils;
using foundation::utils::logging::CustomLogger;
using platform::core::ErrorEvent;
using platform::core::EventTypes;
using platform::display::BitmapData;

Waveform::Waveform() : m_loader(std::make_shared<platform::net::PictureLoader>())
{
    setMouseEnabled(false);
    setMouseChildren(false);
    setCacheAsBitmap(true);
}

Waveform::~Waveform()
{
    // The loader is shared and can outlive this strip, so listeners that point at this object must
    // be removed first.
    listen(false);
}

void Waveform::setLoader(std::shared_ptr<platform::net::PictureLoader> loader)
{
    // Must run while m_loader is still the old one; the new loader gets its listeners at the next
    // accepted setSource().
    listen(false);
    m_loader = std::move(loader);
}

void Waveform::setSource(const std::string& text)
{
    if (!m_loader)
        return;
    m_address = PictureAddress::resolve(text, ::gui::controls::itemRenderers::AbstractItemRenderer::hostName, "/static/");
    // Listeners go before close(), so nothing the old load still sends is passed on as an outcome
    // of the new address.
    listen(false);
    m_loader->close();
    if (auto reason = PictureAddress::refusal(m_address)) {
        refuse(*reason);
        return;
    }
    platform::net::URLRequest request(m_address);
    using foundation::applications::cms::logging::HostEnvironment;
    if (HostEnvironment::getInstance().playerType() == HostEnvironment::PLAYER_TYPE_DESKTOP)
        request.addRequestHeader("Cache-Control", "no-cache, must-revalidate");
    listen(true);
    // The shared loading settings are not consulted: this loader decodes pictures as data and runs nothing.
    m_loader->load(request);
}

void Waveform::refuse(const std::string& reason)
{
    CustomLogger::getInstance(this).warn("Refused waveform address " + m_address + ": " + reason);
    // Reported on a later turn, as a failed load would be.
    auto loader = m_loader;
    std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
    const std::string address = m_address;
    // The strip is captured weakly, so a pending report does not keep it alive. Holding the loader
    // strongly keeps its memory from being reused, which makes the pointer comparison below
    // reliable.
    platform::runtime::Scheduler::callLater([self, loader, address, reason] {
        auto strip = std::static_pointer_cast<Waveform>(self.lock());
        // Drops the report when another address or loader has been set meanwhile. Refusing the
        // same address twice in a row still reports twice.
        if (!strip || strip->m_loader != loader || strip->m_address != address)
            return;
        CustomLogger::getInstance(strip.get()).warn(LOAD_ERROR_WARNING);
        strip->dispatchEvent(ErrorEvent::make(ErrorEvent::IO_FAILURE, ErrorEvent::IO_FAILURE_ID,
            "Refused address " + address + " (" + reason + ")"));
    });
}

void Waveform::listen(bool on)
{
    if (!m_loader)
        return;
    if (on) {
        m_loader->addEventListener(EventTypes::COMPLETE, this, &Waveform::onComplete);
        m_loader->addEventListener(EventTypes::IO_FAILURE, this, &Waveform::onFailure);
        m_loader->addEventListener(EventTypes::SECURITY_FAILURE, this, &Waveform::onFailure);
    } else {
        m_loader->removeEventListener(EventTypes::COMPLETE, this, &Waveform::onComplete);
        m_loader->removeEventListener(EventTypes::IO_FAILURE, this, &Waveform::onFailure);
        m_loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &Waveform::onFailure);
    }
}

void Waveform::onComplete(platform::core::Event& event)
{
    // Has to come before dispatchEvent(): a handler may call setSource() there, and detaching
    // afterwards would remove the new load's listeners.
    listen(false);
    // A new picture is captured at the next pass whatever the size.
    m_captureSize.reset();
    setCapturingEnabled(true);
    dispatchEvent(event.clone());
}

void Waveform::onFailure(platform::core::Event& event)
{
    listen(false);
    CustomLogger::getInstance(this).warn(LOAD_ERROR_WARNING);
    dispatchEvent(event.clone());
}

void Waveform::setCapturingEnabled(bool value)
{
    m_capturingEnabled = value;
    invalidateDisplayList();
}

void Waveform::captureBitmaps()
{
    ++m_captureCount;
    const double w = std::trunc(width());
    const double h = std::trunc(height());
    std::vector<std::shared_ptr<BitmapData>> chunks;
    // A width of 6000 gives ceil(6000 / 2500) = 3 slots, for chunks of 2500, 2500 and 1000 px; a
    // width below one pixel gives none. Slots start null and stay null without a decoded picture.
    const int count = w > 0 ? static_cast<int>(std::ceil(w / CHUNK_WIDTH)) : 0;
    chunks.resize(static_cast<std::size_t>(count));
    std::shared_ptr<BitmapData> source;
    if (m_loader)
        if (auto picture = std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(m_loader->content()))
            source = picture->bitmapData();
    if (source && source->valid() && source->width() > 0 && source->height() > 0) {
        const double scaleX = w / source->width();
        const double scaleY = h / source->height();
        for (int k = 0; k < count; ++k) {
            const double left = static_cast<double>(CHUNK_WIDTH) * k;
            const double chunkWidth = std::max(1.0, std::min<double>(CHUNK_WIDTH, w - left));
            const double chunkHeight = std::max(1.0, std::min<double>(CHUNK_WIDTH, h));
            auto chunk = BitmapUtils::createBitmapData(this, chunkWidth, chunkHeight, true, 0);
            if (!chunk || chunk == BitmapUtils::DEFAULT_BITMAP_DATA())
                continue;
            try {
                // Scales the whole picture to the strip's size and shifts it left by the chunk's
                // offset, so that just this slice lands in the bitmap. A 3000 px picture on a 6000
                // px strip is scaled by 2, and chunk 1 shifts it by -2500.
                chunk->draw(*source, platform::display::geom::Matrix(scaleX, 0, 0, scaleY, -left, 0), std::nullopt,
                    "normal", std::nullopt, true);
            } catch (const std::exception&) {
                CustomLogger::getInstance(this).error("{INVALID_BITMAP_DATA} Cached image is invalid, so it can't "
                                                      "be displayed properly.");
                continue;
            }
            chunks[static_cast<std::size_t>(k)] = std::move(chunk);
        }
    }
    m_bitmaps = std::move(chunks);
}

void Waveform::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_capturingEnabled)
        return;
    // An unchanged size keeps the present chunks and drawing, so repeated display passes do not
    // capture again.
    if (m_captureSize && m_captureSize->first == unscaledWidth && m_captureSize->second == unscaledHeight)
        return;
    captureBitmaps();
    // Stored even when some chunks came out null, so display passes retry them only after a resize
    // or a newly loaded picture.
    m_captureSize = std::make_pair(unscaledWidth, unscaledHeight);
    redraw(unscaledWidth, unscaledHeight);
}

void Waveform::redraw(double width, double height)
{
    auto& surface = graphics();
    surface.clear();
    for (std::size_t k = 0; k < m_bitmaps.size(); ++k) {
        const auto& chunk = m_bitmaps[k];
        // A null slot leaves a gap. Positions come from the index, so later chunks do not move:
        // chunk 2 still starts at 5000.
        if (!chunk)
            continue;
        const double left = static_cast<double>(CHUNK_WIDTH) * static_cast<double>(k);
        // The fill matrix carries the same offset as the rectangle, so the chunk's first column
        // lines up with the rectangle's left edge.
        surface.beginBitmapFill(chunk, platform::display::geom::Matrix(1, 0, 0, 1, left, 0), false, false);
        surface.drawRect(left, 0, chunk->width(), height);
        surface.endFill();
    }
}

}  // namespace applications::common::gui::waveform
