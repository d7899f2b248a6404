#include "monitor/form1.h"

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

constexpr std::array<int, 7> kBarWidths = {6345, 7310, 8275, 9240, 10200, 11160, 12125};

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

struct Frames {
    Spot first;
    Spot second;
};
constexpr Frames stacked(Top top, int left = kKeep) {
    return {to(top, left), to(top + 1, left)};
}
constexpr Frames sideBySide(Top top) {
    return {to(top, kRight), to(top, 0)};
}
constexpr Frames kOff{to(kBelowWindow), to(kBelowWindow)};
constexpr Frames kBesideSlot3 = stacked(rowOf(3));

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

// The graph's height, where the count (it[Tasks]) and the memory (it[Mem]) go, the frames, and the
// slot moves in order: a move may read where an earlier one put a slot.
struct Arrangement {
    int graph;
    Spot count;
    Spot memory;
    Frames frames;
    SlotMoves moves{};
};

// By drive count: graph, count, memory, frames, slot moves.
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
int topOf(const Form1& f, Top t) {
    if (t.from == From::Slot)
        return top(f.Command2[static_cast<std::size_t>(t.slot)]) + t.plus;
    if (t.from == From::Count)
        return top(f.it[Tasks]) + t.plus;
    return t.plus;
}

std::pair<int, int> lefts(const Form1& f, Column c) {
    if (c.like == kSqueezed.like)
        return {kRight, kRight + f.Command3[0]->twips().width - 12};
    const auto k = static_cast<std::size_t>(c.like);
    return {left(f.Command3[k]), left(f.Command2[k]) + c.nudge};
}

void place(const Form1& f, Element* e, Spot s) {
    if (s.left != kKeep)
        setLeft(e, s.left);
    if (s.top.from != From::Stays)
        setTop(e, topOf(f, s.top));
}

void arrange(Form1& f, const Arrangement& a) {
    for (const SlotMove& m : a.moves) {
        if (m.slot < 0)
            break;
        Element* letter = f.Command3[static_cast<std::size_t>(m.slot)];
        Element* free = f.Command2[static_cast<std::size_t>(m.slot)];
        const int t = topOf(f, m.top);
        const auto [letterLeft, freeLeft] = lefts(f, m.column);
        setTop(letter, t);
        setTop(free, t);
        setLeft(letter, letterLeft);
        setLeft(free, freeLeft);
    }
    // The count after the slots, and the frames after the count: each may be placed by the last.
    place(f, f.it[Mem], a.memory);
    place(f, f.it[Tasks], a.count);
    place(f, f.Frame1, a.frames.first);
    place(f, f.Frame2, a.frames.second);
    setHeight(f.panel3d3, a.graph == kAsTime ? f.it[Time]->twips().height : a.graph);
}

} // namespace

void Form1::placeWindow() {
    if (!variant_.isBar) {
        setLeft(it[Tasks], left(panel3d3));
        TwipRect r = it[Tasks]->twips();
        r.width = panel3d3->twips().width;
        it[Tasks]->setTwips(r);
    }
    sizeForDrives(usedSlots());
    const QString saved = readSetting(QStringLiteral("Form"), QStringLiteral("Top"), QString());
    if (saved.isEmpty())
        setTopTwips(defaultTopTwips());
}

void Form1::sizeForDrives(int n) {
    if (variant_.isBar) {
        if (n <= static_cast<int>(kBarWidths.size()) - 1)
            setWidthTwips(kBarWidths[static_cast<std::size_t>(std::max(n, 0))]);
        markSlots(n);
        return;
    }
    const QString remembered = caption_;
    setCaption(QString());
    const TowerSize& s = kTowerSizes[static_cast<std::size_t>(std::clamp(n, 0, 10))];
    const int h = Command3[0]->twips().height;
    setHeightTwips(750 + s.slotHeights * h + s.windowExtra);
    setHeight(panel3d3, s.graph);
    setTop(it[Tasks], top(Command2[static_cast<std::size_t>(s.countSlot)]));
    if (s.count != CountPlace::Keeps) {
        const Element* like = s.count == CountPlace::WideLeft ? Frame2 : it[Time];
        TwipRect r = it[Tasks]->twips();
        r.left = s.count == CountPlace::WideLeft ? 0 : left(it[Time]);
        r.width = like->twips().width;
        it[Tasks]->setTwips(r);
    }
    const auto slotTop = [this](int k) { return top(Command2[static_cast<std::size_t>(k)]); };
    if (n >= 4) {
        Frame1->setTwips({1440, slotTop(3), Frame1->twips().width, Frame1->twips().height});
        Frame2->setTwips({1440, slotTop(4), Frame2->twips().width, Frame2->twips().height});
    } else if (n >= 2) {
        Frame1->setTwips({1440, slotTop(3), Frame1->twips().width, Frame1->twips().height});
        Frame2->setTwips({0, slotTop(3), Frame2->twips().width, Frame2->twips().height});
    } else {
        Frame1->setTwips({0, slotTop(1), Frame1->twips().width, Frame1->twips().height});
        Frame2->setTwips({0, slotTop(2), Frame2->twips().width, Frame2->twips().height});
    }
    resetGraphBars();
    setCaption(remembered);
    markSlots(n);
}

