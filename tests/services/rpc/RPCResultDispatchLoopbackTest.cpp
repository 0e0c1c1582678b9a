#include "RpcConnectionFixture.h"

#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/ContentItemObjectDataEvent.h"
#include "services/rpc/events/ContentItemUpdateEvent.h"
#include "services/rpc/events/GetOrCreateNamedFolderEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/User.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::Variant;
using services::rpc::RPCResultDispatch;
using test::AmfAnswer;
using namespace services::rpc::events;
namespace logging = foundation::applications::cms::logging;

namespace {

class BatchRecorder : public logging::IMobileGATracker {
public:
    std::vector<std::string> labels;
    void trackEvent(const std::string&, const std::string& action, const std::string& label, int32_t) override
    {
        if (action == "Batch call duration")
            labels.push_back(label);
    }
};

// Answers over real HTTP from the loopback AMF endpoint, read by the installed result dispatch.
class RPCResultDispatchLoopbackTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        RPCResultDispatch::install();
        logging::WebStatsEventTracker::setMobileGATracker(batches);
        open();
    }
    void TearDown() override
    {
        logging::WebStatsEventTracker::setMobileGATracker(nullptr);
        RpcConnectionFixture::TearDown();
    }
    std::vector<std::shared_ptr<Event>>& listen(const std::string& type)
    {
        auto& bucket = heard[type];
        connection().addEventListener(type, [&bucket](Event& e) { bucket.push_back(e.clone()); });
        return bucket;
    }

    std::shared_ptr<BatchRecorder> batches = std::make_shared<BatchRecorder>();
    std::map<std::string, std::vector<std::shared_ptr<Event>>> heard;
};

}  // namespace

TEST_F(RPCResultDispatchLoopbackTest, TwoListingsOfOneOperationReachTheirOwnTokens)
{
    Variant members = Variant::list({Variant::typedObject("flex.messaging.io.amf.ASObject",
                                         {{"objectType", "user"}, {"userId", int32_t(41)}, {"firstName", "Ann"}}),
        Variant::object({{"contentItemId", 8.0}, {"contentType", "content_media"}})});
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(members).after(300));
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::array({Variant::object()})));
    auto& events = listen(ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM);

    auto slow = connection().execute("getChildrenOfContentItem", 100.0);
    runUntil([&] { return endpoint().callCount() == 1; });
    auto fast = connection().execute("getChildrenOfContentItem", 200.0);
    runUntil([&] { return events.size() == 2; });

    auto first = std::static_pointer_cast<ChildrenOfContentItemLoadedEvent>(events[0]);
    auto second = std::static_pointer_cast<ChildrenOfContentItemLoadedEvent>(events[1]);
    EXPECT_EQ(first->tokent(), fast);
    EXPECT_TRUE(first->children().empty());  // an array is no list
    EXPECT_EQ(second->tokent(), slow);
    ASSERT_EQ(second->children().size(), 2u);
    auto user = second->children()[0].asNative<services::rpc::models::User>();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id(), 41);
    EXPECT_EQ(user->firstName(), "Ann");
    EXPECT_EQ(second->children()[1].asNative<services::rpc::models::ContentItem>()->contentItemId(), 8);

    EXPECT_TRUE(connection().unfinishedCalls().empty());
    EXPECT_EQ(batches->labels, std::vector<std::string>{"getChildrenOfContentItem getChildrenOfContentItem "});
}

TEST_F(RPCResultDispatchLoopbackTest, DecodedKindsReachTheTypedEvents)
{
    Variant typed = Variant::typedObject("com.example.ContentItemVO", {{"contentItemId", 5.0}, {"title", "T"}});
    endpoint().answer("getOrCreateNamedFolder", AmfAnswer::result(int32_t(812)));
    endpoint().answer("getContentItemObjectData", AmfAnswer::result(typed));
    endpoint().answer("copyContentItems", AmfAnswer::result(Variant::array({int32_t(9), 10.5})));
    endpoint().answer("getApplicationContext", AmfAnswer::result(Variant::object({{"userId", 55.0}})));
    auto& folders = listen(GetOrCreateNamedFolderEvent::GET_OR_CREATE_FOLDER);
    auto& data = listen(ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED);
    auto& copied = listen(ContentItemUpdateEvent::COPIED);
    auto& contexts = listen(RPCEvent::APPLICATION_CONTEXT);

    connection().execute("getOrCreateNamedFolder", 1.0, "MEDIA");
    connection().execute("getContentItemObjectData", 5.0, nullptr);
    connection().execute("copyContentItems", Variant::array({9.0}), 3.0, nullptr);
    connection().execute("getApplicationContext");
    runUntil([&] { return folders.size() + data.size() + copied.size() + contexts.size() == 4; });

    EXPECT_EQ(std::static_pointer_cast<GetOrCreateNamedFolderEvent>(folders[0])->folderId(), 812);
    const auto& object = std::static_pointer_cast<ContentItemObjectDataEvent>(data[0])->data();
    EXPECT_EQ(object.asObject().className(), "com.example.ContentItemVO");
    EXPECT_EQ(object.get("title"), Variant("T"));
    const auto& ids = std::static_pointer_cast<ContentItemUpdateEvent>(copied[0])->contentItemIds();
    ASSERT_TRUE(ids.isArray());
    EXPECT_TRUE(ids.at(0).isInt());
    EXPECT_TRUE(ids.at(1).isNumber() && !ids.at(1).isInt());
    ASSERT_NE(connection().applicationContext(), nullptr);
    EXPECT_EQ(connection().applicationContext()->userId(), 55);
}
