#pragma once

#include "platform/settingsstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <map>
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
    enum class Kind : quint8 { Other, Header, Entry };
    // A line of the file, where its bytes lie: in the file's own bytes, or, once edited or
    // added, in edits_. Names and values are read from them when asked for, so a large file
    // takes little more than its bytes (a reminder store of many short lines: under twice).
    struct Line {
        quint32 at = 0;   // where it starts in text_, or its place in edits_
        quint32 size = 0; // with its line end, if it had one
        // Where the value's text lies in the line: replacing it keeps the name and a comment.
        quint32 valueFrom = 0;
        quint32 valueTo = 0;
        quint32 hash = 0; // of the name in lower case, for matching
        Kind kind = Kind::Other;
        bool edited = false;
    };
    struct Section {
        std::vector<int> headers;
        std::vector<int> entries; // in file order
        // The entries by the hash of their name, then in file order: made at the first
        // look-up in a section too long to search from its end.
        mutable std::vector<std::pair<quint32, int>> byHash;
    };

    static Line lineAt(quint32 at, QByteArrayView raw, bool edited);
    QByteArrayView raw(const Line& line) const;
    QString nameOf(int i) const;
    QString foldedOf(int i) const;
    QString valueOf(int i) const;
    // The line of the key that is read: the last of that name.
    int lastOf(const Section& s, const QString& folded) const;
    const std::vector<std::pair<quint32, int>>& byHash(const Section& s) const;
    void edit(int i, QByteArray raw);
    void append(QByteArray raw);
    void index();
    const Section* find(const QString& section) const;
    void insertEntry(const QString& section, const QString& key, const QString& value);

    QByteArray text_;
    std::vector<QByteArray> edits_;
    std::vector<Line> lines_;
    std::map<QString, Section> sections_;
};

} // namespace platform
