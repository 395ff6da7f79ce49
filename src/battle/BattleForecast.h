#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Area;
class Unit;

// The board a few seconds ahead if nobody gives a new order: the units on their way land, owned
// areas produce up to their caps, and areas that are sending have emptied. It counts in frames as
// the areas and walks do, but takes no fights on the road into account.
class BattleForecast {
public:
    // A group's units landing on one area at one moment.
    struct Arrival {
        float seconds = 0.0f; // from now
        int group = 0;
        int units = 0;
    };

    struct Outlook {
        int owner = 0;
        int count = 0;
    };

    // `only`, when given, limits the reckoning to arrivals on that one area, which is all the
    // drag arrow asks about and much cheaper with a crowd on the roads.
    BattleForecast(const std::vector<Area*>& areas, const std::vector<Unit*>& units, const Area* only = nullptr);

    // Units that have been ordered but not all launched yet.
    void AddArrival(const Area* target, Arrival arrival);

    // Who holds the area `seconds` from now, and with how many units.
    Outlook At(const Area* area, float seconds) const;
    // The same when `extra` lands as well.
    Outlook At(const Area* area, float seconds, const Arrival& extra) const;

    // Adds the waves of a send of `units` of a group from one area to another, as the area
    // launches them; returns when the last wave lands.
    float AddSend(const Area* from, const Area* to, int units, int group);

    // The arrivals expected on an area, soonest first.
    const std::vector<Arrival>& ArrivalsAt(const Area* area) const;

    // How long a send of `units` from one area takes until its last wave lands on the other.
    static float TravelSeconds(const Area* from, const Area* to, int units);

private:
    std::unordered_map<const Area*, std::vector<Arrival>> arrivals;
    // Areas whose own part of this frame is still to come.
    std::unordered_set<const Area*> behind;
};
