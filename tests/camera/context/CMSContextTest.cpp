/*
 * Checks what a new CMSContext holds and which events its setters dispatch. The fixture builds a
 * context for each test and initializes it before the body runs; record() subscribes to a type and
 * appends what arrives to seen, so one vector comparison checks names, count and order together.
 * Tests that need old and new values add a listener of their own. The command test replaces the
 * shared CustomLogger for its duration, and the last test looks at ProjectEvent without the
 * fixture.
 */
#include "camera/events/ProjectEvent.h"
#include "camera/models/CMSContext.h"

#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Project.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/logging/ILogTarget.h"
#include "projects/cinefoldMobile/utils/Commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using camera::models::CMSContext;
using platform::core::Event;
using platform::core::PropertyChangeEvent;

// Keeps the formatted text of each logged event in arrival order, so a test can count the lines
// and search them.
class Lines : public platform::logging::ILogTarget {
public:
    std::vector<std::string> lines;
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
};

class CMSContextTest : public testing::Test {
protected:
    // Recorders are added in the test bodies, after this call, so whatever initialize() dispatches
    // comes too early to reach seen.
    void SetUp() override { context->initialize(); }

    // The types dispatched on the context, in order; property changes as "propertyChange:<name>".
    void record(const std::string& type)
    {
        context->addEventListener(type, [this](Event& event) {
            // The cast goes by the event's class, not its type string: a PropertyChangeEvent
            // dispatched under another type would get its property name appended too.
            if (auto* change = dynamic_cast<PropertyChangeEvent*>(&event))
                seen.push_back(event.type() + ":" + change->property());
            else
                seen.push_back(event.type());
        });
    }

    // Each call makes a new object, so project(1) called twice gives two different pointers; the
    // tests compare projects by pointer, not by id.
    static std::shared_ptr<applications::cms::models::Project> project(double id)
    {
        auto item = std::make_shared<applications::cms::models::CMSFile::ContentItem>();
        item->addMeta("collspaceId", id);
        return std::make_shared<applications::cms::models::Project>(item);
    }

    std::shared_ptr<CMSContext> context = std::make_shared<CMSContext>();
    std::vector<std::string> seen;
};

TEST_F(CMSContextTest, CurrentProjectAnnouncesOnlyRealChanges)
{
    record("projectChanged");
    record("propertyChange");
    // A new context has no project, so setting null changes nothing and neither event may appear.
    context->setCurrentProject(nullptr);
    EXPECT_TRUE(seen.empty());

    auto first = project(1);
    context->setCurrentProject(first);
    // The order counts here: projectChanged has to arrive before the property change.
    EXPECT_EQ(seen, (std::vector<std::string>{"projectChanged", "propertyChange:currentProject"}));

    seen.clear();
    // The same pointer again is no change. seen was cleared first, so an entry could only come
    // from this call.
    context->setCurrentProject(first);
    EXPECT_TRUE(seen.empty());

    // Leaving a project for none is a real change and dispatches the same pair as setting one.
    context->setCurrentProject(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"projectChanged", "propertyChange:currentProject"}));
    EXPECT_EQ(context->currentProject(), nullptr);
}

TEST_F(CMSContextTest, PropertyChangeOfCurrentProjectCarriesOldAndNew)
{
    auto first = project(1);
    auto second = project(2);
    context->setCurrentProject(first);
    std::shared_ptr<applications::cms::models::Project> oldValue, newValue;
    // Added after first is set, so the listener meets just the switch from first to second.
    context->addEventListener("propertyChange", [&](Event& event) {
        // Unlike record(), this cast is unchecked: it relies on whatever arrives as
        // "propertyChange" being a PropertyChangeEvent.
        auto& change = static_cast<PropertyChangeEvent&>(event);
        oldValue = change.oldValue().asNative<applications::cms::models::Project>();
        newValue = change.newValue().asNative<applications::cms::models::Project>();
    });
    context->setCurrentProject(second);
    EXPECT_EQ(oldValue, first);
    EXPECT_EQ(newValue, second);
}

TEST_F(CMSContextTest, FlagsAndSnapshotAnnounceEverySet)
{
    record("uploadStateChanged");
    record("snapshotCaptured");
    context->setIsUploading(false);
    // These setters don't compare with the old value: false, false, true gives three events, and
    // the same snapshot twice gives two.
    context->setIsUploading(false);
    context->setIsUploading(true);
    context->setSnapshot(std::string("thumb.jpg"));
    context->setSnapshot(std::string("thumb.jpg"));
    EXPECT_EQ(seen, (std::vector<std::string>{"uploadStateChanged", "uploadStateChanged", "uploadStateChanged",
                        "snapshotCaptured", "snapshotCaptured"}));
    EXPECT_TRUE(context->isUploading());
    EXPECT_EQ(context->snapshot().asString(), "thumb.jpg");
}

