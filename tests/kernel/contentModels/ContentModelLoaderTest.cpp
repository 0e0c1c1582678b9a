#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "foundation/utils/BasicEvent.h"
#include "services/rpc/RPCResultDispatch.h"
#include "platform/net/HTTPLoaderBase.h"

#include "kernel/support/RegistryScope.h"
#include "services/rpc/RpcConnectionFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ContentModelLoader;
using kernel::contentModels::ImageModel;
using kernel::contentModels::SoundModel;
using kernel::contentModels::VideoModel;
using kernel::dataModel::ObjectFactory;
using platform::core::Variant;

namespace {

// Raw texts that only parse once the loader has escaped them.
std::string clipXml(const std::string& name, const std::string& url = "media/clip.flv")
{
    return "<item><title>Tom & Jerry <3</title><logicalTitle>" + name + "</logicalTitle><URL>" + url
        + "</URL><creatorEmail>a<b>@x</creatorEmail><mimeType>video/x-flv</mimeType></item>";
}

class ContentModelLoaderTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        ContentModelLoader::setHostName("");
        ContentModelLoader::setLocalURL(std::nullopt);
    }
    void TearDown() override
    {
        for (const auto& path : m_routes)
            server().removeRoute("GET", path);
        ContentModelLoader::setHostName("");
        ContentModelLoader::setLocalURL(std::nullopt);
        RpcConnectionFixture::TearDown();
    }

    std::string route(const std::string& path, test::Response response)
    {
        server().answer("GET", path, std::move(response));
        m_routes.push_back(path);
        return server().url(path);
    }
    std::size_t requestsTo(const std::string& path) const
    {
        std::size_t count = 0;
        for (const auto& request : server().requests())
            if (request.target == path)
                ++count;
        return count;
    }

    test::RegistryScope registry;
    std::vector<std::string> m_routes;
    std::vector<std::string> calls;
    ContentModelLoader::Callback recorder(const std::string& name)
    {
        return [this, name](const Variant& parameter) {
            calls.push_back(name + (parameter.isUndefined() ? "()" : "(" + parameter.toString() + ")"));
        };
    }
};

}  // namespace

TEST_F(ContentModelLoaderTest, MakesRegisteredProxiesByContentType)
{
    struct Case {
        std::string type;
        std::string typeName;  // empty: no model
        bool proxy;
    };
    for (const Case& c : {Case{"content_video_mp4", VideoModel::TYPE_NAME, true},
             Case{"content_sound", SoundModel::TYPE_NAME, true}, Case{"content_image", ImageModel::TYPE_NAME, true},
             Case{"content_activity_root_comiqo", AbstractMediaModel::TYPE_NAME, false},
             Case{"content_xml_smil", "", false}}) {
        SCOPED_TRACE(c.type);
        auto model = ContentModelLoader::createMediaModel(c.type, "name_" + c.type, "T");
        if (c.typeName.empty()) {
            EXPECT_EQ(model, nullptr);
            EXPECT_EQ(ObjectFactory::getObjectByLogicalName("name_" + c.type), nullptr);
            continue;
        }
        ASSERT_TRUE(model);
        EXPECT_EQ(model->objectType(), c.typeName);
        EXPECT_EQ(model->proxy(), c.proxy);
        EXPECT_EQ(model->contentType(), c.type);
        EXPECT_EQ(model->title(), "T");
        EXPECT_EQ(ObjectFactory::getObjectByLogicalName("name_" + c.type), model);
    }

    // Without a host name every address stays as it came.
    auto plain = ContentModelLoader::createMediaModel("content_video", "a", "", "xml/a.xml", "thumbs/a.png", false, 0);
    EXPECT_EQ(plain->xmlUrl(), "xml/a.xml");
    EXPECT_EQ(plain->thumbnailURL(), "thumbs/a.png");
    EXPECT_EQ(plain->contentItemId(), -1);

    ContentModelLoader::setHostName("http://host/");
    auto relative = ContentModelLoader::createMediaModel("content_video", "b", "", "xml/b.xml", "thumbs/b.png", false, 12);
    EXPECT_EQ(relative->xmlUrl(), "http://host/xml/b.xml");
    EXPECT_EQ(relative->thumbnailURL(), "http://host/thumbs/b.png");
    EXPECT_EQ(relative->contentItemId(), 12);
    auto absolute = ContentModelLoader::createMediaModel("content_video", "c", "", "https://cdn/c.xml");
    EXPECT_EQ(absolute->xmlUrl(), "https://cdn/c.xml");
    auto hosted = ContentModelLoader::createMediaModel("content_video", "d", "", "x/http://host/d.xml");
    EXPECT_EQ(hosted->xmlUrl(), "x/http://host/d.xml");
}

