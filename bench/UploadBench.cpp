// Upload throughput: a 100 MiB file in 20 parts through the resumable upload client and the platform's
// HTTP client, against curl posting the same 20 part bodies to the same loopback upload route. The
// server runs in a child process, so that the resident memory measured is the client's own.
#include "support/amf/AmfEndpoint.h"
#include "support/server/LoopbackServer.h"
#include "support/upload/UploadRoutes.h"
#include "support/upload/UploadServerState.h"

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
constexpr int ROUNDS = 3;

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

double curlSeconds(const std::string& baseUrl, const std::vector<std::string>& bodies, const std::string& boundary, int round)
{
    std::string command = "curl -s -S --fail -o /dev/null";
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i > 0)
            command += " --next -s -S --fail -o /dev/null";
        command += " -H 'Expect:' -H 'x-file-name: big.mp4' -H 'Accept-Charset: *' -H 'Accept-Encoding: *'"
                   " -H 'Content-type: multipart/form-data; boundary="
            + boundary + "' --data-binary @" + bodies[i] + " '" + baseUrl + "/upload?&ticket=C" + std::to_string(round)
            + "&cache-breaker=X&part=" + std::to_string(i + 1) + "'";
    }
    auto start = Clock::now();
    int status = std::system(command.c_str());
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (status != 0) {
        std::fprintf(stderr, "curl failed (%d)\n", status);
        std::exit(2);
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / ("upload-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder + "/server");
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
        serve(folder + "/server", portPipe[1], stopPipe[0]);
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

    double clientBest = 1e9;
    double curlBest = 1e9;
    double baseline = residentMiB();
    double peak = baseline;
    for (int round = 0; round < ROUNDS; ++round) {
        curlBest = std::min(curlBest, curlSeconds(baseUrl, bodies, boundary, round));

        auto manager = std::make_shared<applications::mobile::uploader::ResumableUploadManager>();
        manager->initialize();
        bool done = false;
        std::shared_ptr<application::fileUploader::FileReferenceTicket> entry;
        manager->addEventListener(application::fileUploader::events::FileUploadEvent::UPLOAD_START, [&](platform::core::Event& e) {
            auto& event = static_cast<application::fileUploader::events::FileUploadEvent&>(e);
            entry = event.detail.at(0).asNative<application::fileUploader::FileReferenceTicket>();
        });
        manager->addEventListener(application::fileUploader::events::FileUploadEvent::FILE_UPLOAD_DONE,
            [&](platform::core::Event&) { done = true; });
        auto start = Clock::now();
        manager->uploadFile(platform::files::File(source));
        while (!done) {
            // The start delay of the upload runs in virtual time; transfers run in real time.
            if (!driver->runUntil([&] { return done; }, 5))
                driver->advance(100);
            peak = std::max(peak, residentMiB());
        }
        clientBest = std::min(clientBest, std::chrono::duration<double>(Clock::now() - start).count());
        if (!entry || entry->status() != application::fileUploader::enums::FileUploadConstants::CAPTION_FINISHED_FILE
            || !sameContent(source, folder + "/server/" + entry->ticket())) {
            std::fprintf(stderr, "the upload did not arrive whole\n");
            return 2;
        }
    }

    double mib = static_cast<double>(CHUNK * PARTS) / 1048576;
    double ratio = curlBest / clientBest;
    double growth = peak - baseline;
    std::printf("upload client: %.1f MiB in %.3f s (%.1f MiB/s)\n", mib, clientBest, mib / clientBest);
    std::printf("curl:          %.1f MiB in %.3f s (%.1f MiB/s)\n", mib, curlBest, mib / curlBest);
    std::printf("throughput ratio client/curl: %.2f (target at least 0.80)\n", ratio);
    std::printf("client resident memory growth: %.1f MiB (target below 32 MiB)\n", growth);

    ::close(stopPipe[1]);
    ::waitpid(child, nullptr, 0);
    std::filesystem::remove_all(folder);
    return ratio >= 0.8 && growth < 32 ? 0 : 1;
}
