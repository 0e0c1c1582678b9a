#pragma once

#include "foundation/utils/BasicEvent.h"
#include "gui/controls/PreloaderBase.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/loaders/LoadData.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/views/ArtCanvas.h"
#include "services/rpc/utils/CommonServlets.h"

#include "riaFramework/views/assets/AssetViewFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>

namespace loadertest {

using riaFramework::loaders::ContentDrawingLoader;
using riaFramework::loaders::LoadData;

inline std::string fixtureText(const std::string& name)
{
    const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// What one slide heard of its load: the count of finishes and a copy of the last detail (the record itself holds
// the slide, which holds this listener).
struct Finishes {
    int count = 0;
    std::optional<LoadData> detail;
};

// The framework factory as a host builds it: the slide canvas and this loader.
class LoaderFactory : public riaFramework::factories::FrameworkFactory {
protected:
    std::shared_ptr<riaFramework::views::ArtCanvas> createArtCanvas(double width, double height) override
    {
        return std::make_shared<riaFramework::views::ArtCanvas>(width, height);
    }
    std::shared_ptr<riaFramework::serialization::Deserializer> createDeserializer(
        riaFramework::factories::FrameworkFactory&) override
    {
        return std::make_shared<riaFramework::serialization::Deserializer>();
    }
    std::shared_ptr<ContentDrawingLoader> createSlideLoader(riaFramework::factories::FrameworkFactory& factory) override
    {
        return std::make_shared<ContentDrawingLoader>(factory);
    }
};

// A real framework factory and its loader against the loopback server, pictures served as PNG.
class LoaderTest : public assetviews::AssetViewTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void picturesLoadOneAtATime(int pictures);

    // The fixture with "{server}" replaced by the loopback server's address.
    std::string document(const std::string& name) { return replaceAll(fixtureText(name), "{server}", server().url("")); }

    // A drawing model that holds the document text, as a host hands it over once fetched.
    std::shared_ptr<kernel::contentModels::SVGModel> model(const std::string& logicalName, const std::string& text)
    {
        auto made = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", logicalName);
        if (!text.empty())
            made->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
        return made;
    }

    // Fetches the document at the path as a host does: the model gets the text only on a 200 answer.
    std::shared_ptr<kernel::contentModels::SVGModel> fetched(const std::string& logicalName, const std::string& path)
    {
        auto loader = std::make_shared<platform::net::URLLoader>();
        bool done = false;
        for (const char* type : {"complete", "ioFailure", "securityFailure"})
            loader->addEventListener(type, [&](platform::core::Event&) { done = true; });
        loader->load(platform::net::URLRequest(server().url(path)));
        runUntil([&] { return done; });
        return model(logicalName, loader->status() == 200 ? loader->text() : std::string());
    }

    std::shared_ptr<Finishes> listen(const std::shared_ptr<riaFramework::data::SlideData>& slide)
    {
        auto heard = std::make_shared<Finishes>();
        slide->addEventListener(ContentDrawingLoader::POPULATE_FINISHED, [heard](platform::core::Event& event) {
            ++heard->count;
            if (auto record = static_cast<foundation::utils::BasicEvent&>(event).detail().asNative<LoadData>()) {
                heard->detail.emplace(*record);
                heard->detail->setSlide(nullptr);
                heard->detail->setSvgModel(nullptr);
            }
        });
        return heard;
    }

    // The slide filled from the document: read, given a slide, populated with the counted preloader.
    std::shared_ptr<riaFramework::data::SlideData> load(
        const std::shared_ptr<kernel::contentModels::SVGModel>& drawing, std::shared_ptr<Finishes>* heard = nullptr)
    {
        loader().deserializeSVGModel(drawing);
        auto slide = factory->createSlideData("", "", "");
        if (heard)
            *heard = listen(slide);
        loader().populateSlide(slide, drawing, false, true, "ContentLayer", true);
        return slide;
    }

    // What the slide's views show, background excepted: a picture's logical name, else the shape's kind.
    static std::vector<std::string> placedUIDs(const riaFramework::data::SlideData& slide);

    bool preloaderClear() const
    {
        auto preloader = factory->slideLoader()->preloader();
        return !preloader || preloader->registeredCount() == 0;
    }

    ContentDrawingLoader& loader() { return *factory->slideLoader(); }
    void servePicture(const std::string& path, uint32_t argb)
    {
        server().answer("GET", path, test::Response::text(200, assetviews::toText(assetviews::pngBytes(8, 8, argb)), "image/png"));
    }

    std::shared_ptr<riaFramework::factories::FrameworkFactory> factory;
};

}  // namespace loadertest
