// Start to the complete login form on screen: the application, started with --exit-at-login-form
// (it prints when the window painted the form that then stayed unchanged), against a bare Qt window of
// the same size that prints when it painted first, run in turns on one display, the side that goes
// first alternating from round to round. Prints the median of each side and the median of the rounds'
// ratios; exits 1 when that ratio is above the target.
//   startup_peer_bench APP SETTINGS [ROUNDS]     (ROUNDS defaults to 10)
//   startup_peer_bench --bare-window             the peer itself
//   startup_peer_bench --idle-window             a bare window that stays open (for scripts/bench-idle.sh)
#include "PeerRounds.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double TARGET = 1.5;

long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FirstPaintWindow : public QWidget {
public:
    explicit FirstPaintWindow(bool stay) : m_stay(stay) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x12, 0x16, 0x1c));
        if (!m_painted && !m_stay) {
            m_painted = true;
            std::printf("first paint at %lld\n", steadyNanoseconds());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool m_stay;
    bool m_painted = false;
};

int bareWindow(int argc, char** argv, bool stay)
{
    QApplication application(argc, argv);
    FirstPaintWindow window(stay);
    window.resize(1280, 720);
    window.show();
    return application.exec();
}

// Milliseconds from the start of the program to the steady-clock time it prints after `marker`; -1
// when it failed or printed none.
double timeRun(const std::vector<std::string>& command, const std::string& marker)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const long long start = steadyNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> args;
        for (const auto& part : command)
            args.push_back(const_cast<char*>(part.c_str()));
        args.push_back(nullptr);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (!std::getenv("STARTUP_BENCH_VERBOSE"))
            std::freopen("/dev/null", "w", stderr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const auto at = text.find(marker);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos)
        return -1;
    const long long shown = std::atoll(text.c_str() + at + marker.size());
    return (shown - start) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == "--bare-window")
        return bareWindow(argc, argv, false);
    if (argc >= 2 && std::string(argv[1]) == "--idle-window")
        return bareWindow(argc, argv, true);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s APP SETTINGS [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 2;
    self[length] = '\0';

    auto runApp = [&] {
        return timeRun({argv[1], "--settings", argv[2], "--exit-at-login-form"}, "login form complete at ");
    };
    auto runBare = [&] { return timeRun({self, "--bare-window"}, "first paint at "); };
    std::vector<double> app, bare, ratios;
    for (int round = 0; round < rounds; ++round) {
        double a, b;
        if (round % 2 == 0) {
            a = runApp();
            b = runBare();
        } else {
            b = runBare();
            a = runApp();
        }
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "round %d failed (application %s, bare window %s)\n", round + 1,
                a < 0 ? "failed" : "ok", b < 0 ? "failed" : "ok");
            return 1;
        }
        app.push_back(a);
        bare.push_back(b);
        ratios.push_back(a / b);
        std::printf("round %2d: application %.1f ms, bare window %.1f ms, ratio %.2f\n", round + 1, a, b, a / b);
    }
    const double ratio = peer_rounds::median(ratios);
    std::printf("start to the complete login form on screen: median %.1f ms over %d runs\n",
        peer_rounds::median(app), rounds);
    std::printf("bare Qt window to first paint: median %.1f ms over %d runs\n", peer_rounds::median(bare), rounds);
    std::printf("ratio application / bare window, median of the rounds: %.2f (target at most %.2f) %s\n", ratio, TARGET,
        ratio <= TARGET ? "ok" : "MISSED");
    return ratio <= TARGET ? 0 : 1;
}
