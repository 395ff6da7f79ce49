/*
 * Remembers each button with the token its AddListener returned, which RemoveAll hands back. The
 * buttons must still exist then, as their pointers are used directly.
 */
#include "engine/ui/ButtonListeners.h"

#include "engine/ui/Button.h"

void ButtonListeners::Add(Button* button, std::function<void()> listener)
{
    if (button)
        added.emplace_back(button, button->onClick.AddListener(std::move(listener)));
    else
        owner->WarnMissing("a button to listen to");
}

void ButtonListeners::RemoveAll()
{
    for (auto& [button, token] : added)
        button->onClick.RemoveListener(token);
    added.clear();
}
