// Upload throughput: a 100 MiB file in 20 parts through the resumable upload client and the platform's
// HTTP client, against curl posting the same 20 part bodies to the same loopback upload route in one
// run, once streamed from the files (-T) and once read into memory first (--data-binary). Both sides
// send the same 20 requests and are timed alike, from the first part's first byte to the confirmation of
// the last part: the client by its own progress events, curl by the transfer times it reports itself
// (so that neither the start of the curl process nor its connect is counted); the byte-for-byte checks
// and the removal of the received files lie outside both timings. The client's whole upload (ticket
// call, start delay, store) is printed beside it. The sides take turns in alternating order, round after
// round, and the median of the rounds' time ratios is reported. The server runs in a child process, so
// that the resident memory measured is the client's own.
#include "PeerRounds.h"

#include "support/amf/AmfEndpoint.h"
#include "support/server/LoopbackServer.h"
#include "support/upload/UploadRoutes.h"
#include "support/upload/UploadServerState.h"

#include "application/fileUploader/IFIleUploadProgress.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/mobile/uploader/ResumableUploadManager.h"
#include "foundation/application/ApplicationParameters.h"
#include "platform/core/Event.h"
#include "platform/files/File.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/RemoteObjectFactory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t CHUNK = 5242880;
constexpr std::size_t PARTS = 20;
// The file writes of both sides' uploads now and then slow down several times over for a whole upload (the
// system hands pages freed by the previous upload's removal back to the host): the median of enough rounds
// leaves such rounds out.
constexpr int ROUNDS = 9;
// Throughput at least 1.2 times curl -T's and 1.5 times curl --data-binary's: time ratios client/curl.
constexpr double STREAMED_TARGET = 1 / 1.2;
constexpr double BUFFERED_TARGET = 1 / 1.5;
constexpr double GROWTH_LIMIT_MIB = 32;

using Clock = std::chrono::steady_clock;

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

bool sameContent(const std::string& a, const std::string& b)
{
    std::ifstream x(a, std::ios::binary);
    std::ifstream y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

// The upload server and the content server's AMF endpoint, until the parent closes the pipe.
[[noreturn]] void serve(const std::string& folder, int portPipe, int stopPipe)
{
    test::LoopbackServer server;
    test::AmfEndpoint endpoint(server);
    test::UploadServerState state(folder);
    test::UploadRoutes routes(server, state);
    routes.setKeepRecord(false);
    endpoint.answer("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint.answer("storeFileStart", test::UploadRoutes::storeFileStartDone(1));
    endpoint.answer("getStoreFileStatusForEC2", test::AmfAnswer::result("<ok/>"));
    endpoint.answer("keepAlive", test::UploadRoutes::keepAliveAnswer());
    std::uint16_t port = server.port();
    [[maybe_unused]] auto written = ::write(portPipe, &port, sizeof port);
    char byte;
    while (::read(stopPipe, &byte, 1) > 0) {
    }
    std::_Exit(0);
}

// The part bodies as the upload client writes them, each in a file for curl.
std::vector<std::string> writePartBodies(const std::string& source, const std::string& folder, const std::string& boundary)
{
    std::ifstream in(source, std::ios::binary);
    std::vector<std::string> paths;
    std::string data(CHUNK, '\0');
    for (std::size_t part = 1; part <= PARTS; ++part) {
        in.read(data.data(), CHUNK);
        std::string path = folder + "/part" + std::to_string(part);
        std::ofstream out(path, std::ios::binary);
        out << "--" << boundary << "\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nbig.mp4\r\n--" << boundary
            << "\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"big.mp4\"\r\n"
            << "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n";
        out.write(data.data(), in.gcount());
        out << "\r\n--" << boundary << "\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n--"
            << boundary << "--";
        paths.push_back(path);
    }
    return paths;
}

// The 20 part bodies in one curl run (one connection), streamed from their files or read whole first.
// Returns the seconds from the first part's first byte to the last part's answer, as curl reports them:
// the sum of the transfers' times less the first transfer's connect.
double curlUpload(const std::string& baseUrl, const std::vector<std::string>& bodies, const std::string& boundary,
    const std::string& ticket, bool streamed, const std::string& timesFile)
{
    const std::string each = " -s -S --fail -o /dev/null -w '%{time_pretransfer} %{time_total}\\n'";
    std::string command = "curl" + each;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i > 0)
            command += " --next" + each;
        command += " -H 'Expect:' -H 'x-file-name: big.mp4' -H 'Accept-Charset: *' -H 'Accept-Encoding: *'"
                   " -H 'Content-type: multipart/form-data; boundary="
            + boundary + "'" + (streamed ? " -X POST -T " : " --data-binary @") + bodies[i] + " '" + baseUrl
            + "/upload?&ticket=" + ticket + "&cache-breaker=X&part=" + std::to_string(i + 1) + "'";
    }
    command += " > " + timesFile;
    int status = std::system(command.c_str());
    if (status != 0) {
        std::fprintf(stderr, "curl failed (%d)\n", status);
        std::exit(2);
    }
    std::ifstream times(timesFile);
    double pretransfer = 0;
    double total = 0;
    double first = -1;
    double seconds = 0;
    std::size_t transfers = 0;
    while (times >> pretransfer >> total) {
        if (first < 0)
            first = pretransfer;
        seconds += total;
        ++transfers;
    }
    if (transfers != bodies.size()) {
        std::fprintf(stderr, "curl reported %zu transfers of %zu\n", transfers, bodies.size());
        std::exit(2);
    }
    return seconds - first;
}

