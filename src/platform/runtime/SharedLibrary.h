#pragma once

#include <string>

namespace platform::runtime {

// Libraries and modules opened when first needed instead of at program start, so that what the first
// screen does not use is neither mapped nor relocated until then. A handle stays open for the rest of
// the process.
class SharedLibrary {
public:
    // Opens `file` (a library's soname or a module's path); null when it cannot, with the loader's
    // reason in `error`. `global` makes its symbols visible to libraries opened after it.
    static void* open(const std::string& file, std::string& error, bool global = false);
    // The named function or object of an open library; null with the reason in `error` when missing.
    static void* symbol(void* handle, const char* name, std::string& error);
    // A module built with the program: the file of that name beside the running program where there is
    // one, `builtPath` otherwise.
    static std::string modulePath(const std::string& builtPath);
    // For libraries the program cannot go on without: writes "<what>: <why>" to standard error and aborts.
    [[noreturn]] static void unavailable(const std::string& what, const std::string& why);
    // Opens a library that must be there, checking its version: `version()` of the opened library is
    // parsed by `parse` into major and minor, which must be `major` and at least `minor`.
    static void* require(const char* what, const std::string& soname, const char* versionFunction, unsigned major,
        unsigned minor, void (*parse)(void* function, unsigned& major, unsigned& minor));
    // The named function of a library opened by require(); aborts when it is missing.
    static void* requireSymbol(const char* what, void* handle, const char* name);
};

}  // namespace platform::runtime
