#include "camera/screens/ScreensFixture.h"

#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/factories/CameraViewFactory.h"
#include "camera/models/CMSContext.h"
#include "camera/views/ExportOption.h"
#include "camera/views/ExportOptionItemRenderer.h"
#include "camera/views/ShareView.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"
#include "projects/cinefoldMobile/components/WizardButton.h"
#include "projects/cinefoldMobile/models/ShareToken.h"

#include <algorithm>

namespace screenstest {
namespace {

using camera::views::ExportOptionItemRenderer;
using camera::views::ShareView;
using platform::core::Variant;
using projects::cinefoldMobile::models::ShareToken;

struct Executed {
    std::string name;
    Variant argument;
};

class UsageEvents : public foundation::applications::cms::logging::IEventTracker {
public:
    void track(const std::string& category, const std::string& eventType, const Variant& details) override
    {
        lines.push_back(category + "/" + eventType + " " + details.get("name").toString()
            + (details.get("success").toBoolean() ? " success" : ""));
    }
    std::vector<std::string> lines;
};

const std::string DEFAULT_MESSAGE = "Look at my new movie";

// The share screen as the view factory builds it, on the application's context with a share under way
// and the commands it executes recorded.
class ShareScreen : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        captions->texts.insert({{"ExportToLumacut", "Publish on the channel"},
            {"FacebookAndTwitterExportMessage", DEFAULT_MESSAGE}, {"PublishName", "Name"}, {"Back", "Back"},
            {"Publish", "Publish"}, {"SharePrivately", "Private"}, {"Connect", "Connect"}});
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(usage);
        context->initialize();
        root->setContext(context);
        using Factory = foundation::applications::cms::commands::CommandFactory;
        for (const std::string name : {"refreshSocialConnections", "socialConnect", "changeView", "clearPublish"})
            context->commandManager()->registerCommand(Factory::create(name, std::shared_ptr<void>(),
                [this, name](const std::optional<Variant>& argument) { executed.push_back({name, argument.value_or(Variant())}); }));
        share->name = "Beach";
        share->themeId = 7;
        context->setCurrentShare(share);
        context->setSnapshot(Variant::native(snapshot));

        screen = std::dynamic_pointer_cast<ShareView>(
            camera::factories::CameraViewFactory().createView(projects::cinefoldMobile::utils::LumacutCameraConstants::SHARE));
        ASSERT_TRUE(screen);
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        root->group->addElement(screen);
        settleLayout();
    }
    void TearDown() override
    {
        screen.reset();
        foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
        ScreensFixture::TearDown();
    }

    void settleLayout()
    {
        clock.runDeferred();
        root->group->validateNow();
        clock.runDeferred();
    }
    ExportOptionItemRenderer& row(ShareView::OptionIndex index) { return *screen->row(index); }
    bool enabled(ShareView::OptionIndex index) { return screen->option(index)->enabled(); }
    void check(ShareView::OptionIndex index)
    {
        tap(*row(index).checkBox());
        settleLayout();
    }
    static Variant linked(bool active)
    {
        return active ? Variant::object({{"accessToken", "tok"}, {"hasExpired", 0}}) : Variant::object({{"hasExpired", 0}});
    }
    // All four link states arrive: YouTube, Facebook and Twitter linked, Vimeo not.
    void linksArrive()
    {
        context->youtube()->load(linked(true));
        context->vimeo()->load(linked(false));
        context->facebook()->load(linked(true));
        context->twitter()->load(linked(true));
        settleLayout();
    }
    std::vector<Executed> executedNamed(const std::string& name) const
    {
        std::vector<Executed> out;
        std::copy_if(executed.begin(), executed.end(), std::back_inserter(out), [&](const Executed& e) { return e.name == name; });
        return out;
    }
    // Publish, and the export request of the share it handed on.
    std::shared_ptr<applications::cinefold::controllers::ExportToken> publish()
    {
        EXPECT_TRUE(screen->publishButton()->enabled());
        tap(*screen->publishButton());
        const auto published = executedNamed("clearPublish");
        if (published.empty())
            return nullptr;
        EXPECT_EQ(published.back().argument.asNative<ShareToken>(), share);
        return share->exportToken;
    }
    void focusMessage()
    {
        tap(*screen->messageBox());
        settleLayout();
    }
    void leaveMessage()
    {
        tap(*screen->nameInput());
        settleLayout();
    }

    std::shared_ptr<UsageEvents> usage = std::make_shared<UsageEvents>();
    std::shared_ptr<camera::models::CMSContext> context = std::make_shared<camera::models::CMSContext>();
    std::shared_ptr<ShareToken> share = std::make_shared<ShareToken>();
    std::shared_ptr<platform::display::BitmapData> snapshot = platform::display::BitmapData::create(320, 180, false, 0xFF3366);
    std::vector<Executed> executed;
    std::shared_ptr<ShareView> screen;
};

