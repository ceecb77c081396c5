// What the three account dialogs share: the fields, the check of the input and the way on to the server list.
#pragma once

#include <vector>

#include "Classes/Manager/HttpNetworkManager.h"
#include "engine/layout/LayoutLayer.h"
#include "libs/UIExt/UxNativeTextField.h"

namespace tarvo {

class Label;

class AccountDialog : public LayoutLayer, public UxNativeTextFieldDelegate {
protected:
    void bind(Binder& b) override;
    // The handler of the dialog's main button.
    void submit();
    // Puts another dialog in this one's place.
    void replaceWith(Node* dialog);

    virtual std::string currentAccount() const;
    virtual void send(const FormCallback& done, const std::string& account, const std::string& password) = 0;
    // Stores what the dialog keeps of a success, and answers the name for the server list to show.
    virtual std::string remember(const std::string& account, const JsonValue& playerData) = 0;

private:
    void onLayoutLoaded() override;
    void onEnter() override;
    void onTextFieldAttachWithIME(UxNativeTextField* field) override;
    void onTextFieldDetachWithIME(UxNativeTextField* field) override;

    void onReply(const HttpResponse& response);
    void showAlert(std::string_view textKey);
    void OnAddAlertClose();

    // These three labels only give the fields their place and look.
    Ref<Label> m_AccountID;
    Ref<Label> m_PassWords;
    Ref<Label> m_Confirm;
    Ref<Label> m_CurID;
    Ref<Node> m_Container;
    // The account, the password and, where there is one, its repetition.
    std::vector<Ref<UxNativeTextField>> m_fields;
};

}  // namespace tarvo
