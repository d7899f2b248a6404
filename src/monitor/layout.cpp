#include "monitor/monitorwindow.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace monitor {

namespace {

constexpr int kRow = 240;
constexpr int kOutOfSight = 2500;

void setLeft(Element* e, int left) {
    TwipRect r = e->twips();
    r.left = left;
    e->setTwips(r);
}

void setTop(Element* e, int top) {
    TwipRect r = e->twips();
    r.top = top;
    e->setTwips(r);
}

void setHeight(Element* e, int height) {
    TwipRect r = e->twips();
    r.height = height;
    e->setTwips(r);
}

int top(const Element* e) {
    return e->twips().top;
}

int left(const Element* e) {
    return e->twips().left;
}

// The tower's sizes by drive count (0..10): window height from the slot height h, graph
// height, the slot whose top the count takes, and where the count goes.
enum class CountPlace { Keeps, WideLeft, UnderTime };
struct TowerSize {
    int windowExtra; // window = 750 + this, in slot heights and twips below
    int slotHeights;
    int graph;
    int countSlot;
    CountPlace count;
};
constexpr std::array<TowerSize, 11> kTowerSizes = {{
    {6, 0, 730, 0, CountPlace::WideLeft},
    {6, 0, 490, 2, CountPlace::Keeps},
    {0, 1, 970, 2, CountPlace::WideLeft},
    {0, 1, 730, 3, CountPlace::Keeps},
    {-15, 2, 1210, 4, CountPlace::WideLeft},
    {-15, 2, 970, 4, CountPlace::Keeps},
    {-25, 3, 1450, 5, CountPlace::UnderTime},
    {-25, 3, 1210, 5, CountPlace::Keeps},
    {-35, 4, 1690, 7, CountPlace::UnderTime},
    {-35, 4, 1450, 7, CountPlace::Keeps},
    {-55, 5, 1930, 9, CountPlace::UnderTime},
}};

// Hiding and showing the tower's buttons rearranges it by drive count, one row per count below.
// The date's top and the time's left never move in the tower, so rows give them as fixed twips
// (row(1), kRight); every other place a row names is read as it is when the row is applied.

// A top: fixed twips, or a slot's or the count's top as it is then, plus whole rows.
enum class From { Stays, Twips, Slot, Count };
struct Top {
    From from = From::Stays;
    int slot = 0;
    int plus = 0;
};
constexpr Top row(int r) {
    return {From::Twips, 0, r * kRow};
}
constexpr Top rowOf(int k) {
    return {From::Slot, k, 0};
}
constexpr Top operator+(Top t, int rows) {
    return {t.from, t.slot, t.plus + rows * kRow};
}
constexpr Top kCountRow{From::Count, 0, 0};
constexpr Top kBelowWindow{From::Twips, 0, kOutOfSight};

constexpr int kKeep = -1; // a left that stays as it is
constexpr int kRight = 1440;
struct Spot {
    int left = kKeep;
    Top top{};
};
constexpr Spot to(Top top, int left = kKeep) {
    return {left, top};
}
constexpr Spot kStays{};

struct ButtonRows {
    Spot first;
    Spot second;
};
constexpr ButtonRows stacked(Top top, int left = kKeep) {
    return {to(top, left), to(top + 1, left)};
}
constexpr ButtonRows sideBySide(Top top) {
    return {to(top, kRight), to(top, 0)};
}
constexpr ButtonRows kOff{to(kBelowWindow), to(kBelowWindow)};
constexpr ButtonRows kBesideSlot3 = stacked(rowOf(3));

// A moved slot takes slot `like`'s column as it is then, its free space nudged across; or, as
// kSqueezed, the right column with the free space drawn in over the letter's right edge.
struct Column {
    int like;
    int nudge = 0;
};
constexpr Column like(int k, int nudge = 0) {
    return {k, nudge};
}
constexpr Column kSqueezed{-1};

struct SlotMove {
    int slot = -1;
    Top top{};
    Column column{0};
};
constexpr SlotMove put(int slot, Top top, Column column) {
    return {slot, top, column};
}
using SlotMoves = std::array<SlotMove, 3>;
constexpr SlotMoves moving(SlotMove a, SlotMove b = {}, SlotMove c = {}) {
    return {a, b, c};
}

constexpr int kAsTime = -1; // a graph as tall as the time

// The graph's height, where the count (figures[Tasks]) and the memory (figures[Mem]) go, the
// button rows, and the slot moves in order: a move may read where an earlier one put a slot.
struct Arrangement {
    int graph;
    Spot count;
    Spot memory;
    ButtonRows buttonRows;
    SlotMoves moves{};
};

// By drive count: graph, count, memory, button rows, slot moves.
constexpr std::array<Arrangement, 11> kHidden = {{
    {490, kStays, to(row(1), 0), kOff},
    {kAsTime, to(row(1)), to(row(1), 0), kOff},
    {730, kStays, kStays, kOff},
    {490, to(rowOf(2)), kStays, kOff},
    {970, to(rowOf(3), kRight), kStays, kOff},
    {730, to(row(3)), kStays, kOff, moving(put(4, row(3), kSqueezed))},
    {1210, to(row(3)), kStays, kOff, moving(put(5, row(4), kSqueezed))},
    {970, to(row(4)), kStays, kOff, moving(put(6, row(4), like(6)), put(5, row(3), like(6, -10)))},
    {1450, to(rowOf(5)), kStays, kOff, moving(put(6, row(3), like(6)), put(7, row(4), like(6)))},
    {1210, to(row(5)), kStays, kOff,
     moving(put(6, row(3), like(6)), put(7, row(4), like(6)), put(8, row(5), like(8)))},
    {1690, to(rowOf(3)), kStays, kOff,
     moving(put(6, row(4), like(6)), put(8, row(5), like(8)), put(9, row(6), like(6)))},
}};

constexpr std::array<Arrangement, 11> kShown = {{
    {730, kStays, to(row(2), kRight), stacked(row(1), 0)},
    {490, to(row(2)), to(row(2), kRight), stacked(row(1), 0)},
    {970, kStays, kStays, sideBySide(kCountRow + 1)},
    {730, to(rowOf(2) + 1), kStays, sideBySide(kCountRow)},
    {1210, to(rowOf(3) + 1, 0), kStays, kBesideSlot3},
    {960, to(rowOf(3) + 1), kStays, kBesideSlot3, moving(put(4, rowOf(3) + 1, like(3)))},
    {1450, to(rowOf(5)), kStays, kBesideSlot3, moving(put(5, rowOf(4) + 1, like(4)))},
    {1210, to(rowOf(5)), kStays, kBesideSlot3,
     moving(put(6, rowOf(6) + 1, like(6)), put(5, rowOf(6), like(4)))},
    {1690, to(rowOf(7)), kStays, kBesideSlot3,
     moving(put(6, rowOf(5), like(6)), put(7, rowOf(5) + 1, like(5)), put(8, rowOf(7), like(8)))},
    {1450, to(rowOf(7)), kStays, kBesideSlot3,
     moving(put(6, rowOf(5), like(6)), put(7, rowOf(5) + 1, like(5)), put(8, rowOf(7), like(8)))},
    {1930, to(rowOf(9)), kStays, kBesideSlot3,
     moving(put(6, rowOf(5), like(6)), put(8, rowOf(7), like(8)), put(9, rowOf(7) + 1, like(4)))},
}};

// A slot's letter and free space always share a top.
int topOf(const MonitorWindow& f, Top t) {
    if (t.from == From::Slot)
        return top(f.driveFree[static_cast<std::size_t>(t.slot)]) + t.plus;
    if (t.from == From::Count)
        return top(f.figures[Tasks]) + t.plus;
    return t.plus;
}

std::pair<int, int> lefts(const MonitorWindow& f, Column c) {
    if (c.like == kSqueezed.like)
        return {kRight, kRight + f.driveLetters[0]->twips().width - 12};
    const auto k = static_cast<std::size_t>(c.like);
    return {left(f.driveLetters[k]), left(f.driveFree[k]) + c.nudge};
}

void place(const MonitorWindow& f, Element* e, Spot s) {
    if (s.left != kKeep)
        setLeft(e, s.left);
    if (s.top.from != From::Stays)
        setTop(e, topOf(f, s.top));
}

void arrange(MonitorWindow& f, const Arrangement& a) {
    for (const SlotMove& m : a.moves) {
        if (m.slot < 0)
            break;
        Element* letter = f.driveLetters[static_cast<std::size_t>(m.slot)];
        Element* free = f.driveFree[static_cast<std::size_t>(m.slot)];
        const int t = topOf(f, m.top);
        const auto [letterLeft, freeLeft] = lefts(f, m.column);
        setTop(letter, t);
        setTop(free, t);
        setLeft(letter, letterLeft);
        setLeft(free, freeLeft);
    }
    // The count after the slots, and the button rows after the count: each may be placed by
    // the last.
    place(f, f.figures[Mem], a.memory);
    place(f, f.figures[Tasks], a.count);
    place(f, f.firstButtonRow, a.buttonRows.first);
    place(f, f.secondButtonRow, a.buttonRows.second);
    setHeight(f.graphView, a.graph == kAsTime ? f.figures[Time]->twips().height : a.graph);
}

} // namespace