TEST_F(ContentModelLoaderTest, OneHttpLoadServesEveryRequestForTheUid)
{
    std::string url = route("/xml/clip.xml", test::Response::text(200, clipXml("clip"), "text/xml"));
    ContentModelLoader::setHostName("http://media/");
    auto model = ContentModelLoader::createMediaModel("content_video", "clip", "", url);
    bool parsed = false;
    model->addEventListener(AbstractMediaModel::DATA_MODEL_PARSED, [&](platform::core::Event&) { parsed = true; });

    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("first"), Variant("p"));
    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("second"), Variant(0));
    ContentModelLoader::loadFullMediaModel(model->uid(), nullptr);
    EXPECT_TRUE(calls.empty());
    runUntil([&] { return !calls.empty(); });
    settle(100);

    EXPECT_EQ(calls, (std::vector<std::string>{"first(p)", "second()"}));
    EXPECT_EQ(requestsTo("/xml/clip.xml"), 1u);
    EXPECT_TRUE(parsed);
    EXPECT_FALSE(model->proxy());
    EXPECT_TRUE(model->contentLoaded());
    EXPECT_EQ(model->title(), "Tom & Jerry <3");
    EXPECT_EQ(model->mediaURL(), "http://media/media/clip.flv");

    // Loaded: a later request finds no proxy and runs nothing.
    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("late"));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(log->has("6 ContentModelLoader.loadFullMediaModel " + model->uid() + " is no longer proxy"));
}

TEST_F(ContentModelLoaderTest, NothingToLoadRunsTheCallbacksAtOnce)
{
    auto model = ContentModelLoader::createMediaModel("content_sound", "s", "");
    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("now"), Variant(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"now()"}));
    EXPECT_TRUE(model->proxy());
    ContentModelLoader::loadFullMediaModel("no-such-uid", recorder("unknown"));
    EXPECT_EQ(calls.back(), "unknown()");
}

TEST_F(ContentModelLoaderTest, AFailedHttpLoadEndsAsAFailure)
{
    std::string missing = server().url("/xml/missing.xml");
    std::string broken = route("/xml/broken.xml", test::Response::text(200, "<item><logicalTitle>b", "text/xml"));
    std::string stranger = route("/xml/stranger.xml", test::Response::text(200, clipXml("somebody_else"), "text/xml"));
    for (const std::string& url : {missing, broken, stranger}) {
        SCOPED_TRACE(url);
        const bool failedRequest = url == missing;
        calls.clear();
        log->lines.clear();
        auto model = ContentModelLoader::createMediaModel("content_video", "m", "", url);
        ContentModelLoader::loadFullMediaModel(model->uid(), recorder("done"));
        runUntil([&] { return !calls.empty(); });
        EXPECT_EQ(calls, (std::vector<std::string>{"done()"}));
        EXPECT_TRUE(model->proxy());
        EXPECT_FALSE(model->contentLoaded());
        // A new request starts a new load.
        ContentModelLoader::loadFullMediaModel(model->uid(), recorder("again"));
        runUntil([&] { return calls.size() == 2; });
        auto warnings = log->containing("6 ContentModelLoader.loadFullMediaModel could not load " + model->uid() + ": ");
        EXPECT_EQ(warnings.size(), failedRequest ? 2u : 0u);
        if (!warnings.empty())
            EXPECT_NE(warnings[0].find("Network failure. URL: " + url), std::string::npos) << warnings[0];
    }
    EXPECT_EQ(requestsTo("/xml/missing.xml"), 2u);
}

TEST_F(ContentModelLoaderTest, KnownItemsLoadByRemoteCallOnceTheClientIsSetUp)
{
    std::string url = route("/xml/remote.xml", test::Response::text(200, clipXml("remote"), "text/xml"));
    auto byHttp = ContentModelLoader::createMediaModel("content_video", "remote", "", url, "", false, 42);
    // Before the client is set up, a known item goes by HTTP too.
    ContentModelLoader::loadFullMediaModel(byHttp->uid(), recorder("http"));
    runUntil([&] { return !calls.empty(); });
    EXPECT_EQ(requestsTo("/xml/remote.xml"), 1u);
    EXPECT_TRUE(byHttp->contentLoaded());

    open();
    endpoint().enqueue("getContentItemXML", test::AmfAnswer::result(Variant(
        "<contentItem><liveRevision><item><title>Ann & Bob</title><logicalTitle>rpc</logicalTitle>"
        "<URL>http%3A//cdn/v.mp4</URL></item></liveRevision></contentItem>")));
    auto byCall = ContentModelLoader::createMediaModel("content_video", "rpc", "", url, "", false, 43);
    ContentModelLoader::loadFullMediaModel(byCall->uid(), recorder("rpc1"));
    ContentModelLoader::loadFullMediaModel(byCall->uid(), recorder("rpc2"), Variant(7));
    runUntil([&] { return calls.size() == 3; });
    ASSERT_EQ(endpoint().callCount(), 1u);
    EXPECT_EQ(endpoint().call(0).operation, "getContentItemXML");
    EXPECT_EQ(endpoint().call(0).arguments.at(0).toNumber(), 43);
    EXPECT_EQ(calls, (std::vector<std::string>{"http()", "rpc1()", "rpc2(7)"}));
    EXPECT_EQ(byCall->title(), "Ann & Bob");
    EXPECT_EQ(byCall->mediaURL(), "http://cdn/v.mp4");
    EXPECT_FALSE(byCall->proxy());

    // An unknown item goes by HTTP even with the client set up.
    std::string other = route("/xml/other.xml", test::Response::text(200, clipXml("other"), "text/xml"));
    auto unknownId = ContentModelLoader::createMediaModel("content_video", "other", "", other);
    ContentModelLoader::loadFullMediaModel(unknownId->uid(), recorder("other"));
    runUntil([&] { return calls.size() == 4; });
    EXPECT_EQ(requestsTo("/xml/other.xml"), 1u);
    EXPECT_EQ(endpoint().callCount(), 1u);
}

