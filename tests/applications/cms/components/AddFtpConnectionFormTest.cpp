#include "applications/cms/components/AddFtpConnectionForm.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "support/main/ManualClock.h"
#include "utils/validators/PasswordValidator.h"

#include <gtest/gtest.h>

namespace {

using applications::cms::components::AddFtpConnectionForm;
using platform::core::Variant;

// Types into a field as the user does: the text changes and the field says so.
void type(const std::shared_ptr<platform::ui::TextInput>& field, const std::string& text)
{
    field->setText(text);
    field->dispatchEvent(platform::ui::TextInput::CHANGE);
}

TEST(AddFtpConnectionForm, ValidFollowsEveryEntryAndTheConfirmationFollowsThePassword)
{
    test::ManualClock clock;
    auto form = std::make_shared<AddFtpConnectionForm>();
    form->initialize();
    EXPECT_FALSE(form->valid());
    EXPECT_FALSE(form->okButton()->enabled());
    EXPECT_EQ(form->validators().size(), 5u);

    type(form->hostNameField(), "ftp.example.com");
    type(form->usernameField(), "ann");
    type(form->passwordField(), "pw1");
    EXPECT_FALSE(form->valid());
    type(form->confirmedPasswordField(), "pw1");
    EXPECT_FALSE(form->valid());  // the destination is still empty
    type(form->destinationField(), "/in");
    EXPECT_TRUE(form->valid());
    EXPECT_TRUE(form->okButton()->enabled());

    // Changing the password re-checks the confirmation.
    std::vector<std::string> codes;
    form->confirmedPasswordValidator()->addEventListener("invalid", [&](platform::core::Event& event) {
        for (const auto& result : static_cast<platform::ui::ValidationResultEvent&>(event).results())
            codes.push_back(result.errorCode);
    });
    type(form->passwordField(), "pw2");
    EXPECT_FALSE(form->valid());
    EXPECT_EQ(codes, std::vector<std::string>{"Mismatch"});
    type(form->confirmedPasswordField(), "pw2");
    EXPECT_TRUE(form->valid());

    type(form->hostNameField(), "   ");
    EXPECT_FALSE(form->valid());
    type(form->hostNameField(), "ftp.example.com");
    EXPECT_TRUE(form->valid());

    // The value leaves the confirmation out.
    EXPECT_TRUE(Variant::deepEquals(form->value(), Variant::object({{"host", "ftp.example.com"}, {"username", "ann"},
                                                       {"password", "pw2"}, {"destinationdirectory", "/in"}})))
        << form->value().toDebugString();
    EXPECT_TRUE(form->passwordField()->displayAsPassword());
    EXPECT_TRUE(form->confirmedPasswordField()->displayAsPassword());
}

}  // namespace
