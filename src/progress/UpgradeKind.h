#pragma once

// The three upgrades the menu sells between battles.
enum class UpgradeKind { Units, Spawn, Profit };
