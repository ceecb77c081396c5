#include "engine/net/CurlTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace tarvo {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitMilliseconds = 100;
constexpr const char* kProtocols = "http,https";

}  // namespace

struct CurlTransfers::Transfer {
    HttpResponse* response;
    std::size_t bodyLimit;
    std::function<void()> onEnd;
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    char error[CURL_ERROR_SIZE] = {};

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response->body.size() + count > transfer.bodyLimit) {
            transfer.response->refuseAsTooLarge();
            return 0;
        }
        transfer.response->body.append(bytes, count);
        return count;
    }

    void configure(const HttpLimits& limits) {
        CURL* curl = handle.get();
        const HttpRequest& request = response->request;
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // A proxy from the environment could not reach the local server.
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{limits.connectSeconds});
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{limits.totalSeconds});
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        // A reply that announces a larger body is refused before any of it is read.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        if (request.method == HttpMethod::Post) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        }
    }
};

CurlTransfers::CurlTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

CurlTransfers::~CurlTransfers() {
    for (const Transfer& transfer : m_running) curl_multi_remove_handle(m_multi, transfer.handle.get());
    m_running.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void CurlTransfers::start(HttpResponse& response, const HttpLimits& limits, std::function<void()> onEnd) {
    Transfer& transfer =
        m_running.emplace_back(Transfer{&response, limits.bodyBytesOf(response.request), std::move(onEnd)});
    transfer.configure(limits);
    if (curl_multi_add_handle(m_multi, transfer.handle.get()) != CURLM_OK) {
        end(transfer.handle.get(), CURLE_FAILED_INIT);
    }
}

void CurlTransfers::advance() {
    int remaining = 0;
    curl_multi_perform(m_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) end(message->easy_handle, message->data.result);
    }
}

void CurlTransfers::finishAll() {
    for (advance(); !m_running.empty(); advance()) {
        curl_multi_poll(m_multi, nullptr, 0, kWaitMilliseconds, nullptr);
    }
}

void CurlTransfers::end(void* handle, int result) {
    const auto transfer = std::find_if(m_running.begin(), m_running.end(), [handle](const Transfer& each) {
        return each.handle.get() == handle;
    });
    HttpResponse& response = *transfer->response;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result == CURLE_FILESIZE_EXCEEDED) response.refuseAsTooLarge();
    if (result != CURLE_OK && response.error.empty()) {
        response.error =
            transfer->error[0] ? transfer->error : curl_easy_strerror(static_cast<CURLcode>(result));
    }
    transfer->onEnd();
    curl_multi_remove_handle(m_multi, handle);
    m_running.erase(transfer);
}

}  // namespace tarvo
