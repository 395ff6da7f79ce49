#pragma once

// The walking units and garrisons that the score of one order (from an area to another) reads.
struct OptionCounts {
    int toSupport = 0; // walking units of the target's group heading for the target
    int fromThreat = 0; // walking units not of the target's group heading for the source
    int toThreat = 0; // walking units not of the target's group heading for the target
    int mine = 0; // the deciding group's garrisons and walking units
    int others = 0; // everybody else's, neutral garrisons included
};
