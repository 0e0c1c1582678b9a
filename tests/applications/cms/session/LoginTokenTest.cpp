#include "applications/cms/session/LoginToken.h"

#include "platform/core/PropertyChangeEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using applications::cms::session::LoginToken;
using platform::core::PropertyChangeEvent;

TEST(LoginToken, AnnouncesChangesOfNameAndPasswordOnly)
{
    LoginToken token("anna");
    EXPECT_EQ(token.username(), "anna");
    EXPECT_EQ(token.password(), "");
    EXPECT_TRUE(token.remember());
    EXPECT_FALSE(token.isHashed());

    std::vector<std::string> changes;
    token.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](PropertyChangeEvent& event) {
        changes.push_back(event.property() + "=" + event.newValue().toString());
    });
    token.setUsername("bente");
    token.setUsername("bente");
    token.setPassword("secret");
    token.setRemember(false);
    token.setIsHashed(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"username=bente", "password=secret"}));

    LoginToken stored("anna", "5f4dcc3b5aa765d61d8327deb882cf99", false, true);
    EXPECT_FALSE(stored.remember());
    EXPECT_TRUE(stored.isHashed());
    EXPECT_EQ(stored.password(), "5f4dcc3b5aa765d61d8327deb882cf99");
}

TEST(LoginToken, DigestIsTheHexMD5OfThePassword)
{
    EXPECT_EQ(LoginToken::digest("password"), "5f4dcc3b5aa765d61d8327deb882cf99");
    EXPECT_EQ(LoginToken::digest(""), "d41d8cd98f00b204e9800998ecf8427e");
}
