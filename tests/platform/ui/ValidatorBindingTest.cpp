#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/ui/ChangeWatcher.h"
#include "platform/ui/RequiredTextValidator.h"
#include "platform/ui/Validator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using platform::core::EventDispatcher;
using platform::core::Variant;

namespace {

// Accepts texts of at most five characters.
class ShortTextValidator : public Validator {
protected:
    std::vector<ValidationResult> doValidation(const Variant& value) override
    {
        if (value.toString().size() <= 5)
            return {};
        return {{true, "text", "tooLong", "At most five characters."}};
    }
};

struct Field : EventDispatcher {
    platform::core::Bindable<std::string> text{*this, "text"};
};

}  // namespace

TEST(Validators, RequiredTextAndCustomResultsWithEventsOnValidatorAndSource)
{
    auto field = std::make_shared<Field>();
    RequiredTextValidator required;
    required.setSource(field);
    required.setProperty("text");
    required.setValueGetter([&] { return Variant(field->text.get()); });
    std::vector<std::string> onValidator, onSource;
    required.addEventListener(ValidationResultEvent::VALID, [&](ValidationResultEvent& e) { onValidator.push_back(e.type()); });
    required.addEventListener(ValidationResultEvent::INVALID, [&](ValidationResultEvent& e) { onValidator.push_back(e.type() + ":" + e.message()); });
    field->addEventListener(ValidationResultEvent::INVALID, [&](ValidationResultEvent& e) { onSource.push_back(e.field()); });

    struct Case {
        std::string text;
        bool error;
    };
    for (const Case& c : {Case{"", true}, Case{"  \t", true}, Case{"ok", false}}) {
        field->text.set(c.text);
        auto outcome = required.validate();
        EXPECT_EQ(outcome->type() == ValidationResultEvent::INVALID, c.error) << "'" << c.text << "'";
        if (c.error) {
            ASSERT_EQ(outcome->results().size(), 1u);
            EXPECT_EQ(outcome->results()[0].errorCode, Validator::REQUIRED_FIELD_CODE);
            EXPECT_EQ(outcome->results()[0].errorMessage, "This field is required.");
        }
    }
    EXPECT_EQ(onValidator, (std::vector<std::string>{"invalid:This field is required.", "invalid:This field is required.", "valid"}));
    EXPECT_EQ(onSource, (std::vector<std::string>{"text", "text"}));

    // Silent re-validation answers but announces nothing; a disabled validator always answers valid.
    EXPECT_EQ(required.validate(Variant(""), true)->type(), ValidationResultEvent::INVALID);
    EXPECT_EQ(onValidator.size(), 3u);
    required.setEnabled(false);
    EXPECT_EQ(required.validate(Variant(""))->type(), ValidationResultEvent::VALID);
    EXPECT_EQ(onValidator.size(), 3u);

    ShortTextValidator custom;
    custom.setRequired(false);
    EXPECT_EQ(custom.validate(Variant(""))->type(), ValidationResultEvent::VALID) << "optional and missing";
    auto tooLong = custom.validate(Variant("abcdefg"));
    ASSERT_EQ(tooLong->results().size(), 1u);
    EXPECT_TRUE(tooLong->results()[0].isError);
    EXPECT_EQ(tooLong->results()[0].subField, "text");
    EXPECT_EQ(tooLong->results()[0].errorCode, "tooLong");
    EXPECT_EQ(custom.validate(Variant("abc"))->type(), ValidationResultEvent::VALID);
}

TEST(Binding, SetterFollowsTheWatchedPropertyUntilUnwatched)
{
    auto field = std::make_shared<Field>();
    field->text.set("first");
    std::vector<std::string> seen;
    auto watcher = ChangeWatcher::bindSetter([&](const Variant& v) { seen.push_back(v.toString()); }, field, "text",
        [&] { return Variant(field->text.get()); });
    field->text.set("second");
    field->text.set("second");  // no change, no call
    field->dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(field.get(), "other", {}, Variant("x")));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    watcher->unwatch();
    field->text.set("third");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(watcher->isWatching());

    // A watcher that goes away stops calling.
    auto scoped = ChangeWatcher::bindSetter([&](const Variant& v) { seen.push_back(v.toString()); }, field, "text");
    field->text.set("fourth");
    scoped.reset();
    field->text.set("fifth");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "fourth"}));
}