// The tower's sizing by drive count starts from the count in the graph column.
void MonitorWindow::countToGraphColumn() {
    if (variant_.isBar)
        return;
    TwipRect r = figures[Tasks]->twips();
    r.left = left(graphView);
    r.width = graphView->twips().width;
    figures[Tasks]->setTwips(r);
}

void MonitorWindow::placeWindow() {
    sizeWindow();
    placeDefaultTop();
}

void MonitorWindow::sizeWindow() {
    countToGraphColumn();
    sizeForDrives(usedSlots());
}

void MonitorWindow::placeDefaultTop() {
    const QString saved = platform_.store.read(variant_.app, QStringLiteral("Form"),
                                               QStringLiteral("Top"), QString());
    if (saved.isEmpty())
        setTopTwips(defaultTopTwips());
}

void MonitorWindow::sizeForDrives(int n) {
    if (variant_.isBar) {
        const QList<int>& widths = variant_.design.widthForDrives;
        if (n < widths.size())
            setWidthTwips(widths[std::max(n, 0)]);
        markSlots(n);
        return;
    }
    // The heights are the window's inside, which its title bar leaves alone here: the caption
    // stays, and the window keeps its frame.
    const TowerSize& s = kTowerSizes[static_cast<std::size_t>(std::clamp(n, 0, 10))];
    const int h = driveLetters[0]->twips().height;
    setHeightTwips(750 + s.slotHeights * h + s.windowExtra);
    setHeight(graphView, s.graph);
    setTop(figures[Tasks], top(driveFree[static_cast<std::size_t>(s.countSlot)]));
    if (s.count != CountPlace::Keeps) {
        const Element* like = s.count == CountPlace::WideLeft ? secondButtonRow : figures[Time];
        TwipRect r = figures[Tasks]->twips();
        r.left = s.count == CountPlace::WideLeft ? 0 : left(figures[Time]);
        r.width = like->twips().width;
        figures[Tasks]->setTwips(r);
    }
    const auto slotTop = [this](int k) { return top(driveFree[static_cast<std::size_t>(k)]); };
    if (n >= 4) {
        firstButtonRow->setTwips(
            {1440, slotTop(3), firstButtonRow->twips().width, firstButtonRow->twips().height});
        secondButtonRow->setTwips(
            {1440, slotTop(4), secondButtonRow->twips().width, secondButtonRow->twips().height});
    } else if (n >= 2) {
        firstButtonRow->setTwips(
            {1440, slotTop(3), firstButtonRow->twips().width, firstButtonRow->twips().height});
        secondButtonRow->setTwips(
            {0, slotTop(3), secondButtonRow->twips().width, secondButtonRow->twips().height});
    } else {
        firstButtonRow->setTwips(
            {0, slotTop(1), firstButtonRow->twips().width, firstButtonRow->twips().height});
        secondButtonRow->setTwips(
            {0, slotTop(2), secondButtonRow->twips().width, secondButtonRow->twips().height});
    }
    resetGraphBars();
    markSlots(n);
}

