#include "platform/runtime/SharedLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform::runtime {

void* SharedLibrary::open(const std::string& file, std::string& error, bool global)
{
    void* handle = dlopen(file.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : "cannot open " + file;
    }
    return handle;
}

void* SharedLibrary::symbol(void* handle, const char* name, std::string& error)
{
    dlerror();
    void* found = handle ? dlsym(handle, name) : nullptr;
    if (!found) {
        const char* why = dlerror();
        error = why ? why : std::string("no symbol ") + name;
    }
    return found;
}

std::string SharedLibrary::modulePath(const std::string& builtPath)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        self[length] = '\0';
        std::string beside(self);
        beside.erase(beside.rfind('/') + 1);
        beside += builtPath.substr(builtPath.rfind('/') + 1);
        struct stat info {};
        if (beside != builtPath && stat(beside.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return beside;
    }
    return builtPath;
}

void SharedLibrary::unavailable(const std::string& what, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", what.c_str(), why.c_str());
    std::fflush(stderr);
    std::abort();
}

void* SharedLibrary::require(const char* what, const std::string& soname, const char* versionFunction,
    unsigned major, unsigned minor, void (*parse)(void* function, unsigned& major, unsigned& minor))
{
    std::string error;
    void* handle = open(soname, error);
    if (!handle)
        unavailable(what, error);
    unsigned foundMajor = 0, foundMinor = 0;
    parse(requireSymbol(what, handle, versionFunction), foundMajor, foundMinor);
    if (foundMajor != major || foundMinor < minor)
        unavailable(what,
            soname + " is version " + std::to_string(foundMajor) + "." + std::to_string(foundMinor) + ", built for "
                + std::to_string(major) + "." + std::to_string(minor));
    return handle;
}

void* SharedLibrary::requireSymbol(const char* what, void* handle, const char* name)
{
    std::string error;
    void* found = symbol(handle, name, error);
    if (!found)
        unavailable(what, error);
    return found;
}

}  // namespace platform::runtime
