/*
 * Drives the sandbox through its upload, content and CDN ports and the RPC connection, and checks
 * what it keeps. An upload takes a ticket from the connection, posts bytes to the upload port
 * under it, then asks the connection to store the file, which yields the item id. Some tests
 * destroy the sandbox and start it again on the same data to see what survived; they must sign in
 * and connect anew. Others set faults through the content port and check that the next try
 * recovers, or read the system's socket table to see which addresses are bound.
 */
#include "SandboxFixture.h"

#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/ContentItemObjectDataEvent.h"
#include "services/rpc/events/ExportEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/events/RPCFileUploadEvent.h"
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <regex>
#include <set>

using platform::core::Variant;
using namespace services::rpc::events;

namespace {

// Uploads, the stored state across a restart, the test controls and the bound address.
class SandboxStateTest : public sandboxtest::SandboxFixture {
protected:
    // A failed assertion returns from this helper only, not from the test that called it.
    void signInAndOpen()
    {
        ASSERT_NE(signIn("demo", "demo").find("<success>true</success>"), std::string::npos);
        openConnection();
        ASSERT_TRUE((answer<RPCEvent>(RPCEvent::APPLICATION_CONTEXT, [&] { connection().getApplicationContext(); })));
    }

    // Asks for one ticket and cuts it out of the XML reply. Without a match it records a failure
    // and returns an empty string.
    std::string ticket()
    {
        auto event = answer<RPCFileUploadEvent>(RPCFileUploadEvent::TICKETS_LOADED, [&] { connection().getFileUploadTickets(1); });
        std::smatch match;
        // The match points into this string, so the string needs a name and must live as long as
        // the match is read.
        const std::string xml = event ? event->tokent()->result().toString() : std::string();
        EXPECT_TRUE(std::regex_search(xml, match, std::regex("<ticket>([^<]+)</ticket>"))) << xml;
        return match.size() > 1 ? match[1].str() : std::string();
    }

    // A one-request upload (part 0) or a numbered part in the upload road's multipart form.
    httplib::Result upload(const std::string& ticket, const std::string& fileName, const std::string& bytes, int part = 0)
    {
        const std::string b = "sandboxboundary";
        const std::string crlf = "\r\n";
        // A whole upload names the form field after the file itself, while a numbered part uses a
        // fixed field name.
        const std::string field = part > 0 ? "Filedata" : fileName;
        // The line break before each boundary belongs to the delimiter, not to the file's bytes.
        // The boundary text must not occur in the uploaded bytes, as nothing here checks for it.
        const std::string body = "--" + b + crlf + "Content-Disposition: form-data; name=\"Filename\"" + crlf + crlf
            + fileName + crlf + "--" + b + crlf + "Content-Disposition: form-data; name=\"" + field
            + "\"; filename=\"" + fileName + "\"" + crlf + "Content-Type: application/octet-stream" + crlf
            + "Content-Transfer-Encoding: binary" + crlf + crlf + bytes + crlf + "--" + b + crlf
            + "Content-Disposition: form-data; name=\"Upload\"" + crlf + crlf + "Submit Query" + crlf + "--" + b + "--";
        httplib::Client client("127.0.0.1", sandbox->uploadPort());
        httplib::Headers headers = {{"X-File-Name", fileName}};
        // A part differs from a whole upload in these headers, in the field name and in the part
        // number in the address.
        if (part > 0) {
            headers.emplace("Accept-Charset", "*");
            headers.emplace("Accept-Encoding", "*");
        }
        return client.Post(("/upload?ticket=" + ticket + "&cache-breaker=1" + (part > 0 ? "&part=" + std::to_string(part) : ""))
                               .c_str(),
            headers, body, ("multipart/form-data; boundary=" + b).c_str());
    }

    // The storeFileStart reply.
    std::string storeReply(const std::string& ticket)
    {
        auto event = answer<RPCFileUploadEvent>(
            RPCFileUploadEvent::STORE_FILE_START, [&] { connection().storeFileStart(ticket, Variant::object()); });
        return event ? event->tokent()->result().toString() : std::string();
    }

    // Expects the finished mark directly followed by the item id, so an error reply records a
    // failure and gives -1. Callers therefore assert that the id is above zero.
    double store(const std::string& ticket)
    {
        std::smatch match;
        const std::string xml = storeReply(ticket);
        EXPECT_TRUE(std::regex_search(xml, match, std::regex("<done>true</done><contentItemId>(\\d+)<"))) << xml;
        return match.size() > 1 ? std::stod(match[1].str()) : -1;
    }
};

}  // namespace

