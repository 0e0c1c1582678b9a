// The request time-out of the settings file reaches the sign-in of both programs and every other request.
#include "app/AppSettings.h"
#include "platform/net/HTTPLoaderBase.h"
#include "applications/cms/session/SessionManager.h"

#include <gtest/gtest.h>

namespace {

using app::AppSettings;
using applications::cms::session::SessionManager;

TEST(RequestTimeoutSetting, SetsTheSignInTimeOutAndRefusesNoTimeOut)
{
    const std::string host = R"({"contentHost": "http://127.0.0.1:1")";
    AppSettings::parse(host + "}").apply();
    EXPECT_EQ(SessionManager::REQUEST_TIMEOUT, 60000) << "without the key the 60 s stand";
    AppSettings::parse(host + R"(, "requestTimeoutSeconds": 5})").apply();
    EXPECT_EQ(SessionManager::REQUEST_TIMEOUT, 5000);
    EXPECT_EQ(platform::net::HTTPLoaderBase::defaultIdleTimeout(), 5000);
    SessionManager::REQUEST_TIMEOUT = 60000;
    platform::net::HTTPLoaderBase::setDefaultIdleTimeout(platform::net::HTTPLoaderBase::DEFAULT_IDLE_TIMEOUT);
    for (const char* value : {"0", "-1", "\"5\""})
        EXPECT_THROW(AppSettings::parse(host + R"(, "requestTimeoutSeconds": )" + value + "}"), app::SettingsError) << value;
}

}  // namespace
