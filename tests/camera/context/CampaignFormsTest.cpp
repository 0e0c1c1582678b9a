/*
 * Runs the campaign export form, its two notification forms and their skin on a real stage. SetUp
 * adds a caption table and an instance configurator to what FormsFixture installs; each test then
 * makes a form, shows it as a popup through show() and reads its buttons, texts and skin parts.
 * Taps travel through the stage's input, and opened addresses land in a recording opener instead
 * of a browser. Captions and configurator are registered process-wide, so TearDown takes them out
 * before the base fixture cleans up.
 */
#include "camera/context/FormsFixture.h"

#include "applications/cinefold/controllers/ExportToken.h"
#include "foundation/kernel/captions/IResourceManager.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "platform/device/URLOpener.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "projects/cinefoldMobile/forms/CampaignExportForm.h"
#include "projects/cinefoldMobile/forms/CampaignExportNotificationForm.h"
#include "projects/cinefoldMobile/forms/CampaignExportNotificationLinkForm.h"
#include "projects/cinefoldMobile/skins/CampaignMobileFormSkin.h"

namespace contexttest {
namespace {

using applications::cinefold::controllers::ExportToken;
using platform::core::Variant;
using projects::cinefoldMobile::forms::CampaignExportForm;
using projects::cinefoldMobile::forms::CampaignExportNotificationForm;
using projects::cinefoldMobile::forms::CampaignExportNotificationLinkForm;
using projects::cinefoldMobile::skins::CampaignMobileFormSkin;

// Looks texts up by key alone and ignores its two unnamed arguments, so the tests don't depend on
// a bundle or locale.
class Captions : public foundation::kernel::captions::IResourceManager {
public:
    std::optional<std::string> getString(const std::string&, const std::string& key,
        const std::vector<Variant>& parameters, const std::string&) override
    {
        static const std::map<std::string, std::string> texts = {{"CampaignExportHeader", "Publish to YouTube"},
            {"CampaignExportLimitHeader", "At most {0} seconds"}, {"Publish", "Publish"}, {"Close", "Close"},
            {"ExportWaitMessage", "Exporting"}, {"CampaignExportDestination", "Shown on"},
            {"CampaignExportDestinationWarning", "Shown publicly"}, {"CampaignExportMessage", "To the campaign"}};
        auto found = texts.find(key);
        // An unknown key yields no value rather than an empty string, leaving the caller to decide
        // what to show.
        if (found == texts.end())
            return std::nullopt;
        // Puts the parameters into the numbered places: "At most {0} seconds" with 30 becomes "At
        // most 30 seconds".
        return platform::logging::fillPlaceholders(found->second, parameters);
    }
    void setLocaleChain(std::vector<std::string>) override {}
};

class CampaignFormsTest : public FormsFixture {
protected:
    void SetUp() override
    {
        // The base has to run first: it sets the resource manager to null and would wipe out
        // captions installed before it.
        FormsFixture::SetUp();
        foundation::kernel::captions::CaptionManager::setResourceManager(captions);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({"captions"});
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(instance);
    }
    void TearDown() override
    {
        // Left registered, these would carry this test's limit and captions into the next one.
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(nullptr);
        foundation::kernel::captions::CaptionManager::setResourceManager(nullptr);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({});
        FormsFixture::TearDown();
    }
    void show(const std::shared_ptr<gui::forms::Form>& form)
    {
        // The order matters: the form joins the popups, the clock runs the work this queued, and
        // validateNow() settles the form itself, so callers can read its state at once.
        root->factory->popups->addPopup(form);
        clock.runDeferred();
        form->validateNow();
    }
    // Takes milliseconds, while the limit is in seconds: movie(30000) lasts exactly 30 s.
    static Variant movie(double durationMs)
    {
        auto token = std::make_shared<ExportToken>("Beach", 12);
        token->duration = durationMs;
        return Variant::native(token);
    }
    CampaignMobileFormSkin* skinOf(const gui::forms::Form& form)
    {
        // Null if the form has no skin or one of another class, so callers assert on it first. The
        // pointer doesn't own the skin and is good only while the form keeps it.
        return dynamic_cast<CampaignMobileFormSkin*>(form.skin().get());
    }

