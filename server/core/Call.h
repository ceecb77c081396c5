// What a handler is given: the caller, the arguments and the world. Every service includes this header.
#pragma once

#include <string>
#include <string_view>

#include "server/core/Registry.h"
#include "server/core/World.h"

namespace tarvo::server {

class Call {
public:
    enum class Outcome { Done, Lost, WholeTree };

    Call(Player& caller, JsonArray arguments)
        : world(caller.world()), player(caller), m_arguments(std::move(arguments)) {}

    World& world;
    Player& player;
    // Members of the response that stand beside its "data".
    JsonObject extras;

    // Arguments count from 0. One that is missing or of another kind refuses the call.
    const std::string& text(std::size_t index) const;
    int number(std::size_t index) const;  // an integer, or the decimal text of one
    const JsonValue& object(std::size_t index) const;
    const JsonArray& array(std::size_t index) const;

    // `return call.lose(code);` answers "result" 0, yet keeps what the call has changed: a lost roll.
    JsonValue lose(ErrorCode error);
    // `return call.wholeTree();` answers with all of the player's data in place of a delta.
    JsonValue wholeTree();
    Outcome outcome() const { return m_outcome; }

private:
    const JsonValue& argument(std::size_t index, JsonValue::Kind kind) const;

    JsonArray m_arguments;
    Outcome m_outcome = Outcome::Done;
};

// An integer, or exactly the decimal text of one; anything else refuses the call.
int checkedNumber(const JsonValue& value);

}  // namespace tarvo::server