TEST_F(CMSContextTest, LocalContactsStartAsNoneAndAnnounceEachList)
{
    EXPECT_EQ(context->localContacts(), nullptr);
    std::vector<PropertyChangeEvent> changes;
    context->addEventListener("propertyChange", [&](Event& event) {
        // Stored as copies, so the checks below don't depend on an event object outliving its
        // dispatch.
        changes.push_back(static_cast<PropertyChangeEvent&>(event));
    });
    auto list = std::make_shared<camera::models::ContactList>();
    list->push_back(std::make_shared<applications::contacts::Contact>("1", "Ann", "ann@example.org", "p1"));
    context->setLocalContacts(list);
    // The same list pointer is announced again, in contrast to setCurrentProject(): two calls, two
    // entries.
    context->setLocalContacts(list);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].property(), "localContacts");
    // With no earlier list the old value arrives as undefined rather than as a native null
    // pointer.
    EXPECT_TRUE(changes[0].oldValue().isUndefined());
    EXPECT_EQ(changes[0].newValue().asNative<camera::models::ContactList>(), list);
    EXPECT_EQ(changes[0].source(), context.get());
    EXPECT_EQ(context->localContacts(), list);
}

TEST_F(CMSContextTest, HoldsTheFourConnectionsFromTheStart)
{
    // A fatal assertion, because the name checks below dereference all four pointers.
    ASSERT_TRUE(context->facebook() && context->twitter() && context->youtube() && context->vimeo());
    EXPECT_EQ(context->facebook()->name(), "Facebook");
    EXPECT_EQ(context->twitter()->name(), "Twitter");
    EXPECT_EQ(context->youtube()->name(), "YouTube");
    EXPECT_EQ(context->vimeo()->name(), "Vimeo");
    EXPECT_EQ(context->currentShare(), nullptr);
    EXPECT_FALSE(context->currentPreview().has_value());
}

TEST_F(CMSContextTest, ApplicationContextIsAnnouncedOnTheContext)
{
    record("applicationContext");
    auto reply = platform::core::Variant::object({{"userId", 5.0}, {"userName", "ann"}, {"userRootFolderId", 77.0}});
    context->setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(reply));
    EXPECT_EQ(seen, (std::vector<std::string>{"applicationContext"}));
    // Only the existence of a root is asserted, once a context built from a reply with a root
    // folder id is set.
    ASSERT_TRUE(context->root());
}

TEST_F(CMSContextTest, RegistryRunsCommandsAndOnlyLogsUnknownNames)
{
    using projects::cinefoldMobile::utils::Commands;
    using Factory = foundation::applications::cms::commands::CommandFactory;
    // Clears the shared logger before fetching it, so targets or a level left by an earlier test
    // play no part in the line count.
    foundation::utils::logging::CustomLogger::setInstance(nullptr);
    auto& logger = foundation::utils::logging::CustomLogger::getInstance();
    // A stricter level could drop the messages counted below.
    logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
    auto lines = std::make_shared<Lines>();
    logger.addTarget(lines);

    std::vector<double> slots;
    // A missing slot is stored as -99, so it would stand out: execute() with 3.0 must leave
    // exactly {3}.
    context->commandManager()->registerCommand(Factory::create(Commands::CHANGE_VIEW, std::shared_ptr<void>(),
        [&](const std::optional<platform::core::Variant>& slot) { slots.push_back(slot ? slot->asNumber() : -99); }));
    context->commandManager()->execute(Commands::CHANGE_VIEW, 3.0);
    // Neither this name nor the next is registered. Both calls must return normally and leave one
    // log line each, in call order.
    context->commandManager()->execute(Commands::SHOW_HELP);
    context->commandManager()->execute(Commands::RECORD_AUDIO_BROWSER);
    EXPECT_EQ(slots, (std::vector<double>{3}));
    ASSERT_EQ(lines->lines.size(), 2u);
    EXPECT_NE(lines->lines[0].find("{UNREGISTERED_COMMAND_showHelp}"), std::string::npos);
    EXPECT_NE(lines->lines[1].find("{UNREGISTERED_COMMAND_recordAudioBrowser}"), std::string::npos);
    // Detaches the Lines target from later tests by dropping the logger that holds it.
    foundation::utils::logging::CustomLogger::setInstance(nullptr);
}

TEST(ProjectEvent, TypesAndCopies)
{
    camera::events::ProjectEvent event(camera::events::ProjectEvent::ADD_MEDIA);
    EXPECT_EQ(event.type(), "projectAddMedia");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    auto copy = event.clone();
    // clone() hands back a base pointer; the cast shows that the copy kept the derived class
    // instead of being cut down to a plain event.
    EXPECT_NE(dynamic_cast<camera::events::ProjectEvent*>(copy.get()), nullptr);
    EXPECT_EQ(camera::events::ProjectEvent::INVITE_FRIEND, "projectInviteFriend");
}

}  // namespace
