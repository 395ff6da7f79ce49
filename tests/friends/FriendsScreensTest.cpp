/*
 * Drives the games-with-friends screens through their buttons against a relay on loopback, and
 * checks both what the panels show and what the other clients receive. A press sends a request,
 * the relay answers from its own thread, and the answer shows once RunUntil has stepped the game
 * and polled the friends, so results that depend on the relay are awaited, not checked at once.
 * Clients belong to locals of the test while the fixture's list holds plain pointers, so they must
 * outlive the last RunUntil. The result panel's test skips the relay and hands finished results
 * straight to the panel.
 */
#include "friends/FriendsFixture.h"

#include "common/GameSettings.h"
#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "friends/FriendsSession.h"
#include "friends/UIPanelFriendsResult.h"
#include "hud/HUD.h"
#include "online/RelayClient.h"
#include "progress/Progress.h"
#include "relay/RelayServer.h"
#include "replay/BattleReport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using FriendsScreens = FriendsFixture;

TEST_F(FriendsScreens, AMadeRoomShowsItsCodeAndFriendsAndStartsForAllOnceEveryoneIsReady)
{
    CreateRoom();
    EXPECT_FALSE(Shown(Choice));
    EXPECT_EQ(TextAt("CanvasMenu/PanelFriendsLobby/Card/Seat1/TextName"), "Ana");
    EXPECT_TRUE(Shown("CanvasMenu/PanelFriendsLobby/Card/ButtonStart")) << "the host's";
    EXPECT_FALSE(Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart")) << "alone in the room";

    auto bea = Friend(code, "Bea");
    ASSERT_TRUE(bea);
    ASSERT_TRUE(RunUntil([&] { return TextAt("CanvasMenu/PanelFriendsLobby/Card/Seat2/TextName") == "Bea"; }));
    EXPECT_EQ(TextAt("CanvasMenu/PanelFriendsLobby/Card/Seat2/TextState"), "Not ready");

    // Bea's colour is not the player's to take.
    const int beasColour = bea->Lobby().at(1).colour;
    // The player's own list has to show Bea before this check, which the wait for Seat2 above
    // ensures; until then nothing would bar her colour.
    EXPECT_FALSE(
        Interactable(("CanvasMenu/PanelFriendsLobby/Card/Colours/ButtonColour" + std::to_string(beasColour)).c_str()));
    Press("CanvasMenu/PanelFriendsLobby/Card/Colours/ButtonColour5");
    // The chosen mark is awaited because the colour is settled by the relay's answer, not by the
    // press; the session's own seat is read after that.
    ASSERT_TRUE(RunUntil([&] { return Shown("CanvasMenu/PanelFriendsLobby/Card/Colours/ButtonColour5/ObjChosen"); }));
    EXPECT_EQ(session->OwnSeat()->colour, 5);

    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonReady");
    ASSERT_TRUE(RunUntil([&] { return session->OwnSeat()->ready; }));
    EXPECT_FALSE(Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart")) << "Bea is not ready yet";
    // SetReady carries the colour along with the flag, so Bea passes the one she already has and
    // changes nothing but her readiness.
    bea->SetReady(beasColour, true);
    ASSERT_TRUE(RunUntil([&] { return Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart"); }));

    std::optional<online::StartedBattle> started;
    // Subscribed before the press: a battle announced earlier than the handler is added would
    // leave `started` empty and the wait below would time out.
    session->BattleStarted.Add([&](const online::StartedBattle& battle) { started = battle; });
    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonStart");
    // The two sides learn of the start separately, the player through the event and Bea through
    // her own client, so both are awaited before their seeds are compared.
    ASSERT_TRUE(RunUntil([&] { return started && bea->Started(); }));
    EXPECT_FALSE(Shown(Lobby));
    EXPECT_EQ(bea->Started()->seed, started->seed) << "one battle for both";
    ASSERT_EQ(started->players.size(), 2u);
    // Players come in seat order, the host first: entry 0 has the colour 5 picked above, entry 1
    // is Bea.
    EXPECT_EQ(started->players[0].colour, 5);
    EXPECT_EQ(started->players[1].name, "Bea");
}

TEST_F(FriendsScreens, AWrongCodeIsRefusedBeforeAnyConnectionAndTheRelaysRefusalsShowAsTheyCome)
{
    Press("CanvasMenu/ButtonFriends");
    Press("CanvasMenu/PanelFriends/Card/ButtonJoin");
    ASSERT_TRUE(Shown(JoinPanel));
    const std::string message = "CanvasMenu/PanelFriendsJoin/Card/TextMessage";

    const struct {
        const char* typed;
        const char* says;
    } wrong[] = {{"", "Type the six letters"}, {"ab1def", "letters only"}, {"abcd", "six letters, not 4"}};
    // Each entry breaks one rule: nothing typed, a digit among six characters, and four letters,
    // where the message also names the count. The texts are fragments looked for inside the whole
    // message.
    for (const auto& [typed, says] : wrong) {
        world.Find("CanvasMenu/PanelFriendsJoin/Card/InputCode")->GetComponent<InputField>()->SetText(typed);
        Press("CanvasMenu/PanelFriendsJoin/Card/ButtonJoin");
        EXPECT_NE(TextAt(message).find(says), std::string::npos) << typed << ": " << TextAt(message);
        // Both are asked because an attempt under way and an open client are separate states;
        // either one would mean that the code had left the machine.
        EXPECT_FALSE(session->Connecting() || session->Client()) << typed << ": nothing goes to the relay";
    }

    // Typed as a player types, in small letters: the code is read in capitals.
    auto* field = world.Find("CanvasMenu/PanelFriendsJoin/Card/InputCode")->GetComponent<InputField>();
    // Clears the "abcd" left by the last pass of the loop. The text then goes in as keyboard
    // input, which needs the field active first and a step afterwards to be delivered, unlike
    // SetText above.
    field->SetText("");
    field->ActivateInputField();
    Input::SimulateText("qqqqqq");
    world.Step(Dt);
    Press("CanvasMenu/PanelFriendsJoin/Card/ButtonJoin");
    EXPECT_EQ(field->text(), "QQQQQQ");
    ASSERT_TRUE(RunUntil([&] { return TextAt(message) == "No room has that code"; })) << TextAt(message);
    EXPECT_TRUE(Shown(JoinPanel)) << "the player may fix the code";
    // The refused client is dropped, which leaves the session free for the second join further
    // down from the same panel.
    EXPECT_EQ(session->Client(), nullptr);

    // A full room: four friends are in it already.
    std::string error;
    // The room is opened by a bare client, not through the menu, because the player under test has
    // to be the one who is turned away.
    auto host = online::RelayClient::Connect(relay.Address(), error);
    ASSERT_TRUE(host) << error;
    host->CreateRoom("Host");
    // RunUntil polls the clients in this list; without the entry the host would not take in its
    // room code and the next wait would fail.
    friends.push_back(host.get());
    ASSERT_TRUE(RunUntil([&] { return !host->RoomCode().empty(); }));
    // Keeps the three clients alive, and so in their seats, until the test ends.
    std::vector<std::unique_ptr<online::RelayClient>> others;
    for (const char* name : {"Two", "Three", "Four"})
        others.push_back(Friend(host->RoomCode(), name));
    // All four must be seated before the player tries, or the join could find a free seat and
    // succeed.
    ASSERT_TRUE(RunUntil([&] { return host->Lobby().size() == 4u; }));
    field->SetText(host->RoomCode());
    Press("CanvasMenu/PanelFriendsJoin/Card/ButtonJoin");
    ASSERT_TRUE(RunUntil([&] { return TextAt(message).find("full") != std::string::npos; })) << TextAt(message);
    EXPECT_TRUE(Shown(JoinPanel));
}

TEST_F(FriendsScreens, LeavingTheLobbyTellsTheOthersAndTakesThePlayerBackToTheMenu)
{
    CreateRoom();
    auto bea = Friend(code, "Bea");
    // Bea must have seen both players first; otherwise the later wait for a lobby of one could not
    // be told from a list that had yet to fill.
    ASSERT_TRUE(RunUntil([&] { return bea->Lobby().size() == 2u; }));
    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonLeave");
    EXPECT_FALSE(Shown(Lobby));
    EXPECT_FALSE(Shown(Choice));
    ASSERT_TRUE(RunUntil([&] { return bea->Lobby().size() == 1u; }));
    EXPECT_TRUE(bea->Lobby()[0].host) << "the room passes to Bea";
}

}

namespace {

// The end of a battle with friends as each player of the room reads it: the report's figures
// are the host's (group 1), so another player keeps only the battle's length.
TEST_F(FriendsScreens, TheResultSaysHowTheBattleEndedAndShowsTheHostsFiguresToTheHostAlone)
{
    using Kind = online::LockstepResult::Kind;
    world.FindObjectOfType<HUD>(true)->gameObject->SetActive(true); // as at the end of a battle
    auto* panel = world.FindObjectOfType<UIPanelFriendsResult>(true);
    ASSERT_NE(panel, nullptr);
    const struct {
        Kind kind;
        int group;
        const char* title;
        const char* figures;
    } cases[] = {
        {Kind::Won, 1, "Victory!", "Battle of 1:05\n12 units sent, 3 lost\n4 areas taken"},
        {Kind::Lost, 2, "Defeat", "Battle of 1:05"},
        {Kind::Desync, 3, "Battle over", "Battle of 1:05"},
        {Kind::Disconnected, 1, "Battle over", "Battle of 1:05\n12 units sent, 3 lost\n4 areas taken"},
    };
    for (const auto& [kind, group, title, figures] : cases) {
        // Set again on each pass because Show cuts the text for groups 2 and 3. Without it the
        // last case, group 1 again, would start from "Battle of 1:05" alone and miss its other two
        // lines.
        panel->Report->TextFigures->text = "Battle of 1:05\n12 units sent, 3 lost\n4 areas taken";
        online::LockstepResult result;
        result.kind = kind;
        result.message = "as the battle said";
        panel->Show(result, group);
        EXPECT_TRUE(Shown("CanvasHUD/PanelFriendsResult"));
        EXPECT_EQ(TextAt("CanvasHUD/PanelFriendsResult/Card/TextTitle"), title) << group;
        EXPECT_EQ(TextAt("CanvasHUD/PanelFriendsResult/Card/TextMessage"), "as the battle said");
        EXPECT_EQ(panel->Report->TextFigures->text, figures) << title << ", group " << group;
        // Closed between cases, so that the next Shown check speaks for its own Show and not for
        // the one before.
        panel->Hide();
    }
}

}