void MonitorWindow::changeDrives(std::vector<DriveSlot> list) {
    setDrives(std::move(list));
    countToGraphColumn();
    sizeForDrives(usedSlots());
    keepOnScreen(true);
}

void MonitorWindow::markSlots(int n) {
    for (int i = 0; i < std::min(n, drives().used()); ++i)
        driveRow_.markFat32(i);
}

void MonitorWindow::toggleButtons() {
    if (variant_.isBar)
        shiftBar();
    else if (!flags_.buttonsHidden())
        hideTowerButtons();
    else
        showTowerButtons();
    resetGraphBars();
    graph_.showLabel({});
    if (variant_.isBar)
        placeGraphBars();
}

void MonitorWindow::hideTowerButtons() {
    flags_.hideButtons(0);
    for (Element* b : buttons)
        setTop(b, kOutOfSight);
    arrange(*this, kHidden[static_cast<std::size_t>(std::min(usedSlots(), 10))]);
    setHeightTwips(window_.height - 240);
}

void MonitorWindow::showTowerButtons() {
    flags_.showButtons();
    for (Element* b : buttons)
        setTop(b, 0);
    arrange(*this, kShown[static_cast<std::size_t>(std::min(usedSlots(), 10))]);
    setHeightTwips(window_.height + 240);
}

