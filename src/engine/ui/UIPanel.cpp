/*
 * Toggles the panel's own object; under an inactive parent, IsShown stays false.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"

void UIPanel::Show() { gameObject->SetActive(true); }

void UIPanel::Hide() { gameObject->SetActive(false); }

bool UIPanel::IsShown() const { return gameObject->activeInHierarchy(); }
