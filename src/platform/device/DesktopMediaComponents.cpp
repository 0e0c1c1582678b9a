#include "platform/device/DesktopMediaComponents.h"

#include "platform/codecs/JSON.h"
#include "platform/core/Error.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/DesktopMediaPicker.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/media/FirstFrame.h"
#include "platform/media/StreamCopy.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/PopUpManager.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace platform::device {

namespace {

std::string lowerExtension(const files::File& file)
{
    auto extension = file.extension();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

bool hasExtension(const files::File& file, const std::vector<std::string>& extensions)
{
    return std::find(extensions.begin(), extensions.end(), lowerExtension(file)) != extensions.end();
}

std::string stemOf(const files::File& file)
{
    auto name = file.name();
    auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A folder of the storage directory, created when missing.
std::optional<files::File> storageFolder(const std::string& name)
{
    auto folder = files::File::applicationStorageDirectory().resolvePath(name);
    if (!folder.ok() || !folder.value().createDirectory().ok())
        return std::nullopt;
    return folder.value();
}

// Scales the picture down to the thumbnail size and writes it as JPEG; the thumbnail's path, or empty.
std::string writeThumbnail(QImage picture, const files::File& source)
{
    if (picture.isNull())
        return {};
    const int side = DesktopMediaComponents::THUMBNAIL_SIDE;
    if (picture.width() > side || picture.height() > side)
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    auto folder = storageFolder(DesktopMediaComponents::THUMBNAIL_FOLDER);
    if (!folder)
        return {};
    auto target = folder->resolvePath(stemOf(source) + "_thumb.jpg");
    if (!target.ok())
        return {};
    const auto& path = target.value().nativePath();
    if (!picture.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path), "JPG", 85))
        return {};
    return path;
}

std::string pictureThumbnail(const files::File& file)
{
    QImageReader reader(QString::fromStdString(file.nativePath()));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    constexpr int64_t MAX_PIXELS = int64_t(16384) * 16384;
    if (!size.isValid() || int64_t(size.width()) * size.height() > MAX_PIXELS)
        return {};
    if (size.width() > DesktopMediaComponents::THUMBNAIL_SIDE || size.height() > DesktopMediaComponents::THUMBNAIL_SIDE)
        reader.setScaledSize(size.scaled(DesktopMediaComponents::THUMBNAIL_SIDE,
            DesktopMediaComponents::THUMBNAIL_SIDE, Qt::KeepAspectRatio));
    return writeThumbnail(reader.read(), file);
}

std::string frameThumbnail(const display::BitmapData& frame, const files::File& source)
{
    const auto png = frame.encodePNG();
    QImage picture;
    if (png.empty() || !picture.loadFromData(png.data(), int(png.size()), "PNG"))
        return {};
    return writeThumbnail(picture, source);
}

// A free name for the trimmed copy of `source` in the trim folder; it holds "trim".
std::optional<files::File> trimTarget(const files::File& source)
{
    auto folder = storageFolder(DesktopMediaComponents::TRIM_FOLDER);
    if (!folder)
        return std::nullopt;
    const auto extension = source.extension();
    for (int n = 1; n < 1000; ++n) {
        auto name = stemOf(source) + "_trim" + (n > 1 ? "_" + std::to_string(n) : "") + "." + extension;
        auto target = folder->resolvePath(name);
        if (target.ok() && !target.value().exists())
            return target.value();
    }
    return std::nullopt;
}

core::Variant pathResult(const std::string& key, const std::string& path)
{
    return core::Variant::object({{key, path}});
}

}  // namespace

// One chosen file on its way out: the answer to the action, and for a long video the trimmed copy.
struct DesktopMediaComponents::Pick {
    DesktopMediaComponents& owner;
    bool share;
    files::File file;
    bool video;
    std::unique_ptr<media::StreamCopy> copy;
    std::unique_ptr<media::FirstFrame> frame;
    bool probed = false;
    bool longer = false;
    bool thumbnailDone = false;
    std::string thumbnail;
    bool answered = false;
    bool copyDone = false;
    std::string copyError;
    std::string target;

