/*
 * Gives Qt's accessibility a tree of just the widgets a user can see. A factory wraps an Element
 * in an ElementAccessible and a widget marked by speakShownChildrenOnly() in a
 * ShownChildrenAccessible, and leaves other objects to Qt. The child list is worked out afresh for
 * each count, child or index query, so it follows widgets that hide or move. What an element says
 * is read from the Element itself, and its actions go back to it through the event loop.
 */
#include "monitor/elementaccessible.h"

#include "monitor/element.h"

#include <algorithm>
#include <climits>
#include <map>

namespace monitor {

namespace {

// Dynamic property holding a ChildOrder as a number. Unset, it reads as 0, so no ChildOrder may
// have the value 0.
constexpr const char* kShownOnly = "pelmoSpeaksShownChildrenOnly";

QAccessibleInterface* accessibleFor(const QString& /*classname*/, QObject* object) {
    // Tested first, so an Element that also carries the property still gets the fuller interface.
    if (auto* e = dynamic_cast<Element*>(object))
        return new ElementAccessible(e);
    auto* w = qobject_cast<QWidget*>(object);
    if (w != nullptr && w->property(kShownOnly).toInt() != 0)
        return new ShownChildrenAccessible(w, w->isWindow() ? QAccessible::Window
                                                            : QAccessible::Client);
    // Null lets Qt go on to its other factories.
    return nullptr;
}

// Shown within its parent: not hidden, not moved out of sight, and, when it holds widgets of
// its own, holding one that is shown.
bool shownIn(const QWidget& w, const QWidget& parent) {
    // Geometry is in the parent's coordinates: a button at x 300 in a parent 200 wide misses its
    // rectangle, 0 to 199.
    if (w.isHidden() || w.isWindow() || !w.geometry().intersects(parent.rect()))
        return false;
    if (const auto* e = dynamic_cast<const Element*>(&w);
        e && e->spokenRole() == QAccessible::NoRole)
        return false;
    const QList<QWidget*> held = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The test goes down level by level: a frame whose widgets are all hidden is left out, while a
    // widget holding none counts by its own state.
    return held.isEmpty() ||
           std::any_of(held.begin(), held.end(), [&w](const QWidget* c) { return shownIn(*c, w); });
}

// Where a child comes in Tab's order: that of the first of it and its widgets Tab reaches.
int tabRank(const QWidget* w, const std::map<const QWidget*, int>& ranks) {
    // INT_MAX stays when Tab reaches none of them, which sorts the widget last. A frame whose
    // buttons rank 4 and 2 gets 2.
    int rank = INT_MAX;
    const auto take = [&](const QWidget* x) {
        if (const auto r = ranks.find(x); r != ranks.end())
            rank = std::min(rank, r->second);
    };
    take(w);
    for (const QWidget* c : w->findChildren<QWidget*>())
        take(c);
    return rank;
}

} // namespace

bool isShown(const QWidget& w) {
    // Climbs to the window, testing each widget against its direct parent. The window's own state
    // is not asked, and unlike in shownIn(), roles and held widgets do not count.
    for (const QWidget* c = &w; !c->isWindow(); c = c->parentWidget()) {
        if (c->isHidden() || !c->geometry().intersects(c->parentWidget()->rect()))
            return false;
    }
    return true;
}

void installAccessibility() {
    // Once for the program: Qt asks every factory for every object it speaks of.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    (void)installed;
}

void speakShownChildrenOnly(QWidget& w, ChildOrder order) {
    installAccessibility();
    // Set this before Qt first asks for the widget's interface: the factory reads it then, and Qt
    // keeps the interface. The order itself is read again at each listing.
    w.setProperty(kShownOnly, static_cast<int>(order));
}

ShownChildrenAccessible::ShownChildrenAccessible(QWidget* w, QAccessible::Role role)
    : QAccessibleWidget(w, role) {}

std::vector<QWidget*> ShownChildrenAccessible::shownChildren() const {
    const QWidget* me = widget();
    std::vector<QWidget*> shown;
    for (QWidget* c : me->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (shownIn(*c, *me))
            shown.push_back(c);
    }
    // An element's children (a row of buttons) go by Tab, as the window holding it does.
    const QWidget* speaker = me;
    // The nearest widget upward that has the property decides, starting with this one; if none has
    // it, Tab's order is used.
    while (speaker != nullptr && speaker->property(kShownOnly).toInt() == 0)
        speaker = speaker->parentWidget();
    if (speaker != nullptr &&
        speaker->property(kShownOnly).toInt() == static_cast<int>(ChildOrder::Place)) {
        // Compares y first, then x, so a difference of one pixel in y already makes another row.
        std::stable_sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return shown;
    }
    std::map<const QWidget*, int> ranks;
    const QWidget* window = me->window();
    int n = 0;
    // The focus chain is a ring: the walk ends back at the window, which gets no rank itself.
    for (const QWidget* f = window->nextInFocusChain(); f != window; f = f->nextInFocusChain()) {
        if ((f->focusPolicy() & Qt::TabFocus) != 0)
            ranks.emplace(f, n++);
    }
    // Widgets without a rank tie at INT_MAX, and the stable sort keeps them in child order.
    std::stable_sort(shown.begin(), shown.end(), [&ranks](const QWidget* a, const QWidget* b) {
        return tabRank(a, ranks) < tabRank(b, ranks);
    });
    return shown;
}

int ShownChildrenAccessible::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* ShownChildrenAccessible::child(int index) const {
    const std::vector<QWidget*> shown = shownChildren();
    // The caller's count may be out of date by now, so the index is checked against the fresh
    // list.
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    const std::vector<QWidget*> shown = shownChildren();
    const auto at = std::find(shown.begin(), shown.end(), child->object());
    return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
}

ElementAccessible::ElementAccessible(Element* e) : ShownChildrenAccessible(e) {}

Element* ElementAccessible::element() const {
    // The constructor takes nothing but an Element, so the cast holds.
    return static_cast<Element*>(widget());
}

QAccessible::Role ElementAccessible::role() const {
    return element()->spokenRole();
}

QString ElementAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        if (element()->spokenName)
            return element()->spokenName();
        return element()->accessibleName().isEmpty() ? element()->caption()
                                                     : element()->accessibleName();
    case QAccessible::Description:
        return element()->spokenDescription();
    case QAccessible::Value:
        return element()->caption();
    default:
        return ShownChildrenAccessible::text(t);
    }
}

void* ElementAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The casts matter: each base lies at its own address in the object, and a void pointer made
    // straight from this would point at the wrong one.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    // The percent is offered for a progress bar only; other elements have no value interface.
    if (t == QAccessible::ValueInterface && element()->spokenRole() == QAccessible::ProgressBar)
        return static_cast<QAccessibleValueInterface*>(this);
    return ShownChildrenAccessible::interface_cast(t);
}

QStringList ElementAccessible::actionNames() const {
    if (!element()->onPress && !element()->onClick)
        return {};
    // Qt's own names, which screen readers know: the left press, and the right one that mostly
    // opens a pop-up.
    return {pressAction(), showMenuAction()};
}

// An unknown action maps to button 0 and is ignored. The queued call is tied to the element, so Qt
// drops it if the element is destroyed first.
void ElementAccessible::doAction(const QString& action) {
    const int button = action == pressAction() ? 1 : action == showMenuAction() ? 2 : 0;
    if (button == 0)
        return;
    // After the screen reader has its answer, as Qt's own buttons do: a press may open a
    // message that waits for the user.
    QMetaObject::invokeMethod(
        element(), [e = element(), button] { e->pressAndClick(button, 0); }, Qt::QueuedConnection);
}

QStringList ElementAccessible::keyBindingsForAction(const QString& action) const {
    if (action == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    if (action == showMenuAction())
        return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return {};
}

void ElementAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ElementAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 0 to 2 of "12:45" gives "12".
    return element()->caption().mid(startOffset, endOffset - startOffset);
}

int ElementAccessible::characterCount() const {
    return static_cast<int>(element()->caption().size());
}

QString ElementAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QVariant ElementAccessible::currentValue() const {
    // Without a reading the value is 0, the lower end of the range.
    return element()->reading().value_or(0);
}

} // namespace monitor
