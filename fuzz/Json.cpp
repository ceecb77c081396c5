// The JSON reader's budget: a text is never counted short of the values that reading it builds, so that no
// text passes a budget and then becomes more than it.
#include "base/JsonValue.h"
#include "fuzz/Fuzz.h"
#include "tests/support/system/Trees.h"

void tarvo::fuzzOne(std::string_view input) {
    const auto read = JsonValue::parse(input);
    if (!read) {
        mustHold(!JsonValue::parse(input, JsonValue::Budget{input.size() + 1}),
                 "a budget refuses what is no JSON");
        return;
    }
    const std::size_t values = valuesIn(*read);
    mustHold(!JsonValue::parse(input, JsonValue::Budget{values - 1}), "a text is refused one value short");
    // Only a repeated key, whose earlier values are read and dropped, is counted above what is built.
    mustHold(JsonValue::parse(input, JsonValue::Budget{input.size() + 1}) == read,
             "a budget reads as the reader");
}