void MonitorWindow::shiftBar() {
    const bool hiding = !flags_.buttonsHidden();
    const int s = hiding ? left(graphView) : flags_.barShift();
    if (hiding)
        flags_.hideButtons(s);
    const int shift = hiding ? -s : s;
    for (Element* e : {firstButtonRow, secondButtonRow})
        setTop(e, hiding ? 1000 : 0);
    for (Element* b : buttons)
        setTop(b, hiding ? 1000 : 0);
    setLeft(graphView, hiding ? 0 : s);
    for (Element* e : figures)
        setLeft(e, left(e) + shift);
    for (std::size_t i = 0; i < static_cast<std::size_t>(usedSlots()); ++i) {
        setLeft(driveLetters[i], left(driveLetters[i]) + shift);
        setLeft(driveFree[i], left(driveFree[i]) + shift);
    }
    setWidthTwips(window_.width + shift);
    if (!hiding)
        flags_.showButtons();
}

void MonitorWindow::resetGraphBars() {
    graph_.standOnFoot(true);
}

void MonitorWindow::placeGraphBars() {
    graph_.placeBars();
}

void MonitorWindow::toggleTitleBar() {
    setCaption(hasTitleBar() ? QString() : QStringLiteral("Title Bar -- Buttons"));
}

void MonitorWindow::applyOnTop() {
    buttons[OnTopButton]->setForeColor(settings_.onTop ? palette::Black : palette::Grey);
    applyWindowFlags();
}

