// The list of game servers; confirming one logs in to it and opens the resource update.
#pragma once

#include <vector>

#include "Classes/Scenes/Title/SelectServerItem.h"

namespace tarvo {

class UxHList;
struct HttpResponse;

class SelectServerLayer final : public LayoutLayer {
public:
    // Lays the list on the title. An empty account name leaves the one that the list finds itself.
    static SelectServerLayer* showOn(Node& title, const std::string& accountName);

    void SetClickServerItemIndex(int index);

private:
    static constexpr int kNoSelection = -1;

    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    void SetCurID();
    void SetCurIDName(const std::string& name);
    void OnCreateServerListItem(int index, const JsonValue& server);
    void SetLastServerData(int index, const JsonValue& server);
    // The list holds an empty place per server; only the places in view hold a cell, reused as it scrolls.
    void fillPlacesInView();
    SelectServerItem* makeCell();
    // Null while that server's place is out of view.
    SelectServerItem* cellFor(int index) const;
    void hideLastServer();
    void clearHighlights();

    void OnLastServerClick();
    void OnConfirmClick();
    void responseLoginGameSeverCompleted(const HttpResponse& response);

    Ref<Label> m_CurID;
    Ref<ControlButton> m_LastServer;
    ServerLabels m_lastServerLabels;
    Ref<Label> m_serverName_1;
    Ref<Label> m_serverName_2;
    Ref<UxHList> m_ServerList;
    JsonArray m_servers;
    std::vector<Ref<SelectServerItem>> m_cells;
    int m_selectedIndex = kNoSelection;
    int m_highlightedIndex = kNoSelection;
    int m_lastServerIndex = kNoSelection;
};

}  // namespace tarvo
