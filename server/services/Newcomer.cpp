// The two choices that a new player makes, once each: a name and a kingdom.
#include "base/Text.h"
#include "server/core/Call.h"
#include "server/rules/Generals.h"
#include "server/rules/Names.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kNameIsEmpty{12001};
constexpr ErrorCode kNameIsTooLong{12002};
constexpr ErrorCode kNameIsTaken{12003};
constexpr ErrorCode kAlreadyChosen{12004};
constexpr ErrorCode kNameHasUnfitCharacter{12005};

// Counted in characters and not in bytes, so a name in a script of three-byte characters may take
// 36 bytes.
constexpr std::size_t kMaxNameLength = 12;
// The team and the place in it are text keys of the "embattle" object, hence strings and not
// numbers.
constexpr char kFirstTeam[] = "1";
constexpr char kFrontMiddle[] = "2";

// An empty stored name means that none has been chosen. The checks run from blank to too long,
// unfit and taken, so a name of 13 characters with an unfit one among them is reported as too
// long. What is checked and stored is the trimmed name.
JsonValue setName(Call& call) {
    const std::string name(trimmedName(call.text(0)));
    require(call.player.name().empty(), kAlreadyChosen);
    const NameFault fault = nameFault(name);
    require(fault != NameFault::Blank, kNameIsEmpty);
    require(utf8Length(name) <= kMaxNameLength, kNameIsTooLong);
    require(fault == NameFault::None, kNameHasUnfitCharacter);
    require(!call.world.directory().withName(name), kNameIsTaken);
    call.player.user()["name"] = name;
    return {};
}

// The kingdom's general leads the first team and is the player's portrait.
JsonValue setArea(Call& call) {
    const Row area = call.world.table("areabase").at(call.number(0));
    // An area of 0 stands for no kingdom yet. The check comes before the general is added, so a
    // repeated call brings no second one.
    require(call.player.number("area") == 0, kAlreadyChosen);
    const std::string uid = addGeneral(call.player, area.number("startwj"));
    JsonValue& user = call.player.user();
    user["area"] = area.id();
    user["city"] = area.number("city");
    // The general must exist first, as its new uid goes both into the team and into the portrait.
    user["embattle"][kFirstTeam][kFrontMiddle] = uid;
    user["embattle_icon"] = uid;
    // Comes last, when the new general already stands in the team.
    updateStatuses(call.player);
    return {};
}

}  // namespace

void registerNewcomer(Registry& registry) {
    registry.calls["player.set_name"] = setName;
    registry.calls["player.set_area"] = setArea;
}

}  // namespace tarvo::server
