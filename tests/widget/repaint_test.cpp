#include "monitor.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage onScreen(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfresh(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels whose colour channels differ: black text on grey shows them only where the text is
// antialiased by subpixels.
int fringed(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c) ? 1 : 0;
        }
    }
    return n;
}

// Text as any widget of the desktop draws it.
class PlainText : public QWidget {
  public:
    PlainText(QWidget* parent, QString text) : QWidget(parent), text_(std::move(text)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette::toQColor(palette::LightGrey));
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, text_);
    }

  private:
    QString text_;
};

} // namespace

// A field's text is antialiased as the desktop asks, as any widget's: in grey, or by subpixels
// where the desktop's font configuration says so (the widget.subpixel run).
TEST(Repaint, FieldsDrawTextAsTheDesktopAsks) {
    const QString figure = QStringLiteral("24307084K");
    fakes::FakeDisplay display;
    QWidget window;
    monitor::Element field(&window, display, figure, 0);
    field.setBackColor(palette::LightGrey);
    field.setGeometry(0, 0, 120, 24);
    PlainText plain(&window, figure);
    plain.setFont(field.font());
    plain.setGeometry(0, 30, 120, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int desktops = fringed(drawnAfresh(plain));
    if (qEnvironmentVariableIsSet("PELMO_TEST_SUBPIXEL")) {
        ASSERT_GT(desktops, 0) << "the font configuration asks for no subpixel text";
    }
    EXPECT_EQ(fringed(onScreen(window).copy(field.geometry())) > 0, desktops > 0);
}

// Each tick repaints only what it changed; what the screen then shows must be what a fresh
// drawing of the whole window shows, with nothing of an older text, bar or colour left over.
TEST(Repaint, ChangedFiguresLeaveNothingBehind) {
    struct Step {
        QTime time;
        std::uint64_t freeBytes;
        std::int64_t cpu;
        std::size_t processes;
    };
    const Step steps[] = {
        {QTime(10, 15), 16ULL << 40, 90, 2}, // a free-memory text too wide for its cell
        {QTime(13, 5), 512, 10, 130},        // narrower texts replace wider ones
        {QTime(12, 59), 8000000, 97, 7},     // and wider ones narrower
        {QTime(0, 0), 0, -1, 1000},          // an odd CPU reading keeps the bar's colour
    };
    for (const monitor::Variant& v : {monitor::Variant::tower(), monitor::Variant::bar()}) {
        Monitor m(v);
        m.useSlots({"C", "D"});
        m.form.editSettings([&](monitor::MonitorSettings& s) {
            s.graph = monitor::GraphSource::Cpu;
            s.memory = monitor::MemoryFigure::FreePhysical;
        });
        m.form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.form));
        for (const Step& s : steps) {
            m.machine.clock.time = QDateTime(QDate(2026, 12, 13), s.time);
            m.machine.memory.memory->availPhys = s.freeBytes;
            m.machine.counters.values["KERNEL\\CPUUsage"] = {s.cpu};
            m.machine.processes.list->resize(s.processes);
            m.form.monitorTick();
            QCoreApplication::processEvents();
            EXPECT_EQ(onScreen(m.form), drawnAfresh(m.form))
                << v.programName.toStdString() << " at " << s.time.toString().toStdString();
        }
    }
}
