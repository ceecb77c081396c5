#include "Classes/Utilites/FormReply.h"

#include "base/Log.h"
#include "engine/net/Http.h"

namespace tarvo {

FormReply::FormReply(const HttpResponse& response) {
    Log::debug("{} completed, response code: {}", response.request.tag, response.status);
    if (!response.succeeded) {
        Log::warning("response failed, error buffer: {}", response.error);
        return;
    }
    m_json = JsonValue::parse(response.body).value_or(nullptr);
    if (m_json.isNull()) Log::warning("response not json");
}

std::string FormReply::errorKey() const {
    return m_json.isNull() ? "warning_systemerror" : fmt::format("error_{}", data().asInt());
}

}  // namespace tarvo
