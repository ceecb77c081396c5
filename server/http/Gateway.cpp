/*
 * Takes a request from packed or encoded body to finished reply text, as a task that moves through
 * the steps check, turn and, for forms, hash. The check parses the body and leaves what it read in
 * the task's members, which the later steps rely on. A turn builds its own World on the shared
 * Realm and commits it only if the handler returns, so a refusal or failure leaves without a
 * commit. The answer step stores the reply, which is turned into text afterwards. The functions at
 * the end make the tasks, or drive one through the same steps on a single thread.
 */
#include "server/http/Gateway.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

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

// A fault stands at the top level of an entry, while a refusal sits inside "data". BatchTask::turn
// tells the two apart by looking for "err_id", so that key must stay out of ordinary replies.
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

// Looks the session up through the world, so each call sees the login as it stands in its own
// transaction. An unknown sid and a sid that belongs to another uid give the same empty result.
std::optional<Login> sessionOf(World& world, const Sender& sender) {
    auto session = world.logins().find(LoginKind::Session, sender.sid);
    // Returned by name, so that the tree it was last told is moved and not copied.
    if (!session || sender.uid != session->uid) return std::nullopt;
    return session;
}

// The delta is taken against what the session was last told, so it must be worked out before told
// is overwritten. After a WholeTree outcome no delta is sent, but told is still brought up to date
// for the next call. The save comes last, to store the session with that new tree.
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

// Needs a request whose first element is a string, which isListOfCalls has made sure of. Both
// early returns leave before the commit.
JsonValue runCall(Realm& realm, const Sender& sender, const JsonArray& request) {
    World world(realm);
    auto session = sessionOf(world, sender);
    if (!session) return faultReply(Fault::UnknownSession);
    const auto handler = realm.services.calls.find(request.front().asString());
    if (handler == realm.services.calls.end()) return faultReply(Fault::UnknownMethod);
    Log::debug("server: {} by {}", handler->first, session->uid);

    // The method's name is dropped from the arguments: ["m", 5, 6] reaches the handler as [5, 6].
    Call call(world.player(session->uid), JsonArray(request.begin() + 1, request.end()));
    catchUp(call.player);
    JsonValue data = handler->second(call);
    // A Lost outcome only sets "result" to 0. The call still gets its news and is committed,
    // unlike one that throws.
    JsonValue reply = response(call.outcome() != Call::Outcome::Lost, std::move(data));
    for (const auto& [key, value] : call.extras) reply[key] = value;
    addNews(reply, call, *session);
    world.commit();
    return JsonObject{{"data", std::move(reply)}};
}

// Turns whatever a call throws into an entry of the batch, so one failing call does not lose the
// replies before it. The general catch stands last, so that Refusal and Shortage reach their own
// handlers first.
JsonValue answerCall(Realm& realm, const Sender& sender, const JsonValue& request) {
    const std::string& method = request[0].asString();
    try {
        return runCall(realm, sender, request.asArray());
    } catch (const Refusal& refusal) {
        return JsonObject{{"data", refusalResponse(method, refusal)}};
    } catch (const Shortage& shortage) {
        // A shortage is told as a success with "use_item" in its data, though the call was left
        // before its commit.
        return JsonObject{
            {"data", response(true, JsonObject{{"use_item", shortage.ownsRecoveryItem ? 1 : 0}})}};
    } catch (const std::exception& failure) {
        Log::error("server: a call failed: {}", failure.what());
        return faultReply(Fault::ServerFailed);
    }
}

// An empty list passes, and so does one of 16 calls; one of 17 does not.
bool isListOfCalls(const JsonValue& calls) {
    return calls.isArray() && calls.asArray().size() <= kMaxCallsInBatch &&
           std::ranges::all_of(calls.asArray(), [](const JsonValue& call) { return call[0].isString(); });
}

// The unpacked text is let go once the envelope, which holds its own copy of the signed text, is read.
JsonValue envelopeOf(std::string_view body) {
    const std::string text = unwrapBody(body, aesDecrypt, kMaxBatchText).value_or("");
    if (text.size() > kMaxBatchText) return {};
    return JsonValue::parse(text, {kMaxEnvelopeValues}).value_or(JsonValue());
}