// A progress view that notes when the client starts sending the file.
class StartMark : public application::fileUploader::IFIleUploadProgress {
public:
    void uploadDone() override {}
    bool cancelAllEnabled() const override { return false; }
    void setCancelAllEnabled(bool) override {}
    application::fileUploader::FileReferenceTicketListPtr uploadList() const override { return nullptr; }
    void setUploadList(application::fileUploader::FileReferenceTicketListPtr) override {}
    void setTotalSize(double) override {}
    void setTotalSizeUploaded(double) override {}
    void setTotalItems(int) override {}
    void setCurrentItem(int) override
    {
        if (!marked)
            started = Clock::now();
        marked = true;
    }
    void setCurrentItemSize(double) override {}
    void setCurrentItemSizeUploaded(double) override {}

    Clock::time_point started;
    bool marked = false;
};

// The client's side: one upload through a fresh manager, checked byte for byte at the server.
class ClientSide {
public:
    ClientSide(std::shared_ptr<platform::runtime::ManualDriver> driver, std::string source, std::string serverFolder)
        : m_driver(std::move(driver)), m_source(std::move(source)), m_serverFolder(std::move(serverFolder))
    {
        m_baseline = m_peak = residentMiB();
    }

    void upload()
    {
        using application::fileUploader::FileReferenceTicket;
        using application::fileUploader::events::FileUploadEvent;
        auto manager = std::make_shared<applications::mobile::uploader::ResumableUploadManager>();
        manager->initialize();
        auto mark = std::make_shared<StartMark>();
        manager->setFileUploadProgress(mark);
        bool done = false;
        bool sent = false;
        Clock::time_point sentAt;
        std::shared_ptr<FileReferenceTicket> entry;
        platform::core::Listener watch;
        manager->addEventListener(FileUploadEvent::UPLOAD_START, [&](platform::core::Event& e) {
            entry = static_cast<FileUploadEvent&>(e).detail.at(0).asNative<FileReferenceTicket>();
            watch = entry->addEventListener(FileUploadEvent::STATUS_CHANGED, [&](platform::core::Event&) {
                // Sent and confirmed: queued again, to be stored.
                if (!sent && entry->uploadProgress() >= 100
                    && entry->status() == application::fileUploader::enums::FileUploadConstants::CAPTION_QUEUED) {
                    sent = true;
                    sentAt = Clock::now();
                }
            });
        });
        manager->addEventListener(FileUploadEvent::FILE_UPLOAD_DONE, [&](platform::core::Event&) { done = true; });
        auto start = Clock::now();
        manager->uploadFile(platform::files::File(m_source));
        while (!done) {
            // The start delay of the upload runs in virtual time; transfers run in real time.
            if (!m_driver->runUntil([&] { return done; }, 5))
                m_driver->advance(100);
            m_peak = std::max(m_peak, residentMiB());
        }
        auto end = Clock::now();
        if (entry)
            entry->removeEventListener(FileUploadEvent::STATUS_CHANGED, watch);
        if (!entry || !sent || entry->status() != application::fileUploader::enums::FileUploadConstants::CAPTION_FINISHED_FILE
            || !sameContent(m_source, m_serverFolder + "/" + entry->ticket())) {
            std::fprintf(stderr, "the upload did not arrive whole\n");
            std::exit(2);
        }
        std::filesystem::remove(m_serverFolder + "/" + entry->ticket());
        m_transfer = std::chrono::duration<double>(sentAt - mark->started).count();
        m_whole.push_back(std::chrono::duration<double>(end - start).count());
    }

    // The seconds of the last upload's 20 parts.
    double transferSeconds() const { return m_transfer; }
    double medianWholeSeconds() const { return peer_rounds::median(m_whole); }
    double memoryGrowth() const { return m_peak - m_baseline; }

private:
    std::shared_ptr<platform::runtime::ManualDriver> m_driver;
    std::string m_source;
    std::string m_serverFolder;
    double m_baseline = 0;
    double m_peak = 0;
    double m_transfer = 0;
    std::vector<double> m_whole;
};

