#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace monitor {

// A rectangle in twips: left, top, width, height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct BarLine {
    int x = 0;  // twips
    int y1 = 0; // twips
    int y2 = 0; // twips
    int widthPx = 1;
};

// Where the monitor window's parts sit before the layout moves them.
struct DesignGeometry {
    TwipRect window, time, date, mem, tasks, graph, frame1, frame2, label1, command1;
    QList<TwipRect> driveLetter; // Command3(i)
    QList<TwipRect> driveFree;   // Command2(i)
    QList<BarLine> bars;         // Line1(0..10)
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
