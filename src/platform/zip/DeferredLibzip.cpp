// libzip (and the crypto library it pulls in) is mapped at the first archive call instead of at program
// start. Each function the platform calls is defined here (hidden, so that the library never binds to
// it) and forwards to the library's own, looked up once. The library is opened by its soname at build
// time and taken only when its version is the headers' major at their minor or later.
#include <zip.h>

#include "platform/runtime/SharedLibrary.h"

#include <cstdlib>

namespace {

using platform::runtime::SharedLibrary;

constexpr const char* WHAT = "zip: libzip unavailable";

// zip_libzip_version(): "major.minor.micro".
void parseVersion(void* function, unsigned& major, unsigned& minor)
{
    const char* text = reinterpret_cast<const char* (*)()>(function)();
    char* end = nullptr;
    major = static_cast<unsigned>(std::strtoul(text, &end, 10));
    minor = *end == '.' ? static_cast<unsigned>(std::strtoul(end + 1, nullptr, 10)) : 0;
}

void* resolve(const char* name)
{
    static void* const handle = SharedLibrary::require(
        WHAT, PLATFORM_LIBZIP_SONAME, "zip_libzip_version", LIBZIP_VERSION_MAJOR, LIBZIP_VERSION_MINOR, parseVersion);
    return SharedLibrary::requireSymbol(WHAT, handle, name);
}

}  // namespace

// The header's declaration stays in force: a definition whose parameters differ from it does not compile.
#define FORWARD(result, name, parameters, arguments)                                                          \
    extern "C" result name parameters                                                                         \
    {                                                                                                         \
        static const auto real = reinterpret_cast<decltype(&name)>(resolve(#name));                           \
        return real arguments;                                                                                \
    }

FORWARD(int, zip_close, (zip_t * archive), (archive))
FORWARD(void, zip_discard, (zip_t * archive), (archive))
FORWARD(void, zip_error_clear, (zip_t * archive), (archive))
FORWARD(int, zip_error_code_system, (const zip_error_t* error), (error))
FORWARD(int, zip_error_code_zip, (const zip_error_t* error), (error))
FORWARD(void, zip_error_fini, (zip_error_t * error), (error))
FORWARD(void, zip_error_init, (zip_error_t * error), (error))
FORWARD(void, zip_error_init_with_code, (zip_error_t * error, int code), (error, code))
FORWARD(const char*, zip_error_strerror, (zip_error_t * error), (error))
FORWARD(int, zip_error_system_type, (const zip_error_t* error), (error))
FORWARD(int, zip_fclose, (zip_file_t * file), (file))
FORWARD(zip_int64_t, zip_file_add, (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
    (archive, name, source, flags))
FORWARD(zip_error_t*, zip_file_get_error, (zip_file_t * file), (file))
FORWARD(zip_file_t*, zip_fopen_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags), (archive, index, flags))
FORWARD(zip_int64_t, zip_fread, (zip_file_t * file, void* buffer, zip_uint64_t length), (file, buffer, length))
FORWARD(zip_error_t*, zip_get_error, (zip_t * archive), (archive))
FORWARD(zip_int64_t, zip_get_num_entries, (zip_t * archive, zip_flags_t flags), (archive, flags))
FORWARD(zip_t*, zip_open_from_source, (zip_source_t * source, int flags, zip_error_t* error), (source, flags, error))
FORWARD(int, zip_set_file_compression, (zip_t * archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level),
    (archive, index, method, level))
FORWARD(zip_source_t*, zip_source_buffer, (zip_t * archive, const void* data, zip_uint64_t length, int freeIt),
    (archive, data, length, freeIt))
FORWARD(zip_source_t*, zip_source_buffer_create, (const void* data, zip_uint64_t length, int freeIt, zip_error_t* error),
    (data, length, freeIt, error))
FORWARD(int, zip_source_close, (zip_source_t * source), (source))
FORWARD(zip_error_t*, zip_source_error, (zip_source_t * source), (source))
FORWARD(void, zip_source_free, (zip_source_t * source), (source))
FORWARD(void, zip_source_keep, (zip_source_t * source), (source))
FORWARD(int, zip_source_open, (zip_source_t * source), (source))
FORWARD(zip_int64_t, zip_source_read, (zip_source_t * source, void* buffer, zip_uint64_t length), (source, buffer, length))
FORWARD(int, zip_source_stat, (zip_source_t * source, zip_stat_t* stat), (source, stat))
FORWARD(int, zip_stat_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat),
    (archive, index, flags, stat))
FORWARD(void, zip_stat_init, (zip_stat_t * stat), (stat))