    Pick(DesktopMediaComponents& o, bool s, files::File f)
        : owner(o), share(s), file(std::move(f)), video(isVideo(file))
    {
    }

    void start()
    {
        if (share && !video) {
            thumbnail = pictureThumbnail(file);
            thumbnailDone = true;
        } else if (share) {
            frame = std::make_unique<media::FirstFrame>(file.url(), [this](auto picture) {
                if (picture)
                    thumbnail = frameThumbnail(*picture, file);
                thumbnailDone = true;
                answer();
            });
        }
        if (!video) {
            probed = true;
            answer();
            return;
        }
        auto place = trimTarget(file);
        if (!place) {
            // Without a place for a copy the video goes as it is.
            DebugConsole::write("DesktopMediaComponents: no trim folder for " + file.nativePath());
            probed = true;
            answer();
            return;
        }
        target = place->nativePath();
        copy = std::make_unique<media::StreamCopy>(file.nativePath(), target,
            DesktopExtensionHost::TRIM_LIMIT_SECONDS,
            media::StreamCopy::Handlers{
                [this](double, bool isLonger) {
                    probed = true;
                    longer = isLonger;
                    answer();
                },
                [this](const std::string& error) {
                    if (!probed) {
                        // Not a medium we read: the upload's own checks decide about it.
                        DebugConsole::write("DesktopMediaComponents: " + error);
                        probed = true;
                        answer();
                        return;
                    }
                    copyDone = true;
                    copyError = error;
                    deliverCopy();
                }});
    }

    void answer()
    {
        if (answered || !probed || (share && !thumbnailDone))
            return;
        answered = true;
        auto result = core::Variant::object({});
        if (share) {
            if (!thumbnail.empty())
                result.set("thumbPath", thumbnail);
            result.set(longer ? "origPath" : "path", file.nativePath());
        } else if (!longer) {
            result.set("path", file.nativePath());
        }
        owner.report(share ? "share" : "upload", result);
        if (longer)
            deliverCopy();
        else
            owner.finished(this);
    }

    // The trimmed copy follows the answer.
    void deliverCopy()
    {
        if (!answered || !copyDone)
            return;
        if (copyError.empty()) {
            owner.report("trimmed", pathResult("path", target));
        } else {
            DebugConsole::write("DesktopMediaComponents: trimming failed: " + copyError);
            owner.report("upload_canceled", pathResult("error", copyError));
        }
        owner.finished(this);
    }
};

DesktopMediaComponents::DesktopMediaComponents() = default;

DesktopMediaComponents::~DesktopMediaComponents()
{
    closePicker();
}

core::Variant DesktopMediaComponents::call(const std::string& name, const std::vector<core::Variant>& arguments)
{
    if (m_disposed)
        throw Error("the media components were disposed");
    if (name == "openSelector") {
        openSelector(arguments.empty() ? core::Variant() : arguments[0]);
        return {};
    }
    if (name == "notifyProgress")
        return {};  // uploads are announced by the system notifications
    if (name == "captureVideo" || name == "captureImage")
        throw Error("there is no camera on this device");
    throw Error(name + " is not available on this device");
}

void DesktopMediaComponents::dispose()
{
    closePicker();
    m_picks.clear();
    m_disposed = true;
}

std::vector<files::File> DesktopMediaComponents::libraryFiles()
{
    const auto& setting = DesktopExtensionHost::DEVICE_LIBRARY_FOLDER;
    files::File folder = setting.empty() ? files::File::documentsDirectory() : files::File(setting);
    std::vector<files::File> media;
    auto listing = folder.getDirectoryListing();
    if (!listing.ok())
        return media;
    for (const auto& file : listing.value())
        if (!file.isDirectory() && (isVideo(file) || isPicture(file)))
            media.push_back(file);
    return media;
}

bool DesktopMediaComponents::isVideo(const files::File& file)
{
    static const std::vector<std::string> extensions{
        "mp4", "m4v", "mov", "3gp", "3g2", "flv", "f4v", "avi", "mkv", "webm", "ts"};
    return hasExtension(file, extensions);
}

