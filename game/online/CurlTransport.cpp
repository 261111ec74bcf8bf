/*
 * Runs HTTP requests on one libcurl multi handle, driven from the caller's own loop. Send builds a
 * Transfer and keeps it in transfers_ under its easy handle; Poll moves the bytes, takes ended
 * transfers out of the map and then runs their completions. Drain repeats Poll with short waits
 * until the map is empty or time is up. A transfer still in the map at destruction is dropped
 * without its completion being run.
 */
#include "game/online/CurlTransport.h"

#include <curl/curl.h>

#include <chrono>

namespace taptail {
namespace {

// libcurl's global set-up, once per process and before any handle.
void InitCurlOnce() {
    static const bool ready = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)ready;
}

// libcurl may call this many times for one reply; returning a count other than the one it passed
// would abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

}  // namespace

// libcurl keeps raw pointers into this object while the request runs, so it lives on the heap and
// only its unique_ptr is moved.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string responseBody;
    char error[CURL_ERROR_SIZE] = {};
    Completion completion;

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
    if (!multi_) return;
    // Easy handles leave the multi handle before clear() frees them, and the multi handle goes
    // last.
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void CurlTransport::Send(const HttpCall& call, Completion completion) {
    // libcurl is loaded by the first call, not by a transport that never sends.
    if (!multi_) {
        InitCurlOnce();
        multi_ = curl_multi_init();
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->completion = std::move(completion);
    // CURLOPT_POSTFIELDS does not copy, so the body must live in the transfer; libcurl does copy
    // the URL and method strings.
    transfer->requestBody = call.body;
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, call.url.c_str());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, call.method.c_str());
    if (!transfer->requestBody.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->requestBody.size()));
    }
    for (const std::string& header : call.headers)
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->responseBody);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutMs_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only the game server's own protocols; a redirect is not followed.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_multi_add_handle(multi_, easy);
    transfers_.emplace(easy, std::move(transfer));
}

void CurlTransport::Poll() {
    if (!multi_) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Collect first: completions may send, which must not disturb the read.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpOutcome>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        curl_multi_remove_handle(multi_, transfer->easy);
        HttpOutcome outcome;
        if (message->data.result == CURLE_OK) {
            // Any HTTP status counts as a response, so a 404 ends up here with its body and no
            // error text.
            outcome.responded = true;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &outcome.status);
            outcome.body = std::move(transfer->responseBody);
        } else {
            outcome.error =
                transfer->error[0] ? transfer->error : curl_easy_strerror(message->data.result);
        }
        finished.emplace_back(std::move(transfer), std::move(outcome));
    }
    // The finished list owns these transfers, so a completion that calls Send changes only
    // transfers_, not the list being walked.
    for (auto& [transfer, outcome] : finished)
        if (transfer->completion) transfer->completion(outcome);
}

void CurlTransport::Drain(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!transfers_.empty() && std::chrono::steady_clock::now() < deadline) {
        // Waits at most 50 ms at a time, so the deadline is checked again even when the server
        // stays silent.
        curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
        Poll();
    }
}

}  // namespace taptail
