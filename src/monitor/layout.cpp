#include "monitor/form1.h"

#include "text/numbertext.h"

#include <algorithm>
#include <array>

namespace monitor {

namespace {

constexpr std::uint32_t kGrey = 8421504;
constexpr int kRow = 240;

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

} // namespace

void Form1::placeWindow() {
    if (!variant_.isBar) {
        setLeft(it[3], left(panel3d3));
        TwipRect r = it[3]->twips();
        r.width = panel3d3->twips().width;
        it[3]->setTwips(r);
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
    setTop(it[3], top(Command2[static_cast<std::size_t>(s.countSlot)]));
    if (s.count != CountPlace::Keeps) {
        const Element* like = s.count == CountPlace::WideLeft ? Frame2 : it[0];
        TwipRect r = it[3]->twips();
        r.left = s.count == CountPlace::WideLeft ? 0 : left(it[0]);
        r.width = like->twips().width;
        it[3]->setTwips(r);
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
    for (int i = 0; i < std::min(n, variant_.slotCount); ++i)
        markFat32(Command3[static_cast<std::size_t>(i)]->caption(), i);
}

int Form1::visibleSlots() const {
    return static_cast<int>(std::count_if(Command3.begin(), Command3.end(),
                                          [](const Element* e) { return !e->isHidden(); }));
}

void Form1::hibut() {
    if (variant_.isBar)
        shiftBar();
    else if (Label1->caption() == QLatin1String("0"))
        hideTowerButtons();
    else
        showTowerButtons();
    resetGraphBars();
    if (!panel3d3->caption().isEmpty())
        panel3d3->setCaption(QString());
    if (variant_.isBar)
        placeGraphBars();
}

void Form1::moveSlot(int k, int slotTop, int letterLeft, int freeLeft) {
    Element* letter = Command3[static_cast<std::size_t>(k)];
    Element* free = Command2[static_cast<std::size_t>(k)];
    setTop(letter, slotTop);
    setTop(free, slotTop);
    setLeft(letter, letterLeft);
    setLeft(free, freeLeft);
}

void Form1::hideTowerButtons() {
    Label1->setCaption(QStringLiteral("1"));
    for (Element* e : {Frame1, Frame2})
        setTop(e, 2500);
    for (Element* b : lit)
        setTop(b, 2500);
    const auto letterAt = [this](int k) { return left(Command3[static_cast<std::size_t>(k)]); };
    const auto freeAt = [this](int k) { return left(Command2[static_cast<std::size_t>(k)]); };
    const int rightLetter = 1440;
    const int squeezed = 1440 + Command3[0]->twips().width - 12; // 1683
    int graph = 0;
    switch (visibleSlots()) {
    case 0:
        setLeft(it[2], 0);
        setTop(it[2], top(it[1]));
        graph = 490;
        break;
    case 1:
        setLeft(it[2], 0);
        setTop(it[2], top(it[1]));
        setTop(it[3], top(it[1]));
        graph = it[0]->twips().height;
        break;
    case 2:
        graph = 730;
        break;
    case 3:
        setTop(it[3], top(Command2[2]));
        graph = 490;
        break;
    case 4:
        setTop(it[3], top(Command2[3]));
        setLeft(it[3], left(it[0]));
        graph = 970;
        break;
    case 5:
        moveSlot(4, 3 * kRow, rightLetter, squeezed);
        setTop(it[3], 3 * kRow);
        graph = 730;
        break;
    case 6:
        moveSlot(5, 4 * kRow, rightLetter, squeezed);
        setTop(it[3], 3 * kRow);
        graph = 1210;
        break;
    case 7:
        moveSlot(6, 4 * kRow, letterAt(6), freeAt(6));
        moveSlot(5, 3 * kRow, letterAt(6), freeAt(6) - 10);
        setTop(it[3], 4 * kRow);
        graph = 970;
        break;
    case 8:
        moveSlot(6, 3 * kRow, letterAt(6), freeAt(6));
        moveSlot(7, 4 * kRow, letterAt(6), freeAt(6));
        setTop(it[3], top(Command2[5]));
        graph = 1450;
        break;
    case 9:
        moveSlot(6, 3 * kRow, letterAt(6), freeAt(6));
        moveSlot(7, 4 * kRow, letterAt(6), freeAt(6));
        moveSlot(8, 5 * kRow, letterAt(8), freeAt(8));
        setTop(it[3], 5 * kRow);
        graph = 1210;
        break;
    default:
        moveSlot(6, 4 * kRow, letterAt(6), freeAt(6));
        moveSlot(8, 5 * kRow, letterAt(8), freeAt(8));
        moveSlot(9, 6 * kRow, letterAt(6), freeAt(6));
        setTop(it[3], top(Command2[3]));
        graph = 1690;
        break;
    }
    setHeight(panel3d3, graph);
    setHeightTwips(window_.height - 240);
}

void Form1::showTowerButtons() {
    Label1->setCaption(QStringLiteral("0"));
    setTop(Frame1, top(Command3[3]));
    setTop(Frame2, top(Command3[3]) + kRow);
    for (Element* b : lit)
        setTop(b, 0);
    const auto slotTop = [this](int k) { return top(Command2[static_cast<std::size_t>(k)]); };
    const auto letterAt = [this](int k) { return left(Command3[static_cast<std::size_t>(k)]); };
    const auto freeAt = [this](int k) { return left(Command2[static_cast<std::size_t>(k)]); };
    const auto framesAt = [this](int frameTop, bool stacked) {
        if (stacked) {
            Frame1->setTwips({0, top(it[1]), Frame1->twips().width, Frame1->twips().height});
            Frame2->setTwips({0, top(it[2]), Frame2->twips().width, Frame2->twips().height});
            return;
        }
        Frame1->setTwips({left(it[0]), frameTop, Frame1->twips().width, Frame1->twips().height});
        Frame2->setTwips({0, frameTop, Frame2->twips().width, Frame2->twips().height});
    };
    int graph = 0;
    switch (visibleSlots()) {
    case 0:
    case 1:
        setTop(it[2], top(it[1]) + kRow);
        setLeft(it[2], left(it[0]));
        if (visibleSlots() == 1)
            setTop(it[3], top(it[2]));
        framesAt(0, true);
        graph = visibleSlots() == 0 ? 730 : 490;
        break;
    case 2:
        framesAt(top(it[3]) + kRow, false);
        graph = 970;
        break;
    case 3:
        setTop(it[3], slotTop(2) + kRow);
        framesAt(top(it[3]), false);
        graph = 730;
        break;
    case 4:
        setTop(it[3], slotTop(3) + kRow);
        setLeft(it[3], 0);
        graph = 1210;
        break;
    case 5:
        moveSlot(4, slotTop(3) + kRow, letterAt(3), freeAt(3));
        setTop(it[3], slotTop(3) + kRow);
        graph = 960;
        break;
    case 6:
        moveSlot(5, slotTop(4) + kRow, letterAt(4), freeAt(4));
        setTop(it[3], slotTop(5));
        graph = 1450;
        break;
    case 7:
        moveSlot(6, slotTop(6) + kRow, letterAt(6), freeAt(6));
        moveSlot(5, slotTop(6), letterAt(4), freeAt(4));
        setTop(it[3], slotTop(5));
        graph = 1210;
        break;
    case 8:
    case 9:
        moveSlot(6, slotTop(5), letterAt(6), freeAt(6));
        moveSlot(7, slotTop(5) + kRow, letterAt(5), freeAt(5));
        moveSlot(8, slotTop(7), letterAt(8), freeAt(8));
        setTop(it[3], slotTop(7));
        graph = visibleSlots() == 8 ? 1690 : 1450;
        break;
    default:
        moveSlot(6, slotTop(5), letterAt(6), freeAt(6));
        moveSlot(8, slotTop(7), letterAt(8), freeAt(8));
        moveSlot(9, slotTop(7) + kRow, letterAt(4), freeAt(4));
        setTop(it[3], slotTop(9));
        graph = 1930;
        break;
    }
    setHeight(panel3d3, graph);
    setHeightTwips(window_.height + 240);
}

void Form1::shiftBar() {
    const bool hiding = Label1->caption() == QLatin1String("0");
    int s = 0;
    if (hiding) {
        s = left(panel3d3);
        Label1->setCaption(QString::number(s));
    } else {
        s = static_cast<int>(text::roundHalfEven(text::readNumber(Label1->caption())));
    }
    const int shift = hiding ? -s : s;
    for (Element* e : {Frame1, Frame2})
        setTop(e, hiding ? 1000 : 0);
    for (Element* b : lit)
        setTop(b, hiding ? 1000 : 0);
    setLeft(panel3d3, hiding ? 0 : s);
    for (Element* e : it)
        setLeft(e, left(e) + shift);
    for (std::size_t i = 0; i < Command3.size(); ++i) {
        if (Command3[i]->isHidden())
            continue;
        setLeft(Command3[i], left(Command3[i]) + shift);
        setLeft(Command2[i], left(Command2[i]) + shift);
    }
    setWidthTwips(window_.width + shift);
    if (!hiding)
        Label1->setCaption(QStringLiteral("0"));
}

void Form1::resetGraphBars() {
    const TwipRect panel = panel3d3->twips();
    for (GraphBar& b : Line1) {
        b.y2 = panel.top + panel.height - 40;
        b.y1 = b.y2;
    }
    panel3d3->update();
}

void Form1::placeGraphBars() {
    const int g = left(panel3d3) + 60;
    Line1[10].x = g;
    Line1[9].x = g + 85;
    for (int k = 0; k <= 8; ++k)
        Line1[static_cast<std::size_t>(k)].x = g + 171 + 86 * (8 - k);
    panel3d3->update();
}

void Form1::toggleTitleBar() {
    setCaption(caption_.isEmpty() ? QStringLiteral("Title Bar -- Buttons") : QString());
}

void Form1::setOnTop(bool on) {
    onTop_ = on;
    lit[0]->setForeColor(on ? 0 : kGrey);
    applyWindowFlags();
}

bool Form1::isOnTop() const {
    return lit[0]->foreColor() == 0;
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
}

bool Form1::adjustBarHeight(const QString& choice) {
    if (!caption_.isEmpty())
        setCaption(QString());
    std::vector<Element*> all{Frame1, Frame2, panel3d3};
    all.insert(all.end(), it.begin(), it.end());
    all.insert(all.end(), lit.begin(), lit.end());
    all.insert(all.end(), Command2.begin(), Command2.end());
    all.insert(all.end(), Command3.begin(), Command3.end());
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
    for (GraphBar& b : Line1)
        b.y2 = panel3d3->twips().height - 40;
    panel3d3->update();
    return true;
}

} // namespace monitor