bool DesktopMediaComponents::isPicture(const files::File& file)
{
    static const std::vector<std::string> extensions{"jpg", "jpeg", "png", "gif", "bmp"};
    return hasExtension(file, extensions);
}

void DesktopMediaComponents::openSelector(const core::Variant& argument)
{
    auto parsed = codecs::JSON::parse(argument.isString() ? argument.toString() : std::string());
    if (!parsed.ok() || !parsed.value().isObject() || !parsed.value().get("actions").isArray())
        throw Error("openSelector takes a JSON object with an action list");
    std::vector<DesktopMediaPicker::Action> actions;
    for (const auto& entry : parsed.value().get("actions").asArray()) {
        if (!entry.isObject() || !entry.get("action").isString() || !entry.get("label").isString())
            throw Error("an action needs an action id and a label");
        actions.push_back({entry.get("action").toString(), entry.get("label").toString()});
    }
    // There is always a way back: Cancel ends the call as a pick the user backed out of.
    if (std::none_of(actions.begin(), actions.end(), [](const auto& action) { return action.id == "cancel"; }))
        actions.push_back({"cancel", "Cancel"});
    auto root = ui::PopUpManager::instance().applicationRoot();
    auto* stage = root ? root->stage() : nullptr;
    if (!stage)
        throw Error("the media picker needs the application on a stage");

    closePicker();
    m_picker = std::make_shared<DesktopMediaPicker>(std::move(actions), libraryFiles(),
        [this](const std::string& action, const files::File& file) { onChosen(action, file); });
    ui::PopUpManager::instance().addPopUp(m_picker, nullptr, true);
    // The picker covers the stage, also after the window changed its size.
    m_stage = std::static_pointer_cast<display::Stage>(stage->shared_from_this());
    auto cover = [picker = std::weak_ptr<DesktopMediaPicker>(m_picker), stage = m_stage](core::Event&) {
        auto shown = picker.lock();
        auto on = stage.lock();
        if (shown && on) {
            shown->setWidth(on->stageWidth());
            shown->setHeight(on->stageHeight());
        }
    };
    m_stageResize = stage->addEventListener(display::Stage::RESIZE, cover);
    core::Event resized(display::Stage::RESIZE);
    cover(resized);
    report("started", core::Variant::object({}));
}

void DesktopMediaComponents::onChosen(const std::string& action, const files::File& file)
{
    const bool withFile = !file.isNull() && (action == "upload" || action == "share");
    if (!withFile && action != "cancel")
        return;  // an action that needs a file waits for one
    // The picker goes on a later turn: this runs inside its button's click.
    runtime::Scheduler::callLater([this, alive = std::weak_ptr<char>(m_alive), picker = m_picker] {
        if (alive.lock() && m_picker == picker)
            closePicker();
    });
    if (withFile) {
        auto pick = std::make_shared<Pick>(*this, action == "share", file);
        m_picks.push_back(pick);
        pick->start();
    } else {
        report("upload_canceled", core::Variant::object({}));
    }
    report("completed", core::Variant::object({}));
}

void DesktopMediaComponents::closePicker()
{
    if (!m_picker)
        return;
    if (auto stage = m_stage.lock())
        stage->removeEventListener(display::Stage::RESIZE, m_stageResize);
    m_stage.reset();
    ui::PopUpManager::instance().removePopUp(m_picker);
    m_picker.reset();
}

void DesktopMediaComponents::report(const std::string& code, const core::Variant& result)
{
    reportStatusLater(code, codecs::JSON::stringify(result));
}

void DesktopMediaComponents::finished(Pick* pick)
{
    // Dropped on a later turn: this runs inside the pick's own handlers.
    runtime::Scheduler::callLater([this, alive = std::weak_ptr<char>(m_alive), pick] {
        if (!alive.lock())
            return;
        m_picks.erase(std::remove_if(m_picks.begin(), m_picks.end(),
                          [pick](const std::shared_ptr<Pick>& p) { return p.get() == pick; }),
            m_picks.end());
    });
}

}  // namespace platform::device
