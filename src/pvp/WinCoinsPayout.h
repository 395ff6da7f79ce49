#pragma once
#include <functional>

// How the panel of a won battle pays its coins as it closes: plainly, or three times over for a
// watched video. The campaign's win panel pays the same way; this lives with the PvP panels
// because the HUD's folder sees this one and not the other way round.
class WinCoinsPayout {
public:
    // Credits the coins, then closes.
    static void Pay(int coins, const std::function<void()>& close);
    // Asks for a rewarded video. Watched: three times the coins, the video counted for the ads
    // total and the missions, then the close. Failed or skipped: the plain payment.
    static void PayTripleForVideo(int coins, std::function<void()> close);
};
