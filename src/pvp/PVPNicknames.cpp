/*
 * Holds the name pools as plain string tables and joins them into the three static lists of
 * PVPManager at start-up. One table is shared by all the lists, and each list adds a table of its
 * own, so an edit to the shared one reaches every pool. The joined lists are built by code that
 * runs during static initialisation, so a static initialiser in another source file cannot count
 * on finding them filled. After that they are constant, and match generation works on a copy of
 * Nicknames.
 */
#include "pvp/PVPManager.h"

#include <iterator>

// The invented players' names. Duplicates are part of the data: a few Player# tags repeat.
namespace {
// A run of 26 Player# tags is written out twice in full, and its first 20 entries a third time. So
// Player#2645834 is in the table three times and Player#91948 twice, which gives them more entries
// for a draw to land on than a name listed once. With the 18 other names this makes 90 entries but
// only 44 different names. Removing the repeats would change how often each name comes up, not
// just shorten the table. One entry is written right to left, and an editor may display it and its
// neighbours out of their stored order.
const char* const SharedTags[] = {
    "RealHero", "Unstopable", "Player#2645834", "Player#534345", "Player#23467", "Player#2862",
    "Player#29935", "Player#126859", "Player#7617603", "Player#8924", "Player#391703",
    "Player#183016", "Player#336671", "Player#9190", "Player#47865797", "Player#70308246",
    "Player#86842", "Player#4721", "Player#65597971", "Player#846507", "Player#5710",
    "Player#532319", "Player#2318609", "Player#62890786", "Player#4909", "Player#3233",
    "Player#376018", "Player#91948", "Player#2645834", "Player#534345", "Player#23467",
    "Player#2862", "Player#29935", "Player#126859", "Player#7617603", "Player#8924",
    "Player#391703", "Player#183016", "Player#336671", "Player#9190", "Player#47865797",
    "Player#70308246", "Player#86842", "Player#4721", "Player#65597971", "Player#846507",
    "Player#5710", "Player#532319", "Player#2318609", "Player#62890786", "Player#4909",
    "Player#3233", "Player#376018", "Player#91948", "Player#2645834", "Player#534345",
    "Player#23467", "Player#2862", "Player#29935", "Player#126859", "Player#7617603", "Player#8924",
    "Player#391703", "Player#183016", "Player#336671", "Player#9190", "Player#47865797",
    "Player#70308246", "Player#86842", "Player#4721", "Player#65597971", "Player#846507",
    "Player#5710", "Player#532319", "$$$$$#####XXXXX#####$$$$$", "jjjjjjjol", "mommy", "kurrrr",
    "candydoop", "صقر الصحراء", "360", "Sleepwalker", "Mother Hen", "xXShadowXx", "lolipop",
    "Mr. Nobody", "ProGamer2000", "Kitty Cat", "Night Owl 77", "42nd Street",
};

// These names reach only the Nicknames list. Spelling variants such as "Dark Owl" and "DarkOwl",
// or "Bold Eagle" and "Bold_Eagle", are different strings; erasing a drawn name compares exactly,
// so one match can show both. Keep the comma between entries when editing: C++ joins adjacent
// literals, so a lost comma after "Icy Coyote" would quietly turn two names into "Icy CoyoteIcy
// Eagle" and still compile. The array takes its length from the list, so no count needs updating
// when a name is added or removed.
const char* const MainOnlyTags[] = {
    "Snapdragon", "Marshmallow", "Thunderbolt", "Blue Jay", "Wildflower", "Moonshine",
    "Firecracker", "Duchess", "DSaber-RED", "DLincoln Rider", "DCaptain Crunch", "DIron Mask",
    "DSilent Storm", "DTiny Titan", "DRocket Rae", "DBlack Widow", "DLucky Loo", "DMad Hatter",
    "DSwift Arrow", "DBrick Mooch", "龙战士", "小老虎", "天下无敌", "风之子", "白云", "火凤凰",
    "101WaysToMeetYourMaker", "Angry Tiger", "AngryWalrus", "Angry_Beast", "Angry_Giant",
    "Angry_Monk", "AtomicPotato", "Bad Badger", "Bad Bear", "Bad Raven", "BadSpartan", "Bad_Falcon",
    "Bad_Giant", "Bad_Tiger", "Bald Beast", "BaldBanana", "BaldDuck", "BaldKnight", "BaldWolf",
    "Bald_Captain", "Bald_Raven", "Bitter Banana", "Bitter Bandit", "Bitter Boss", "Bitter_Fox",
    "Blazing Bear", "Blazing Hunter", "Blazing Owl", "Blazing Shark", "Blazing Viking",
    "BlazingJaguar", "BlazingLlama", "BlazingPotato", "BlazingRaven", "Bold Cowboy", "Bold Eagle",
    "Bold Sniper", "BoldComet", "BoldCookie", "BoldYeti", "Bold_Cactus", "Bold_Eagle",
    "Bold_Pirate", "BraveBandit", "BraveWizard", "Broken Duck", "Broken Fox", "Broken Joker",
    "Broken Rider", "Bubbly Cowboy", "Bubbly Duck", "BubblyHawk", "BubblyPirate", "BubblyRocket",
    "Bubbly_Cowboy", "Bubbly_Wolf", "Cosmic Bandit", "Cosmic Eagle", "Cosmic Yeti", "CosmicDuck",
    "CosmicPanther", "Cosmic_Bear", "Cosmic_Rocket", "Cosmic_Tiger", "Crazy Duck", "CrazyEagle",
    "CrazySniper", "Crimson_Rider", "Cunning Owl", "CunningPotato", "Cunning_Hunter",
    "Cunning_Mango", "Cunning_Potato", "Dancing Boss", "Dancing Viking", "Dark Owl", "DarkCobra",
    "DarkOwl", "Dizzy Badger", "DizzyBanana", "DizzyMonk", "Dizzy_Banana", "Dizzy_Goblin",
    "Electric Joker", "Epic Jaguar", "EpicDuck", "EpicJoker", "Epic_Banana", "Epic_Duck",
    "Epic_Potato", "FancyDragon", "FancyFalcon", "FancyPirate", "Fearless Bear", "Fearless Cactus",
    "Fearless Knight", "FearlessCobra", "Fearless_Dragon", "Fearless_Eagle", "Fiery Boss",
    "FieryDuck", "Flying Bandit", "Flying Coyote", "FlyingCoyote", "Flying_Captain",
    "Flying_Wizard", "FrozenDragon", "FrozenEagle", "FrozenJaguar", "FrozenPanda", "Frozen_Coyote",
    "Frozen_Jaguar", "Funky_Cactus", "Funky_Comet", "Funky_Coyote", "Fuzzy Wolf", "FuzzyFox",
    "FuzzyLion", "Fuzzy_Jaguar", "Fuzzy_Yeti", "Ghostly Beast", "Ghostly Cowboy", "Ghostly Duck",
    "Ghostly Mango", "Ghostly_Badger", "Ghostly_Boss", "Ghostly_Hawk", "Giant Blade", "GiantGoblin",
    "Giant_Samurai", "GoldenBoss", "GoldenCaptain", "GoldenPotato", "Golden_Cobra", "Golden_Potato",
    "Grumpy Boss", "Grumpy Panda", "Grumpy Potato", "GrumpyGiant", "Grumpy_Cookie", "Grumpy_Monk",
    "Grumpy_Tiger", "Happy_Wolf", "Hidden Cobra", "Hidden Moose", "Hidden Walrus", "HiddenBlade",
    "HiddenSniper", "Hidden_Wizard", "Hungry Banana", "Hungry Cookie", "Hungry Hawk",
    "Hungry Wizard", "HungryDragon", "Hungry_Otter", "Icy Coyote", "Icy Eagle", "IcyBlade",
    "IcyDragon", "IcyJaguar", "IcyWizard", "Iron Giant", "Iron Goblin", "Iron Samurai",
    "IronHunter", "Jolly Fox", "JollyGhost", "Jolly_Lion", "Jolly_Wolf", "Laughing Monk",
    "LaughingWizard", "Lazy Coyote", "LazyLion", "LazyMoose", "Little Walrus", "LittleNinja",
    "LittleRaven", "Little_Mango", "Lone_Blade", "Lucky Spartan", "Mad_Beast", "Mad_Bullet",
    "Mad_Ghost", "Mad_Hawk", "Mad_Samurai", "Mighty_Blade", "Mighty_Titan", "Misty Captain",
    "Misty Owl", "Neon Captain", "Neon Hawk", "Neon Joker", "NeonCaptain", "NeonFalcon",
    "Nimble Spartan", "NimbleViking", "Noisy Giant", "Noisy Lion", "Noisy Walrus", "Noisy_Blade",
    "OldBanana", "OldPanda", "Old_Duck", "Old_Giant", "Purple_Knight", "Quick Goblin", "QuickBoss",
    "QuickDuck", "QuickJoker", "QuickWalrus", "Quick_Jaguar", "Quiet Hunter", "Quiet Potato",
    "QuietBandit", "QuietBullet", "QuietMonk", "QuietRocket", "Rapid Boss", "RapidComet",
    "RapidFox", "Rapid_Captain", "Red Rocket", "RedFox", "RedLlama", "Red_Goblin", "Red_Hawk",
    "RestlessBeast", "RestlessCactus", "RestlessHawk", "Restless_Bandit", "Rogue Blade",
    "Rogue Cobra", "Rogue Fox", "RogueCookie", "Rogue_Wolf", "Rusty Sniper", "RustyCoyote",
    "RustyViking", "Salty Boss", "Salty Hawk", "SaltyPotato", "Salty_Boss", "Salty_Moose",
    "Salty_Titan", "Savage Blade", "Savage Wizard", "SavageViking", "Savage_Rocket", "Shadow Beast",
    "Shadow Coyote", "Shadow Jaguar", "Shadow_Llama", "SilentDuck", "SilentNinja", "SilentWolf",
    "Silent_Panther", "Silver Sniper", "Silver_Bear", "Silver_Comet", "Sleepy Duck", "SleepyLlama",
    "Sneaky Hunter", "Sneaky_Otter", "Sneaky_Owl", "Sneaky_Samurai", "Sneaky_Sniper",
    "Solar Cactus", "Solar Lion", "Solar Moose", "Solar Otter", "SolarBeast", "SolarCactus",
    "SolarCobra", "SolarFox", "SolarHunter", "SolarNinja", "SolarPirate", "SolarRider",
    "Spicy Beast", "Spicy Blade", "SpicyMango", "Spicy_Cookie", "Stormy Cobra", "Stormy Samurai",
    "StormyHawk", "Stormy_Pirate", "Sunny Moose", "Sunny Shark", "SunnyHawk", "SunnyTiger",
    "SunnyTitan", "Sunny_Beast", "Sunny_Llama", "Sunny_Raven", "Swift Viking", "SwiftBlade",
    "SwiftSamurai", "Swift_Coyote", "Swift_Fox", "Swift_Mango", "TheAngryBoss", "TheAngryDuck",
    "TheAngryGhost", "TheAtomicBear", "TheAtomicBeast", "TheAtomicTiger", "TheAtomicWizard",
    "TheAtomicWolf", "TheBaldWalrus", "TheBlazingBeast", "TheBlazingMango", "TheBoldFalcon",
    "TheBoldYeti", "TheBraveMonk", "TheBraveTiger", "TheBrokenLion", "TheCosmicCobra",
    "TheCosmicMango", "TheCosmicSpartan", "TheCrazyJaguar", "TheCrazyPanda", "TheCrazyShark",
    "TheCunningNinja", "TheDancingCobra", "TheDancingSniper", "TheDarkGiant", "TheElectricJaguar",
    "TheElectricRaven", "TheEpicRocket", "TheEpicTiger", "TheFancyDragon", "TheFancySniper",
    "TheFlyingMoose", "TheFrozenPotato", "TheFunkyHunter", "TheFunkyViking", "TheFuzzyBadger",
    "TheFuzzyCobra", "TheGhostlyPanther", "TheGiantBanana", "TheGoldenBeast", "TheGoldenCaptain",
    "TheGoldenDuck", "TheHiddenBanana", "TheHiddenCookie", "TheHungryCobra", "TheHungryTiger",
    "TheIcyTiger", "TheJollySamurai", "TheLaughingFox", "TheLazyFalcon", "TheLazySniper",
    "TheLittleCactus", "TheLoneRaven", "TheLuckyBlade", "TheLuckyBullet", "TheLuckyDragon",
    "TheMadBlade", "TheMightyDuck", "TheMightyOwl", "TheNoisyCactus", "TheNoisyKnight",
    "ThePurpleCobra", "ThePurpleEagle", "ThePurpleGoblin", "TheQuickGiant", "TheQuickWalrus",
    "TheQuietBandit", "TheQuietLion", "TheQuietShark", "TheRapidWizard", "TheRebelFalcon",
    "TheRebelSamurai", "TheRebelSniper", "TheRedBandit", "TheRedBear", "TheRedCookie",
    "TheRestlessBeast", "TheRestlessHunter", "TheRestlessSamurai", "TheRogueJoker", "TheRogueMoose",
    "TheSaltyPirate", "TheSavageBadger", "TheSilentCookie", "TheSilentJoker", "TheSilverOwl",
    "TheSilverRider", "TheSilverSamurai", "TheSneakyBanana", "TheSneakyCaptain", "TheSneakyCookie",
    "TheSolarDragon", "TheSolarRocket", "TheSpicyJaguar", "TheStormyDuck", "TheSwiftOtter",
    "TheThunderBandit", "TheTinyJoker", "TheTurboEagle", "TheTurboGoblin", "TheWildGhost",
    "TheWiseDragon", "TheWiseHunter", "TheWiseLlama", "TheWittyGiant", "ThunderJoker",
    "ThunderLion", "Tiny Dragon", "TinyCactus", "TinyOwl", "Tiny_Captain", "Tiny_Coyote",
    "Toxic Bear", "ToxicTitan", "Toxic_Cookie", "Turbo Cactus", "TurboCobra", "Turbo_Goblin",
    "VelvetFox", "VelvetHawk", "WickedFox", "WickedWizard", "Wise Badger", "Wise Wizard",
    "WiseSpartan", "Wise_Captain", "Wise_Dragon", "Wise_Rider", "WittyBadger", "Witty_Goblin",
    "Witty_Ninja", "Zero Charisma", "Zesty Dragon", "Zod",
};

// Thirty names, none repeated, that go in front of the shared tags in NicknamesKorean. They are
// ordinary narrow literals with non-ASCII text, so the bytes stored depend on the encoding the
// compiler reads and writes; a label showing them must expect that same encoding and have a font
// with these glyphs.
const char* const KoreanNames[] = {
    "민준", "서연", "도윤", "하은", "지호", "수아", "예준", "지우", "시우", "서윤", "주원", "하린", "건우", "지아", "현우", "채원",
    "우진", "다은", "선우", "예린", "유준", "소율", "정우", "윤서", "승현", "가은", "태민", "나연", "호랑이", "불꽃전사",
};

// Also thirty names without repeats, in hiragana, katakana and kanji, so a font for this pool
// needs all three scripts. A name's length in bytes is not its number of characters, which matters
// to any code that cuts or measures these strings.
const char* const JapaneseNames[] = {
    "さくら", "はると", "ゆうき", "あおい", "そうた", "ひなた", "れん", "ゆい", "たくみ", "めい", "ハヤテ", "ツバサ", "カケル", "ミナト",
    "リク", "アカリ", "コハル", "ユウト", "サムライ", "ニンジャ", "忍者丸", "侍魂", "桜吹雪", "月影", "雷神", "風神", "黒猫", "白狐",
    "星空", "紅蓮",
};

// Taking the tables by reference to array keeps their lengths in the type: each size is deduced
// separately, so tables of different lengths can be joined in one call. A plain pointer would not
// match the parameter, which rules out passing a table whose length has been lost. The characters
// are copied into std::string objects, so each list owns its text. Every entry must be a real
// string, because building a std::string from a null pointer is undefined.
template <std::size_t... Sizes>
std::vector<std::string> Joined(const char* const (&... lists)[Sizes])
{
    // Starts empty and grows with each table. The fold over the comma operator below runs from
    // left to right, so the argument order in a call is the order of the names in the list, and
    // repeats are carried over as they are.
    std::vector<std::string> names;
    (names.insert(names.end(), std::begin(lists), std::end(lists)), ...);
    return names;
}
}

// GenerateUsersForMatch draws from this list. It takes one entry out of its copy per opponent, so
// the list must hold at least OpponentsPerMatch entries, three at present; the 90 shared ones
// alone are plenty.
const std::vector<std::string> PVPManager::Nicknames = Joined(SharedTags, MainOnlyTags);
// The Korean names take indexes 0 to 29 and the shared tags follow from index 30, where "RealHero"
// stands, for 120 entries in all. Only a quarter of the list is therefore Korean.
const std::vector<std::string> PVPManager::NicknamesKorean = Joined(KoreanNames, SharedTags);
// The same layout with the Japanese table: 30 names of its own, then the 90 shared entries.
const std::vector<std::string> PVPManager::NicknamesJapan = Joined(JapaneseNames, SharedTags);