// The size of m_entries is both the number of calls answered and the index of the next one to run,
// so each turn must add exactly one entry until the batch ends.
class BatchTask final : public Task {
public:
    explicit BatchTask(std::string body) : m_body(std::move(body)) {}

    Next check(Realm& realm) override {
        // The body is moved out here, so a task can be checked only once.
        const JsonValue envelope = envelopeOf(std::exchange(m_body, {}));
        if (!envelope["data"].isString()) return answer(faultReply(Fault::GarbledRequest));
        // Before the text is checked or read, and outside the world's turn, so that a batch without a login
        // costs the others nothing and the server no more than its envelope. The first call's turn checks it
        // again.
        const std::string& sid = envelope["sid"].asString();
        const auto uid = realm.logins.uidOf(LoginKind::Session, sid);
        if (!uid) return answer(faultReply(Fault::UnknownSession));
        const std::string& text = envelope["data"].asString();
        // The signature covers the text exactly as sent, so it is compared before the text is
        // parsed.
        if (!secretsEqual(envelope["sig"].asString(), batchSignature(text)))
            return answer(faultReply(Fault::WrongSignature));

        JsonValue data = JsonValue::parse(text, {kMaxBatchValues}).value_or(JsonValue());
        const JsonValue& read = data;
        if (!isListOfCalls(read[1])) return answer(faultReply(Fault::GarbledRequest));
        // The signed text has the form [[uid, ...], [[method, ...], ...]]. If the session belongs
        // to player 7 and the text names 8, the whole batch is refused.
        if (read[0][0] != *uid) return answer(faultReply(Fault::UnknownSession));
        m_sender = Sender{sid, read[0][0]};
        m_calls = std::move(data[1].makeArray());
        m_account = std::to_string(*uid);
        // An empty batch must end here, since a turn would read a first call that does not exist.
        if (m_calls.empty()) return answer(JsonObject{{"result", JsonArray()}});
        return Next::Turn;
    }

    Next turn(Realm& realm) override {
        m_entries.push_back(answerCall(realm, m_sender, m_calls[m_entries.size()]));
        // The first call's turn of the world checks the login for the whole batch, which is refused whole.
        if (m_entries.size() == 1 && m_entries[0].get("err_id") == static_cast<int>(Fault::UnknownSession))
            return answer(std::move(m_entries[0]));
        // The client reads nothing after a fault, so the calls that follow one are not run.
        if (m_entries.back().has("err_id")) {
            // Fills the remaining places with the same fault, so the result keeps one entry for
            // each call. If the second of five calls faults, entries two to five hold the fault,
            // and the first call stays committed.
            const JsonValue fault = m_entries.back();
            m_entries.resize(m_calls.size(), fault);
        }
        if (m_entries.size() < m_calls.size()) return Next::Turn;
        return answer(JsonObject{{"result", std::move(m_entries)}});
    }

    Next hash() override { throw std::logic_error("a batch needs no hash"); }

    std::string_view type() const override { return "application/octet-stream"; }

    std::string reply() const override {
        // The size is that of the JSON before it is wrapped: 1023 bytes are stored, 1024 are
        // compressed.
        const std::string reply = m_reply.toCompact();
        const auto packing =
            reply.size() >= kCompressFromSize ? BodyPacking::Compressed : BodyPacking::Stored;
        return wrapBody(reply, aesEncrypt, packing).value();
    }

private:
    Next answer(JsonValue reply) {
        m_reply = std::move(reply);
        return Next::Answer;
    }

    std::string m_body;
    Sender m_sender;
    JsonArray m_calls;
    JsonArray m_entries;
    JsonValue m_reply;
};

// A form may run from its start several times, so its fields, checked value and hashes are kept in
// the task and are not used up by a run.
class FormTask final : public Task {
public:
    FormTask(std::string path, std::string baseUrl, std::string body)
        : m_path(std::move(path)), m_baseUrl(std::move(baseUrl)), m_body(std::move(body)) {}

