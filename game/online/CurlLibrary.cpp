// libcurl is opened on first use (engine/core/LibraryOnDemand.h): only a game
// that talks to a server loads it and the thirty libraries behind it, so a
// replay or a check of the boards starts without them.
//
// The type-checking macros of curl.h would rename the variadic functions
// defined here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/LibraryOnDemand.h"

namespace {

constexpr char kCurl[] = "libcurl.so.4";

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(engine::SymbolOnDemand(kCurl, name));
}

}  // namespace

TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLcode, curl_global_init, (long flags), (flags))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURL*, curl_easy_init, (), ())
TAPTAIL_FORWARD_ON_DEMAND(kCurl, void, curl_easy_cleanup, (CURL * curl), (curl))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, const char*, curl_easy_strerror, (CURLcode code), (code))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, curl_slist*, curl_slist_append,
                          (curl_slist * list, const char* text), (list, text))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, void, curl_slist_free_all, (curl_slist * list), (list))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLM*, curl_multi_init, (), ())
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy),
                          (multi, easy))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy),
                          (multi, easy))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLMcode, curl_multi_perform, (CURLM * multi, int* running),
                          (multi, running))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued),
                          (multi, queued))
TAPTAIL_FORWARD_ON_DEMAND(kCurl, CURLMcode, curl_multi_poll,
                          (CURLM * multi, curl_waitfd* extra, unsigned int count, int timeoutMs,
                           int* woken),
                          (multi, extra, count, timeoutMs, woken))

// Both variadic functions start their list after an enum, as libcurl's own
// definitions do: an int-sized enum, which promotion leaves as it is.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// An option's value is a long, a pointer, a function or a curl_off_t, told
// by the range its number lies in; it is passed on as that type.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    static const auto real = Real<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(curl, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(curl, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(curl, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(curl, option, va_arg(values, curl_off_t));
    else
        result = real(curl, option, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every piece of information is written through a pointer.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    static const auto real = Real<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    va_list values;
    va_start(values, info);
    const CURLcode result = real(curl, info, va_arg(values, void*));
    va_end(values);
    return result;
}