    std::shared_ptr<Captions> captions = std::make_shared<Captions>();
    std::shared_ptr<foundation::kernel::instance::InstanceConfigurator> instance =
        std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
    std::shared_ptr<platform::device::RecordingURLOpener> opener = std::make_shared<platform::device::RecordingURLOpener>();
    // Must stay declared after opener, from which it is built, since members are initialised in
    // declaration order.
    platform::runtime::Services::Scoped<platform::device::URLOpener> openerScope{opener};
};

TEST_F(CampaignFormsTest, TheLimitDecidesWhetherTheMovieMayBePublished)
{
    struct Case {
        double limitSecs;
        Variant value;
        bool accepted;
    };
    // A limit of -1 means no limit: 5.0e9 ms, or 5,000,000 s, passes, yet a value is still
    // required. With 30 the bound is inclusive, so 30000 ms passes and 30001 ms fails, while a
    // length of 0 is accepted. An empty value and a string hold no ExportToken and are refused.
    const std::vector<Case> cases = {
        {-1, movie(5.0e9), true},
        {-1, Variant(), false},
        {30, movie(30000), true},
        {30, movie(30001), false},
        {30, movie(0), true},
        {30, Variant(), false},
        {30, Variant("not a request"), false},
    };
    for (const auto& c : cases) {
        instance->setExportMaxSecs(c.limitSecs);
        auto form = std::make_shared<CampaignExportForm>();
        // limitSecs() is static, so it has to reflect the configurator registered in SetUp, not
        // anything set on this form.
        EXPECT_EQ(CampaignExportForm::limitSecs(), c.limitSecs);
        // Here the value comes before the form is shown; the part after the loop covers the other
        // order.
        form->setValue(c.value);
        show(form);
        // Names the case in a failure message, as one loop body serves the whole table.
        const std::string what = std::to_string(c.limitSecs) + " " + c.value.toDebugString();
        EXPECT_EQ(form->acceptable(), c.accepted) << what;
        EXPECT_EQ(form->okButton()->enabled(), c.accepted) << what;
        EXPECT_EQ(form->type(), c.accepted ? "info" : "error") << what;
        // The description doubles as the error text: a refused form at limit 30 says "At most 30
        // seconds" in place of the header.
        EXPECT_EQ(form->description().toString(),
            c.accepted ? "Publish to YouTube" : "At most " + Variant(c.limitSecs).toString() + " seconds")
            << what;
        // Focus is checked just for accepted values, where the OK button is enabled and can be
        // used.
        if (c.accepted)
            EXPECT_EQ(stage->focus(), form->okButton()) << what;
        // Takes the form off again so that the next case doesn't open on top of it.
        root->factory->popups->removePopup(form);
    }
    // A new value is checked again on the form that is shown.
    instance->setExportMaxSecs(30);
    auto form = std::make_shared<CampaignExportForm>();
    show(form);
    EXPECT_FALSE(form->okButton()->enabled());
    EXPECT_EQ(form->description().toString(), "At most 30 seconds");
    // 1000 ms is 1 s, well under 30. Neither a clock step nor validateNow() follows, so setValue()
    // has to update the button right away.
    form->setValue(movie(1000));
    EXPECT_TRUE(form->okButton()->enabled());
    EXPECT_EQ(form->okButton()->styleName(), "campaignExportButton");
    EXPECT_EQ(form->okButton()->label(), "Publish");
    // Cancel stands before OK.
    auto* footer = dynamic_cast<platform::ui::Group*>(form->okButton()->parent());
    ASSERT_NE(footer, nullptr);
    EXPECT_LT(footer->getElementIndex(form->cancelButton().get()), footer->getElementIndex(form->okButton().get()));

    Variant published;
    // The handler is set on a form already shown; the tap must pass it the very token the form
    // holds, compared by pointer.
    form->setOk([&](const Variant& value) { published = value; });
    click(*form->okButton());
    EXPECT_EQ(published.asNative<ExportToken>(), form->token());
}

TEST_F(CampaignFormsTest, TheSkinShowsTheNoticesEachFormCallsFor)
{
    // The configurator is built anew with each fixture, so the limit of 30 from the test above
    // isn't in force here.
    auto exportForm = std::make_shared<CampaignExportForm>();
    exportForm->setValue(movie(1000));
    show(exportForm);
    auto* skin = skinOf(*exportForm);
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->noticeGroup(), nullptr);
    EXPECT_TRUE(skin->noticeGroup()->visible());
    ASSERT_NE(skin->siteLink(), nullptr);
    ASSERT_NE(skin->warning(), nullptr);
    EXPECT_EQ(skin->warning()->text(), "Shown publicly");
    EXPECT_EQ(skin->noticeGroup()->x(), 20);
    EXPECT_EQ(skin->noticeGroup()->y(), 280);
    click(*skin->siteLink());
    // The whole vector is compared, so one tap must open exactly one address.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"http://www.youtube.com"});

