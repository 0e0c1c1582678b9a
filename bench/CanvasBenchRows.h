#pragma once

// The rows of canvas_peer_bench. Every file of the program adds its rows at start-up:
//
//     static const bool added = canvas_bench::addRow("my row", [] { ...; return peer_rounds::report(...); });
//
// main() runs them in the order they were added (its own rows first), each once, after it has made what all rows
// share: the Qt application, a manual runtime driver (canvas_bench::driver()), the caption bundles, the picture
// decoder and an asset manager instance. A row prints its own lines and returns whether its targets held; the
// program exits with 1 when one did not. `canvas_peer_bench <filter>` runs only the rows whose name contains it.

#include "BenchRows.h"
#include "PeerRounds.h"

#include "platform/runtime/ManualDriver.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace canvas_bench {

using bench_rows::addRow;
using bench_rows::Row;
using bench_rows::rows;

// The program's driver: `runUntil` pumps real I/O, `runDeferred` runs the deferred calls and the validation pass.
platform::runtime::ManualDriver& driver();

}  // namespace canvas_bench