// The rules hold for the window with the frame the window manager draws around it: counting
// only its inside leaves the bottom row below the screen by the title bar. They hold on the
// screen the window stands on, so a window on any connected screen stays there.
void MonitorWindow::keepOnScreen(bool afterDriveChange) {
    const TwipRect outer = outerTwips();
    const TwipRect screen = screenTwips();
    const int frameTop = window_.top - outer.top;
    const int frameLeft = window_.left - outer.left;
    const int bottom = screen.top + screen.height;
    const int right = screen.left + screen.width;
    if (outer.top > bottom - outer.height)
        setTopTwips(bottom - outer.height - 50 + frameTop);
    if (afterDriveChange) {
        if (variant_.isBar && outer.left < screen.left)
            setLeftTwips(screen.left + frameLeft);
        return;
    }
    if (outer.left > right - outer.width)
        setLeftTwips(right - outer.width - 50 + frameLeft);
    // A stored place above or left of the screen, or one the rules above reach from a window
    // almost as large as the screen, would leave the window out of reach.
    setTopTwips(std::max(window_.top, screen.top + frameTop));
    setLeftTwips(std::max(window_.left, screen.left + frameLeft));
}

// The screen that shows most of the window with its frame; for a window on none, the one
// nearest to it.
TwipRect MonitorWindow::screenTwips() const {
    using palette::kTwipsPerPixel;
    const TwipRect o = outerTwips();
    const QRect frame(o.left / kTwipsPerPixel, o.top / kTwipsPerPixel,
                      std::max(1, o.width / kTwipsPerPixel),
                      std::max(1, o.height / kTwipsPerPixel));
    const std::vector<QRect> screens = platform_.display.screens();
    const auto shown = [&frame](const QRect& s) {
        const QRect both = s & frame;
        return static_cast<qint64>(both.width()) * both.height();
    };
    const auto distance = [&frame](const QRect& s) {
        const qint64 dx = std::max({s.left() - frame.right(), frame.left() - s.right(), 0});
        const qint64 dy = std::max({s.top() - frame.bottom(), frame.top() - s.bottom(), 0});
        return dx * dx + dy * dy;
    };
    const auto best =
        std::min_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            if (shown(a) != shown(b))
                return shown(a) > shown(b);
            return distance(a) < distance(b);
        });
    if (best == screens.end())
        return {0, 0, screenWidthTwips(), screenHeightTwips()};
    return {best->left() * kTwipsPerPixel, best->top() * kTwipsPerPixel,
            best->width() * kTwipsPerPixel, best->height() * kTwipsPerPixel};
}

bool MonitorWindow::adjustBarHeight(BarHeight change) {
    if (hasTitleBar())
        setCaption(QString());
    const std::vector<Element*> all = allElements();
    if (change == BarHeight::Reset) {
        setHeightTwips(280);
        for (Element* e : all)
            setHeight(e, 252);
    } else {
        const bool more = change == BarHeight::More;
        if (more ? window_.height > 500 : window_.height < 230) {
            platform_.dialogs.messageBox(
                more
                    ? QCoreApplication::translate("monitor::MonitorWindow", "At Max Height Already")
                    : QCoreApplication::translate("monitor::MonitorWindow",
                                                  "At Min Height Already"),
                platform::mb::Style::OkOnly, variant_.programName);
            return false;
        }
        const int step = more ? 15 : -5;
        setHeightTwips(window_.height + step);
        for (Element* e : all)
            setHeight(e, e->twips().height + step);
    }
    standBarsOnFoot();
    return true;
}

void MonitorWindow::standBarsOnFoot() {
    graph_.standOnFoot(false);
}

std::vector<Element*> MonitorWindow::allElements() const {
    std::vector<Element*> all{firstButtonRow, secondButtonRow, graphView};
    all.insert(all.end(), figures.begin(), figures.end());
    all.insert(all.end(), buttons.begin(), buttons.end());
    all.insert(all.end(), driveFree.begin(), driveFree.end());
    all.insert(all.end(), driveLetters.begin(), driveLetters.end());
    return all;
}

void MonitorWindow::setElementHeights(int height) {
    for (Element* e : allElements())
        setHeight(e, std::min(height, screenHeightTwips()));
}

} // namespace monitor