// Side-by-side rounds as peer_rounds::compare runs them, each side timed by its own transfer.
peer_rounds::Outcome compare(ClientSide& client, const std::function<double()>& peer)
{
    client.upload();
    peer();
    std::vector<double> ours, theirs, ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        double a = 0;
        double b = 0;
        auto runClient = [&] {
            client.upload();
            a = client.transferSeconds();
        };
        auto runPeer = [&] { b = peer(); };
        if (round % 2 == 0) {
            runClient();
            runPeer();
        } else {
            runPeer();
            runClient();
        }
        ours.push_back(a);
        theirs.push_back(b);
        ratios.push_back(a / b);
    }
    std::printf("  rounds, client/curl ms:");
    for (int round = 0; round < ROUNDS; ++round)
        std::printf(" %.0f/%.0f", ours[round] * 1e3, theirs[round] * 1e3);
    std::printf("\n");
    return {peer_rounds::median(ours), peer_rounds::median(theirs), peer_rounds::median(ratios)};
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / ("upload-bench-" + std::to_string(::getpid()))).string();
    const std::string serverFolder = folder + "/server";
    std::filesystem::create_directories(serverFolder);
    std::string source = folder + "/big.mp4";
    {
        std::mt19937_64 random(1);
        std::vector<std::uint64_t> block(CHUNK / 8);
        std::ofstream out(source, std::ios::binary);
        for (std::size_t part = 0; part < PARTS; ++part) {
            for (auto& word : block)
                word = random();
            out.write(reinterpret_cast<const char*>(block.data()), CHUNK);
        }
    }

    int portPipe[2];
    int stopPipe[2];
    if (::pipe(portPipe) != 0 || ::pipe(stopPipe) != 0)
        return 2;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(stopPipe[1]);
        serve(serverFolder, portPipe[1], stopPipe[0]);
    }
    ::close(stopPipe[0]);
    std::uint16_t port = 0;
    if (::read(portPipe[0], &port, sizeof port) != sizeof port)
        return 2;
    std::string baseUrl = "http://127.0.0.1:" + std::to_string(port);

    platform::runtime::EventLoop loop(argc, argv);
    auto driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::set<platform::runtime::Driver>(driver);
    auto& parameters = foundation::application::ApplicationParameters::getInstance();
    parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "my-amf");
    parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, baseUrl + test::AmfEndpoint::PATH);
    services::rpc::RPCResultDispatch::install();
    auto& connection = services::rpc::RPCConnection::getInstance();
    bool opened = false;
    auto openListener = connection.addEventListener(services::rpc::RPCConnection::COMPLETE, [&](platform::core::Event&) { opened = true; });
    connection.init();
    driver->runUntil([&] { return opened; }, 10000);
    connection.removeEventListener(services::rpc::RPCConnection::COMPLETE, openListener);
    application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = baseUrl;

    const std::string boundary = "benchboundaryabcdefghijklmnopqrs";
    std::vector<std::string> bodies = writePartBodies(source, folder, boundary);

    ClientSide client(driver, source, serverFolder);
    int curlRun = 0;
    const std::string timesFile = folder + "/curl-times";
    auto curl = [&](bool streamed) {
        const std::string ticket = "C" + std::to_string(++curlRun);
        const double seconds = curlUpload(baseUrl, bodies, boundary, ticket, streamed, timesFile);
        if (!sameContent(source, serverFolder + "/" + ticket)) {
            std::fprintf(stderr, "curl's upload did not arrive whole\n");
            std::exit(2);
        }
        std::filesystem::remove(serverFolder + "/" + ticket);
        std::filesystem::remove(serverFolder + "/" + ticket + ".received");
        return seconds;
    };

    const double mib = static_cast<double>(CHUNK * PARTS) / 1048576;
    bool held = true;
    for (bool streamed : {true, false}) {
        const std::string peer = streamed ? "curl -T" : "curl --data-binary";
        auto outcome = compare(client, [&] { return curl(streamed); });
        held &= peer_rounds::report("100 MiB in 20 parts, client/curl time", peer, outcome,
            streamed ? STREAMED_TARGET : BUFFERED_TARGET);
        std::printf("  throughput: client %.1f MiB/s, %s %.1f MiB/s: %.2fx (target at least %.1fx)\n",
            mib / outcome.project, peer.c_str(), mib / outcome.peer, 1 / outcome.ratio, streamed ? 1.2 : 1.5);
    }
    std::printf("client's whole upload (tickets, start delay, parts, store): median %.3f s\n", client.medianWholeSeconds());
    const double growth = client.memoryGrowth();
    std::printf("client resident memory growth: %.1f MiB (target below %.0f MiB) %s\n", growth, GROWTH_LIMIT_MIB,
        growth < GROWTH_LIMIT_MIB ? "ok" : "MISSED");
    held &= growth < GROWTH_LIMIT_MIB;

    ::close(stopPipe[1]);
    ::waitpid(child, nullptr, 0);
    std::filesystem::remove_all(folder);
    return held ? 0 : 1;
}
