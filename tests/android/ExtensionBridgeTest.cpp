/*
 * Tests the bridges to the native media and contacts extensions without a device. A scripted host
 * stands in for the native side: it records calls, returns prepared answers, emits status codes
 * and can be told to fail. The bridges are singletons that keep their native context, so the
 * fixture resets them around each test and some tests reset them again to force a new creation.
 * Status events are dispatched on a later turn, which the manual clock triggers. The last test
 * swaps in the desktop host, which reads contacts from a JSON file.
 */
#include "android/LumacutComponents.h"
#include "android/LumacutComponentsEvent.h"
#include "applications/contacts/Contact.h"
#include "applications/contacts/Contacts.h"
#include "support/main/ManualClock.h"
#include "platform/codecs/JSON.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/testing/ScriptedExtensionHost.h"
#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using android::AndroidUtil;
using android::LumacutComponents;
using android::LumacutComponentsEvent;
using platform::core::Variant;
using platform::device::IExtensionHost;
using platform::device::testing::ScriptedExtensionHost;

namespace {

// Installs the scripted host for the length of one test. The member order matters: host is built
// from scripted, so scripted has to be declared before it.
class ExtensionBridgeTest : public ::testing::Test {
protected:
    ExtensionBridgeTest() : scripted(std::make_shared<ScriptedExtensionHost>()), host(scripted)
    {
        LumacutComponents::resetForTests();
        applications::contacts::Contacts::resetForTests();
    }
    ~ExtensionBridgeTest() override
    {
        // The singletons are dropped while the scripted host is still installed, since the members
        // are destroyed after this body.
        LumacutComponents::resetForTests();
        applications::contacts::Contacts::resetForTests();
    }

    // Can be used before the bridge has made its context, which lets a test prepare answers and
    // failures first. It does not count as a creation attempt.
    auto media() { return scripted->context(LumacutComponents::EXTENSION_ID); }
    // Needs at least one recorded call whose first argument is valid JSON text; at() and value()
    // are not guarded here.
    Variant lastArgument() { return platform::codecs::JSON::parse(media()->calls().back().arguments.at(0).toString()).value(); }

    test::ManualClock clock;
    std::shared_ptr<ScriptedExtensionHost> scripted;
    platform::runtime::Services::Scoped<IExtensionHost> host;
    platform::device::DebugConsole::Recorder console;
};

TEST_F(ExtensionBridgeTest, CallsSendOneJSONArgumentWithTheActions)
{
    auto& bridge = LumacutComponents::instance();
    // Has to come before the first call, because that call creates the native context with this
    // type.
    bridge.setContextType("lumacut.camera");
    const std::vector<android::ComponentAction> actions = {{"upload", "Upload to 'Trip'"}, {"share", "Style & share"}};

    bridge.openSelector(actions);
    EXPECT_EQ(media()->calls().back().name, "openSelector");
    ASSERT_EQ(media()->calls().back().arguments.size(), 1u);
    // Parsing and writing the argument again compares its content, not the spacing of the sent
    // text. The quotes and the ampersand in the labels must arrive unchanged.
    EXPECT_EQ(platform::codecs::JSON::stringify(lastArgument()),
        R"({"actions":[{"action":"upload","label":"Upload to 'Trip'"},{"action":"share","label":"Style & share"}]})");

    bridge.openSelector(actions, true);
    // The second parameter adds the select entry to the same kind of argument.
    EXPECT_EQ(lastArgument().get("select").toString(), "multiple");
    bridge.openVideoCamera(actions);
    EXPECT_EQ(media()->calls().back().name, "captureVideo");
    bridge.openPhotoCamera(actions);
    EXPECT_EQ(media()->calls().back().name, "captureImage");
    EXPECT_EQ(lastArgument().get("actions").asArray().size(), 2u);
    bridge.notifyProgress("u1", "clip.mp4", "uploading", 40, true);
    EXPECT_EQ(platform::codecs::JSON::stringify(lastArgument()),
        R"({"uid":"u1","name":"clip.mp4","description":"uploading","progress":40,"isCancelable":true})");
    // A call without data still sends one argument, the JSON text null.
    bridge.getAndroidVersion();
    EXPECT_EQ(media()->calls().back().arguments.at(0).toString(), "null");

    // The native context is made once, with the first context type.
    bridge.setContextType("other");
    bridge.openSelector(actions);
    // The later type neither creates a second context nor changes the first.
    EXPECT_EQ(scripted->creationAttempts(), 1);
    EXPECT_EQ(media()->contextType(), "lumacut.camera");
}

TEST_F(ExtensionBridgeTest, StatusCodesBecomeTypedEventsOnALaterTurn)
{
    auto& bridge = LumacutComponents::instance();
    // This call creates the native context, so that the statuses emitted below reach the bridge.
    bridge.openSelector({});
    std::vector<std::pair<std::string, Variant>> received;
    // One listener serves all the types and keeps the order of arrival. It captures received by
    // reference, so the list must still exist when the deferred events run.
    for (const auto& type : {LumacutComponentsEvent::UPLOAD, LumacutComponentsEvent::SHARE,
             LumacutComponentsEvent::TRIMMED, LumacutComponentsEvent::STARTED, LumacutComponentsEvent::CLOSED,
             LumacutComponentsEvent::UPLOAD_CANCELED, LumacutComponentsEvent::GENERIC})
        bridge.addEventListener(type, [&](platform::core::Event& event) {
            received.emplace_back(event.type(), static_cast<LumacutComponentsEvent&>(event).result());
        });

    // Each row holds the status code, its level text and the expected event type. Codes are
    // case-sensitive: "upload" has its own type, while "Upload" falls through to the generic one.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"upload", R"({"path":"/media/a.mp4"})", LumacutComponentsEvent::UPLOAD},
        {"share", R"({"thumbPath":"/t.jpg","path":"/b.mp4"})", LumacutComponentsEvent::SHARE},
        {"trimmed", R"({"path":"/trimFolder/trim1.mp4"})", LumacutComponentsEvent::TRIMMED},
        {"started", "", LumacutComponentsEvent::STARTED},
        {"completed", "null", LumacutComponentsEvent::CLOSED},
        {"upload_canceled", "42", LumacutComponentsEvent::UPLOAD_CANCELED},
        {"Upload", "word", LumacutComponentsEvent::GENERIC},
    };
    for (const auto& [code, level, type] : cases)
        media()->emitStatus(code, level);
    EXPECT_TRUE(received.empty());  // never during the call
    clock.runDeferred();