TEST_F(ContentModelLoaderTest, AFaultedRemoteCallEndsTheLoad)
{
    open();
    endpoint().enqueue("getContentItemXML", test::AmfAnswer::fault("Server.Processing", "No such item"));
    auto model = ContentModelLoader::createMediaModel("content_image", "pic", "", "", "", false, 9);
    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("ended"));
    runUntil([&] { return !calls.empty(); });
    EXPECT_TRUE(model->proxy());
    EXPECT_FALSE(model->contentLoaded());

    endpoint().enqueue("getContentItemXML", test::AmfAnswer::result(Variant("<answer/>")));
    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("again"));
    runUntil([&] { return calls.size() == 2; });
    EXPECT_EQ(endpoint().callCount(), 2u);
    EXPECT_TRUE(model->proxy());  // no liveRevision: unchanged
}

TEST_F(ContentModelLoaderTest, ListsLoadInTurnAndEndWithTheList)
{
    std::string good = route("/xml/good.xml", test::Response::text(200, clipXml("good"), "text/xml"));
    auto done = ContentModelLoader::createMediaModel("content_video", "done", "", server().url("/xml/never.xml"));
    done->setContentLoaded(true);
    auto missing = ContentModelLoader::createMediaModel("content_video", "missing", "", server().url("/xml/missing.xml"));
    auto noUrl = ContentModelLoader::createMediaModel("content_sound", "nourl", "");
    auto page = ObjectFactory::create<kernel::contentModels::ManifestPageModel>("", "page");
    auto loaded = ContentModelLoader::createMediaModel("content_video", "good", "", good);
    ContentModelLoader::setLocalURL(server().url("/local"));

    ContentModelLoader loader;
    std::shared_ptr<ContentModelLoader::ModelList> detail;
    int ended = 0;
    loader.addEventListener(ContentModelLoader::RESOURCES_LOADED, [&](platform::core::Event& event) {
        ++ended;
        detail = static_cast<foundation::utils::BasicEvent&>(event).detail().asNative<ContentModelLoader::ModelList>();
    });
    loader.loadResources({done, missing, noUrl, page, loaded});
    runUntil([&] { return ended > 0; });
    settle(100);

    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->length(), 5u);
    EXPECT_EQ((*detail)[4], loaded);
    EXPECT_FALSE(missing->contentLoaded());
    EXPECT_TRUE(loaded->contentLoaded());
    EXPECT_EQ(loaded->title(), "Tom & Jerry <3");
    std::vector<std::string> targets;
    for (const auto& request : server().requests())
        if (request.target.rfind("/blaze", 0) != 0)
            targets.push_back(request.target);
    EXPECT_EQ(targets, (std::vector<std::string>{"/local/missing.xml", "/xml/missing.xml", "/local/good.xml",
                           "/xml/good.xml"}));

    // Nothing left to load: the end comes at once, without a request.
    server().clearRequests();
    loader.loadResources({done, loaded});
    EXPECT_EQ(ended, 2);
    loader.loadResources({});
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(server().requestCount(), 0u);
}

// A server that takes the request and never answers: the load ends as failed once the time-out passes
// without progress, for one model as for a list.
TEST_F(ContentModelLoaderTest, AnUnansweredRequestEndsAfterTheTimeOut)
{
    test::Response silent = test::Response::text(200, clipXml("late"), "text/xml");
    silent.stallAfterBodyBytes = 0;
    auto model = ContentModelLoader::createMediaModel("content_video", "late", "", route("/xml/late.xml", silent));
    ContentModelLoader::loadFullMediaModel(model->uid(), recorder("done"));
    runUntil([&] { return requestsTo("/xml/late.xml") == 1; });
    settle(50);
    clock.advance(platform::net::HTTPLoaderBase::defaultIdleTimeout() - 100);
    settle(50);
    EXPECT_TRUE(calls.empty());
    clock.advance(200);
    runUntil([&] { return !calls.empty(); });
    EXPECT_EQ(calls, (std::vector<std::string>{"done()"}));
    EXPECT_FALSE(model->contentLoaded());

    ContentModelLoader loader;
    int ended = 0;
    loader.addEventListener(ContentModelLoader::RESOURCES_LOADED, [&](platform::core::Event&) { ++ended; });
    loader.loadResources({model});
    runUntil([&] { return requestsTo("/xml/late.xml") == 2; });
    settle(50);
    clock.advance(platform::net::HTTPLoaderBase::defaultIdleTimeout() + 100);
    runUntil([&] { return ended == 1; });
    EXPECT_FALSE(model->contentLoaded());
}
