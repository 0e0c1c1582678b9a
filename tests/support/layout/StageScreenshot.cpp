#include "support/layout/StageScreenshot.h"

#include "platform/display/BitmapData.h"
#include "platform/display/filters/PixelBuffer.h"

#include <QImage>
#include <QString>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace test {

std::string saveStageScreenshot(platform::display::Stage& stage, const std::string& folder, const std::string& name)
{
    auto frame = stage.render();
    if (!frame)
        return {};
    auto& buffer = frame->pixels();
    QImage image(frame->width(), frame->height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < frame->height(); ++y)
        std::memcpy(image.scanLine(y), &buffer.at(0, y), static_cast<std::size_t>(frame->width()) * 4);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/" + name + ".png";
    return image.save(QString::fromStdString(path)) ? path : std::string();
}

}  // namespace test
