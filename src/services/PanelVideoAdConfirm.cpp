/*
 * Decides whether an action waits for the player's consent. Awake starts a routine that waits for
 * the network, fetches the switch and, on a readable answer, overwrites the shared
 * IS_CONFIRM_SHOW_NEED, which Show reads on every call. When the question is asked, the action is
 * kept in act: the confirm button runs it and hides the panel, the close button only hides it.
 * Until an answer arrives, or when the request fails, the flag keeps its value, which starts as
 * true.
 */
#include "services/PanelVideoAdConfirm.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

bool IsReachable()
{
    const Reachability* reachability = World::Current().Service<Reachability>();
    return reachability && reachability->IsReachable();
}
}

void PanelVideoAdConfirm::Awake() { StartRoutine(CheckServer()); }

Routine PanelVideoAdConfirm::CheckServer()
{
    Log::Info("Check Server Call");
    // However long it takes: the switch is read once the device is online.
    co_await Until{IsReachable};
    Log::Info("Check Server Start _ Internet OK");
    HttpClient* http = world().Service<HttpClient>();
    if (!http || SwitchAddress.empty()) {
        Log::Info("[Server] ERROR '" + (http ? SwitchAddressProblem : std::string("no HTTP client")) + "'");
        co_return;
    }
    http->Get(SwitchAddress, SwitchCertificates, [](const HttpResponse& response) {
        if (!response.success) {
            Log::Info("[Server] ERROR '" + response.error + "'");
            return;
        }
        Log::Info("[Server] Response '" + response.body + "'");
        if (const std::optional<bool> on = ParseSwitch(response.body))
            IS_CONFIRM_SHOW_NEED = *on;
    });
}

std::optional<bool> PanelVideoAdConfirm::ParseSwitch(std::string_view body)
{
    if (body.find("value=") == std::string_view::npos)
        return std::nullopt;
    // The value runs from the first '=' of the body to the next one, if any.
    std::string_view value = body.substr(body.find('=') + 1);
    value = value.substr(0, value.find('='));
    // The match is exact: "value=1" and "value=1=x" turn the question on, "value=0" and "value=10"
    // turn it off.
    return value == "1";
}

void PanelVideoAdConfirm::Show(const std::string& title, const std::string& info, std::function<void()> action)
{
    // Without its panel in the scene there is nobody to ask.
    if (!IS_CONFIRM_SHOW_NEED || !Root) {
        if (action)
            action();
        return;
    }
    // An empty action becomes one that does nothing, since calling an empty std::function throws.
    act = action ? std::move(action) : [] {};
    TextTitle->text = title;
    TextInfo->text = info;
    // The old listeners go first, or a second Show without a Hide between would leave two handlers
    // on each button.
    ButtonConfirm->onClick.RemoveAllListeners();
    ButtonClose->onClick.RemoveAllListeners();
    ButtonConfirm->onClick.AddListener([this] { OnButtonConfirmClick(); });
    ButtonClose->onClick.AddListener([this] { Hide(); });
    Root->SetActive(true);
}

void PanelVideoAdConfirm::OnButtonConfirmClick()
{
    act();
    Hide();
}

void PanelVideoAdConfirm::Hide()
{
    ButtonConfirm->onClick.RemoveAllListeners();
    ButtonClose->onClick.RemoveAllListeners();
    Root->SetActive(false);
}