TEST_F(ShareScreen, FirstVisitLoadsTheLinksAndOffersOnlyTheChannel)
{
    const auto refreshes = executedNamed("refreshSocialConnections");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_TRUE(refreshes[0].argument.toBoolean());

    // The labels as the rows show them, trailing blanks kept, each check box styled by its kind.
    const std::vector<std::pair<std::string, std::string>> rows = {{"Publish on the channel", "lumacut"},
        {"Export to YouTube ", "youtube"}, {"Export to Vimeo ", "vimeo"}, {"Share export on Facebook ", "facebook"},
        {"Share export on Twitter ", "twitter"}};
    for (int i = 0; i < ShareView::OPTION_COUNT; ++i) {
        auto& r = row(static_cast<ShareView::OptionIndex>(i));
        EXPECT_EQ(r.checkBox()->label(), rows[i].first);
        EXPECT_EQ(r.checkBox()->styleName(), rows[i].second);
        EXPECT_EQ(r.checkBox()->enabled(), i == 0) << rows[i].second;
        // A spinner turns while a link's state is unknown; the channel has no link.
        EXPECT_EQ(r.spinner() != nullptr, i != 0) << rows[i].second;
        EXPECT_EQ(r.connectButton(), nullptr);
    }
    EXPECT_TRUE(row(ShareView::LUMACUT).checkBox()->selected());
    EXPECT_TRUE(screen->publishButton()->enabled());
    EXPECT_FALSE(screen->messageBox()->enabled());
    EXPECT_EQ(screen->messageBox()->text(), DEFAULT_MESSAGE);
    EXPECT_EQ(screen->nameInput()->text(), "Beach");
    EXPECT_EQ(screen->picture()->bitmapSource(), snapshot);

    // Unchecking the channel with no video option chosen leaves nothing to publish.
    check(ShareView::LUMACUT);
    EXPECT_FALSE(screen->option(ShareView::LUMACUT)->selected());
    EXPECT_FALSE(screen->publishButton()->enabled());
    check(ShareView::LUMACUT);
    EXPECT_TRUE(screen->publishButton()->enabled());
}

TEST_F(ShareScreen, LinkStatesGiveThePrivateBoxOrConnectAndAnnouncementsFollowAPublicVideo)
{
    linksArrive();
    for (auto index : {ShareView::YOUTUBE, ShareView::VIMEO, ShareView::FACEBOOK, ShareView::TWITTER})
        EXPECT_EQ(row(index).spinner(), nullptr);
    EXPECT_NE(row(ShareView::YOUTUBE).privateBox(), nullptr);
    EXPECT_EQ(row(ShareView::YOUTUBE).connectButton(), nullptr);
    EXPECT_EQ(row(ShareView::VIMEO).privateBox(), nullptr);
    ASSERT_NE(row(ShareView::VIMEO).connectButton(), nullptr);
    // Facebook and Twitter have no private choice and are linked: neither box nor button.
    EXPECT_EQ(row(ShareView::FACEBOOK).privateBox(), nullptr);
    EXPECT_EQ(row(ShareView::FACEBOOK).connectButton(), nullptr);
    EXPECT_TRUE(enabled(ShareView::YOUTUBE));
    EXPECT_FALSE(enabled(ShareView::VIMEO));
    // Each loaded "active" state is reported.
    EXPECT_EQ(std::count(usage->lines.begin(), usage->lines.end(), "Share/ConnectToSocialNetwork YouTube success"), 1);

    // The announcements wait for a public video.
    EXPECT_FALSE(enabled(ShareView::FACEBOOK));
    EXPECT_FALSE(enabled(ShareView::TWITTER));
    EXPECT_FALSE(row(ShareView::YOUTUBE).privateBox()->enabled());
    check(ShareView::YOUTUBE);
    EXPECT_TRUE(row(ShareView::YOUTUBE).privateBox()->enabled());
    EXPECT_TRUE(enabled(ShareView::FACEBOOK));
    EXPECT_TRUE(enabled(ShareView::TWITTER));
    check(ShareView::FACEBOOK);
    EXPECT_TRUE(screen->messageBox()->enabled());

    // Making the only video private takes them away again; Facebook's check no longer counts.
    tap(*row(ShareView::YOUTUBE).privateBox());
    settleLayout();
    EXPECT_TRUE(screen->option(ShareView::YOUTUBE)->isPrivate());
    EXPECT_FALSE(enabled(ShareView::FACEBOOK));
    EXPECT_FALSE(enabled(ShareView::TWITTER));
    EXPECT_TRUE(screen->option(ShareView::FACEBOOK)->selected());
    EXPECT_FALSE(row(ShareView::FACEBOOK).checkBox()->enabled());
    EXPECT_FALSE(screen->messageBox()->enabled());

    // With the channel unchecked, a private YouTube video still gives something to publish.
    check(ShareView::LUMACUT);
    EXPECT_TRUE(screen->publishButton()->enabled());
    auto token = publish();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->destination(), "youtube=private");
    EXPECT_FALSE(token->shareOnFacebook);
    EXPECT_FALSE(token->shareOnTwitter);
}

