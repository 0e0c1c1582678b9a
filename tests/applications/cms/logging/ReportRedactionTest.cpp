#include "applications/cms/logging/ReportRedaction.h"

#include <gtest/gtest.h>

using applications::cms::logging::ReportRedaction;

TEST(ReportRedaction, TakesPersonalDataAndSignedAddressesOutOfReportText)
{
    struct Case {
        const char* text;
        const char* userName;
        const char* expected;
    };
    const Case cases[] = {
        {"invite sent to jane.doe+x@example.co.uk ok", "", "invite sent to [redacted] ok"},
        {"GET https://cdn.example.net/a/b.mp4?Expires=1&Signature=abc&Key-Pair-Id=K failed",
            "", "GET https://cdn.example.net/a/b.mp4?[redacted] failed"},
        {"/login?marketplaceId=1&username=bob&password=5f4dcc3b", "",
            "/login?marketplaceId=1&username=[redacted]&password=[redacted]"},
        {"fault clientId = 4F3A-99 DSId: 77", "", "fault clientId = [redacted] DSId: [redacted]"},
        {"resume failed for bob (bob's folder), bobby kept", "bob",
            "resume failed for [redacted] ([redacted]'s folder), bobby kept"},
        {"Error #2032: Stream Error. URL: http://host/x.xml", "",
            "Error #2032: Stream Error. URL: http://host/x.xml"},
        {"EmailVerified: true<br/>UserID: 5", "", "EmailVerified: true<br/>UserID: 5"},
        {"Channel connected; session id 4F3A-99-B2", "", "Channel connected; session id [redacted]"},
        {"Channel already connected; session id 4F3A", "", "Channel already connected; session id [redacted]"},
        {"Remoting client id: 0D1E-77", "", "Remoting client id: [redacted]"},
        {"client_id=abc session ID: x9", "", "client_id=[redacted] session ID: [redacted]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportRedaction::redact(c.text, c.userName), c.expected) << c.text;
}
