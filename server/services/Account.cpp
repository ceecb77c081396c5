// The road to a session: the router, the account server and the game server's login.
#include "base/BodyContainer.h"
#include "base/BuildSettings.h"
#include "base/Crypto.h"
#include "server/core/Call.h"
#include "server/core/Realm.h"
#include "server/rules/Names.h"
#include "server/rules/Players.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kLoginExpired{15001};
constexpr ErrorCode kWrongSignature{15002};
constexpr ErrorCode kAccountExists{15003};
constexpr ErrorCode kWrongPassword{15004};
constexpr ErrorCode kUnfitCredentials{15005};
constexpr ErrorCode kChannelRejected{15006};
constexpr ErrorCode kNameHasUnfitCharacter{15007};

constexpr int kHashRounds = 600000;
constexpr int kThrowawayHashRounds = 10;
constexpr std::size_t kMaxCredentialSize = 128;

// The account server's record of the player, which comes back with the token: the game's holds a uid and a
// uuid.
constexpr std::size_t kMaxPlayerDataValues = 64;

constexpr int kServerId = 1;
constexpr int kServerRunsSmoothly = 2;
constexpr std::string_view kServerName = "Peach Garden";

struct Credentials {
    AccountKind kind;
    std::string name;
    std::string secret;
};

bool isFit(const std::string& text) {
    return !text.empty() && text.size() <= kMaxCredentialSize;
}

Credentials signedCredentials(const FormPost& post) {
    require(secretsEqual(post.field("sig"), clientSignature(post.field("uuid"))), kWrongSignature);
    return {AccountKind::Password, post.field("username"), post.field("password")};
}

int hashRounds(const ServerOptions& options) {
    return options.hashRounds.value_or(options.throwaway ? kThrowawayHashRounds : kHashRounds);
}

int openAccount(const FormPost& post, const Credentials& given) {
    require(isFit(given.name) && isFit(given.secret), kUnfitCredentials);
    // Hashed before the player is made, so that a run that stops for the hash has drawn no dice.
    const StoredSecret secret = post.hashes.fresh(given.secret, hashRounds(post.world.options()));
    const int uid = newPlayer(post.world, post.world.startingPlayer()).uid();
    post.world.logins().addAccount(given.kind, given.name, secret, uid);
    return uid;
}

int authenticate(const FormPost& post, const Credentials& given, ErrorCode otherwise) {
    const auto uid = post.world.logins().authenticate(given.kind, given.name, given.secret, post.hashes);
    if (!uid) refuse(otherwise);
    return *uid;
}

JsonValue welcome(const FormPost& post, int uid) {
    const JsonValue gameServer = JsonObject{
        {"server_id", kServerId},
        {"server_name", kServerName},
        {"server_status", kServerRunsSmoothly},
        {"game_base_url", post.baseUrl + "/game/"},
        {"select_token", post.world.logins().open(LoginKind::Token, uid)},
    };
    return JsonObject{
        {"player_data", JsonObject{{"uid", uid}, {"uuid", std::to_string(uid)}}},
        {"game_server", JsonArray(1, gameServer)},
        {"last_login_server", post.world.player(uid).hidden.get("last_server").asInt()},
        {"sns_url", post.baseUrl},
        {"client_upgrade",
         JsonObject{{"current_version", build::kAppVersion}, {"force_upgrade", 0}, {"upgrade_url", ""}}},
    };
}

JsonValue route(const FormPost& post) {
    return JsonObject{{"url", post.baseUrl}};
}

JsonValue signUp(const FormPost& post) {
    const Credentials given = signedCredentials(post);
    const NameFault fault = nameFault(given.name);
    require(fault != NameFault::Blank, kUnfitCredentials);
    require(fault == NameFault::None, kNameHasUnfitCharacter);
    require(!post.world.logins().hasAccount(given.kind, given.name), kAccountExists);
    return welcome(post, openAccount(post, given));
}

JsonValue logIn(const FormPost& post) {
    return welcome(post, authenticate(post, signedCredentials(post), kWrongPassword));
}

// There is no real channel to ask, so a channel uid belongs to the secret that it first came with.
JsonValue logInThroughChannel(const FormPost& post) {
    World& world = post.world;
    require(!world.options().noChannel, kChannelRejected);
    const Credentials given{AccountKind::Channel, post.field("uid"), post.field("session_id")};
    const bool known = world.logins().hasAccount(given.kind, given.name);
    return welcome(post, known ? authenticate(post, given, kChannelRejected) : openAccount(post, given));
}

// Before the turn of the world, so that a form with another's record, or with no token, costs the others
// nothing.
JsonValue checkEntry(const FormCheck& check) {
    const auto uid = check.logins.uidOf(LoginKind::Token, check.field("select_token"));
    require(uid.has_value(), kLoginExpired);
    const auto claimed = JsonValue::parse(check.field("player_data"), {kMaxPlayerDataValues});
    require(claimed && claimed->get("uid") == *uid, kLoginExpired);
    return *uid;
}

JsonValue enterGameServer(const FormPost& post) {
    World& world = post.world;
    // The token may have given way to newer ones since it was checked.
    const auto token = world.logins().find(LoginKind::Token, post.field("select_token"));
    require(token && post.checked == token->uid, kLoginExpired);

    world.player(token->uid).hidden["last_server"] = kServerId;
    const std::string updates = post.baseUrl + "/update/";
    return JsonObject{
        {"sid", world.logins().open(LoginKind::Session, token->uid)},
        {"gmt", world.now()},
        {"resouces", JsonObject{{"file", updates + "manifest.json"}, {"url", updates}}},
    };
}

}  // namespace

void registerAccount(Registry& registry) {
    registry.forms["/router.php"] = route;
    registry.forms["/register.php"] = signUp;
    registry.forms["/login.php"] = logIn;
    registry.forms["/login_melka.php"] = logInThroughChannel;
    registry.forms["/game/"] = enterGameServer;
    registry.formChecks["/game/"] = checkEntry;
    registry.claimedAccounts["/register.php"] = "username";
    registry.claimedAccounts["/login.php"] = "username";
    registry.claimedAccounts["/login_melka.php"] = "uid";
}

}  // namespace tarvo::server
