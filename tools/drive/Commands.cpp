/*
 * Runs one line of text as a command against the driver and answers with a JSON object. The first
 * word picks an entry from one of two tables, and the rest of the line is its single argument,
 * which each command parses for itself. Queries add members to the answer, while actions only
 * succeed or throw. A DriveError from any depth becomes an answer with "ok" false, so a command
 * that fails this way does not end the session.
 */
#include "tools/drive/Commands.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/TextureCache.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Tree.h"

namespace tarvo::drive {
namespace {

using Argument = const std::string&;
// The members that a command adds to its answer.
using Answer = JsonObject;

// Small enough that any accepted number also fits an int, which the casts for layers and gestures
// rely on.
constexpr double kLargestNumber = 1e8;

std::optional<double> asNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be a number, so "12px" is none. The comparison is written in the
    // negative so that NaN, which from_chars can read, fails it as well.
    if (parsed.ec != std::errc() || parsed.ptr != end || !(std::abs(number) <= kLargestNumber))
        return std::nullopt;
    return number;
}

double amount(Argument text) {
    const std::optional<double> number = asNumber(text);
    if (!number || *number < 0) throw DriveError(fmt::format("expected a number from 0 up, not '{}'", text));
    return *number;
}

// "120 340" becomes a point. Anything else, such as "Buy now" or a single number, is passed on
// whole as text.
Target target(std::string_view text) {
    text = trimmed(text);
    const std::size_t blank = std::min(text.find(' '), text.size());
    const std::optional<double> x = asNumber(text.substr(0, blank));
    const std::optional<double> y = asNumber(text.substr(blank));
    return x && y ? Target(Point(*x, *y)) : Target(std::string(text));
}

void drag(Driver& driver, Argument ends) {
    // The arrow needs a blank on either side, which leaves the coordinates of "10 20 -> 30 40"
    // intact.
    const std::vector<std::string> pieces = splitText(ends, " -> ");
    if (pieces.size() != 2) throw DriveError("expected: drag A -> B");
    driver.drag(target(pieces[0]), target(pieces[1]));
}

void type(Driver& driver, Argument text) {
    std::string keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character the pair is only one long and matches no escape.
        const std::string pair = text.substr(i, 2);
        const char escaped = pair == "\\n" ? '\n' : pair == "\\b" ? '\b' : pair == "\\\\" ? '\\' : '\0';
        keys += escaped ? escaped : text[i];
        // Skips the second half of the escape. That is why a doubled backslash followed by n types
        // a backslash and an n, not a newline.
        if (escaped) ++i;
    }
    driver.type(keys);
}

Answer tree(Driver& driver, Argument selector) {
    // Without a selector the answer covers the whole scene.
    return {{"nodes", treeAsJson(selector.empty() ? driver.scene() : driver.find(selector))}};
}

Answer json(Driver&, Argument path) {
    JsonValue value;
    if (!DatModule::loadJsonFile(path, value))
        throw DriveError(fmt::format("cannot read '{}' as JSON", path));
    return {{"value", std::move(value)}};
}

Answer stats(Driver&, Argument) {
    const auto& missing = FileFinder::shared().missing();
    // Held at INT_MAX, because the answer stores the count as an int and a larger one would wrap.
    const std::size_t textureBytes = std::min<std::size_t>(TextureCache::shared().textureBytes(), INT_MAX);
    return {{"objects", Object::liveCount()},
            {"textureBytes", static_cast<int>(textureBytes)},
            {"assertions", Log::failedAssertions()},
            {"missing", JsonArray(missing.begin(), missing.end())}};
}

Answer channel(Driver& driver, Argument answer) {
    // The answer is given first, so the sheet returned below is the one shown afterwards. An empty
    // argument only looks.
    if (answer == "pay" || answer == "cancel") {
        driver.answerChannel(answer == "pay" ? ChannelAnswer::Pay : ChannelAnswer::Cancel);
    } else if (!answer.empty()) {
        throw DriveError("expected: channel [pay|cancel]");
    }
    const std::vector<std::string> shown = driver.channelSheet();
    return {{"sheet", JsonArray(shown.begin(), shown.end())}};
}

Answer monkey(Driver& driver, Argument argument) {
    const std::vector<std::string> words = splitText(argument, " ");
    const bool faults = words.size() == 2 && words[1] == "faults";
    if (words.size() > 1 && !faults) throw DriveError("expected: monkey N [faults]");
    // A fraction is cut off, so 2.9 plays two gestures.
    const auto gestures = static_cast<int>(amount(words[0]));
    // Said first, because a crash leaves no chance to.
    Log::warning("the monkey plays with --seed {}", driver.options.seed.value_or(0));
    Monkey monkey(driver, faults ? Monkey::Network::Faulty : Monkey::Network::Sound);
    monkey.play(gestures);
    return {{"seen", JsonArray(monkey.seen().begin(), monkey.seen().end())}};
}

// An action has nothing to report, so its answer holds only "ok".
struct Action {
    std::string_view name;
    void (*run)(Driver&, Argument);
};

struct Query {
    std::string_view name;
    Answer (*run)(Driver&, Argument);
};

// Lambdas without captures convert to plain function pointers, so they can stand beside the named
// functions. A new command needs only an entry here or in kQueries.
constexpr Action kActions[] = {
    {"wait", [](Driver& driver, Argument seconds) { driver.wait(amount(seconds)); }},
    {"until", [](Driver& driver, Argument selector) { driver.until(selector); }},
    {"gone", [](Driver& driver, Argument selector) { driver.gone(selector); }},
    {"tap", [](Driver& driver, Argument place) { driver.tap(target(place)); }},
    {"drag", drag},
    {"type", type},
    {"enter", [](Driver& driver, Argument) { driver.enter(); }},
    {"open",
     [](Driver& driver, Argument id) { driver.open(static_cast<LAYER_ID>(static_cast<int>(amount(id)))); }},
    {"shot", [](Driver& driver, Argument path) { driver.shot(path); }},
    {"background", [](Driver& driver, Argument) { driver.background(); }},
    {"foreground", [](Driver& driver, Argument) { driver.foreground(); }},
};

constexpr Query kQueries[] = {
    {"tree", tree},
    {"data",
     [](Driver& driver, Argument path) {
         return Answer{{"value", driver.data(path)}};
     }},
    {"json", json},
    {"stats", stats},
    {"monkey", monkey},
    {"channel", channel},
};

// Queries are searched first, so a name entered in both tables would run as a query.
Answer dispatch(Driver& driver, std::string_view name, Argument argument) {
    for (const Query& query : kQueries) {
        if (query.name == name) return query.run(driver, argument);
    }
    for (const Action& action : kActions) {
        if (action.name != name) continue;
        action.run(driver, argument);
        return {};
    }
    throw DriveError(fmt::format("unknown command '{}'", name));
}

}  // namespace

JsonValue runCommand(Driver& driver, std::string_view line) {
    line = trimmed(line);
    // For "tap 10 20" the name is "tap" and the argument "10 20". A line without blanks is all
    // name and leaves an empty argument.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    try {
        Answer answer = dispatch(driver, name, std::string(trimmed(line.substr(name.size()))));
        answer["ok"] = true;
        return answer;
    } catch (const DriveError& error) {
        // The log gets the full text and the caller the reason. Exceptions of other types are not
        // caught here and pass on to the caller.
        Log::debug("{}", error.what());
        return Answer{{"ok", false}, {"error", error.reason()}};
    }
}

}  // namespace tarvo::drive
