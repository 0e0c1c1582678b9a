// sandbox --data DIR [--reset] [--ports CONTENT,UPLOAD,CDN] [--demo-password TEXT] [--generated DIR]
#include "sandbox/SandboxServer.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>
#include <iostream>
#include <sstream>

namespace {

// Written by the signal handlers and read by main's loop; this is the type a handler may portably
// write.
volatile std::sig_atomic_t g_stop = 0;

// Returns the exit status for a wrong command line, 2, so that callers can return it directly;
// failures of the server give 1.
int usage()
{
    std::cerr << "usage: sandbox --data DIR [--reset] [--ports CONTENT,UPLOAD,CDN] [--demo-password TEXT] [--generated DIR]\n"
                 "  ports of 0 (the default) are picked free; the line \"sandbox content=... upload=... cdn=...\"\n"
                 "  on standard output names them. The demo password may also come from SANDBOX_DEMO_PASSWORD.\n"
                 "  --reset also seeds DIR/device-library (two pictures, a 10 s and a 12 MiB video) and the address\n"
                 "  book DIR/contacts.json, and the demo user's movie \"Seaside\" in the project \"Holiday\" (a data\n"
                 "  folder seeded without it gets it at its next start); generated media are kept in DIR/generated\n"
                 "  unless --generated names another folder.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    sandbox::SandboxServer::Options options;
    // Read before the arguments, so --demo-password overrides the environment.
    if (const char* password = std::getenv("SANDBOX_DEMO_PASSWORD"))
        options.demoPassword = password;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in usage().
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--reset") {
            options.reset = true;
        } else if (arg == "--generated" && hasValue) {
            options.generatedFolder = argv[++i];
        } else if (arg == "--demo-password" && hasValue) {
            options.demoPassword = argv[++i];
        } else if (arg == "--ports" && hasValue) {
            std::stringstream list(argv[++i]);
            std::string port;
            // Fills the slots in order and needs a field for each of them. An empty field reads as
            // 0, so "8001,,8003" leaves the second port to be picked.
            for (auto& slot : options.ports) {
                if (!std::getline(list, port, ','))
                    return usage();
                char* end = nullptr;
                const long value = std::strtol(port.c_str(), &end, 10);
                // Characters after the number leave *end non-zero, so "80x" is refused; a number
                // too large for long is clamped by strtol and fails the range check.
                if (*end || value < 0 || value > 65535)
                    return usage();
                slot = int(value);
            }
        } else {
            return usage();
        }
    }
    if (options.dataFolder.empty())
        return usage();

    // Installed before the server starts, so a signal during startup is remembered in g_stop and
    // the loop below ends at once.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    try {
        sandbox::SandboxServer server(options);
        if (!server.start())
            return 1;
        // std::endl flushes, so a program reading the output through a pipe gets the ports right
        // away.
        std::cout << server.announcement() << std::endl;
        // pause() returns after a handler has run; the flag tells whether it was one that asks to
        // stop.
        while (!g_stop)
            pause();
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "sandbox: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
