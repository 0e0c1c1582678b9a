#include "applications/cms/logging/ReportRedaction.h"

#include <gtest/gtest.h>

using applications::cms::logging::ReportRedaction;

TEST(TicketRedaction, UploadTicketsLeaveReportLines)
{
    std::string line = ReportRedaction::redact("Status polling on url status?ticket=AB12-CD&x=1 and tickets=A,B");
    EXPECT_EQ(line.find("AB12-CD"), std::string::npos);
    EXPECT_EQ(line.find("A,B"), std::string::npos);
    EXPECT_NE(line.find("ticket=" + ReportRedaction::REDACTED), std::string::npos);
    EXPECT_NE(line.find("&x=1"), std::string::npos);
}
