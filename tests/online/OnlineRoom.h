#pragma once
#include "online/RelayClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Polls every client until the condition holds; false when it did not within five seconds.
bool PollUntil(const std::vector<online::RelayClient*>& clients, const std::function<bool()>& condition);

// A room of count players on the relay at that port, every one ready with colour 8 - group: the
// first made it and is its host. Empty (with a test failure) when a step did not come.
std::vector<std::unique_ptr<online::RelayClient>> JoinRoom(int port, int count);

// The room's battle, started by its host with each player's hero stats.
bool StartRoom(const std::vector<std::unique_ptr<online::RelayClient>>& players, const std::string& arena,
               std::uint64_t seed, const std::vector<std::string>& stats);

std::vector<online::RelayClient*> Pointers(const std::vector<std::unique_ptr<online::RelayClient>>& players);
std::string Address(int port);
