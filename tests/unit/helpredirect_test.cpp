/*
 * Checks the small HTML page that writeHelpRedirect writes to send a browser to one section of the
 * help. The tests read the page back, take the address out of its refresh tag and decode it in two
 * layers, first the HTML entities and then the URL encoding. An empty return stands for a refusal,
 * which must leave no file behind.
 */
#include "linux/helpredirect.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString pageText(const QString& path) {
    QFile f(path);
    // A page that cannot be read counts as empty; it then has no refresh tag, and the empty URL
    // fails the comparisons.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Where a page's refresh sends the browser, as the browser reads the attribute.
QUrl refreshTarget(const QString& html) {
    static const QRegularExpression refresh(
        QStringLiteral("<meta http-equiv=\"refresh\" content=\"0; url=([^\"]*)\">"));
    const QRegularExpressionMatch m = refresh.match(html);
    if (!m.hasMatch())
        return {};
    QString address = m.captured(1);
    // &amp; is undone last: &amp;quot; must end as the text &quot; and not as a quotation mark.
    address.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return QUrl::fromEncoded(address.toUtf8());
}

} // namespace

TEST(HelpRedirect, ThePageSendsTheBrowserToTheSection) {
    QTemporaryDir run;
    // The second path holds characters special in HTML (& and quotes) and in a URL (space and %).
    const QString pages[] = {
        QStringLiteral("/usr/share/pelmo/pelmo-help.html"),
        QStringLiteral("/opt/my apps/a&b \"c\" 100%/pelmo-help.html"),
    };
    for (const QString& page : pages) {
        const QString redirect = platform::writeHelpRedirect(run.path(), page, "button-s");
        EXPECT_EQ(redirect, run.path() + "/pelmo-help-button-s.html");
        const QString html = pageText(redirect);
        const QUrl target = refreshTarget(html);
        // toLocalFile leaves the fragment out, so file and section are compared apart.
        EXPECT_EQ(target.toLocalFile(), page) << html.toStdString();
        EXPECT_EQ(target.fragment(), "button-s");
        // A browser that does not follow the refresh shows a link to the same place.
        EXPECT_TRUE(html.contains("<a href=\"" + html.section("url=", 1).section('"', 0, 0)));
    }
    // Written again over the last one.
    EXPECT_FALSE(platform::writeHelpRedirect(run.path(), pages[0], "time").isEmpty());
    EXPECT_FALSE(platform::writeHelpRedirect(run.path(), pages[0], "time").isEmpty());
    EXPECT_EQ(refreshTarget(pageText(run.path() + "/pelmo-help-time.html")).fragment(), "time");
}

TEST(HelpRedirect, NoPageForAFolderItCannotWriteOrASectionThatIsNoAnchorName) {
    QTemporaryDir run;
    const QString page = QStringLiteral("/usr/share/pelmo/pelmo-help.html");
    EXPECT_EQ(platform::writeHelpRedirect(run.path() + "/missing", page, "time"), "");
    EXPECT_EQ(platform::writeHelpRedirect(QString(), page, "time"), "");
    // These are empty, hold a path step, a blank or a #, or start with a dash. A dash further in
    // is allowed, as button-s shows above.
    for (const char* section : {"", "../time", "a b", "time#x", "-time"})
        EXPECT_EQ(platform::writeHelpRedirect(run.path(), page, section), "") << section;
    EXPECT_TRUE(QDir(run.path()).isEmpty());
}
