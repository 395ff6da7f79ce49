#pragma once
#include <cstddef>
#include <cstdint>

// The protocol between the game and territories-relay, version 1. Every message is one reliable
// ENet packet on channel 0; its first byte is its type. Integers are little-endian; a string is a
// u8 length and that many bytes; a blob is a u16 length and that many bytes. A message that does
// not parse, or is longer than MaxMessageBytes, ends the sender's connection.
//
// Game -> relay
//   Create  u8 version, str name                      make a room and become its host
//   Join    u8 version, 6 letters code, str name      join a room in its lobby
//   Ready   u8 colour, u8 ready                       this player's choice in the lobby
//   Start   str arena, u64 seed, u8 n, n x blob stats host only: the battle, every player's
//                                                     hero stats in group order
//   Orders  u32 turn, u8 group, u8 n, n x order       orders for the open turn or the next one
//   Hash    u32 turn, u64 hash                        the battle state's hash after that turn
//
// Relay -> game
//   Joined  6 letters code, u8 group                  the room and this player's group
//   Lobby   u8 n, n x (u8 group, str name, u8 colour, u8 ready, u8 host)
//   Started str arena, u64 seed, u16 turn ms, u8 steps, u8 n, n x (u8 group, str name, u8 colour,
//           blob stats)
//   Turn    u32 turn, u8 left, u8 n, n x (u8 group, u8 count, count x order)
//           every player's orders of the turn, stamped by the relay with the sender's group; left
//           is a bit per group (bit g-1) of the players gone at this turn, whom the games
//           replace by the computer from this turn on
//   Desync  u32 turn                                  the hashes of that turn differ: the battle
//                                                     is over for everyone
//   Refused u8 reason, str text                       a request was refused, or the room closed
//
// An order is u16 from-area, u16 to-area: send the troops of one area to another. Names (1 to 16
// bytes) and the arena (1 to 32) are printable ASCII; stats are at most 128 bytes each.
namespace relay {

constexpr std::uint8_t ProtocolVersion = 1;
constexpr std::size_t MaxMessageBytes = 1024;
constexpr std::size_t RoomCodeLength = 6;
constexpr int MinPlayers = 2;
constexpr int MaxPlayers = 4;
constexpr int Colours = 8;
constexpr std::size_t MaxNameBytes = 16;
constexpr std::size_t MaxArenaBytes = 32;
constexpr std::size_t MaxStatsBytes = 128;
constexpr int MaxOrdersPerTurn = 16;
constexpr int TurnMilliseconds = 100;
constexpr int StepsPerTurn = 6;

enum class ClientMessage : std::uint8_t { Create = 1, Join, Ready, Start, Orders, Hash };
enum class RelayMessage : std::uint8_t { Joined = 0x81, Lobby, Started, Turn, Desync, Refused };

enum class RefusedReason : std::uint8_t {
    BadVersion = 1,
    NoSuchRoom,
    RoomFull,
    RoomStarted,
    TooManyJoins,
    TooManyRooms,
    BadName,
    ColourTaken,
    NotHost,
    NotReady,
    BattleTooLong,
};

struct Order {
    std::uint16_t from = 0;
    std::uint16_t to = 0;
    bool operator==(const Order&) const = default;
};

}
