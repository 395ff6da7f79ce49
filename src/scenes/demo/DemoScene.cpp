/*
 * Builds a showcase scene in two halves: a small map of clickable territories, and a canvas that
 * tries out the interface widgets, music and the reward wheel. Small helpers create and place one
 * object each, and the larger builders combine them. The widgets talk to each other through
 * listeners that capture raw pointers to their neighbours, so those objects must live as long as
 * the listeners can fire. Some builders find widgets by name, which fixes both the names and the
 * order in which the interface is put together.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "scenes/demo/DemoArea.h"
#include "ui/GameArt.h"
#include "ui/RandomRewardScroller.h"
#include "ui/RewardWheelLayout.h"
#include "ui/TextCurrency.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

const Color Neutral = Color::Rgb(196, 202, 214);
const Color PlayerBlue = Color::Rgb(52, 152, 255);
const Color EnemyRed = Color::Rgb(240, 84, 84);
const Color EnemyYellow = Color::Rgb(255, 190, 40);

// The outline and the centre are both in map coordinates; AddTerritory makes the outline relative
// to the centre. The owner is an index into the colour list given to DemoArea.
struct Territory {
    const char* name;
    std::vector<glm::vec2> outline;
    glm::vec2 centre;
    int owner;
    const char* ruler; // names in several scripts, as players from anywhere have them
};

// Bundles the drawing settings for one AddSprite call. It only refers to its sprite, so the sprite
// must outlive the renderer that ends up pointing to it.
struct SpriteLook {
    const Sprite& sprite;
    glm::vec2 size;
    glm::vec2 pivot;
    Color color;
    const char* layer;
    int order;
};

SpriteRenderer* AddSprite(World& world, GameObject* parent, const char* name, glm::vec2 at, const SpriteLook& look)
{
    GameObject* object = world.CreateGameObject(name, parent);
    object->transform.localPosition = {at, 0.0f};
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // This is the address of the sprite itself, not of the short-lived look, so it stays valid
    // after the call.
    renderer->sprite = &look.sprite;
    renderer->size = look.size;
    renderer->pivot = look.pivot;
    renderer->color = look.color;
    renderer->sortingLayerName = look.layer;
    renderer->sortingOrder = look.order;
    return renderer;
}

TextLabel* AddLabel(World& world, GameObject* parent, const char* name, glm::vec2 at, const std::string& text,
                    float size, bool bold)
{
    GameObject* object = world.CreateGameObject(name, parent);
    object->transform.localPosition = {at, 0.0f};
    auto* label = object->AddComponent<TextLabel>();
    label->text = text;
    label->size = size;
    label->bold = bold;
    label->sortingLayerName = "Labels";
    return label;
}

void AddTerritory(World& world, GameObject* map, const Territory& t)
{
    GameObject* area = world.CreateGameObject(t.name, map);
    area->layer = "Area";
    std::vector<glm::vec2> local;
    // The area object sits at the centre, so its points are stored relative to it: for Area1 the
    // corner {-4.2, 3.0} less the centre {-2.4, 1.5} becomes {-1.8, 1.5}.
    for (glm::vec2 p : t.outline)
        local.push_back(p - t.centre);
    area->transform.localPosition = {t.centre, 0.0f};
    auto* shape = area->AddComponent<PolygonRenderer>();
    shape->points = local;
    shape->outlineWidth = 0.07f;
    shape->sortingLayerName = "Areas";
    // The collider gets the same points as the drawn shape, so what can be pressed matches what is
    // seen.
    area->AddComponent<PolygonCollider2D>()->points = local;

    // Tower, pole and flag are nested, each placed relative to its parent, so moving the tower
    // moves all three. The pole is 0.62 high and 0.06 wide with its pivot at the bottom middle, so
    // the flag at {0.03, 0.62} hangs from its top right corner.
    SpriteRenderer* tower = AddSprite(world, area, "Tower", {-0.43f, 0.43f},
                                      {GameArt::Tower(), {0.8f, 1.0f}, {0.5f, 0.1f}, Color::White(), "Buildings", 0});
    SpriteRenderer* pole =
        AddSprite(world, tower->gameObject, "Pole", {0.02f, 0.8f},
                  {SpriteLibrary::Square(), {0.06f, 0.62f}, {0.5f, 0.0f}, Color::Rgb(70, 76, 96), "Buildings", 0});
    SpriteRenderer* flag = AddSprite(world, pole->gameObject, "Flag", {0.03f, 0.62f},
                                     {GameArt::Flag(), {0.55f, 0.42f}, {0.0f, 1.0f}, Color::White(), "Buildings", 1});
    // Created without text; the label is handed to the DemoArea below.
    TextLabel* count = AddLabel(world, area, "TextCount", {0.65f, -0.65f}, "", 0.7f, true);
    AddLabel(world, area, "TextRuler", {0.35f, 0.15f}, t.ruler, 0.42f, false);

    auto* demo = area->AddComponent<DemoArea>();
    demo->Shape = shape;
    demo->Flag = flag;
    demo->Count = count;
    // The order must match the owner numbers in the territory table: 0 is neutral, 1 blue, 2 red
    // and 3 yellow.
    demo->Owners = {Neutral, PlayerBlue, EnemyRed, EnemyYellow};
    demo->OwnerIndex = t.owner;
}

void AddUnit(World& world, GameObject* map, glm::vec2 at, const Color& color)
{
    // The unit is a white circle with a smaller coloured one as its child. The sizes 0.36 and 0.26
    // leave a white ring 0.05 wide, and order 1 keeps the body above the rim.
    SpriteRenderer* rim = AddSprite(
        world, map, "Unit", at, {SpriteLibrary::Circle(), {0.36f, 0.36f}, {0.5f, 0.5f}, Color::White(), "Units", 0});
    AddSprite(world, rim->gameObject, "Body", {0, 0},
              {SpriteLibrary::Circle(), {0.26f, 0.26f}, {0.5f, 0.5f}, color, "Units", 1});
}

// Places an element by its top-left corner inside its parent; it scales about its centre.
void At(Component* element, glm::vec2 topLeft, glm::vec2 size)
{
    // Place is given the centre, so half the size is added: a top left of {30, 24} with a size of
    // {310, 120} gives {185, 84}.
    element->gameObject->GetComponent<RectTransform>()->Place({0, 0}, topLeft + size * 0.5f, size);
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 topLeft,
            glm::vec2 box, TextAnchor alignment = TextAnchor::MiddleLeft)
{
    Text* label = UIFactory::CreateText(parent, name, text, size, UIPalette::TextLight, alignment);
    At(label, topLeft, box);
    return label;
}

void BuildTopBar(GameObject* canvas)
{
    Image* bar = UIFactory::CreatePanel(canvas, "TopBar", UIPalette::Panel.WithAlpha(0.92f));
    // Hangs from the middle of the canvas's top edge, 24 units down, since anchor and pivot are
    // both at the top centre.
    bar->gameObject->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 24}, {1032, 124}, {0.5f, 0});
    struct Counter {
        const char* name;
        const Sprite& icon;
        const char* value;
        float x;
    };
    const std::array<Counter, 3> counters{{{"Coins", GameArt::Coin(), "1 250", 28},
                                           {"Crystals", GameArt::Crystal(), "36", 368},
                                           {"Level", SpriteLibrary::Star(), "Level 7", 668}}};
    for (const Counter& c : counters) {
        Image* icon = UIFactory::CreateIcon(bar->gameObject, std::string(c.name) + "Icon", c.icon, 88);
        At(icon, {c.x, 18}, {88, 88});
        // The text starts 104 to the right of the icon's left edge: 88 for the icon and a gap of
        // 16.
        Text* value = Label(bar->gameObject, c.name, c.value, 52, {c.x + 104, 12}, {220, 100});
        value->bold = true;
    }
}

void BuildButtons(GameObject* panel, Text* clicks, Image* progress, Text* percent, CanvasGroup* faded)
{
    Button* play = UIFactory::CreateButton(panel, "ButtonPlay", "Play", UIPalette::Green);
    At(play, {30, 24}, {310, 120});
    Button* shop = UIFactory::CreateButton(panel, "ButtonShop", "Shop", UIPalette::Orange);
    At(shop, {361, 24}, {310, 120});
    Button* locked = UIFactory::CreateButton(panel, "ButtonLocked", "Locked", UIPalette::Blue);
    At(locked, {692, 24}, {310, 120});
    locked->interactable = false;
    // The lock icon covers 24 to 96 from the left edge, so the label is inset by 96 there to stay
    // clear of it.
    UIFactory::LabelOf(*locked)->rectTransform().Stretch(96, 8, 20, 8);
    Image* lockIcon = UIFactory::CreateIcon(locked->gameObject, "Lock", GameArt::Lock(), 72);
    At(lockIcon, {24, 24}, {72, 72});

    // BuildFadedCard creates this icon, so it has to run before this function; the result is used
    // without a null check.
    GameObject* coin = panel->Find("Icon0");
    auto* burst = UIFactory::CreateRect(coin, "Burst")->gameObject->AddComponent<ParticleBurst>();
    burst->rectTransform().Stretch();
    burst->color = UIPalette::Gold;
    // Keeps the burst quiet when the scene appears; it plays on a click of Play.
    burst->playOnEnable = false;
    // The click count lives inside the listener itself, which is why the lambda is mutable.
    play->onClick.AddListener([clicks, progress, percent, coin, burst, count = 0]() mutable {
        ++count;
        burst->Play();
        // The coin pops and settles back: a tween and its completion.
        Tween::Scale(coin->transform, {1.3f, 1.3f, 1}, 0.12f).OnComplete([coin] {
            Tween::Scale(coin->transform, {1, 1, 1}, 0.2f, Ease::OutBack);
        });
        clicks->text = "Clicks: <color=#FFD23F><b>" + std::to_string(count) + "</b></color>";
        // Rounded rather than cut off, so a fraction that a float holds slightly too low does not
        // lose a percent. The first click takes 0.65 to 65 and then to 75.
        const int share = (int(std::lround(progress->fillAmount * 100)) + 10) % 110;
        progress->fillAmount = share / 100.0f;
        percent->text = std::to_string(share) + "%";
    });
    // Switches the card between half and full opacity. Comparing with 0.75, midway between the
    // two, avoids testing floats for equality.
    shop->onClick.AddListener([faded] { faded->alpha = faded->alpha < 0.75f ? 1.0f : 0.5f; });
}

void BuildMeters(GameObject* panel)
{
    Image* progress = UIFactory::CreateProgressBar(panel, "Progress", UIPalette::PanelLight, UIPalette::Green);
    // The factory returns the fill image, whose parent is the bar's track. The track is what gets
    // placed, so the whole bar moves and not just its filled part.
    At(progress->gameObject->parent()->GetComponent<Image>(), {30, 226}, {700, 56});
    progress->fillAmount = 0.65f;
    // BuildInterface finds this label by its name, so the two must be changed together.
    Label(panel, "TextProgress", "65%", 44, {750, 224}, {130, 60})->bold = true;

    Image* tank = UIFactory::CreateProgressBar(panel, "Tank", UIPalette::PanelLight, UIPalette::Purple);
    At(tank->gameObject->parent()->GetComponent<Image>(), {900, 164}, {100, 250});
    tank->fillMethod = Image::FillMethod::Vertical;
    tank->fillAmount = 0.4f;

    Slider* slider = UIFactory::CreateSlider(panel, "Slider", UIPalette::Orange);
    At(slider, {50, 320}, {520, 40});
    Text* value = Label(panel, "TextSlider", "Volume 50", 44, {600, 300}, {280, 80});
    // The range is set before the value, so that 50 is measured against a maximum of 100. The
    // label already reads 50, so it is right even before the first change.
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->onValueChanged.AddListener([value](float v) { value->text = "Volume " + std::to_string(int(v)); });
    slider->SetValue(50);
}

void BuildMusic(World& world, GameObject* panel)
{
    // The music object is created outside the panel, as an object of its own in the world.
    auto* music = world.CreateGameObject("Music")->AddComponent<AudioSource>();
    music->clip = "music/theme.ogg";
    music->Play();
    Button* toggle = UIFactory::CreateButton(panel, "ButtonMusic", "Music on", UIPalette::Blue);
    At(toggle, {760, 500}, {242, 68});
    Text* label = UIFactory::LabelOf(*toggle);
    label->fontSize = 40;
    toggle->onClick.AddListener([music, label] {
        if (music->isPlaying())
            music->Stop();
        else
            music->Play();
        // The caption is read back from the source after the switch instead of being flipped, so
        // it shows what the source reports.
        label->text = music->isPlaying() ? "Music on" : "Music off";
    });
}

void BuildField(GameObject* panel)
{
    InputField* field = UIFactory::CreateInputField(panel, "InputName", "Your name");
    At(field, {30, 396}, {700, 100});
    field->characterLimit = 16;
    Text* greeting = Label(panel, "TextName", "Hello, <color=#7FD8FF>player</color>!", 44, {30, 504}, {700, 60});
    field->onEndEdit.AddListener([greeting](const std::string& name) {
        // An empty entry brings back the default name, so the greeting never has a gap in it.
        greeting->text = "Hello, <color=#7FD8FF>" + (name.empty() ? std::string("player") : name) + "</color>!";
    });
}

CanvasGroup* BuildFadedCard(GameObject* panel)
{
    Image* card = UIFactory::CreatePanel(panel, "Faded", UIPalette::Purple);
    At(card, {30, 576}, {460, 96});
    auto* group = card->gameObject->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Text* text = UIFactory::CreateText(card->gameObject, "Text", "Group alpha 50%", 40, UIPalette::TextLight);
    text->bold = true;
    std::array<const Sprite*, 4> icons{&GameArt::Coin(), &GameArt::Crystal(), &GameArt::Lock(), &SpriteLibrary::Star()};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The icons are children of the panel, not of the card, so they stand outside its alpha
        // group. They step by 118, from 530 to 884 for the last, and the name Icon0 is the one
        // BuildButtons looks up.
        Image* icon = UIFactory::CreateIcon(panel, "Icon" + std::to_string(i), *icons[i], 96);
        At(icon, {530.0f + 118.0f * i, 576}, {96, 96});
    }
    return group;
}

void BuildScroll(GameObject* panel)
{
    ScrollRect* scroll = UIFactory::CreateScrollView(panel, "Scroll", UIPalette::Backdrop);
    At(scroll, {30, 694}, {972, 332});
    const std::array<const char*, 12> names{"Zoë",     "李小龙", "さくら", "김민준", "محمد علي", "Ольга",
                                            "Giorgos", "Amélie", "王芳",   "Ayşe",   "فاطمة",    "Bjørn"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The fourth row is blue so that it stands out from the others, as a player's own place
        // would in a table.
        Image* row = UIFactory::CreatePanel(UIFactory::ContentOf(*scroll), "Row" + std::to_string(i),
                                            i == 3 ? UIPalette::Blue : UIPalette::Row);
        row->rectTransform().sizeDelta = {0, 84};
        Image* rank =
            UIFactory::CreateCircle(row->gameObject, "Rank", i < 3 ? UIPalette::Gold : UIPalette::PanelLight, 64);
        // A circle of 64 in a row of 84 leaves 10 above and below, which centres it.
        At(rank, {14, 10}, {64, 64});
        Text* number =
            UIFactory::CreateText(rank->gameObject, "Number", std::to_string(i + 1), 36, UIPalette::TextDark);
        number->bold = true;
        Label(row->gameObject, "Name", names[i], 42, {100, 0}, {560, 84});
        // Scores fall by 640 a row, from 9800 in the first to 2760 in the twelfth.
        Text* score = Label(row->gameObject, "Score", std::to_string(9800 - int(i) * 640), 42, {660, 0}, {260, 84},
                            TextAnchor::MiddleRight);
        score->bold = true;
    }
}

// The reward wheel in a panel of its own, over the player's real balances: Spin hides itself
// while the wheel turns and stays away once every shown cell is claimed.
void BuildRewardWheel(GameObject* canvas)
{
    Button* open = UIFactory::CreateButton(canvas, "ButtonWheel", "", UIPalette::Blue);
    At(open, {924, 150}, {130, 120});
    UIFactory::CreateIcon(open->gameObject, "Icon", SpriteLibrary::Star(), 84);

    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelWheel", "Reward wheel", {1020, 760});
    GameObject* card = frame.card->gameObject;
    TextCurrency* balances[2] = {};
    // The first pass makes the coins and the second the crystals, 400 further right. The wheel
    // below is given the balances in that order.
    for (int i = 0; i < 2; ++i) {
        const bool premium = i == 1;
        Image* icon = UIFactory::CreateIcon(card, premium ? "IconCrystals" : "IconCoins",
                                            premium ? GameArt::Crystal() : GameArt::Coin(), 80);
        At(icon, {160.0f + 400 * i, 160}, {80, 80});
        Text* value = Label(card, premium ? "TextCrystals" : "TextCoins", "0", 56, {256.0f + 400 * i, 150}, {260, 100});
        value->bold = true;
        balances[i] = value->gameObject->AddComponent<TextCurrency>();
        balances[i]->Text = value;
        balances[i]->IsPremium = premium;
    }
    RandomRewardScroller* wheel = RewardWheelLayout::Build(card, {30, 290}, balances[0], balances[1]);
    Button* spin = UIFactory::CreateButton(card, "ButtonSpin", "Spin", UIPalette::Green);
    At(spin, {310, 590}, {400, 130});
    // Shared by three listeners that outlive this function, so the count sits on the heap and is
    // freed with the last of them.
    auto spins = std::make_shared<int>(0);
    spin->onClick.AddListener([wheel, spin, spins] {
        // Hidden before the wheel starts, so a second press cannot begin another spin and the end
        // handler has the last word on whether the button returns.
        spin->gameObject->SetActive(false);
        ++*spins;
        wheel->Spin();
    });
    // The count already includes the spin that has just ended, so the button stays hidden once it
    // reaches VisibleCells.
    wheel->OnEndAct.Add([spin, spins] { spin->gameObject->SetActive(*spins < RandomRewardScroller::VisibleCells); });
    open->onClick.AddListener([panel = frame.panel, spin, spins] {
        *spins = 0;
        // The last visit may have left the button hidden, so opening the panel brings it back
        // along with a fresh count.
        spin->gameObject->SetActive(true);
        panel->SetActive(true);
    });
    frame.close->onClick.AddListener([panel = frame.panel] { panel->SetActive(false); });
    frame.panel->SetActive(false);
}

}

void DemoScene::Register(World& world) { world.RegisterScene(Name, Build); }

void DemoScene::Build(World& world)
{
    BuildMap(world);
    BuildInterface(world);
}

void DemoScene::BuildMap(World& world)
{
    // Renderers in this scene refer to these layers by name, so a renamed layer must be renamed in
    // the helpers above too.
    SortingLayers::Set({"Background", "Areas", "Buildings", "Units", "Labels"});
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    // With a half height of 8.8 the view runs from -12 to 5.6, which puts the map, between -1.6
    // and 3, in the upper part of the screen and leaves the lower part to the panel.
    cameraObject->transform.localPosition = {0.0f, -3.2f, -10.0f};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 8.8f;
    camera->backgroundColor = Color::Rgb(36, 118, 196);

    GameObject* map = world.CreateGameObject("Map");
    GameObject* ground = world.CreateGameObject("Ground", map);
    ground->layer = "Ground";
    ground->transform.localPosition = {0.0f, 0.0f, 1.0f};
    // The ground has a collider but no renderer, so it takes part in hit tests without being
    // drawn. At a depth of 1 it lies behind the areas, which are at 0.
    ground->AddComponent<BoxCollider2D>()->size = {40.0f, 40.0f};

    // Neighbours repeat each other's corner points exactly, such as {-0.2, 1.0} in Area1, Area2
    // and Area4, so the borders meet without gaps. Move a shared corner in every outline that has
    // it.
    const std::array<Territory, 4> territories{{
        {"Area1", {{-4.2f, 3.0f}, {-0.6f, 3.0f}, {-0.2f, 1.0f}, {-1.2f, 0.4f}, {-4.2f, 0.6f}}, {-2.4f, 1.5f}, 1, "Zoë"},
        {"Area2", {{-0.6f, 3.0f}, {4.2f, 3.0f}, {4.2f, 1.2f}, {1.4f, 0.8f}, {-0.2f, 1.0f}}, {1.9f, 1.6f}, 0, "李小龙"},
        {"Area3", {{-4.2f, 0.6f}, {-1.2f, 0.4f}, {-0.4f, -1.6f}, {-4.2f, -1.6f}}, {-2.5f, -0.5f}, 2, "محمد علي"},
        {"Area4",
         {{-1.2f, 0.4f}, {-0.2f, 1.0f}, {1.4f, 0.8f}, {4.2f, 1.2f}, {4.2f, -1.6f}, {-0.4f, -1.6f}},
         {1.7f, -0.2f},
         3,
         "김민준"},
    }};
    for (const Territory& t : territories)
        AddTerritory(world, map, t);
    // Four units in a slanting line from {-1.6, 1.1} in Area1 to {-0.34, 0.35} in Area4.
    for (int i = 0; i < 4; ++i)
        AddUnit(world, map, {-1.6f + 0.42f * i, 1.1f - 0.25f * i}, PlayerBlue);
}

void DemoScene::BuildInterface(World& world)
{
    GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
    BuildTopBar(canvas);
    Text* title = Label(canvas, "Title", "Territories <color=#FFD23F>toolkit</color>", 60, {0, 160}, {1080, 90},
                        TextAnchor::MiddleCenter);
    title->bold = true;
    title->shadowColor = UIPalette::Shadow;

    Image* panel = UIFactory::CreatePanel(canvas, "Panel", UIPalette::Panel.WithAlpha(0.96f));
    // Anchored to the middle of the bottom edge; y grows downwards here, so -24 lifts the panel
    // off the edge.
    panel->gameObject->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -24}, {1032, 1050}, {0.5f, 1});
    GameObject* p = panel->gameObject;
    Text* clicks = Label(p, "TextClicks", "Clicks: <color=#FFD23F><b>0</b></color>", 44, {30, 160}, {500, 56});
    // The meters and the faded card come before the buttons, because BuildButtons needs the
    // progress bar, its label, the card's group and the first icon to exist already.
    BuildMeters(p);
    CanvasGroup* faded = BuildFadedCard(p);
    BuildButtons(p, clicks, p->Find("Progress/Fill")->GetComponent<Image>(),
                 p->Find("TextProgress")->GetComponent<Text>(), faded);
    BuildField(p);
    BuildMusic(world, p);
    BuildScroll(p);
    // Goes on the canvas rather than in the panel, so that it opens as a window of its own.
    BuildRewardWheel(canvas);
}
