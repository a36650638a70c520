#include "engine/audio/AlsaErrorRoute.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// ALSA's own numbers start here; below it an error is an errno value.
constexpr int kAlsaErrorBegin = 500000;

extern "C" {
// The handler's shape as the library declares it (snd_lib_error_handler_t).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);
// A thread's own handler, which the library sets while it probes devices and configurations
// whose failures are expected; its default handler passes every line to it, and so do we.
using AlsaLocalHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, std::va_list args);
using SetAlsaLocalHandler = AlsaLocalHandler (*)(AlsaLocalHandler handler);
}

struct AlsaLibrary {
    SetAlsaLocalHandler setLocal = nullptr;  // while a route is held
};

AlsaLibrary& Alsa() {
    return ProcessState::Get<AlsaLibrary>();
}

// The local handler of this thread, if the library set one (reading it means setting it).
AlsaLocalHandler LocalHandler() {
    const SetAlsaLocalHandler setLocal = Alsa().setLocal;
    if (!setLocal) {
        return nullptr;
    }
    const AlsaLocalHandler local = setLocal(nullptr);
    setLocal(local);
    return local;
}

extern "C" {

// The line ALSA would have printed ("ALSA lib FILE:LINE:(FUNCTION) TEXT[: ERROR]"), so it
// reads as ALSA's own wherever it is looked up. The format is the library's own text.
__attribute__((format(printf, 5, 6))) static void ToLog(const char* file, int line,
                                                        const char* function, int err,
                                                        const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    if (const AlsaLocalHandler local = LocalHandler()) {
        local(file, line, function, err, format, args);
        va_end(args);
        return;
    }
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length > 0) {
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    std::string entry = "ALSA lib " + std::string(file ? file : "?") + ":" + std::to_string(line) +
                        ":(" + (function ? function : "?") + ") " + text;
    if (const int code = std::abs(err); code != 0) {
        entry += ": ";
        entry += code < kAlsaErrorBegin ? std::strerror(code) : "error " + std::to_string(code);
    }
    Log::Info(entry);
}
}

template <class Function>
Function Find(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(::dlsym(library, name)) : nullptr;
}

}  // namespace

AlsaErrorRoute::AlsaErrorRoute() : library_(::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (auto set = Find<SetAlsaErrorHandler>(library_, "snd_lib_error_set_handler")) {
        Alsa().setLocal = Find<SetAlsaLocalHandler>(library_, "snd_lib_error_set_local");
        set(&ToLog);
    }
}

AlsaErrorRoute::~AlsaErrorRoute() {
    if (auto set = Find<SetAlsaErrorHandler>(library_, "snd_lib_error_set_handler")) {
        set(nullptr);  // the library's default: standard error
        Alsa().setLocal = nullptr;
    }
    if (library_) {
        ::dlclose(library_);
    }
}

}  // namespace engine

#else

namespace engine {

AlsaErrorRoute::AlsaErrorRoute() = default;
AlsaErrorRoute::~AlsaErrorRoute() = default;

}  // namespace engine

#endif
