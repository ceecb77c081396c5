// One exchange with the game server: a batch of calls, signed and posted once, and its reply's dispatch.
#pragma once

#include <string>
#include <vector>

#include "Classes/Utilites/CallReply.h"

namespace tarvo {

struct HttpResponse;

// Screens use the senders of HttpNetworkManager, which also put up the busy overlay. Without them:
//     auto* batch = create<NetModule>();
//     batch->addRequest({this, &Shop::onOrder}, "shop.buy_item", {itemId});
//     batch->send();
class NetModule final : public Object {
public:
    void addRequest(ReplyCallback done, std::string_view method, JsonArray arguments = {});
    // The batch lives on until its reply has been handled.
    void send();

    // With merge off the callback merges the delta; the batch copies only what the top bar shows.
    bool getIsUpdateData() const { return m_merges; }
    void setIsUpdateData(bool merges) { m_merges = merges; }
    // With it off the callbacks tell the player why a call was refused, or keep quiet about it.
    bool getTellsRefusals() const { return m_tellsRefusals; }
    void setTellsRefusals(bool tells) { m_tellsRefusals = tells; }

    // Merges a delta into the player data and tells the screens what changed.
    static void updateSeverData(const JsonValue& delta);
    // The text key that explains a refused call.
    static std::string getErrorText(const JsonValue& response, std::string_view defaultKey);
    // The return to the title after a failure that the game cannot go on from.
    static void reloadScene();
    // A form value: every byte but the ASCII letters and digits is escaped.
    static std::string urlencode(std::string_view text);

    // A reply takes tens of times its size once read, and the game's largest, the data of a player who owns
    // a thousand generals, is well under a megabyte. A larger one, as it arrives or once unpacked, is
    // refused unread, as one that does not parse.
    static constexpr std::size_t kMaxReplyBytes = std::size_t{4} << 20;

private:
    void onHttpCompleted(const HttpResponse& response);
    void dispatch(const JsonArray& results);
    static void copyTopBarValues(const JsonValue& delta);

    JsonArray m_calls;
    std::vector<ReplyCallback> m_callbacks;
    bool m_merges = true;
    bool m_tellsRefusals = true;
};

}  // namespace tarvo