TEST_F(SandboxStateTest, AnUploadIsStoredUnderAGeneratedNameAndKeptWithTheProjectsAcrossARestart)
{
    signInAndOpen();
    // The files the reset seeded (the demo movie's media, thumbnails and waveform).
    std::set<std::string> seeded;
    // Taken before the upload, so that the later comparison leaves just the files this test added.
    for (auto& entry : std::filesystem::directory_iterator(sandbox->filesFolder()))
        seeded.insert(entry.path().filename().string());
    // The steps to parent folders must survive as plain text in the title and have no say in where
    // the file lands.
    const std::string clientName = "../../escape attempt.png";
    // A PNG signature and 3000 filler bytes, 3008 in all. The signature contains a line break, so
    // a transfer that treats the body as text would alter it.
    const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\x7f');
    const std::string issued = ticket();
    for (const std::string forged : {"../../outside", "T0"}) {  // only tickets the sandbox issued take a file
        auto refused = upload(forged, clientName, bytes);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << forged;
    }
    auto sent = upload(issued, clientName, bytes);
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 200) << sent->body;
    const double itemId = store(issued);
    ASSERT_GT(itemId, 0);
    const double projects = connection().applicationContext()->userProjectsFolderId();
    // A project is created as well, so the restart is checked for project data and not only for
    // files.
    ASSERT_TRUE((answer<CollaborationSpaceEvent>(CollaborationSpaceEvent::COLLABORATION_SPACE_CREATED,
        [&] { connection().createCollaborationSpace("Kept", "", projects); })));

    // One stored file, under a name of the sandbox's own, and nothing outside the data folder.
    std::vector<std::string> stored;
    for (auto& entry : std::filesystem::directory_iterator(sandbox->filesFolder()))
        if (!seeded.count(entry.path().filename().string()))
            stored.push_back(entry.path().filename().string());
    ASSERT_EQ(stored.size(), 1u);
    // Only the extension is taken from the client's name; the rest is generated.
    EXPECT_TRUE(std::regex_match(stored[0], std::regex("f[0-9a-f]+\\.png"))) << stored[0];
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escape attempt.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "escape attempt.png"));

    // The connection closes and the old sandbox is destroyed before a new one opens the same data.
    // Passing false keeps that data, so whatever is found afterwards was read back from disk.
    closeConnection();
    sandbox.reset();
    startSandbox(false);
    signInAndOpen();

    auto list = answer<ChildrenOfContentItemLoadedEvent>(ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM,
        [&] { connection().getCollaborationSpacesFromFolderRecursively(projects); });
    ASSERT_TRUE(list);
    std::vector<std::string> titles;
    for (auto& child : list->children())
        titles.push_back(child.asNative<services::rpc::models::ContentItem>()->title());
    // The three seeded projects come first and the new one last; the comparison checks the order
    // too.
    EXPECT_EQ(titles, (std::vector<std::string>{"Holiday", "Birthday", "Team film", "Kept"}));

    auto data = answer<ContentItemObjectDataEvent>(ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED,
        [&] { connection().getContentItemObjectData(itemId); });
    ASSERT_TRUE(data);
    EXPECT_EQ(data->tokent()->result().get("title").toString(), clientName);  // a title, never a path
    httplib::Client cdn("127.0.0.1", sandbox->cdnPort());
    // The id is held as a double, and to_string would write 12 as "12.000000", so it is converted
    // to an integer first.
    auto media = cdn.Get(("/media/" + std::to_string(std::int64_t(itemId))).c_str());
    ASSERT_TRUE(media);
    EXPECT_EQ(media->status, 200);
    EXPECT_EQ(media->body, bytes);
}

