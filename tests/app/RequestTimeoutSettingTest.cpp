// The request time-out of the settings file reaches every request of both programs, the sign-in among them.
#include "app/AppSettings.h"
#include "platform/net/HTTPLoaderBase.h"

#include <gtest/gtest.h>

namespace {

using app::AppSettings;
using platform::net::HTTPLoaderBase;

TEST(RequestTimeoutSetting, SetsTheSignInTimeOutAndRefusesNoTimeOut)
{
    const std::string host = R"({"contentHost": "http://127.0.0.1:1")";
    AppSettings::parse(host + "}").apply();
    EXPECT_EQ(HTTPLoaderBase::defaultIdleTimeout(), 60000) << "without the key the 60 s stand";
    AppSettings::parse(host + R"(, "requestTimeoutSeconds": 5})").apply();
    EXPECT_EQ(HTTPLoaderBase::defaultIdleTimeout(), 5000);
    HTTPLoaderBase::setDefaultIdleTimeout(HTTPLoaderBase::DEFAULT_IDLE_TIMEOUT);
    for (const char* value : {"0", "-1", "\"5\""})
        EXPECT_THROW(AppSettings::parse(host + R"(, "requestTimeoutSeconds": )" + value + "}"), app::SettingsError) << value;
}

}  // namespace
