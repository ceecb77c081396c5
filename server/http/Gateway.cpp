#include "server/http/Gateway.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "base/Form.h"
#include "base/Log.h"
#include "server/core/Call.h"
#include "server/core/Delta.h"
#include "server/core/Realm.h"
#include "server/rules/Players.h"
#include "server/store/SecretHashes.h"

namespace tarvo::server {
namespace {

constexpr std::size_t kCompressFromSize = 1024;
// A form needs one hash, or two when another request makes the account between its runs.
constexpr int kMaxFormRuns = 4;

struct Sender {
    std::string sid;
    JsonValue uid;
};

JsonValue faultReply(Fault fault) {
    Log::debug("server: err_id {}", static_cast<int>(fault));
    return JsonObject{{"err_id", static_cast<int>(fault)}};
}

JsonValue response(bool succeeded, JsonValue data) {
    return JsonObject{{"result", succeeded ? 1 : 0}, {"data", std::move(data)}};
}

JsonValue refusalResponse(std::string_view request, const Refusal& refusal) {
    Log::debug("server: {} refused with {}", request, refusal.error.code);
    return response(false, refusal.error.code);
}

std::optional<Login> sessionOf(World& world, const Sender& sender) {
    auto session = world.logins().find(LoginKind::Session, sender.sid);
    // Returned by name, so that the tree it was last told is moved and not copied.
    if (!session || sender.uid != session->uid) return std::nullopt;
    return session;
}

void addNews(JsonValue& reply, Call& call, Login& session) {
    if (call.outcome() != Call::Outcome::WholeTree) {
        JsonValue delta = deltaFor(call.player, session.told);
        if (!delta.isNull()) reply["base_data"] = std::move(delta);
    }
    JsonArray broadcasts = call.world.takeBroadcasts(session);
    if (!broadcasts.empty()) reply["broadcast"] = std::move(broadcasts);
    session.told = call.player.tree;
    call.world.logins().save(session);
}

JsonValue runCall(Realm& realm, const Sender& sender, const JsonArray& request) {
    World world(realm);
    auto session = sessionOf(world, sender);
    if (!session) return faultReply(Fault::UnknownSession);
    const auto handler = realm.services.calls.find(request.front().asString());
    if (handler == realm.services.calls.end()) return faultReply(Fault::UnknownMethod);
    Log::debug("server: {} by {}", handler->first, session->uid);

    Call call(world.player(session->uid), JsonArray(request.begin() + 1, request.end()));
    catchUp(call.player);
    JsonValue data = handler->second(call);
    JsonValue reply = response(call.outcome() != Call::Outcome::Lost, std::move(data));
    for (const auto& [key, value] : call.extras) reply[key] = value;
    addNews(reply, call, *session);
    world.commit();
    return JsonObject{{"data", std::move(reply)}};
}

JsonValue answerCall(Realm& realm, const Sender& sender, const JsonValue& request) {
    const std::string& method = request[0].asString();
    try {
        return runCall(realm, sender, request.asArray());
    } catch (const Refusal& refusal) {
        return JsonObject{{"data", refusalResponse(method, refusal)}};
    } catch (const Shortage& shortage) {
        return JsonObject{
            {"data", response(true, JsonObject{{"use_item", shortage.ownsRecoveryItem ? 1 : 0}})}};
    } catch (const std::exception& failure) {
        Log::error("server: a call failed: {}", failure.what());
        return faultReply(Fault::ServerFailed);
    }
}

JsonValue answerCalls(Realm& realm, const Sender& sender, const JsonArray& calls) {
    JsonArray entries;
    for (const JsonValue& call : calls) {
        // The client reads nothing after a fault, so the calls that follow one are not run.
        const bool stopped = !entries.empty() && entries.back().has("err_id");
        entries.push_back(stopped ? entries.back() : answerCall(realm, sender, call));
        // The first call's turn of the world checks the login for the whole batch, which is refused whole.
        if (entries.size() == 1 && entries[0].get("err_id") == static_cast<int>(Fault::UnknownSession))
            return entries[0];
    }
    return JsonObject{{"result", std::move(entries)}};
}

bool isListOfCalls(const JsonValue& calls) {
    return calls.isArray() && calls.asArray().size() <= kMaxCallsInBatch &&
           std::ranges::all_of(calls.asArray(), [](const JsonValue& call) { return call[0].isString(); });
}

JsonValue answerEnvelope(Realm& realm, const JsonValue& envelope) {
    if (!envelope["data"].isString()) return faultReply(Fault::GarbledRequest);
    // Before the text is checked or read, and outside the world's turn, so that a batch without a login costs
    // the others nothing and the server no more than its envelope. The first call's turn checks it again.
    const std::string& sid = envelope["sid"].asString();
    const auto uid = realm.logins.uidOf(LoginKind::Session, sid);
    if (!uid) return faultReply(Fault::UnknownSession);
    const std::string& text = envelope["data"].asString();
    if (!secretsEqual(envelope["sig"].asString(), batchSignature(text)))
        return faultReply(Fault::WrongSignature);

    const JsonValue data = JsonValue::parse(text, {kMaxBatchValues}).value_or(JsonValue());
    if (!isListOfCalls(data[1])) return faultReply(Fault::GarbledRequest);
    if (data[0][0] != *uid) return faultReply(Fault::UnknownSession);
    return answerCalls(realm, Sender{sid, data[0][0]}, data[1].asArray());
}

// The unpacked text is let go once the envelope, which holds its own copy of the signed text, is read.
JsonValue envelopeOf(std::string_view body) {
    const std::string text = unwrapBody(body, aesDecrypt, kMaxBatchText).value_or("");
    if (text.size() > kMaxBatchText) return {};
    return JsonValue::parse(text, {kMaxEnvelopeValues}).value_or(JsonValue());
}

}  // namespace

std::string answerBatch(Realm& realm, std::string_view body) {
    const std::string reply = answerEnvelope(realm, envelopeOf(body)).toCompact();
    const auto packing = reply.size() >= kCompressFromSize ? BodyPacking::Compressed : BodyPacking::Stored;
    return wrapBody(reply, aesEncrypt, packing).value();
}

std::string answerForm(Realm& realm, const std::string& path, const std::string& baseUrl,
                       std::string_view body) {
    Log::debug("server: {}", path);
    const auto form = realm.services.forms.at(path);
    auto fields = decodeForm(body, kMaxFormFields);
    if (!fields) return refusalResponse(path, Refusal{kBadArgument}).toCompact();
    JsonValue checked;
    if (const auto check = realm.services.formChecks.find(path); check != realm.services.formChecks.end()) {
        try {
            checked = check->second(FormCheck{realm.logins, *fields});
        } catch (const Refusal& refusal) {
            return refusalResponse(path, refusal).toCompact();
        }
    }
    SecretHashes hashes;
    for (int run = 1;; ++run) {
        try {
            World world(realm);
            JsonValue data = form(FormPost{world, hashes, baseUrl, *fields, checked});
            world.commit();
            return response(true, std::move(data)).toCompact();
        } catch (const Refusal& refusal) {
            return refusalResponse(path, refusal).toCompact();
        } catch (const SecretHashes::Unhashed&) {
            // The world has been let go by now; the next run finds the hash.
            if (run == kMaxFormRuns || !hashes.workOutMissing())
                throw std::runtime_error("the accounts of " + path + " kept changing");
        }
    }
}

}  // namespace tarvo::server
