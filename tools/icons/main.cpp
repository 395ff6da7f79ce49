// Paints the program's icon at every size of the desktop's hicolor theme:
// icons OUTDIR writes OUTDIR/<N>x<N>/apps/org.territories.Territories.png.
#include "AppIcon.h"

#include "engine/core/GameDataFolder.h"
#include "world/WorldDataLoader.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    // Exit code 2 means a wrong call, 1 a failure while loading or writing.
    if (argc != 2) {
        std::cerr << "usage: icons OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        // Loaded once and before any folder is made, so a bad palette leaves the output untouched.
        const PaletteData palette = WorldDataLoader::LoadPalette(GameDataFolder::Path() / "world" / "palette.txt");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const std::string box = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path folder = out / box / "apps";
            // Folders that already exist are no error, so the tool can run again over its own
            // output.
            std::filesystem::create_directories(folder);
            const std::string error = AppIcon::Paint(size, palette).SavePng(folder / "org.territories.Territories.png");
            // Saving reports failure as text rather than by throwing. The first failure ends the
            // run, and sizes already written stay.
            if (!error.empty()) {
                std::cerr << "icons: " << error << "\n";
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "icons: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
