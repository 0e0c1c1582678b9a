/*
 * Checks how storage bucket addresses in media URLs are rewritten to delivery network addresses,
 * along with two side effects: a signed policy-file request for export URLs, and a new waveform
 * address on the sound model of the same name. The addresses and signing values are mutable
 * statics, so the fixture points the export ones at a loopback server before each test and puts
 * them back afterwards. Expected results read the same statics and so follow the substituted
 * values. Requests show up at the server while the manual clock is run.
 */
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cinefold/managers/ProxyConstants.h"
#include "foundation/application/ApplicationParameters.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cinefold::managers::MovieProxyManager;
using applications::cinefold::managers::ProxyConstants;
using C = ProxyConstants;

namespace {

// Both signatures are 172 characters long but differ in letter and ending, so a mix-up of the two
// networks shows. The characters ~, - and _ are unreserved in URLs and must come back from the
// query unchanged.
const std::string SIGNATURE_LIVE = std::string(171, 'a') + "~";
const std::string SIGNATURE_TEST = std::string(170, 'B') + "-_";
const std::string KEY_PAIR_ID = "APKA0123456789ABCDEF";

class MovieProxyManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // TearDown restores these copies by index, 0 to 6, so the order here must match it, and a
        // new entry needs its own line there.
        m_saved = {C::EXPORT_CLOUDFRONT, C::TEST_EXPORT_CLOUDFRONT, C::EXPORT_POLICY_EXPIRES,
            C::EXPORT_POLICY_SIGNATURE, C::TEST_EXPORT_POLICY_EXPIRES, C::TEST_EXPORT_POLICY_SIGNATURE,
            C::EXPORT_POLICY_KEY_PAIR_ID};
        // The export networks are the loopback server, so their policy-file requests can be seen.
        C::EXPORT_CLOUDFRONT = m_server.url("/live");
        C::TEST_EXPORT_CLOUDFRONT = m_server.url("/test");
        // The live and test expiry values differ by 86400, so a request signed for the wrong
        // network fails the comparison.
        C::EXPORT_POLICY_EXPIRES = "1767225600";
        C::EXPORT_POLICY_SIGNATURE = SIGNATURE_LIVE;
        C::TEST_EXPORT_POLICY_EXPIRES = "1767312000";
        C::TEST_EXPORT_POLICY_SIGNATURE = SIGNATURE_TEST;
        C::EXPORT_POLICY_KEY_PAIR_ID = KEY_PAIR_ID;
        m_server.answer("GET", "/live/crossdomain.xml", test::Response::text(200, "<cross-domain-policy/>", "text/xml"));
        m_server.answer("GET", "/test/crossdomain.xml", test::Response::text(200, "<cross-domain-policy/>", "text/xml"));
        // Sound models are found by name in a process-wide registry. One left over from another
        // test would have its waveform changed here.
        kernel::dataModel::ObjectFactory::clearAllObjects();
    }
    void TearDown() override
    {
        C::EXPORT_CLOUDFRONT = m_saved[0];
        C::TEST_EXPORT_CLOUDFRONT = m_saved[1];
        C::EXPORT_POLICY_EXPIRES = m_saved[2];
        C::EXPORT_POLICY_SIGNATURE = m_saved[3];
        C::TEST_EXPORT_POLICY_EXPIRES = m_saved[4];
        C::TEST_EXPORT_POLICY_SIGNATURE = m_saved[5];
        C::EXPORT_POLICY_KEY_PAIR_ID = m_saved[6];
        kernel::dataModel::ObjectFactory::clearAllObjects();
        foundation::application::ApplicationParameters::getInstance().remove("HOST_NAME");
        // Takes out the hook that the last test installs, so that later tests do not run with it.
        kernel::assets::ProxyManager::setInstance(nullptr);
    }

    // The policy-file requests that reached the server once `count` have arrived.
    std::vector<test::Request> policyRequests(std::size_t count)
    {
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value. With a count of 0 the condition holds at once, and the wait after it is
        // what gives an unwanted request time to show up.
        EXPECT_TRUE(m_clock.runUntil([&] { return m_server.requestCount() >= count; }));
        m_clock.runUntil([] { return false; }, 50);  // nothing more on its way
        return m_server.requests();
    }

    // Members are destroyed in reverse order: the proxy goes before the server, and the clock
    // outlives both.
    test::ManualClock m_clock;
    test::LoopbackServer m_server;
    MovieProxyManager m_proxy;
    std::vector<std::string> m_saved;
};

}  // namespace

