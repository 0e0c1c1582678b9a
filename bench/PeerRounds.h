#pragma once

// Side-by-side timing of the project and a peer on the same input: both run in turn, round after round,
// and the ratio of their times in each round is taken; the median of those ratios is printed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace peer_rounds {

inline double secondsOf(const std::function<void()>& work, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Outcome {
    double project = 0;  // median seconds per run
    double peer = 0;
    double ratio = 0;    // median of the rounds' project / peer
};

// `repeats` runs of each side per round, after one warm-up run of each.
inline Outcome compare(const std::function<void()>& project, const std::function<void()>& peer, int rounds, int repeats)
{
    project();
    peer();
    std::vector<double> ours, theirs, ratios;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which side goes first, so that neither always runs on a warmer machine.
        double a, b;
        if (r % 2 == 0) {
            a = secondsOf(project, repeats);
            b = secondsOf(peer, repeats);
        } else {
            b = secondsOf(peer, repeats);
            a = secondsOf(project, repeats);
        }
        ours.push_back(a);
        theirs.push_back(b);
        ratios.push_back(a / b);
    }
    return {median(ours), median(theirs), median(ratios)};
}

// One line per comparison: "<name>: project <ms> ms, <peer> <ms> ms, ratio <r> (target ...) ok|MISSED".
// `atMost` says whether the ratio must stay at or under `target`, else at or above it.
inline bool report(const std::string& name, const std::string& peerName, const Outcome& o, double target,
    bool atMost = true)
{
    const bool held = atMost ? o.ratio <= target : o.ratio >= target;
    std::printf("%-40s project %9.3f ms  %s %9.3f ms  ratio %.2fx (target %s %.2fx) %s\n", name.c_str(),
        o.project * 1e3, peerName.c_str(), o.peer * 1e3, o.ratio, atMost ? "<=" : ">=", target,
        held ? "ok" : "MISSED");
    std::fflush(stdout);
    return held;
}

}  // namespace peer_rounds
