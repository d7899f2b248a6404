// The least a Qt Widgets window costs on this machine: it starts, shows the time in a bordered
// field and redraws it every second, and reads nothing else. Set beside the tower's figures,
// it tells what the toolkit costs and what the monitor adds.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

class Clock : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::blue);
        p.drawText(rect(), Qt::AlignCenter,
                   QTime::currentTime().toString(QStringLiteral("h:mm:ss")));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Clock clock;
    clock.setFixedSize(162, 67);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &clock, [&clock] { clock.update(); });
    tick.start(1000);
    clock.show();
    return QApplication::exec();
}
