/*
 * Hands jobs straight to the work and lets a test follow their answers. Replies numbers requests
 * as they are sent and notes answers as they come, under one mutex, since the work's threads write
 * what the test's thread reads. WorkFixture prepares the realm and logs a client in before the
 * test's body runs, and answer() turns the asynchronous submit into a blocking call.
 */
#include "tests/server/WorkFixture.h"

#include <filesystem>
#include <fstream>
#include <future>

#include "base/BodyContainer.h"
#include "base/Crypto.h"

namespace tarvo::server {
namespace {

ServerOptions optionsOf(const TempFolder& home, std::optional<int> hashRounds) {
    ServerOptions options = testOptions(home);
    options.hashRounds = hashRounds;
    return options;
}

}  // namespace

Work::Done Replies::next() {
    const std::lock_guard lock(m_mutex);
    // The number is taken here, not when the answer comes, so next() must be called in the order
    // of sending. If five are sent and the last is answered first, order() begins with 4.
    return [this, request = m_sent++](Answer answer) {
        const std::lock_guard lock(m_mutex);
        m_answers[request] = std::move(answer);
        m_order.push_back(request);
        m_came.notify_all();
    };
}

bool Replies::waitFor(std::size_t count, std::chrono::seconds longest) {
    std::unique_lock lock(m_mutex);
    // The condition is tested before the first wait too, so answers that came earlier are counted.
    return m_came.wait_for(lock, longest, [this, count] { return m_answers.size() >= count; });
}

std::size_t Replies::count() const {
    const std::lock_guard lock(m_mutex);
    return m_answers.size();
}

Answer Replies::of(std::size_t request) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_answers.find(request);
    return found == m_answers.end() ? Answer{0, {}, {}} : found->second;
}

std::vector<std::size_t> Replies::order() const {
    const std::lock_guard lock(m_mutex);
    return m_order;
}

WorkFixture::WorkFixture(Registry registry, std::optional<int> hashRounds)
    : realm(optionsOf(home, hashRounds), std::move(registry)) {
    {
        // The block lets go of the world before the login below, whose requests need it on the
        // server's side.
        World world(realm);
        for (const auto hook : realm.services.onStart) hook(world);
        world.commit();
    }
    client.enter();
}

Job WorkFixture::batch(const TestClient& sender, const JsonArray& calls) {
    return {Job::Kind::Batch, {}, {}, wrapBody(sender.envelope(calls).toCompact(), aesEncrypt).value()};
}

Job WorkFixture::form(const std::string& path, const FormFields& fields) const {
    return {Job::Kind::Form, path, listener.baseUrl(), encodeForm(fields)};
}

Answer WorkFixture::answer(Job job) {
    // Shared with `done`, which may still be leaving when the answer is read.
    const auto answered = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = answered->get_future();
    work.submit(std::move(job), [answered](Answer answer) { answered->set_value(std::move(answer)); });
    // An answer that comes after this still finds its promise, which the callback holds.
    if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready) return {0, {}, {}};
    return future.get();
}

JsonValue WorkFixture::replyOf(const Answer& answer) {
    const std::string text =
        answer.type == "application/json" ? answer.body : unwrapBody(answer.body, aesDecrypt).value_or("");
    return JsonValue::parse(text).value_or(JsonValue());
}

std::vector<std::string> threadNames() {
    std::vector<std::string> names;
    // Linux keeps a folder here for each thread, with its name in comm. A thread that ends before
    // it is read leaves an empty name in the list.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

}  // namespace tarvo::server
