#include "platform/ui/ClassFactory.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstring>
#include <map>

namespace platform::ui {

namespace {
std::map<std::string, ClassFactory::Maker>& registry()
{
    static std::map<std::string, ClassFactory::Maker> classes;
    return classes;
}

// The picture at `path` at its own size. A vector picture is drawn by the SVG renderer itself, as the
// image reader's SVG plugin would draw it, without looking the plugins up; null when it cannot be read.
QImage readPicture(const QString& path)
{
    if (!path.endsWith(".svg", Qt::CaseInsensitive) && !path.endsWith(".svgz", Qt::CaseInsensitive))
        return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Drawn once, as the plugin draws it: an animated picture starts no animation timer.
    QSvgRenderer svg;
    svg.setFramesPerSecond(0);
    if (!svg.load(path) || !svg.isValid() || svg.defaultSize().isEmpty())
        return {};
    // Refused before its pixels are allocated, as a bitmap of that size would be.
    if (!display::BitmapData::isAllowedSize(svg.defaultSize().width(), svg.defaultSize().height()))
        throw Error("the picture " + path.toStdString() + " is too large");
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}
}  // namespace

ClassFactory::ClassFactory(std::string name, Maker maker) : m_name(std::move(name)), m_maker(std::move(maker)) {}

std::shared_ptr<ClassFactory> ClassFactory::byName(const std::string& className)
{
    return std::make_shared<ClassFactory>(className, nullptr);
}

std::shared_ptr<ClassFactory> ClassFactory::picture(std::string name, std::shared_ptr<display::BitmapData> pixels)
{
    auto factory = std::make_shared<ClassFactory>(std::move(name),
        [pixels] { return std::make_shared<display::Bitmap>(pixels, display::Bitmap::SNAP_AUTO, true); });
    factory->m_pixels = std::move(pixels);
    return factory;
}

std::shared_ptr<ClassFactory> ClassFactory::pictureFile(const std::string& path)
{
    // The file is only looked up here; it is read when the picture is first shown.
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile() || !file.isReadable())
        throw Error("cannot read the picture " + path);
    auto decoded = std::make_shared<std::shared_ptr<display::BitmapData>>();
    auto decode = [path, decoded]() -> const std::shared_ptr<display::BitmapData>& {
        if (*decoded)
            return *decoded;
        const QImage image = readPicture(QString::fromStdString(path));
        if (image.isNull())
            throw Error("cannot read the picture " + path);
        auto pixels = display::BitmapData::create(image.width(), image.height(), true, 0);
        if (!pixels)
            throw Error("the picture " + path + " is too large");
        auto& buffer = pixels->pixels();
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(&buffer.at(0, y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
        *decoded = std::move(pixels);
        return *decoded;
    };
    auto factory = std::make_shared<ClassFactory>(path,
        [decode] { return std::make_shared<display::Bitmap>(decode(), display::Bitmap::SNAP_AUTO, true); });
    factory->m_decode = decode;
    return factory;
}

const std::shared_ptr<display::BitmapData>& ClassFactory::pixels() const
{
    if (!m_pixels && m_decode)
        m_pixels = m_decode();
    return m_pixels;
}

void ClassFactory::registerClass(const std::string& className, Maker maker)
{
    registry()[className] = std::move(maker);
}

void ClassFactory::unregisterClass(const std::string& className)
{
    registry().erase(className);
}

bool ClassFactory::isRegistered(const std::string& className)
{
    return registry().count(className) > 0;
}

std::shared_ptr<display::DisplayObject> ClassFactory::newInstance() const
{
    if (m_maker)
        return m_maker();
    auto it = registry().find(m_name);
    if (it == registry().end() || !it->second)
        throw Error("no class registered under the name " + m_name);
    return it->second();
}

}  // namespace platform::ui