TEST_F(MovieProxyManagerTest, EachBucketMovesToItsNetworkWithPathAndQuery)
{
    // The escaped space and the two query parameters must survive the rewrite character for
    // character.
    const std::string tail = "/user/42/clip%20one.mp4?version=3&size=large";
    struct Case {
        std::string bucket;
        std::string network;
    };
    // Built inside the test body, after SetUp, so the export rows hold the loopback addresses.
    const std::vector<Case> cases = {
        {C::PROXY_BUCKET_VIDEO, C::PROXY_CLOUDFRONT_VIDEO},
        {C::PROXY_BUCKET_IMAGES, C::PROXY_CLOUDFRONT_IMAGES},
        {C::PROXY_BUCKET_AUDIO, C::PROXY_CLOUDFRONT_AUDIO},
        {C::TEST_PROXY_BUCKET_VIDEO, C::TEST_PROXY_CLOUDFRONT_VIDEO},
        {C::TEST_PROXY_BUCKET_IMAGES, C::TEST_PROXY_CLOUDFRONT_IMAGES},
        {C::TEST_PROXY_BUCKET_AUDIO, C::TEST_PROXY_CLOUDFRONT_AUDIO},
        {C::EXPORT_BUCKET, C::EXPORT_CLOUDFRONT},
        {C::TEST_EXPORT_BUCKET, C::TEST_EXPORT_CLOUDFRONT},
        {"http://elsewhere.example.org", "http://elsewhere.example.org"},  // on no bucket: unchanged
        {C::CONTENT_BUCKET, C::CONTENT_BUCKET},                           // read by no rule
    };
    // No sound model is called "clip" in the cleared registry, so these calls test the address
    // alone.
    for (const auto& c : cases)
        EXPECT_EQ(m_proxy.updateUrl(c.bucket + tail, "clip"), c.network + tail) << c.bucket;

    // Only the two export rules asked for policy files, each for its own network's signed URL.
    const auto requests = policyRequests(2);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/live/crossdomain.xml");
    EXPECT_EQ(requests[0].queryValue("Expires"), "1767225600");
    EXPECT_EQ(requests[0].queryValue("Signature"), SIGNATURE_LIVE);
    EXPECT_EQ(requests[0].queryValue("Key-Pair-Id"), KEY_PAIR_ID);
    EXPECT_EQ(requests[1].path, "/test/crossdomain.xml");
    EXPECT_EQ(requests[1].queryValue("Expires"), "1767312000");
    EXPECT_EQ(requests[1].queryValue("Signature"), SIGNATURE_TEST);
    EXPECT_EQ(requests[1].queryValue("Key-Pair-Id"), KEY_PAIR_ID);
}

TEST_F(MovieProxyManagerTest, EveryExportFetchAsksForThePolicyFileAgain)
{
    // The same URL twice must give two requests; a policy file remembered after the first call
    // would fail the count.
    const std::string url = C::EXPORT_BUCKET + "/movies/7.mp4";
    EXPECT_EQ(m_proxy.updateUrl(url, "movie7"), C::EXPORT_CLOUDFRONT + "/movies/7.mp4");
    EXPECT_EQ(m_proxy.updateUrl(url, "movie7"), C::EXPORT_CLOUDFRONT + "/movies/7.mp4");
    const auto requests = policyRequests(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, requests[1].target);

    // Without its signed values no policy URL exists: nothing is requested, the rewrite still happens.
    m_server.clearRequests();
    // The two earlier requests are already cleared, so anything seen from here on would come from
    // the call without a signature. TearDown restores the value.
    C::EXPORT_POLICY_SIGNATURE.clear();
    EXPECT_EQ(m_proxy.updateUrl(url, "movie7"), C::EXPORT_CLOUDFRONT + "/movies/7.mp4");
    EXPECT_TRUE(policyRequests(0).empty());
}

TEST_F(MovieProxyManagerTest, ABucketAddressInsideTheUrlIsSwappedWhereItStands)
{
    // The URL starts with a host on no bucket, so a rule that matched only at the start would
    // leave it unchanged.
    const std::string head = "http://player.example.org/watch?src=";
    EXPECT_EQ(m_proxy.updateUrl(head + C::PROXY_BUCKET_VIDEO + "/v/1.mp4", "v1"),
        head + C::PROXY_CLOUDFRONT_VIDEO + "/v/1.mp4");
}

TEST_F(MovieProxyManagerTest, SoundModelsGetTheirWaveformOnTheThumbnailNetwork)
{
    using kernel::contentModels::SoundModel;
    // The model's logical name has to equal the second argument of updateUrl, which is how the
    // proxy finds it.
    auto sound = kernel::dataModel::ObjectFactory::create<SoundModel>("", "song1", "", "", "content_sound");
    sound->setWaveFormURL("old");

    // A URL on no bucket still sets the waveform of its sound.
    EXPECT_EQ(m_proxy.updateUrl("http://elsewhere.example.org/a.mp3", "song1"), "http://elsewhere.example.org/a.mp3");
    EXPECT_EQ(sound->waveFormURL(), C::THUMBNAIL_CLOUDFRONT + "/song1" + C::WAVEFORM_EXTENSION);

    // A content-server host never carries the test audio network: the live thumbnails stay.
    auto& parameters = foundation::application::ApplicationParameters::getInstance();
    parameters.set("HOST_NAME", "http://test.content.example.com");
    m_proxy.updateWaveformUrl("song1");
    EXPECT_EQ(sound->waveFormURL(), C::THUMBNAIL_CLOUDFRONT + "/song1" + C::WAVEFORM_EXTENSION);
    // The added "/host" shows that the network address need only occur within the host name, not
    // equal it.
    parameters.set("HOST_NAME", C::TEST_PROXY_CLOUDFRONT_AUDIO + "/host");
    m_proxy.updateWaveformUrl("song1");
    EXPECT_EQ(sound->waveFormURL(), C::TEST_THUMBNAIL_CLOUDFRONT + "/song1" + C::WAVEFORM_EXTENSION);

    // Names without a sound model change nothing.
    m_proxy.updateWaveformUrl("nobody");
    EXPECT_EQ(sound->waveFormURL(), C::TEST_THUMBNAIL_CLOUDFRONT + "/song1" + C::WAVEFORM_EXTENSION);
}

TEST_F(MovieProxyManagerTest, InstalledAsTheHookItRewritesAssetAddresses)
{
    // The rewrite here is done by the installed instance and not by m_proxy: the asset is given a
    // bucket address and reports the network one.
    kernel::assets::ProxyManager::setInstance(std::make_shared<MovieProxyManager>());
    kernel::assets::AssetObject asset("picture1", C::PROXY_BUCKET_IMAGES + "/p/1.jpg", "content_image");
    EXPECT_EQ(asset.href(), C::PROXY_CLOUDFRONT_IMAGES + "/p/1.jpg");
}
