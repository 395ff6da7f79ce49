/*
 * Fills the end screen from a LockstepResult, then shows it; the widgets are set before
 * UIPanel::Show, so the panel opens with this battle's outcome. Closing hides the panel first and
 * then calls CloseBattle, which must be filled by then.
 */
#include "friends/UIPanelFriendsResult.h"

#include "engine/core/ReferenceVisitor.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPalette.h"
#include "replay/BattleReport.h"

void UIPanelFriendsResult::Show(const online::LockstepResult& result, int localGroup)
{
    using Kind = online::LockstepResult::Kind;
    // A win gives a gold badge with a star; anything else gets the cross. The badge is red if the
    // result was decided and pale if not, as when the title reads "Battle over".
    const bool won = result.kind == Kind::Won;
    TextTitle->text = won ? "Victory!" : result.kind == Kind::Lost ? "Defeat" : "Battle over";
    ImageBadge->color = won ? UIPalette::Gold : result.Decided() ? UIPalette::Red : UIPalette::PanelLight;
    ImageBadgeMark->sprite = won ? &SpriteLibrary::Star() : &SpriteLibrary::Cross();
    TextMessage->text = result.message;
    // For groups other than 1, the figures are then cut at their first line break. Text without
    // one stays whole, because find returns npos and substr takes everything.
    Report->SetReplayFile(result.replayFile);
    // The report's figures are group 1's, the host's: another player keeps the battle's length.
    if (localGroup != 1 && Report->TextFigures)
        Report->TextFigures->text = Report->TextFigures->text.substr(0, Report->TextFigures->text.find('\n'));
    UIPanel::Show();
}

void UIPanelFriendsResult::OnEnable()
{
    listeners.Add(ButtonClose, [this] {
        Hide();
        CloseBattle();
    });
}

void UIPanelFriendsResult::References(ReferenceVisitor& v)
{
    v.Ref("TextTitle", TextTitle);
    v.Ref("TextMessage", TextMessage);
    v.Ref("ImageBadge", ImageBadge);
    v.Ref("ImageBadgeMark", ImageBadgeMark);
    v.Ref("Report", Report);
    v.Ref("ButtonClose", ButtonClose);
    v.Ref("CloseBattle", CloseBattle);
}
