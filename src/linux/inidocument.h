#pragma once

#include "platform/settingsstore.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

// One settings file as lines of bytes. Edits touch only the lines of the key they change, so
// comments, blank lines, the order of sections, lines we do not understand and text in any
// encoding stay as the user left them. Section and key names match without regard to case;
// sections of the same name are one section. Names and values are escaped as QSettings wrote
// them, so files of earlier versions read the same and they can read ours.
class IniDocument {
  public:
    // Never fails and takes time in proportion to the size: a line that is no section, key
    // or comment is kept and ignored; a line that is not UTF-8 is read as Latin-1.
    static IniDocument parse(const QByteArray& bytes);

    std::optional<QString> value(const QString& section, const QString& key) const;
    SettingPairs pairs(const QString& section) const;

    // Each answers whether the content changed.
    bool set(const QString& section, const QString& key, const QString& value);
    bool remove(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    QByteArray bytes() const;

  private:
    enum class Kind { Other, Header, Entry };
    struct Line {
        QByteArray raw; // with its line end, if it had one
        Kind kind = Kind::Other;
        QString name;   // the section of a header, the key of an entry, as written
        QString folded; // the name in lower case, for matching
        QString value;
        // Where the value's text lies in raw: replacing it keeps the name and a comment.
        qsizetype valueFrom = 0;
        qsizetype valueTo = 0;
    };
    struct Section {
        std::vector<int> headers;
        std::vector<int> entries;  // in file order
        QHash<QString, int> byKey; // the last line of each key
    };

    static Line parseLine(QByteArray raw);
    void index();
    const Section* find(const QString& section) const;
    void insertEntry(const QString& section, const QString& key, const QString& value);

    std::vector<Line> lines_;
    QHash<QString, Section> sections_;
};

} // namespace platform