TEST_F(SandboxStateTest, TheFaultControlsEachSpoilTheNextTryOnly)
{
    // The fault is used up by the first sign-in. The second is refused for its wrong password, and
    // the third, inside signInAndOpen, must succeed.
    fault("refuseSignIn");
    EXPECT_NE(signIn("demo", "demo").find("<success>false</success>"), std::string::npos);
    EXPECT_NE(signIn("demo", "wrong").find("<success>false</success>"), std::string::npos);
    signInAndOpen();

    const std::string issued = ticket();
    fault("cutNextUpload");
    auto cut = upload(issued, "clip.mp4", "bytes");
    ASSERT_TRUE(cut);
    EXPECT_NE(cut->status, 200);
    // The ticket is not spent by the cut upload, so the same one is accepted again.
    auto again = upload(issued, "clip.mp4", "bytes");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);

    // The same job is sent twice: the fault rejects the first, and the second must be queued with
    // no reset in between.
    fault("failExport");
    EXPECT_TRUE((answer<ExportEvent>(ExportEvent::MOVIE_REJECTED,
        [&] { connection().enqueueMovieExportJob(Variant::object({{"useTheme", true}})); })));
    EXPECT_TRUE((answer<ExportEvent>(ExportEvent::MOVIE_ENQUEUED,
        [&] { connection().enqueueMovieExportJob(Variant::object({{"useTheme", true}})); })));

    httplib::Client client("127.0.0.1", sandbox->contentPort());
    auto unknown = client.Post("/sandbox/fault?kind=melt");
    ASSERT_TRUE(unknown);
    // A misspelled fault is refused, so a test can't go on believing that it set one.
    EXPECT_EQ(unknown->status, 400);
}

TEST_F(SandboxStateTest, HeldApplicationContextAnswersOnceReleased)
{
    signInAndOpen();
    fault("holdContext");
    // Taken before the thread starts its 400 ms sleep, so an answer that was truly held can't
    // arrive less than 400 ms after this moment.
    const auto asked = std::chrono::steady_clock::now();
    // The call below waits for its answer on this thread, so the release has to come from another.
    // The port is copied in, which keeps the thread away from the sandbox object.
    std::thread release([port = sandbox->contentPort()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        httplib::Client client("127.0.0.1", port);
        client.Post("/sandbox/fault?kind=holdContext&off=true");
    });
    auto held = answer<services::rpc::events::RPCEvent>(
        services::rpc::events::RPCEvent::APPLICATION_CONTEXT, [&] { connection().getApplicationContext(); });
    // Joined before the checks, since destroying a thread that is still joinable ends the whole
    // program.
    release.join();
    EXPECT_TRUE(held);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(400));
}

