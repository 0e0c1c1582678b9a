// Start to the login form: the application, started with --exit-at-login-form, against a bare Qt
// window of the same size that exits at its first paint, run side by side in turns on one display.
// Prints the median of each and their ratio.
//   startup_peer_bench APP SETTINGS [ROUNDS]     (ROUNDS defaults to 10)
//   startup_peer_bench --bare-window             the peer itself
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
#include <string>
#include <vector>

namespace {

class FirstPaintWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x12, 0x16, 0x1c));
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool m_painted = false;
};

int bareWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstPaintWindow window;
    window.resize(1280, 720);
    window.show();
    return application.exec();
}

// Milliseconds from the start of the program to its end; -1 when it failed.
double timeRun(const std::vector<std::string>& command)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> args;
        for (const auto& part : command)
            args.push_back(const_cast<char*>(part.c_str()));
        args.push_back(nullptr);
        if (!std::getenv("STARTUP_BENCH_VERBOSE")) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
        }
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == "--bare-window")
        return bareWindow(argc, argv);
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

    std::vector<double> app;
    std::vector<double> bare;
    for (int round = 0; round < rounds; ++round) {
        const double a = timeRun({argv[1], "--settings", argv[2], "--exit-at-login-form"});
        const double b = timeRun({self, "--bare-window"});
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "round %d failed (application %s, bare window %s)\n", round + 1,
                a < 0 ? "failed" : "ok", b < 0 ? "failed" : "ok");
            return 1;
        }
        app.push_back(a);
        bare.push_back(b);
        std::printf("round %2d: application %.1f ms, bare window %.1f ms\n", round + 1, a, b);
    }
    const double medianApp = median(app);
    const double medianBare = median(bare);
    std::printf("start to login form: median %.1f ms over %d runs\n", medianApp, rounds);
    std::printf("bare Qt window to first paint: median %.1f ms over %d runs\n", medianBare, rounds);
    std::printf("ratio application / bare window: %.2f (target at most 2.00)\n", medianApp / medianBare);
    return 0;
}
