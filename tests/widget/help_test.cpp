#include "monitor.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

using monitor::Element;

namespace {

void pointAt(Element* e) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(e, &enter);
}

void pressF1(QWidget* w) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
}

QString helpPage() {
    QFile f(QStringLiteral(HELP_PAGE));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(Help, F1OpensThePageAtTheSectionOfTheElementPointedAt) {
    Monitor m;
    m.useSlots({"C", "D"});
    m.form.setHelpFile("/opt/pelmo/pelmo-help.html");
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty());
    const std::pair<Element*, const char*> cases[] = {
        {nullptr, "monitor"},
        {m.form.figures[monitor::Time], "time"},
        {m.form.figures[monitor::Date], "date"},
        {m.form.figures[monitor::Mem], "memory"},
        {m.form.figures[monitor::Tasks], "processes"},
        {m.form.graphView, "graph"},
        {m.form.driveLetters[1], "drives"},
        {m.form.driveFree[0], "drives"},
        {m.form.buttons[monitor::OnTopButton], "button-t"},
        {m.form.buttons[monitor::FeaturesButton], "button-m"},
        {m.form.buttons[monitor::SaveButton], "button-s"},
    };
    for (const auto& [element, section] : cases) {
        if (element != nullptr)
            pointAt(element);
        pressF1(&m.form);
        ASSERT_FALSE(m.machine.system.opened.isEmpty());
        const QUrl url = m.machine.system.opened.takeLast();
        EXPECT_EQ(url.toLocalFile(), "/opt/pelmo/pelmo-help.html");
        EXPECT_EQ(url.fragment(), section);
        // The browser lands on a real section of the page.
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(section))) << section;
    }
}

TEST(Help, EveryLinkOfThePageLeadsToOneOfItsSections) {
    const QString page = helpPage();
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const auto& match : link.globalMatch(page)) {
        ++links;
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(match.captured(1))))
            << match.captured(1).toStdString();
    }
    EXPECT_GT(links, 0);
}
