#pragma once

#include "riaFramework/views/base/ViewTestSupport.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/PictureDecoder.h"
#include "platform/logging/ILogTarget.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Services.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/ui/CursorManager.h"
#include "platform/vector/VideoStream.h"
#include "riaFramework/controllers/ShapeViewVideoController.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/SpriteMediaPlayer.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"
#include "support/media/TestMedia.h"
#include "support/server/LoopbackServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace videotest {

using riaFramework::controllers::ShapeViewVideoController;
using riaFramework::data::ShapeVideo;
using riaFramework::views::shapes::ShapeViewVideo;
using kernel::contentModels::VideoModel;

class LogLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.message); }
    std::vector<std::string> lines;
};

// Video views on the canvas of a stage, their media served by the loopback server as the content host.
class VideoViewTest : public viewtest::ViewTest {
protected:
    VideoViewTest()
    {
        using foundation::utils::logging::CustomLogger;
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().addTarget(log);
        kernel::contentModels::ContentModelLoader::setHostName(server.baseUrl());
        // The shipped bundles hold the not-available picture.
        platform::resources::ResourceManager::setInstance(nullptr);
        platform::resources::ResourceManager::getInstance().loadBundles(
            (std::filesystem::path(__FILE__).parent_path() / "../../../../resources/locale").lexically_normal().string());
    }
    ~VideoViewTest() override
    {
        kernel::contentModels::ContentModelLoader::setHostName("");
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        platform::resources::ResourceManager::setInstance(nullptr);
        server.setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
    }

    // A full video model under a fresh logical name, served at `path` of the server.
    std::shared_ptr<VideoModel> model(const std::string& path, uint32_t duration = test::media::TestMedia::DURATION_MS,
        const std::string& contentType = "content_video")
    {
        const std::string name = "video_" + std::to_string(++s_names);
        auto made = std::dynamic_pointer_cast<VideoModel>(
            kernel::contentModels::ContentModelLoader::createMediaModel(contentType, name, "clip"));
        made->setProxy(false);
        made->setMediaURL(path);
        made->setDuration(duration);
        made->floatObstacleModel().setOrgWidth(test::media::TestMedia::WIDTH);
        made->floatObstacleModel().setOrgHeight(test::media::TestMedia::HEIGHT);
        return made;
    }
    void serve(const std::string& path, const std::string& file)
    {
        server.answer("GET", path, test::Response::text(200, test::media::TestMedia::readFile(file), "video/mp4"));
    }

    static std::shared_ptr<ShapeVideo> videoShape(const std::shared_ptr<VideoModel>& model, double w = 160,
        double h = 120, double x = 20, double y = 10)
    {
        auto shape = std::make_shared<ShapeVideo>();
        shape->setX(x);
        shape->setY(y);
        shape->setWidth(w);
        shape->setHeight(h);
        shape->setLogicalName(model->logicalName());
        return shape;
    }

    // The view of the shape on the canvas; its media events and the shape's asset reports are recorded.
    std::shared_ptr<ShapeViewVideo> view(const std::shared_ptr<ShapeVideo>& shape)
    {
        auto made = std::make_shared<ShapeViewVideo>();
        canvas->addChild(made);
        for (const auto& type : {kernel::events::CustomMediaEvent::MEDIA_PLAY, kernel::events::CustomMediaEvent::MEDIA_PAUSE,
                 kernel::events::CustomMediaEvent::MEDIA_STOP, kernel::events::CustomMediaEvent::MEDIA_POSITION})
            made->addEventListener(type, [this, type](platform::core::Event& e) {
                media.push_back(type);
                positions.push_back(static_cast<kernel::events::CustomMediaEvent&>(e).position);
            });
        shape->addEventListener(riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED,
            [this](platform::core::Event&) { ++assetsAdded; });
        made->setShape(shape);
        return made;
    }
    static std::shared_ptr<ShapeViewVideoController> controllerOf(const ShapeViewVideo& view)
    {
        return std::dynamic_pointer_cast<ShapeViewVideoController>(view.controller());
    }

    // Lets the stream's time run, 40 ms at a time, pumping its I/O, until `done` holds.
    bool pump(const std::function<bool()>& done, double maxMs = 12000)
    {
        for (double ms = 0; ms < maxMs; ms += 40) {
            if (done())
                return true;
            clock.runUntil(done, 25);
            clock.advance(40);
        }
        return done();
    }
    bool sawMedia(const std::string& type) const { return std::find(media.begin(), media.end(), type) != media.end(); }

    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    test::LoopbackServer server;
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    std::vector<std::string> media;
    std::vector<double> positions;
    int assetsAdded = 0;
    static inline int s_names = 0;
};

}  // namespace videotest
