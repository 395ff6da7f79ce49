#pragma once

// How rare and strong a hero is; higher is better.
enum class Quality { Common = 0, Good = 1, Rare = 2, Epic = 3, Legendary = 4 };
