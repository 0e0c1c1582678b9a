#pragma once

#include "applications/cms/ICMSApplication.h"
#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/AbstractCMSContext.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/Variant.h"
#include "platform/display/Stage.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/runtime/Services.h"
#include "platform/ui/PopUpManager.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/RpcConnectionFixture.h"
#include "services/rpc/TokenRegistry.h"
#include "services/rpc/events/RPCEvent.h"
#include "applications/cms/support/TestCMSRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace managertest {

using platform::core::Variant;

inline Variant args(std::initializer_list<Variant> items = {})
{
    return Variant::array(items);
}

inline Variant map(std::initializer_list<Variant::Field> fields)
{
    return Variant::object(fields);
}

// A server item map.
inline Variant itemMap(double id, const std::string& title, const std::string& type = "content_media")
{
    return map({{"contentItemId", id}, {"title", title}, {"contentType", type}});
}

// The real connection against the loopback endpoint with the real answer dispatch, an application
// root on a stage holding a workspace context, and the loading blocker installed.
class ManagerFixture : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        stage->addChild(root->display);
        platform::ui::PopUpManager::instance().setApplicationRoot(root->display);
        context->initialize();
        root->setContext(context);
        applications::cms::loading::LoadingFactory::instance()->setLoading(loading);
        // Calls nobody scripted fault; tests script what they look at.
        open();
    }
    void TearDown() override
    {
        applications::cms::loading::LoadingFactory::setInstance(nullptr);
        platform::ui::PopUpManager::instance().reset();
        RpcConnectionFixture::TearDown();
    }

    static std::string loadingText(const std::string& key)
    {
        return foundation::kernel::captions::CaptionManager::getCaption(key, "LoadingMessages");
    }
    int held(const std::string& key) const { return loading->countOf(loadingText(key)); }

    std::vector<test::AmfCall> callsOf(const std::string& operation) const
    {
        std::vector<test::AmfCall> out;
        for (const auto& call : endpoint().calls())
            if (call.operation == operation)
                out.push_back(call);
        return out;
    }
    // Waits until the endpoint has recorded `count` calls in all.
    void waitForCalls(std::size_t count) { runUntil([&] { return endpoint().callCount() >= count; }); }
    // Waits until no call of the connection is unanswered.
    void waitForAnswers()
    {
        runUntil([&] { return connection().unfinishedCalls().empty(); });
    }

    static std::string differs(const Variant& actual, const Variant& expected)
    {
        return Variant::deepEquals(actual, expected) ? std::string()
                                                     : actual.toDebugString() + " <> " + expected.toDebugString();
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> installed{root};
    std::shared_ptr<applications::cms::models::AbstractCMSContext> context =
        std::make_shared<applications::cms::models::AbstractCMSContext>();
    std::shared_ptr<applications::cms::loading::Loading> loading =
        std::make_shared<applications::cms::loading::Loading>();
};

}  // namespace managertest