    auto notice = std::make_shared<CampaignExportNotificationForm>();
    show(notice);
    skin = skinOf(*notice);
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->noticeGroup(), nullptr);
    EXPECT_TRUE(skin->noticeGroup()->visible());
    // The notification shares the notice group and its warning but has no link, so this part must
    // be null.
    EXPECT_EQ(skin->siteLink(), nullptr);
    EXPECT_NE(skin->warning(), nullptr);

    auto link = std::make_shared<CampaignExportNotificationLinkForm>();
    show(link);
    skin = skinOf(*link);
    ASSERT_NE(skin, nullptr);
    // Either outcome is fine for the link form: a notice group that was never made or one that is
    // hidden.
    EXPECT_TRUE(!skin->noticeGroup() || !skin->noticeGroup()->visible());
}

TEST_F(CampaignFormsTest, TheNotificationWaitsWithoutAButtonAndItsLinesFollowTheirTexts)
{
    auto form = std::make_shared<CampaignExportNotificationForm>();
    // Set before showing, then changed while shown, to cover both ways a text can reach its line.
    form->setInfoText("Beach");
    show(form);
    EXPECT_EQ(form->type(), "info");
    EXPECT_EQ(form->description().toString(), "Publish to YouTube");
    EXPECT_EQ(form->messageText()->text(), "Exporting");
    EXPECT_FALSE(form->okButton()->visible());
    ASSERT_NE(form->infoLine(), nullptr);
    EXPECT_EQ(form->infoLine()->text(), "Beach");
    form->setInfoText("Dunes");
    form->setSubInfoText("2 of 3");
    // Read without a validation in between, so the setters have to update the visible lines
    // directly.
    EXPECT_EQ(form->infoLine()->text(), "Dunes");
    EXPECT_EQ(form->subInfoLine()->text(), "2 of 3");
    // The info line is the second element, the sub-info line the last.
    auto content = form->contentGroup();
    ASSERT_GE(content->numElements(), 3);
    EXPECT_EQ(content->getElementAt(content->numElements() - 1), form->subInfoLine());
    // The info line is nested: the element at index 1 is its parent. The sub-info line is itself
    // an element, so it is compared directly.
    EXPECT_EQ(form->infoLine()->parent(), content->getElementAt(1).get());
    // No count-down closes it.
    clock.advance(20000);
    EXPECT_TRUE(shown(*form));
}

TEST_F(CampaignFormsTest, WatchOpensOnlyAWebAddress)
{
    auto form = std::make_shared<CampaignExportNotificationLinkForm>();
    form->setLinkText("https://youtu.be/abc");
    show(form);
    EXPECT_TRUE(form->okButton()->visible());
    EXPECT_EQ(form->okButton()->label(), "Close");
    EXPECT_EQ(form->messageText()->text(), "");
    ASSERT_NE(form->watchButton(), nullptr);
    // Watch and Close share the last row.
    EXPECT_EQ(form->okButton()->parent(), form->watchButton()->parent());
    // The address field is the third element, at index 2.
    EXPECT_EQ(form->contentGroup()->getElementAt(2), form->linkField());

    click(*form->watchButton());
    // The address field at the time of the tap counts.
    form->setLinkText("http://example.org/v/1");
    click(*form->watchButton());
    // A script, a local file, an address without a scheme and an empty text: none may reach the
    // opener, whose list must still hold just the two web addresses tapped before.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "youtu.be/abc", ""}) {
        form->setLinkText(refused);
        click(*form->watchButton());
    }
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://youtu.be/abc", "http://example.org/v/1"}));
    bool closed = false;
    // Close goes through the OK handler, so the caller learns of it the same way as on the other
    // forms.
    form->setOk([&](const Variant&) { closed = true; });
    click(*form->okButton());
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace contexttest
