/*
 * Wraps each report in a task for the stage, which looks up its listener only when it runs, so an
 * unset one is skipped.
 */
#include "Classes/Manager/ChannelEvents.h"

#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

void onEngineThread(std::function<void()> task) {
    if (Stage* stage = Stage::existing()) stage->post(std::move(task));
}

}  // namespace

void ChannelEvents::reportLogin(std::string sessionId, std::string userId) {
    // The task outlives this call, so it owns both strings.
    onEngineThread([sessionId = std::move(sessionId), userId = std::move(userId)] {
        if (shared().onLogin) shared().onLogin(sessionId, userId);
    });
}

void ChannelEvents::reportPaySuccess() {
    onEngineThread([] {
        if (shared().onPaySuccess) shared().onPaySuccess();
    });
}

}  // namespace tarvo
