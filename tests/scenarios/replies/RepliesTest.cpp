// Every reply that a screen reads, with each of its keys in turn missing or of another kind, crashes nothing.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <variant>

#include "Classes/Constants/LayerId.h"
#include "base/BodyContainer.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "engine/net/HttpClient.h"
#include "tests/support/Scenario.h"
#include "tools/drive/Monkey.h"

namespace tarvo {
namespace {

// A step of the tour: the screen, then this many seeded gestures on it and wherever they lead. Fewer than
// the monkey's first check of step, which a spoilt reply may rightly upset.
constexpr int kGestures = 20;

using Step = std::variant<std::string, std::size_t>;
using Path = std::vector<Step>;

enum class Spoil { Missing, OtherKind };

std::string describe(const Path& path) {
    std::string text;
    for (const Step& step : path) {
        if (const auto* key = std::get_if<std::string>(&step)) {
            text += (text.empty() ? "" : ".") + *key;
        } else {
            text += fmt::format("[{}]", std::get<std::size_t>(step));
        }
    }
    return text;
}

bool isNumber(std::string_view key) {
    return !key.empty() && key.find_first_not_of("-0123456789") == std::string_view::npos;
}

// Every member, but of a list or of a table keyed by id only the first entry, which stands for the others.
void collectPaths(const JsonValue& value, Path& path, std::vector<Path>& paths) {
    if (value.isArray() && !value.empty()) {
        path.emplace_back(std::size_t{0});
        paths.push_back(path);
        collectPaths(value.get(std::size_t{0}), path, paths);
        path.pop_back();
    }
    if (!value.isObject()) return;
    const bool byId =
        value.size() > 1 && std::all_of(value.asObject().begin(), value.asObject().end(),
                                        [](const auto& member) { return isNumber(member.first); });
    for (const auto& [key, member] : value.asObject()) {
        path.emplace_back(key);
        paths.push_back(path);
        collectPaths(member, path, paths);
        path.pop_back();
        if (byId) break;
    }
}

JsonValue ofAnotherKind(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::String: return 7;
        case JsonValue::Kind::Array: return JsonObject{{"7", 7}};
        case JsonValue::Kind::Object: return JsonArray{7};
        case JsonValue::Kind::Null: return JsonObject{};
        default: return "7";
    }
}

void spoil(JsonValue& root, const Path& path, Spoil how) {
    JsonValue* parent = &root;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Step& step = path[i];
        parent = std::holds_alternative<std::string>(step) ? &(*parent)[std::get<std::string>(step)]
                                                           : &(*parent)[std::get<std::size_t>(step)];
    }
    if (const auto* key = std::get_if<std::string>(&path.back())) {
        if (how == Spoil::Missing) return parent->erase(*key);
        (*parent)[*key] = ofAnotherKind(parent->get(*key));
    } else {
        JsonArray& list = parent->makeArray();
        const std::size_t index = std::get<std::size_t>(path.back());
        if (how == Spoil::Missing) return void(list.erase(list.begin() + static_cast<long>(index)));
        list[index] = ofAnotherKind(list[index]);
    }
}

std::size_t indexOf(const JsonArray& calls, std::string_view method) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].get(std::size_t{0}).asString() == method) return i;
    }
    return calls.size();
}

// A reply as the game read it: of a form post, or the response to one call of a batch.
struct Recorded {
    std::string about;  // the call's method, or the form's page
    bool isCall;
    JsonValue reply;
};

std::string pageOf(const std::string& url) {
    const std::size_t host = url.find("//");
    const std::size_t path = url.find('/', host == std::string::npos ? 0 : host + 2);
    return path == std::string::npos ? url : url.substr(path);
}

class Replies : public Scenario {
protected:
    void SetUp() override {
        // A spoilt id may name a picture that no package has.
        allowMissing();
        usePlayer("veteran");
    }

    // A new server and the first moment anew, so that each case meets the game as the recorded one did.
    void startOver() {
        traffic.mend();
        stop();
        stopServer();
        std::filesystem::remove_all(home / "server");
        Clock::useStepped(drive::kStartTime);
        launch();
    }

    void playStep(LAYER_ID screen) {
        // The hub shows its home screen already.
        if (screen == LAYER_ID_MAIN) open(LAYER_ID_PROP);
        open(screen);
        drive::Monkey monkey(*this, drive::Monkey::Network::Sound);
        monkey.play(kGestures);
    }

    // The first reply to each form and to each method that the game calls in the step.
    std::vector<Recorded> record(const std::function<void()>& step) {
        std::vector<Recorded> recorded;
        const auto keep = [&recorded](std::string about, bool isCall, JsonValue reply) {
            if (std::none_of(recorded.begin(), recorded.end(),
                             [&](const Recorded& r) { return r.about == about; }))
                recorded.push_back({std::move(about), isCall, std::move(reply)});
        };
        traffic.spoil("/",
                      {.alter =
                           [keep](HttpResponse& response) {
                               const JsonValue reply = replyOf(response.body);
                               const JsonArray calls = callsOf(response.request);
                               if (calls.empty()) return keep(pageOf(response.request.url), false, reply);
                               for (std::size_t i = 0; i < calls.size(); ++i) {
                                   keep(calls[i].get(std::size_t{0}).asString(), true,
                                        reply["result"][i]["data"]);
                               }
                           }},
                      kEveryTime);
        step();
        traffic.mend();
        return recorded;
    }

