/*
 * Hooks each element's mouse events to the commands of its table row, and holds four handlers that
 * each step or flip one setting. The memory and graph handlers write settings_ directly and update
 * the display themselves; the interval and stay-on-top handlers go through editSettings, so that
 * changeSettings applies the new value. Hints put in the title bar last until the next tick resets
 * the caption.
 */
#include "monitor/monitorwindow.h"

#include "monitor/figuretext.h"

namespace monitor {

// A press runs the row's command for its button and keys, a click its click command; a move
// shows the row's hint in the title bar, while there is one.
void MonitorWindow::wire(const PlacedElement& p) {
    Element* e = p.widget;
    const ElementDef& d = *p.def;
    const int slot = p.index;
    if (d.presses.rows[0].button != 0) {
        e->onPress = [this, e, &d, slot](int button, int keys) {
            run(d.presses.find(button, keys), e, slot);
        };
    }
    if (d.presses.click != Command::None)
        e->onClick = [this, e, &d, slot] { run(d.presses.click, e, slot); };
    e->onMove = [this, &d, slot] {
        if (!hasTitleBar())
            return;
        const QString h = d.hintText(*this, variant_.isBar, slot);
        // An empty caption would take the title bar away, so an empty hint leaves it alone.
        if (!h.isEmpty())
            setCaption(h);
    };
}

void MonitorWindow::nextMemoryFigure() {
    settings_.memory = memoryFigureAfter(settings_.memory);
    showMemoryFigure();
    if (hasTitleBar())
        setCaption(memoryHint(settings_.memory));
}

void MonitorWindow::nextGraphSource() {
    graph_.showLabel({});
    if (dialSampleTimer.enabled())
        dialSampleTimer.setEnabled(false);
    graph_.flatten(palette::Green);
    switch (settings_.graph) {
    case GraphSource::DialUp:
        settings_.graph = GraphSource::Cpu;
        break;
    case GraphSource::Cpu:
        settings_.graph = GraphSource::FreeResources;
        graph_.showLabel({GraphLabel::Kind::SourceName, {}});
        break;
    case GraphSource::FreeResources:
        // The business and old families are 2 and 3, so they skip dial-up too, as 95 does.
        if (winVersion_ < 98) {
            settings_.graph = GraphSource::Cpu;
        } else {
            primeDialUpCounters();
            loadDialIcons();
            settings_.graph = GraphSource::DialUp;
        }
        break;
    }
}

void MonitorWindow::nextUpdateInterval() {
    // 5000 ms goes in as 5.0 seconds.
    editSettings(
        [](MonitorSettings& s) { s.updateMs = 1000 * nextIntervalSeconds(s.updateMs / 1000.0); });
}

void MonitorWindow::toggleStayOnTop() {
    // Read first, since editSettings changes settings_.
    const bool wasOnTop = settings_.onTop;
    editSettings([wasOnTop](MonitorSettings& s) { s.onTop = !wasOnTop; });
    if (hasTitleBar())
        setCaption(onTopText(!wasOnTop));
}

} // namespace monitor
