// A tap on a long list of game servers must be answered as soon as on a short one.
#include "Classes/GameApplication.h"
#include "bench/Figure.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "tests/support/Traffic.h"
#include "tests/support/system/TempFolder.h"
#include "tools/drive/Driver.h"

namespace tarvo::bench {
namespace {

// The channel login lists that many copies of the local server.
HttpFault listing(int servers) {
    return editReply([servers](JsonValue& reply) {
        JsonValue& data = reply["data"];
        JsonArray list(static_cast<std::size_t>(servers), data["game_server"][0]);
        for (int i = 0; i < servers; ++i) list[static_cast<std::size_t>(i)]["server_id"] = i + 1;
        data["game_server"] = std::move(list);
    });
}

Point middleOf(const Node& node) {
    const Rect box = node.boundsInWorld();
    return box.origin + Point{box.size.width / 2, box.size.height / 2};
}

// Each turn taps the first or the second server, in turn, and draws the frame that shows it chosen.
template <int servers>
void tapServer(benchmark::State& state) {
    static const TempFolder home;
    drive::Driver title;
    title.options.home = home.path();
    title.options.language = "en";
    title.options.throwaway = true;
    title.start(createRef<GameApplication>());
    HttpClient::shared().setInterceptor([](const HttpRequest& request) {
        return request.url.find("login_melka") != std::string::npos ? listing(servers) : HttpFault{};
    });
    title.until("SelectServerLayer");
    Renderer::shared().useMemory();
    title.frame();
    const Point cells[] = {middleOf(*title.find("SelectServerItem@0 #m_SelectBtn")),
                           middleOf(*title.find("SelectServerItem@1 #m_SelectBtn"))};
    TouchDispatcher& finger = TouchDispatcher::shared();
    std::size_t turn = 0;
    for (auto _ : state) {
        const Point cell = cells[turn++ % 2];
        finger.begin(cell);
        finger.end(cell);
        title.frame();
    }
}

const Figure kTap({"a tap on a list of 10,000 game servers", tapServer<10'000>},
                  {"on one of 100", tapServer<100>}, 1.5);

}  // namespace
}  // namespace tarvo::bench