void Form1::markSlots(int n) {
    for (int i = 0; i < std::min(n, drives_.used()); ++i)
        markFat32(drives_[i].letter, i);
}

void Form1::hibut() {
    if (variant_.isBar)
        shiftBar();
    else if (!flags_.buttonsHidden())
        hideTowerButtons();
    else
        showTowerButtons();
    resetGraphBars();
    if (!panel3d3->caption().isEmpty())
        panel3d3->setCaption(QString());
    if (variant_.isBar)
        placeGraphBars();
}

void Form1::hideTowerButtons() {
    flags_.hideButtons(0);
    for (Element* b : lit)
        setTop(b, kOutOfSight);
    arrange(*this, kHidden[static_cast<std::size_t>(std::min(usedSlots(), 10))]);
    setHeightTwips(window_.height - 240);
}

void Form1::showTowerButtons() {
    flags_.showButtons();
    for (Element* b : lit)
        setTop(b, 0);
    arrange(*this, kShown[static_cast<std::size_t>(std::min(usedSlots(), 10))]);
    setHeightTwips(window_.height + 240);
}

void Form1::shiftBar() {
    const bool hiding = !flags_.buttonsHidden();
    const int s = hiding ? left(panel3d3) : flags_.barShift();
    if (hiding)
        flags_.hideButtons(s);
    const int shift = hiding ? -s : s;
    for (Element* e : {Frame1, Frame2})
        setTop(e, hiding ? 1000 : 0);
    for (Element* b : lit)
        setTop(b, hiding ? 1000 : 0);
    setLeft(panel3d3, hiding ? 0 : s);
    for (Element* e : it)
        setLeft(e, left(e) + shift);
    for (std::size_t i = 0; i < static_cast<std::size_t>(usedSlots()); ++i) {
        setLeft(Command3[i], left(Command3[i]) + shift);
        setLeft(Command2[i], left(Command2[i]) + shift);
    }
    setWidthTwips(window_.width + shift);
    if (!hiding)
        flags_.showButtons();
}

int Form1::graphFoot() const {
    const TwipRect panel = panel3d3->twips();
    return panel.top + panel.height - 40;
}

void Form1::resetGraphBars() {
    graph_.setFoot(graphFoot(), true);
    panel3d3->update();
}

void Form1::placeGraphBars() {
    graph_.placeFrom(left(panel3d3));
    panel3d3->update();
}

void Form1::toggleTitleBar() {
    setCaption(caption_.isEmpty() ? QStringLiteral("Title Bar -- Buttons") : QString());
}

void Form1::setOnTop(bool on) {
    flags_.setOnTop(on);
    lit[OnTopButton]->setForeColor(on ? palette::Black : palette::Grey);
    applyWindowFlags();
}

void Form1::keepOnScreen(bool afterDriveChange) {
    if (window_.top > screenHeightTwips() - window_.height)
        setTopTwips(screenHeightTwips() - window_.height - 50);
    if (afterDriveChange) {
        if (variant_.isBar && window_.left < 0)
            setLeftTwips(0);
        return;
    }
    if (window_.left > screenWidthTwips() - window_.width)
        setLeftTwips(screenWidthTwips() - window_.width - 50);
    // A stored place above or left of the screen, or one the rules above reach from a window
    // almost as large as the screen, would leave the window out of reach.
    setTopTwips(std::max(window_.top, 0));
    setLeftTwips(std::max(window_.left, 0));
}

bool Form1::adjustBarHeight(const QString& choice) {
    if (!caption_.isEmpty())
        setCaption(QString());
    const std::vector<Element*> all = allElements();
    if (choice == QLatin1String("Reset")) {
        setHeightTwips(280);
        for (Element* e : all)
            setHeight(e, 252);
    } else {
        const bool more = choice == QLatin1String("More");
        if (more ? window_.height > 500 : window_.height < 230) {
            platform_.dialogs.messageBox(more ? QStringLiteral("At Max Height Already")
                                              : QStringLiteral("At Min Height Already"),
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

void Form1::standBarsOnFoot() {
    graph_.setFoot(graphFoot(), false);
    panel3d3->update();
}

std::vector<Element*> Form1::allElements() const {
    std::vector<Element*> all{Frame1, Frame2, panel3d3};
    all.insert(all.end(), it.begin(), it.end());
    all.insert(all.end(), lit.begin(), lit.end());
    all.insert(all.end(), Command2.begin(), Command2.end());
    all.insert(all.end(), Command3.begin(), Command3.end());
    return all;
}

void Form1::setElementHeights(int height) {
    for (Element* e : allElements())
        setHeight(e, std::min(height, screenHeightTwips()));
}

} // namespace monitor
