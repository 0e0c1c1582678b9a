#pragma once

// The row registry of a bench program made of several files: each file adds its rows at start-up and main() runs
// them in the order they were added. A row prints its own lines and returns whether its targets held.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench_rows {

struct Row {
    std::string name;
    std::function<bool()> run;
};

inline std::vector<Row>& rows()
{
    static std::vector<Row> all;
    return all;
}

inline bool addRow(std::string name, std::function<bool()> run)
{
    rows().push_back({std::move(name), std::move(run)});
    return true;
}

}  // namespace bench_rows