    static JsonValue replyOf(const std::string& body) {
        const std::optional<std::string> payload = unwrapBody(body, aesDecrypt);
        return JsonValue::parse(payload.value_or(body)).value_or(nullptr);
    }

    // The next such reply is spoilt at the path.
    HttpFault spoiling(const Recorded& recorded, const Path& path, Spoil how) {
        return {.alter = [this, recorded, path, how](HttpResponse& response) {
            const std::size_t index = indexOf(callsOf(response.request), recorded.about);
            editReply([&](JsonValue& reply) {
                spoil(recorded.isCall ? reply["result"][index]["data"] : reply, path, how);
            }).alter(response);
            ++m_delivered;
        }};
    }

    // The game starts at the title and goes through the prologue untouched; then the step is recorded once,
    // and played again for each key of each wanted reply, spoilt in each way.
    void tryEveryKey(const std::function<void()>& prologue, const std::function<void()>& step,
                     const std::function<bool(const Recorded&)>& wanted) {
        std::vector<Recorded> recorded;
        startOver();
        prologue();
        for (const Recorded& reply : record(step)) {
            if (wanted(reply)) recorded.push_back(reply);
        }
        for (const Recorded& reply : recorded) {
            std::vector<Path> paths;
            Path path;
            collectPaths(reply.reply, path, paths);
            for (const Path& spoilt : paths) {
                for (const Spoil how : {Spoil::Missing, Spoil::OtherKind}) {
                    const int assertions = Log::failedAssertions();
                    try {
                        startOver();
                        prologue();
                        traffic.spoil(reply.about, spoiling(reply, spoilt, how));
                        step();
                    } catch (const drive::DriveError&) {
                        // A screen that gave up on a bad reply has said so; only an assertion counts.
                    }
                    EXPECT_EQ(Log::failedAssertions(), assertions)
                        << describe(spoilt) << " of " << reply.about
                        << (how == Spoil::Missing ? " missing" : " of another kind");
                    ++m_cases;
                }
            }
        }
        RecordProperty("spoilt", m_cases);
        RecordProperty("delivered", m_delivered);
    }

    int m_cases = 0;
    int m_delivered = 0;
};

// The replies of the way in: the forms of the title, the update's manifest, the player, and the hub's first
// calls.
constexpr const char* kWayIn[] = {
    "/router.php",           "/login_melka.php",        "/game/",          "/update/manifest.json",
    "player.init",           "adventure.get",           "achievement.get", "dailymission.get",
    "arena.get_boss_center", "friend.get_friends_info",
};

TEST_F(Replies, OfTheWayInAreAllTriedBelow) {
    startOver();
    for (const Recorded& reply : record([this] { enter(); }))
        EXPECT_TRUE(std::ranges::count(kWayIn, reply.about) == 1) << reply.about;
}

class OnTheWayIn : public Replies, public testing::WithParamInterface<const char*> {};

// Beyond the entry, every menu screen reads the player's data.
TEST_P(OnTheWayIn, EachKeyMissingOrOfAnotherKindCrashesNothing) {
    const auto tour = [this] {
        enter();
        for (std::size_t id = 1; id < LayerName.size(); ++id)
            open(static_cast<LAYER_ID>(static_cast<int>(id) * kLayerIdStep));
    };
    tryEveryKey([] {}, tour, [](const Recorded& reply) { return reply.about == GetParam(); });
    EXPECT_GT(m_cases, 0);
    EXPECT_EQ(m_delivered, m_cases);
}

INSTANTIATE_TEST_SUITE_P(Replies, OnTheWayIn, testing::ValuesIn(kWayIn),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // "/update/manifest.json" is update_manifest_json, "player.init" player_init.
                             std::string name;
                             for (const char letter : std::string_view(info.param)) {
                                 const bool word = std::isalnum(static_cast<unsigned char>(letter)) != 0;
                                 if (word || (!name.empty() && name.back() != '_'))
                                     name += word ? letter : '_';
                             }
                             if (name.ends_with('_')) name.pop_back();
                             return name;
                         });

class EveryScreen : public Replies, public testing::WithParamInterface<int> {};

// The calls that the screen sends, from the moment it opens; those of the way in are spoilt above.
TEST_P(EveryScreen, TakesEachKeyOfItsRepliesMissingOrOfAnotherKind) {
    const auto screen = static_cast<LAYER_ID>(GetParam() * kLayerIdStep);
    tryEveryKey([this] { enter(); }, [this, screen] { playStep(screen); },
                [](const Recorded&) { return true; });
    EXPECT_EQ(m_delivered, m_cases);
}

// Each menu screen, by the entries of the id's names.
INSTANTIATE_TEST_SUITE_P(Replies, EveryScreen, testing::Range(1, static_cast<int>(LayerName.size())),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(LayerName[info.param].substr(std::size("LAYER_ID")));
                         });

}  // namespace
}  // namespace tarvo