    Next check(Realm& realm) override {
        Log::debug("server: {}", m_path);
        m_form = realm.services.forms.at(m_path);
        auto fields = decodeForm(std::exchange(m_body, {}), kMaxFormFields);
        if (!fields) return answer(refusalResponse(m_path, Refusal{kBadArgument}));
        m_fields = std::move(*fields);
        // A path without a check leaves m_checked at its default, which is not an integer, so the
        // account falls back to the path.
        if (const auto check = realm.services.formChecks.find(m_path);
            check != realm.services.formChecks.end()) {
            try {
                m_checked = check->second(FormCheck{realm.logins, m_fields});
            } catch (const Refusal& refusal) {
                return answer(refusalResponse(m_path, refusal));
            }
        }
        // A form checked as player 42 gets "42", the same account as that player's batches. A path
        // "/a" with the claimed field "bob" gets "/a", a newline, then "bob".
        m_account = m_checked.isInt() ? std::to_string(m_checked.asInt()) : m_path;
        // A login's flood at one account holds that account's places, not those of every login.
        if (const auto claimed = realm.services.claimedAccounts.find(m_path);
            claimed != realm.services.claimedAccounts.end())
            m_account += "\n" + fieldOf(m_fields, claimed->second);
        return Next::Turn;
    }

    Next turn(Realm& realm) override {
        // Only a refusal and a missing hash are handled here; any other exception goes on to
        // whoever drives the task.
        try {
            World world(realm);
            JsonValue data = m_form(FormPost{world, m_hashes, m_baseUrl, m_fields, m_checked});
            world.commit();
            return answer(response(true, std::move(data)));
        } catch (const Refusal& refusal) {
            return answer(refusalResponse(m_path, refusal));
        } catch (const SecretHashes::Unhashed&) {
            // The world has been let go by now; the next run finds the hash.
            if (++m_runs == kMaxFormRuns)
                throw std::runtime_error("the accounts of " + m_path + " kept changing");
            // Runs one to three may each ask for a hash; a fourth that still lacks one throws
            // instead.
            return Next::Hash;
        }
    }

    Next hash() override {
        // Going back to a turn with nothing worked out would only repeat the last run, so this
        // stops at once.
        if (!m_hashes.workOutMissing()) throw std::logic_error(m_path + " asked for no hash");
        return Next::Turn;
    }

    std::string_view type() const override { return "application/json"; }
    std::string reply() const override { return m_reply.toCompact(); }

private:
    Next answer(JsonValue reply) {
        m_reply = std::move(reply);
        return Next::Answer;
    }

    const std::string m_path;
    const std::string m_baseUrl;
    std::string m_body;
    // Set by check, which must therefore come before the first turn.
    JsonValue (*m_form)(const FormPost&) = nullptr;
    FormMap m_fields;
    JsonValue m_checked;
    SecretHashes m_hashes;
    int m_runs = 0;
    JsonValue m_reply;
};

// A form that lacks one hash goes through check, turn, hash, turn and then reply.
std::string runWhole(Realm& realm, Task& task) {
    for (Task::Next next = task.check(realm); next != Task::Next::Answer;)
        next = next == Task::Next::Turn ? task.turn(realm) : task.hash();
    return task.reply();
}

}  // namespace

std::unique_ptr<Task> batchTask(std::string body) {
    return std::make_unique<BatchTask>(std::move(body));
}

std::unique_ptr<Task> formTask(std::string path, std::string baseUrl, std::string body) {
    return std::make_unique<FormTask>(std::move(path), std::move(baseUrl), std::move(body));
}

std::string answerBatch(Realm& realm, std::string_view body) {
    // The temporary task lives until the full expression ends, so it outlasts runWhole, which
    // returns a string of its own.
    return runWhole(realm, *batchTask(std::string(body)));
}

std::string answerForm(Realm& realm, const std::string& path, const std::string& baseUrl,
                       std::string_view body) {
    return runWhole(realm, *formTask(path, baseUrl, std::string(body)));
}

}  // namespace tarvo::server
