#include "platform/display/PictureDecoder.h"

#include "platform/runtime/Services.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace platform::display {

namespace {

// A picture reader over bytes that stay the caller's; it tells the format from the content.
struct BytesReader {
    explicit BytesReader(const codecs::Bytes& bytes)
        : data(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
              static_cast<qsizetype>(bytes.size()))),
          buffer(&data)
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setDecideFormatFromContent(true);
    }
    QByteArray data;
    QBuffer buffer;
    QImageReader reader;
};

std::shared_ptr<BitmapData> toBitmapData(QImage image)
{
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
    return bitmap;
}

}  // namespace

std::shared_ptr<net::IPictureDecoder> PictureDecoder::install()
{
    return runtime::Services::set<net::IPictureDecoder>(std::make_shared<PictureDecoder>());
}

std::shared_ptr<net::PictureContent> PictureDecoder::decode(const codecs::Bytes& bytes)
{
    if (bytes.empty())
        return nullptr;
    BytesReader source(bytes);
    QImageReader& reader = source.reader;
    const QByteArray format = reader.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "gif")
        return nullptr;
    // The declared size is checked before any pixel is decoded.
    const QSize declared = reader.size();
    if (declared.isValid() && !BitmapData::isAllowedSize(declared.width(), declared.height()))
        return nullptr;

    auto bitmap = toBitmapData(reader.read());
    if (!bitmap)
        return nullptr;
    return std::make_shared<BitmapContent>(std::move(bitmap));
}

}  // namespace platform::display

namespace platform::display {

std::vector<PictureDecoder::AnimationFrame> PictureDecoder::decodeAnimation(const codecs::Bytes& bytes)
{
    std::vector<AnimationFrame> frames;
    if (bytes.empty())
        return frames;
    BytesReader source(bytes);
    QImageReader& reader = source.reader;
    if (reader.format().toLower() != "gif")
        return frames;
    const QSize declared = reader.size();
    if (!declared.isValid() || !BitmapData::isAllowedSize(declared.width(), declared.height()))
        return frames;
    // Every frame is decoded at the size of the logical screen (the reader's size is the first frame's):
    // the frames there are, counted without decoding, are checked first, and each frame as it is read.
    const int screenWidth = bytes.size() >= 10 ? bytes[6] | bytes[7] << 8 : 0;
    const int screenHeight = bytes.size() >= 10 ? bytes[8] | bytes[9] << 8 : 0;
    if (screenWidth > 0 && screenHeight > 0 && !BitmapData::isAllowedSize(screenWidth, screenHeight))
        return frames;
    const int64_t screen = int64_t(screenWidth) * screenHeight;
    if (int64_t(std::max(0, reader.imageCount())) * screen > MAX_ANIMATION_PIXELS)
        return frames;
    int64_t pixels = 0;
    while (reader.canRead()) {
        auto picture = toBitmapData(reader.read());
        if (!picture)
            return {};
        pixels += int64_t(picture->width()) * picture->height();
        if (pixels > MAX_ANIMATION_PIXELS)
            return {};
        // The reader gives the delay of the frame it has just read.
        frames.push_back({std::move(picture), std::max(0, reader.nextImageDelay())});
    }
    return frames;
}

}  // namespace platform::display
