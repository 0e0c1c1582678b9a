#include "platform/display/PictureDecoder.h"

#include "platform/runtime/Services.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace platform::display {

std::shared_ptr<net::IPictureDecoder> PictureDecoder::install()
{
    return runtime::Services::set<net::IPictureDecoder>(std::make_shared<PictureDecoder>());
}

std::shared_ptr<net::PictureContent> PictureDecoder::decode(const codecs::Bytes& bytes)
{
    if (bytes.empty())
        return nullptr;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
        static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "gif")
        return nullptr;
    // The declared size is checked before any pixel is decoded.
    const QSize declared = reader.size();
    if (declared.isValid() && !BitmapData::isAllowedSize(declared.width(), declared.height()))
        return nullptr;

    QImage image = reader.read();
    if (image.isNull() || !BitmapData::isAllowedSize(image.width(), image.height()))
        return nullptr;
    const bool transparent = image.hasAlphaChannel();
    image = image.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    auto bitmap = BitmapData::create(image.width(), image.height(), transparent, 0);
    if (!bitmap)
        return nullptr;
    auto& pixels = bitmap->pixels();
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&pixels.at(0, y), image.constScanLine(y), rowBytes);
    if (!transparent)
        bitmap->restoreOpacity();
    return std::make_shared<BitmapContent>(std::move(bitmap));
}

}  // namespace platform::display