    // Stops the test on a wrong count, as the checks below index into the list.
    ASSERT_EQ(received.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(received[i].first, std::get<2>(cases[i])) << std::get<0>(cases[i]);
    EXPECT_EQ(received[0].second.get("path").toString(), "/media/a.mp4");
    EXPECT_EQ(received[1].second.get("thumbPath").toString(), "/t.jpg");
    // Empty text is not valid JSON and arrives as an empty string, whereas the text null in the
    // next row becomes a real null.
    EXPECT_TRUE(received[3].second.isString());
    EXPECT_EQ(received[3].second.toString(), "");
    EXPECT_TRUE(received[4].second.isNull());
    EXPECT_EQ(received[5].second.toNumber(), 42);
    EXPECT_EQ(received[6].second.toString(), "word");
    int warnings = 0;
    for (const auto& line : console.lines())
        warnings += line.rfind("- WARN - JSON not valid, fallback to String: ", 0) == 0;
    EXPECT_EQ(warnings, 2);  // the empty text and the plain word
}

TEST_F(ExtensionBridgeTest, FailingCallsAreCaughtButAFailedCreationReachesTheCaller)
{
    // The failure is set on the same context that the bridge will use, before its first call.
    media()->failCalls("openSelector");
    EXPECT_NO_THROW(LumacutComponents::instance().openSelector({}));
    // The exception is swallowed, but a message about it has to reach the console.
    EXPECT_NE(console.lines().back().find("failed"), std::string::npos);

    LumacutComponents::instance().dispose();
    EXPECT_TRUE(media()->disposed());
    // A call after dispose() must be harmless to the caller as well.
    EXPECT_NO_THROW(LumacutComponents::instance().openPhotoCamera({}));

    // Without this reset the bridge would keep its state and the new creation mode would not be
    // tried.
    LumacutComponents::resetForTests();
    scripted->setCreation(ScriptedExtensionHost::Creation::THROW);
    EXPECT_THROW(LumacutComponents::instance().openSelector({}), platform::Error);
    // The version query does not pass the creation error on; it falls back to 4.
    EXPECT_EQ(AndroidUtil::getAndroidMainVersion(), 4);
}

TEST_F(ExtensionBridgeTest, MainVersionIsTheFirstCharacter)
{
    // The first character is converted to a number: "4.1.2" gives 4, while empty text and a
    // leading space give 0. A letter or an empty Variant gives the fallback 4.
    const std::vector<std::pair<Variant, int>> cases = {
        {"4.1.2", 4}, {"2.3.6", 2}, {"10", 1}, {"", 0}, {" 5", 0}, {"x1", 4}, {Variant(), 4}};
    for (const auto& [version, expected] : cases) {
        // The answer changes on each pass, so the version has to be asked for anew and not
        // remembered.
        media()->answer("getAndroidVersion", version);
        EXPECT_EQ(AndroidUtil::getAndroidMainVersion(), expected) << version.toString();
    }
}

TEST_F(ExtensionBridgeTest, ContactsQuerySendsSixTextsAndGuardsFailures)
{
    using applications::contacts::Contacts;
    auto contacts = scripted->context(Contacts::PACKAGE);
    // The native side returns finished Contact objects in an array, not plain rows of text.
    contacts->answer("query", Variant::array({Variant::native(std::make_shared<applications::contacts::Contact>(
        "7", "Ada", "ada@example.com", "3"))}));

    auto rows = Contacts::instance().queryEmails();
    ASSERT_TRUE(rows.isArray());
    ASSERT_EQ(rows.asArray().size(), 1u);
    const auto& call = contacts->calls().back();
    // The order is fixed: class name, kind of query, columns, selection, selection arguments and
    // sort order.
    ASSERT_EQ(call.arguments.size(), 6u);
    EXPECT_EQ(call.arguments[0].toString(), "com.lumacut.contacts.Contact");
    EXPECT_EQ(call.arguments[1].toString(), "emails");
    EXPECT_EQ(call.arguments[2].toString(), "_id,display_name,data1,photo_id");
    EXPECT_EQ(call.arguments[3].toString(), "in_visible_group > 0");
    EXPECT_TRUE(call.arguments[4].isNull());
    EXPECT_EQ(call.arguments[5].toString(), "display_name");

    Contacts::instance().query("c", "emails", "_id");
    // Parameters left out are sent as empty text, unlike queryEmails(), which sends null for the
    // fifth argument.
    EXPECT_EQ(contacts->calls().back().arguments[3].toString(), "");
    EXPECT_EQ(contacts->calls().back().arguments[4].toString(), "");
    EXPECT_EQ(contacts->calls().back().arguments[5].toString(), "");

    contacts->answer("query", Variant("not rows"));
    // An answer that is not an array gives null, while a failed call gives an empty array, so
    // callers have to expect both.
    EXPECT_TRUE(Contacts::instance().queryEmails().isNull());
    contacts->failCalls("query");
    EXPECT_EQ(Contacts::instance().queryEmails().asArray().size(), 0u);

    // A missing extension gives an empty array, and the next query tries again.
    Contacts::resetForTests();
    scripted->setCreation(ScriptedExtensionHost::Creation::NONE);
    // The context made earlier in this test is already counted, so the check below compares with
    // this value and not with 0.
    const int before = scripted->creationAttempts();
    EXPECT_EQ(Contacts::instance().queryEmails().asArray().size(), 0u);
    EXPECT_EQ(Contacts::instance().queryEmails().asArray().size(), 0u);
    EXPECT_EQ(scripted->creationAttempts(), before + 2);
}

TEST_F(ExtensionBridgeTest, DesktopAddressBookBuildsContactsInOrder)
{
    using applications::contacts::Contact;
    using applications::contacts::Contacts;
    // Replaces the fixture's host for this test. It must be in place before the first use of
    // Contacts, which then creates its context from it.
    platform::runtime::Services::Scoped<IExtensionHost> desktop(std::make_shared<platform::device::DesktopExtensionHost>());
    const auto file = std::filesystem::temp_directory_path() / "share_contacts_test.json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the query reads it.
    std::ofstream(file) << R"([
        {"_id":"2","display_name":"Zed","data1":"zed@example.com","photo_id":"9","in_visible_group":1},
        {"_id":"1","display_name":"Ada","data1":"ada@example.com","photo_id":"","in_visible_group":1},
        {"_id":"3","display_name":"Hidden","data1":"h@example.com","photo_id":"","in_visible_group":0}])";
    platform::device::DesktopExtensionHost::CONTACTS_FILE = file.string();

    auto rows = Contacts::instance().queryEmails();
    // Hidden drops out because its in_visible_group is 0 and the query asks for values above 0.
    ASSERT_EQ(rows.asArray().size(), 2u);
    // Ada comes first although the file lists Zed first, since the rows are sorted by
    // display_name.
    auto ada = rows.asArray()[0].asNative<Contact>();
    ASSERT_TRUE(ada);
    EXPECT_EQ(ada->id, "1");
    EXPECT_EQ(ada->label, "Ada");
    EXPECT_EQ(ada->email, "ada@example.com");
    EXPECT_EQ(ada->photoId, "");
    // The query asks for no phone or thumbnail column, so phone stays empty and thumb undefined.
    EXPECT_EQ(ada->phone, "");
    EXPECT_TRUE(ada->thumb.isUndefined());
    EXPECT_EQ(rows.asArray()[1].asNative<Contact>()->label, "Zed");

    // Any other selection or class name is refused, not interpreted.
    EXPECT_EQ(Contacts::instance().query(Contacts::contactClassName(), "emails", "_id", "1=1 OR x").asArray().size(), 0u);
    EXPECT_EQ(Contacts::instance().query("some.Other", "emails", "_id").asArray().size(), 0u);
    // The path is static and would otherwise still point to the deleted file in later tests.
    platform::device::DesktopExtensionHost::CONTACTS_FILE.clear();
    std::filesystem::remove(file);
}

}  // namespace
