/*
 * Runs a password validator over pairs of password and confirmation and compares the errors it
 * reports with the expected ones. The validator reads both values through getters bound to the
 * fixture's fields, so a test assigns those fields and validates again without new setup.
 * findings() flattens an outcome into "code:message:subField" strings, so one comparison covers
 * both content and order. The last test listens on the validator and on its source instead.
 */
#include "utils/validators/PasswordValidator.h"

#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

using platform::core::Variant;
using utils::validators::PasswordValidator;

// What a validation reported: the error codes and messages, in order.
std::vector<std::string> findings(PasswordValidator& validator)
{
    std::vector<std::string> out;
    const auto outcome = validator.validate();
    for (const auto& result : outcome->results())
        out.push_back(result.errorCode + ":" + result.errorMessage + ":" + result.subField);
    return out;
}

class PasswordValidatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        validator.setSource(passwordField);
        validator.setProperty("text");
        validator.setValueGetter([this] { return password; });
        validator.setConfirmationError("Passwords differ");
        validator.setConfirmationGetter([this] { return confirmation; });
    }
    // SetUp() already sets the confirmation getter; the source and property are added here, so
    // that a test can also run without them.
    void withConfirmation()
    {
        validator.setConfirmationSource(confirmationField);
        validator.setConfirmationProperty("text");
    }

    std::shared_ptr<platform::core::EventDispatcher> passwordField = std::make_shared<platform::core::EventDispatcher>();
    std::shared_ptr<platform::core::EventDispatcher> confirmationField = std::make_shared<platform::core::EventDispatcher>();
    Variant password;
    Variant confirmation;
    PasswordValidator validator;
};

TEST_F(PasswordValidatorTest, ThePairIsComparedAfterTheRequiredCheck)
{
    withConfirmation();
    const std::string mismatch = "Mismatch:Passwords differ:";
    const std::string required = "requiredField:" + PasswordValidator::REQUIRED_FIELD_ERROR + ":";
    struct Case {
        Variant password, confirmation;
        std::vector<std::string> expected;
    };
    // An empty password beside "abc" breaks both rules and lists the required error first; two
    // empty texts are equal, so there the required error stands alone.
    const Case cases[] = {
        {"abc", "abc", {}},
        {"abc", "abd", {mismatch}},
        {"", "abc", {required, mismatch}},
        {"", "", {required}},
        {"abc", Variant(), {mismatch}},
        // Loose equality: a number and its text are equal.
        {"12", 12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toDebugString() + " / " + c.confirmation.toDebugString());
        password = c.password;
        confirmation = c.confirmation;
        EXPECT_EQ(findings(validator), c.expected);
    }

    // With the required check off, two empty texts pass, because they are equal.
    validator.setRequired(false);
    password = "";
    confirmation = "";
    EXPECT_TRUE(findings(validator).empty());
}

// Equal texts still mismatch while the confirmation source or property is absent, even though the
// getter is set.
TEST_F(PasswordValidatorTest, WithoutAConfirmationSourceOrPropertyEveryTextMismatches)
{
    confirmation = "abc";
    password = "abc";
    EXPECT_EQ(findings(validator), std::vector<std::string>{"Mismatch:Passwords differ:"});
    validator.setConfirmationSource(confirmationField);
    EXPECT_EQ(findings(validator), std::vector<std::string>{"Mismatch:Passwords differ:"});
    validator.setConfirmationSource(nullptr);
    validator.setConfirmationProperty("text");
    validator.setRequired(false);
    password = "";
    EXPECT_EQ(findings(validator), std::vector<std::string>{"Mismatch:Passwords differ:"});
}

TEST_F(PasswordValidatorTest, TheOutcomeReachesTheValidatorAndTheSource)
{
    withConfirmation();
    std::vector<std::string> heard;
    validator.addEventListener("invalid", [&](platform::core::Event& e) { heard.push_back("validator " + e.type()); });
    passwordField->addEventListener("invalid", [&](platform::core::Event& e) { heard.push_back("source " + e.type()); });
    password = "a";
    confirmation = "b";
    validator.validate();
    EXPECT_EQ(heard, (std::vector<std::string>{"validator invalid", "source invalid"}));
    heard.clear();
    // The true second argument keeps both listeners quiet; heard is emptied first so that the
    // earlier events do not count.
    validator.validate({}, true);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
