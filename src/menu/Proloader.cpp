/*
 * Runs an endless routine that steps the dot count 1, 2, 3 and back to 1, as 3 % 3 + 1.
 */
#include "menu/Proloader.h"

#include "engine/ui/Text.h"

#include <string>

void Proloader::OnEnable() { StartRoutine(Animate()); }

Routine Proloader::Animate()
{
    for (int dots = 1;; dots = dots % MaxDots + 1) {
        if (textLoading)
            textLoading->text = std::string(dots, '.');
        co_await Seconds{timeDelay};
    }
}