TEST_F(SandboxStateTest, EveryPortListensOnTheLoopbackAddressOnly)
{
    // This table exists on Linux only; elsewhere the next assertion fails.
    std::ifstream table("/proc/net/tcp");
    ASSERT_TRUE(table);
    std::string text((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
    for (int port : {sandbox->contentPort(), sandbox->uploadPort(), sandbox->cdnPort()}) {
        char hex[8];
        // The table writes ports as four uppercase hex digits, so 8080 appears as 1F90.
        std::snprintf(hex, sizeof hex, "%04X", port);
        // Listening sockets (state 0A) on this port: only 127.0.0.1.
        std::regex listening(std::string("\\s([0-9A-F]{8}):") + hex + " 00000000:0000 0A");
        std::vector<std::string> addresses;
        for (std::sregex_iterator it(text.begin(), text.end(), listening), end; it != end; ++it)
            addresses.push_back((*it)[1]);
        EXPECT_EQ(addresses, std::vector<std::string>{"0100007F"}) << port;
    }
    // Without IPv6 this file may be absent; the text is then empty and the check below passes.
    std::ifstream table6("/proc/net/tcp6");
    std::string text6((std::istreambuf_iterator<char>(table6)), std::istreambuf_iterator<char>());
    char hex[8];
    std::snprintf(hex, sizeof hex, ":%04X ", sandbox->contentPort());
    EXPECT_EQ(text6.find(hex), std::string::npos);
}

TEST_F(SandboxStateTest, ACutPartKeepsNothingAndTheStoredItemShowsInStatusAndPages)
{
    signInAndOpen();
    const std::string issued = ticket();
    httplib::Client uploads("127.0.0.1", sandbox->uploadPort());
    // Longer than the 1000 bytes set for the cut below, so the break falls inside the body.
    const std::string part(4000, 'p');
    // Sends the bytes bare, without the multipart form, so the second try is checked only for no
    // longer being cut, not for being accepted.
    auto post = [&](const std::string& breaker) {
        return uploads.Post(("/upload?ticket=" + issued + "&part=2&cache-breaker=" + breaker).c_str(), part,
            "application/octet-stream");
    };
    httplib::Client content("127.0.0.1", sandbox->contentPort());
    ASSERT_TRUE(content.Post("/sandbox/fault?kind=cutPart&part=2&after=1000"));
    auto cut = post("first");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->status, 503);
    // The next try of the part is read whole (and judged by the upload road's own checks).
    auto next = post("second");
    ASSERT_TRUE(next);
    EXPECT_NE(next->status, 503);

    auto status = [&] {
        // Asks about two tickets, one of them never issued. The expected replies hold a single
        // status, so an unknown ticket is left out and not reported as an error.
        auto event = answer<RPCFileUploadEvent>(
            RPCFileUploadEvent::STATUS, [&] { connection().getStoreFileStatusForEC2({issued, "Tnobody"}); });
        return event ? event->tokent()->result().toString() : std::string();
    };
    // No progress after both tries shows that neither left any bytes under the ticket.
    EXPECT_EQ(status(), "<statuses><status><ticket>" + issued + "</ticket><done>false</done><progress>0</progress></status></statuses>");
    ASSERT_TRUE(upload(issued, "clip.mp4", "the clip's bytes"));
    const double id = store(issued);
    ASSERT_GT(id, 0);
    EXPECT_EQ(status(), "<statuses><status><ticket>" + issued + "</ticket><done>true</done><progress>100</progress><contentItemID>"
        + std::to_string(std::int64_t(id)) + "</contentItemID></status></statuses>");

    auto items = content.Get(("/sandbox/items?from=" + std::to_string(std::int64_t(id))).c_str());
    ASSERT_TRUE(items);
    EXPECT_NE(items->body.find("\"title\":\"clip.mp4\""), std::string::npos) << items->body;
    // The upload named no folder, yet the stored item must appear under the one titled "media".
    EXPECT_NE(items->body.find("\"parentTitle\":\"media\""), std::string::npos) << items->body;
    EXPECT_NE(items->body.find("\"hasFile\":true"), std::string::npos) << items->body;
    auto missing = content.Get("/sandbox/text?id=999999");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(SandboxStateTest, ReceivedPartsOutliveARestartAndAFileWithAGapIsNeverStored)
{
    // Part n starts at (n - 1) * CHUNK, so part 3 starts at 10485760 and its 100 bytes end at
    // 10485860.
    constexpr std::size_t CHUNK = 5242880;
    signInAndOpen();
    const std::string issued = ticket();
    const std::string first(CHUNK, 'a');
    const std::string second(CHUNK, 'b');
    const std::string third(100, 'c');
    // Part 2 is left out on purpose to make the gap. The pairs hold pointers, so the large strings
    // are not copied.
    for (auto [part, bytes] : {std::pair{1, &first}, std::pair{3, &third}}) {
        auto sent = upload(issued, "clip.mp4", *bytes, part);
        ASSERT_TRUE(sent);
        ASSERT_EQ(sent->status, 200) << sent->body;
    }

    // The sandbox stops and starts again on its data: it still holds parts 1 and 3, and says so.
    closeConnection();
    sandbox.reset();
    startSandbox(false);
    signInAndOpen();
    httplib::Client uploads("127.0.0.1", sandbox->uploadPort());
    auto status = uploads.Get(("/status?ticket=" + issued).c_str());
    ASSERT_TRUE(status);
    // The ranges here exclude their end: [0,5242880] covers bytes 0 to 5242879. The error message
    // below names the missing bytes with both ends included, hence 10485759.
    EXPECT_NE(status->body.find("\"bytesTotal\":5242880,\"received\":[[0,5242880],[10485760,10485860]]"), std::string::npos)
        << status->body;

    // Storing it now would leave part 2 as zeros: the store fails and the file stays unstored.
    const std::string refused = storeReply(issued);
    EXPECT_NE(refused.find("<error>the upload is incomplete: bytes 5242880 to 10485759 are missing</error>"), std::string::npos)
        << refused;
    EXPECT_EQ(refused.find("<done>true</done>"), std::string::npos);

    // Neither the restart nor the refused store uses up the ticket, so the missing part can still
    // be sent and the store tried again.
    auto sent = upload(issued, "clip.mp4", second, 2);
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 200);
    const double id = store(issued);
    ASSERT_GT(id, 0);
    httplib::Client cdn("127.0.0.1", sandbox->cdnPort());
    auto media = cdn.Get(("/media/" + std::to_string(std::int64_t(id))).c_str());
    ASSERT_TRUE(media);
    // Compared inside EXPECT_TRUE so that a failure prints the body's size and not more than ten
    // million characters.
    EXPECT_TRUE(media->body == first + second + third) << media->body.size();
}
