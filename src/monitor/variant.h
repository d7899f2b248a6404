#pragma once

#include "monitor/geometry.h"

#include <QList>
#include <QString>

namespace monitor {

// Where the monitor window's parts sit before the layout moves them; the figures' places are
// in kFigures, the buttons' in kButtons.
struct DesignGeometry {
    TwipRect window, graph, firstButtonRow, secondButtonRow;
    // By drive slot.
    QList<TwipRect> driveLetter;
    QList<TwipRect> driveFree;
    GraphBars bars;
    // The bar's width by the number of used drive slots; the tower's sizes are its layout's.
    QList<int> widthForDrives;
};

// What makes the tower and the bar different; everything else is shared.
struct Variant {
    QString programName;   // "Pelmo" / "PelmoBar"
    QString app;           // settings application
    QString partnerName;   // the other program of the pair
    QString partnerBinary; // its file name
    bool isBar = false;
    int slotCount = 0;
    QString defaultRemindInterval;
    // The default top is screen height minus this many window heights.
    int topHeights = 2;
    DesignGeometry design;

    static const Variant& tower();
    static const Variant& bar();
};

} // namespace monitor
