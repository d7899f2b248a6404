#include "platform/linux/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace platform {

namespace {

// QSettings treats '/' and '\' in names as group separators; keep them literal.
QString encodeName(const QString& name) {
    QString out = name;
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    out.replace(QLatin1Char('/'), QLatin1String("%2F"));
    out.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return out;
}

QString decodeName(const QString& stored) {
    QString out = stored;
    out.replace(QLatin1String("%5C"), QLatin1String("\\"));
    out.replace(QLatin1String("%2F"), QLatin1String("/"));
    out.replace(QLatin1String("%25"), QLatin1String("%"));
    return out;
}

QString findName(const QStringList& names, const QString& wanted) {
    const QString encoded = encodeName(wanted);
    for (const QString& n : names) {
        if (n.compare(encoded, Qt::CaseInsensitive) == 0)
            return n;
    }
    return {};
}

QString toText(const QVariant& v) {
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

// A file QSettings would half-read: not UTF-8, or lines that are no section, key or comment.
bool looksUnreadable(const QByteArray& data) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    if (utf8.hasError() || text.contains(QChar(0)))
        return true;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) ? !line.endsWith(QLatin1Char(']'))
                                              : !line.contains(QLatin1Char('=')))
            return true;
    }
    return false;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString folder) : folder_(std::move(folder)) {}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::fileFor(const QString& app) const {
    return folder_ + QLatin1Char('/') + app.toLower() + QLatin1String(".conf");
}

void IniSettingsStore::setAsideIfUnreadable(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const bool bad = looksUnreadable(f.readAll());
    f.close();
    if (!bad)
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::rename(path, path + QLatin1String(".unreadable-") + stamp);
}

QSettings& IniSettingsStore::open(const QString& app) {
    const QString key = app.toLower();
    auto it = open_.find(key);
    if (it == open_.end()) {
        QDir().mkpath(folder_);
        const QString path = fileFor(app);
        setAsideIfUnreadable(path);
        it = open_.emplace(key, std::make_unique<QSettings>(path, QSettings::IniFormat)).first;
    }
    QSettings& s = *it->second;
    s.sync(); // see what the other program wrote since
    return s;
}

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key,
                               const QString& fallback) {
    QSettings& s = open(app);
    const QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        return fallback;
    s.beginGroup(group);
    const QString stored = findName(s.childKeys(), key);
    QString value = stored.isEmpty() ? fallback : toText(s.value(stored));
    s.endGroup();
    return value;
}

bool IniSettingsStore::write(const QString& app, const QString& section, const QString& key,
                             const QString& value) {
    QSettings& s = open(app);
    QString group = findName(s.childGroups(), section);
    s.beginGroup(group.isEmpty() ? encodeName(section) : group);
    const QString stored = findName(s.childKeys(), key);
    s.setValue(stored.isEmpty() ? encodeName(key) : stored, value);
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

void IniSettingsStore::deleteKey(const QString& app, const QString& section, const QString& key) {
    QSettings& s = open(app);
    const QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        return;
    s.beginGroup(group);
    const QString stored = findName(s.childKeys(), key);
    if (!stored.isEmpty())
        s.remove(stored);
    s.endGroup();
    s.sync();
}

void IniSettingsStore::deleteSection(const QString& app, const QString& section) {
    QSettings& s = open(app);
    const QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        return;
    s.remove(group);
    s.sync();
}

SettingPairs IniSettingsStore::listSection(const QString& app, const QString& section) {
    QSettings& s = open(app);
    SettingPairs pairs;
    const QString group = findName(s.childGroups(), section);
    if (group.isEmpty())
        return pairs;
    s.beginGroup(group);
    const QStringList keys = s.childKeys();
    for (const QString& k : keys)
        pairs.append({decodeName(k), toText(s.value(k))});
    s.endGroup();
    return pairs;
}

QString defaultSettingsFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1String("/.config");
    return base + QLatin1String("/pelmo");
}

} // namespace platform
