#include "tests/support/Traffic.h"

#include <algorithm>

#include "base/BodyContainer.h"
#include "base/Crypto.h"

namespace tarvo {
namespace {

JsonValue parsed(std::string_view text) {
    return JsonValue::parse(text).value_or(nullptr);
}

std::string wrapped(const JsonValue& reply) {
    return wrapBody(reply.toCompact(), aesEncrypt).value_or("");
}

std::string_view methodOf(const JsonValue& call) {
    return call.get(std::size_t{0}).asString();
}

bool isAbout(const HttpRequest& request, std::string_view text) {
    if (request.url.find(text) != std::string::npos) return true;
    const JsonArray calls = callsOf(request);
    return std::any_of(calls.begin(), calls.end(),
                       [text](const JsonValue& call) { return methodOf(call) == text; });
}

}  // namespace

JsonArray callsOf(const HttpRequest& request) {
    const JsonValue envelope = parsed(unwrapBody(request.body, aesDecrypt).value_or(""));
    return parsed(envelope["data"].asString()).get(1).asArray();
}

std::vector<HttpRequest> Traffic::requests(std::string_view about) const {
    std::vector<HttpRequest> found;
    for (const HttpRequest& request : m_requests) {
        if (isAbout(request, about)) found.push_back(request);
    }
    return found;
}

JsonArray Traffic::calls(std::string_view method) const {
    JsonArray found;
    for (const HttpRequest& request : m_requests) {
        for (const JsonValue& call : callsOf(request)) {
            if (method.empty() || methodOf(call) == method) found.push_back(call);
        }
    }
    return found;
}

void Traffic::spoil(std::string about, HttpFault fault, int times) {
    m_faults.push_back({std::move(about), std::move(fault), times});
}

HttpFault Traffic::intercept(const HttpRequest& request) {
    m_requests.push_back(request);
    for (PlannedFault& planned : m_faults) {
        if (planned.times == 0 || !isAbout(request, planned.about)) continue;
        if (planned.times != kEveryTime) --planned.times;
        return planned.fault;
    }
    return {};
}

HttpFault editReply(JsonEdit edit) {
    return HttpFault::rewrite([edit = std::move(edit)](const std::string& body) {
        const std::optional<std::string> payload = unwrapBody(body, aesDecrypt);
        JsonValue reply = parsed(payload.value_or(body));
        edit(reply);
        return payload ? wrapped(reply) : reply.toCompact();
    });
}

HttpFault editResponse(JsonEdit edit) {
    return editReply(
        [edit = std::move(edit)](JsonValue& reply) { edit(reply["result"][std::size_t{0}]["data"]); });
}

HttpFault refuse(int errorCode) {
    const JsonValue entry = JsonObject{{"data", JsonObject{{"result", 0}, {"data", errorCode}}}};
    return HttpFault::replyWith(wrapped(JsonObject{{"result", JsonArray(1, entry)}}));
}

}  // namespace tarvo
