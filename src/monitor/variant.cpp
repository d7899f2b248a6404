#include "monitor/variant.h"

#include "platform/settingsstore.h"

namespace monitor {

namespace {

DesignGeometry towerDesign() {
    DesignGeometry g;
    g.window = {9495, 1140, 2430, 4455};
    g.graph = {960, 0, 495, 495};
    g.firstButtonRow = {1440, 720, 972, 252};
    g.secondButtonRow = {1440, 960, 972, 252};
    static const int letterPlaces[10][2] = {{0, 0},       {0, 240},  {0, 480},     {0, 720},
                                            {0, 960},     {0, 1200}, {1440, 1200}, {0, 1440},
                                            {1440, 1440}, {0, 1680}};
    // Each free-space figure starts 240 twips right of its letter: the letter at 1440 has its
    // figure at 1680.
    for (const auto& p : letterPlaces) {
        g.driveLetter.append({p[0], p[1], 255, 255});
        g.driveFree.append({p[0] + 240, p[1], 735, 255});
    }
    // The bars run from right to left, 40 apart: bar 0 at 1400, bar 1 at 1360.
    for (std::size_t i = 0; i < g.bars.size(); ++i)
        g.bars[i] = {1400 - 40 * static_cast<int>(i), 0, 440, 3};
    return g;
}

DesignGeometry barDesign() {
    DesignGeometry g;
    g.window = {510, 1905, 12030, 255};
    g.firstButtonRow = {0, 0, 972, 252};
    g.secondButtonRow = {960, 0, 972, 252};
    g.graph = {1920, 0, 975, 255};
    for (int i = 0; i < 6; ++i) {
        g.driveLetter.append({6240 + 960 * i, 0, 255, 255});
        g.driveFree.append({6480 + 960 * i, 0, 735, 255});
    }
    g.widthForDrives = {6345, 7310, 8275, 9240, 10200, 11160, 12125};
    const int xs[] = {2840, 2753, 2667, 2581, 2495, 2409, 2323, 2237, 2151, 2065, 1980};
    for (std::size_t i = 0; i < g.bars.size(); ++i)
        g.bars[i] = {xs[i], 0, 215, 5};
    return g;
}

} // namespace

const Variant& Variant::tower() {
    // The values go by position, in the order of Variant's fields; a field added there must be
    // added here and in bar() at the same place.
    static const Variant v{QStringLiteral("Pelmo"),
                           platform::kSharedStore,
                           QStringLiteral("PelmoBar"),
                           QStringLiteral("pelmobar"),
                           false,
                           10,
                           QStringLiteral("0"),
                           2,
                           towerDesign()};
    return v;
}

const Variant& Variant::bar() {
    static const Variant v{QStringLiteral("PelmoBar"),
                           QStringLiteral("PelmoBar"),
                           QStringLiteral("Pelmo"),
                           QStringLiteral("pelmo"),
                           true,
                           6,
                           QStringLiteral("5"),
                           3,
                           barDesign()};
    return v;
}

} // namespace monitor
