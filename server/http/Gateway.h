// Turns the bodies of requests into the bodies of their replies, a transaction for each call or form.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tarvo::server {

struct Realm;

// The game sends one call a batch, or up to 8 when it polls its payments, in a text of a few hundred bytes;
// a batch past either bound is refused whole, before any of its calls runs. A compressed text is held to the
// same size once unpacked.
inline constexpr std::size_t kMaxCallsInBatch = 16;
inline constexpr std::size_t kMaxBatchText = std::size_t{1} << 20;
// What the text may become is bounded as well as its bytes, before it becomes anything. The game's envelope
// is an object of six texts and numbers; its largest call is a merge of every general that the client may
// hold, 10,000 of them, or a few more values than that.
inline constexpr std::size_t kMaxEnvelopeValues = 16;
inline constexpr std::size_t kMaxBatchValues = 16384;
// The game's largest form has six fields; a form of more is refused whole, before the rest are read.
inline constexpr std::size_t kMaxFormFields = 32;

// An "err_id": the client shows the text "err_id_<n>" and returns to the title.
enum class Fault {
    GarbledRequest = 1,
    WrongSignature = 2,
    UnknownSession = 3,
    UnknownMethod = 4,
    ServerFailed = 5
};

// A whole request's work, in the steps that `Work` takes it through: a check with no world held, then turns
// of the world (a call of a batch, or a run of a form, each its own transaction), and between a form's runs
// the slow hash that the last one lacked, with nothing held.
class Task {
public:
    enum class Next { Answer, Turn, Hash };

    virtual ~Task() = default;

    // Reads the request and refuses what it can before any turn: a batch without a login, say.
    virtual Next check(Realm& realm) = 0;
    // Once checked: whose places of the world's turn the request takes. A batch is its session's player's, a
    // form whose check found its player that player's, one that names its account (a login) its path's for
    // that name; any other form is its path's.
    const std::string& account() const { return m_account; }
    virtual Next turn(Realm& realm) = 0;
    // Works out the hash that the last turn asked for.
    virtual Next hash() = 0;

    // Once answered.
    virtual std::string_view type() const = 0;
    virtual std::string reply() const = 0;

protected:
    std::string m_account;
};

std::unique_ptr<Task> batchTask(std::string body);
// The path must be one of the registered forms.
std::unique_ptr<Task> formTask(std::string path, std::string baseUrl, std::string body);

// The same steps, one after another on the caller's thread.
std::string answerBatch(Realm& realm, std::string_view body);
std::string answerForm(Realm& realm, const std::string& path, const std::string& baseUrl,
                       std::string_view body);

}  // namespace tarvo::server
