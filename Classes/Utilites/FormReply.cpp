#include "Classes/Utilites/FormReply.h"

#include "base/Log.h"
#include "engine/net/HttpClient.h"

namespace tarvo {

FormReply::FormReply(const HttpResponse& response) {
    Log::debug("{} completed, response code: {}", response.request.tag, response.status);
    if (response.tooLarge) {
        Log::warning("Refused a reply of more than {} bytes", kMaxBytes);
    } else if (!response.succeeded) {
        Log::warning("response failed, error buffer: {}", response.error);
    } else {
        m_json = JsonValue::parse(response.body).value_or(nullptr);
        if (m_json.isNull()) Log::warning("response not json");
    }
}

void postForm(const FormCallback& done, std::string url, std::string body, std::string tag) {
    HttpClient::shared().send({.method = HttpMethod::Post,
                               .url = std::move(url),
                               .body = std::move(body),
                               .tag = std::move(tag),
                               .replyLimit = FormReply::kMaxBytes},
                              done);
}

std::string FormReply::errorKey() const {
    return m_json.isNull() ? "warning_systemerror" : fmt::format("error_{}", data().asInt());
}

}  // namespace tarvo