TEST_F(ShareScreen, ConnectAsksForTheLinkAndTheRowFollowsItsState)
{
    linksArrive();
    auto connect = row(ShareView::VIMEO).connectButton();
    ASSERT_NE(connect, nullptr);
    tap(*connect);
    const auto connects = executedNamed("socialConnect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].argument.asNative<applications::cms::models::connections::Connection>(), context->vimeo());
    EXPECT_NE(std::find(usage->lines.begin(), usage->lines.end(), "Share/ConnectToSocialNetwork Vimeo"), usage->lines.end());

    // The link turns active: the option is offered, with its private box, and Connect goes away.
    context->vimeo()->load(linked(true));
    settleLayout();
    EXPECT_TRUE(enabled(ShareView::VIMEO));
    EXPECT_EQ(row(ShareView::VIMEO).connectButton(), nullptr);
    EXPECT_NE(row(ShareView::VIMEO).privateBox(), nullptr);
}

TEST_F(ShareScreen, TheMessageBoxEmptiesOnFocusAndKeepsWhatIsTyped)
{
    linksArrive();
    // Disabled, focusing it changes nothing.
    focusMessage();
    EXPECT_EQ(screen->messageBox()->text(), DEFAULT_MESSAGE);
    leaveMessage();

    check(ShareView::YOUTUBE);
    check(ShareView::TWITTER);
    ASSERT_TRUE(screen->messageBox()->enabled());
    focusMessage();
    EXPECT_EQ(screen->messageBox()->text(), "");
    // Left blank, the default comes back; the request then carries no message.
    type("   ");
    leaveMessage();
    EXPECT_EQ(screen->messageBox()->text(), DEFAULT_MESSAGE);
    auto token = publish();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->shareMessage, "");
    EXPECT_TRUE(token->shareOnTwitter);

    focusMessage();
    type(" my film ");
    // The screen committing its properties while the user types loses nothing.
    screen->invalidateProperties();
    settleLayout();
    EXPECT_EQ(screen->messageBox()->text(), " my film ");
    leaveMessage();
    token = publish();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->shareMessage, " my film ");

    // The same share coming back keeps the text; a new share starts from the default message.
    context->setSnapshot(Variant::native(snapshot));
    settleLayout();
    EXPECT_EQ(screen->messageBox()->text(), " my film ");
    auto next = std::make_shared<ShareToken>();
    next->name = "Dunes";
    context->setCurrentShare(next);
    context->setSnapshot(Variant("file:///tmp/thumb.jpg"));
    settleLayout();
    EXPECT_EQ(screen->messageBox()->text(), DEFAULT_MESSAGE);
    EXPECT_EQ(screen->nameInput()->text(), "Dunes");
    EXPECT_EQ(screen->picture()->urlSource(), "file:///tmp/thumb.jpg");
}

TEST_F(ShareScreen, PublishBuildsTheExportRequestAndHandsTheShareOn)
{
    // Only the channel.
    auto token = publish();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->destination(), "homepage");
    EXPECT_EQ(token->shareMessage, "");
    EXPECT_TRUE(token->useTheme);
    EXPECT_TRUE(share->enabled);
    EXPECT_EQ(share->name, "Beach");
    EXPECT_EQ(token->name(), "");
    EXPECT_EQ(token->contentItemId(), 0);

    // The channel and a private YouTube video, under a new name, without a theme.
    linksArrive();
    check(ShareView::YOUTUBE);
    tap(*row(ShareView::YOUTUBE).privateBox());
    settleLayout();
    tap(*screen->nameInput());
    screen->nameInput()->setText("Beach day");
    share->themeId = 0;
    token = publish();
    ASSERT_TRUE(token);
    auto destinations = token->destination();
    EXPECT_TRUE(destinations == "homepage,youtube=private" || destinations == "youtube=private,homepage") << destinations;
    EXPECT_FALSE(token->useTheme);
    EXPECT_EQ(share->name, "Beach day");
    EXPECT_EQ(executedNamed("clearPublish").size(), 2u);

    // Back returns to the themes screen.
    tap(*screen->backButton());
    const auto changes = executedNamed("changeView");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].argument.toInt(), projects::cinefoldMobile::utils::LumacutCameraConstants::THEMES);
}

}  // namespace
}  // namespace screenstest
