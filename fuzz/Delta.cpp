// The JSON reader and writer and the delta merge. The input is [tree, delta].
#include "Classes/Utilites/DatModule.h"
#include "fuzz/Fuzz.h"

void tarvo::fuzzOne(std::string_view input) {
    const std::optional<JsonValue> pair = JsonValue::parse(input);
    if (!pair) return;
    mustHold(JsonValue::parse(pair->toCompact()) == pair, "what is written reads back the same");

    // Screens and the request batch may each merge the same delta.
    JsonValue tree = pair->get(0);
    DatModule::updateUserDataServer(tree, pair->get(1));
    DatModule::updateUserDataServer(tree, pair->get(1));
}
