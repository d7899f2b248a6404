#include "linux/inidocument.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A name or a value is UTF-8 when it can be; anything else was written in a one-byte
// encoding. Each is decided on its own, so a comment beside a value decides nothing.
bool isUtf8(QByteArrayView bytes) {
    return bytes.isValidUtf8();
}

QString decodeText(QByteArrayView bytes, bool utf8) {
    if (!utf8)
        return QString::fromLatin1(bytes);
    // U+FEFF is text like any other, even where a piece of a value begins with it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// A character beyond the first 65,536 is two UTF-16 units, a surrogate pair.
bool startsPair(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

QByteArrayView trimmed(QByteArrayView v) {
    while (!v.isEmpty() && (isBlank(v.front()) || v.front() == '\r'))
        v = v.sliced(1);
    while (!v.isEmpty() && (isBlank(v.back()) || v.back() == '\r'))
        v.chop(1);
    return v;
}

// Our own layer: '/' and '\' are literal in our names, though QSettings reads them as groups.
QString layerEncode(const QString& name) {
    QString out = name;
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    out.replace(QLatin1Char('/'), QLatin1String("%2F"));
    out.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return out;
}

QString layerDecode(const QString& stored) {
    QString out = stored;
    out.replace(QLatin1String("%5C"), QLatin1String("\\"));
    out.replace(QLatin1String("%2F"), QLatin1String("/"));
    out.replace(QLatin1String("%25"), QLatin1String("%"));
    return out;
}

// Names as QSettings escapes them: letters, digits and "_-." as they are, other characters
// as %XX or %UXXXX.
QByteArray escapeName(const QString& name) {
    const QString layered = layerEncode(name);
    QByteArray out;
    out.reserve(layered.size() * 3 / 2);
    for (qsizetype i = 0; i < layered.size(); ++i) {
        if (startsPair(layered, i)) {
            // Beyond what the four digits of an escape hold: written as UTF-8, read as text.
            out += QStringView(layered).sliced(i, 2).toUtf8();
            ++i;
            continue;
        }
        const char16_t c = layered[i].unicode();
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (plain)
            out += static_cast<char>(c);
        else if (c <= 0xFF)
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

QString unescapeName(QByteArrayView raw, bool utf8) {
    const QString text = decodeText(raw, utf8);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('U');
            const qsizetype from = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = false;
            const ushort code =
                from + digits <= text.size() ? text.mid(from, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(code);
                i = from + digits - 1;
                continue;
            }
        }
        out += c;
    }
    return layerDecode(out);
}

// A value as QSettings escapes a text: quoted when it holds ";,=" or starts or ends with a
// blank; control characters, '"' and '\' escaped; a leading '@' doubled.
QByteArray escapeValue(const QString& value) {
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool quote = false;
    bool hexFollows = false; // a hex digit after \x.. would join that escape
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        quote = quote || c == ';' || c == ',' || c == '=';
        if (hexFollows && c < 0x80 && hexValue(static_cast<char>(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        hexFollows = false;
        if (startsPair(text, i)) {
            out += QStringView(text).sliced(i, 2).toUtf8();
            ++i;
            continue;
        }
        if (text[i].isSurrogate()) {
            // Half a pair has no UTF-8 of its own: its number keeps it.
            out += "\\x" + QByteArray::number(c, 16);
            hexFollows = true;
            continue;
        }
        switch (c) {
        case '\0':
            out += "\\0";
            hexFollows = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                hexFollows = true;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// The text of a value as QSettings reads it. A list ("a, b") reads as the items joined by
// ", ", which is how a list written by QSettings was always shown.
class ValueReader {
  public:
    ValueReader(QByteArrayView raw, bool utf8) : raw_(raw), utf8_(utf8) {}

    QString read() {
        skipBlanks();
        while (i_ < raw_.size()) {
            const char c = raw_[i_];
            if (c == '\\')
                escape();
            else if (c == '"')
                toggleQuote();
            else if (c == ',' && !inQuotes_)
                nextItem();
            else
                plainRun();
        }
        endItem();
        QString joined = items_.join(QLatin1String(", "));
        if (joined.startsWith(QLatin1String("@@")))
            return joined.mid(1);
        if (joined == QLatin1String("@Invalid()"))
            return {};
        return joined;
    }

  private:
    void skipBlanks() {
        while (i_ < raw_.size() && isBlank(raw_[i_]))
            ++i_;
        keepFrom_ = item_.size();
    }
    void escape() {
        ++i_;
        if (i_ >= raw_.size())
            return;
        const char c = raw_[i_++];
        static constexpr std::pair<char, char> kNamed[] = {
            {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
            {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        for (const auto& [name, ch] : kNamed) {
            if (c == name) {
                item_ += QLatin1Char(ch);
                keepFrom_ = item_.size();
                return;
            }
        }
        if (c == 'x')
            number(16, 0);
        else if (c >= '0' && c <= '7')
            number(8, c - '0');
        keepFrom_ = item_.size();
    }
    void number(int base, char16_t start) {
        char16_t v = start;
        bool any = base == 8;
        while (i_ < raw_.size()) {
            const int d = hexValue(raw_[i_]);
            if (d < 0 || d >= base)
                break;
            v = static_cast<char16_t>(v * base + d);
            any = true;
            ++i_;
        }
        if (any)
            item_ += QChar(v);
    }
    void toggleQuote() {
        ++i_;
        quoted_ = true;
        inQuotes_ = !inQuotes_;
        if (!inQuotes_)
            skipBlanks();
    }
    void nextItem() {
        endItem();
        item_.clear();
        quoted_ = false;
        ++i_;
        skipBlanks();
    }
    void endItem() {
        if (!quoted_) {
            qsizetype n = item_.size();
            while (n > keepFrom_ &&
                   (item_[n - 1] == QLatin1Char(' ') || item_[n - 1] == QLatin1Char('\t')))
                --n;
            item_.truncate(n);
        }
        items_.append(item_);
    }
    void plainRun() {
        qsizetype j = i_ + 1;
        while (j < raw_.size() && raw_[j] != '\\' && raw_[j] != '"' && raw_[j] != ',')
            ++j;
        item_ += decodeText(raw_.sliced(i_, j - i_), utf8_);
        i_ = j;
    }

    QByteArrayView raw_;
    bool utf8_;
    qsizetype i_ = 0;
    QString item_;
    qsizetype keepFrom_ = 0; // blanks up to here came from escapes or quotes
    QStringList items_;
    bool quoted_ = false;
    bool inQuotes_ = false;
};

// Where a value ends: at the line's end or at a ';' outside quotes, which starts a comment.
qsizetype valueEnd(QByteArrayView line, qsizetype from) {
    bool inQuotes = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ';' && !inQuotes)
            return i;
    }
    return line.size();
}

} // namespace

IniDocument::Line IniDocument::parseLine(QByteArray raw) {
    Line line;
    line.raw = std::move(raw);
    QByteArrayView body(line.raw);
    if (body.endsWith('\n'))
        body.chop(1);
    const QByteArrayView text = trimmed(body);
    if (text.isEmpty() || text.front() == ';' || text.front() == '#')
        return line;
    if (text.front() == '[') {
        const qsizetype close = text.lastIndexOf(']');
        if (close < 0)
            return line;
        line.kind = Kind::Header;
        const QByteArrayView name = trimmed(text.sliced(1, close - 1));
        line.name = unescapeName(name, isUtf8(name));
    } else {
        const qsizetype equals = body.indexOf('=');
        const QByteArrayView key = equals < 0 ? QByteArrayView() : trimmed(body.first(equals));
        if (key.isEmpty())
            return line;
        line.kind = Kind::Entry;
        line.name = unescapeName(key, isUtf8(key));
        qsizetype from = equals + 1;
        while (from < body.size() && isBlank(body[from]))
            ++from;
        qsizetype to = valueEnd(body, from);
        while (to > from && (isBlank(body[to - 1]) || body[to - 1] == '\r'))
            --to;
        line.valueFrom = from;
        line.valueTo = to;
        const QByteArrayView value = body.sliced(from, to - from);
        line.value = ValueReader(value, isUtf8(value)).read();
    }
    line.folded = line.name.toLower();
    return line;
}

IniDocument IniDocument::parse(const QByteArray& bytes) {
    IniDocument doc;
    qsizetype from = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (from > 0)
        doc.lines_.push_back(parseLine(bytes.first(3)));
    while (from < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', from);
        const qsizetype to = nl < 0 ? bytes.size() : nl + 1;
        doc.lines_.push_back(parseLine(bytes.sliced(from, to - from)));
        from = to;
    }
    doc.index();
    return doc;
}

void IniDocument::index() {
    sections_.clear();
    const QString* current = nullptr; // keys above the first section belong to none
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Header) {
            current = &line.folded;
            sections_[*current].headers.push_back(i);
        } else if (line.kind == Kind::Entry && current != nullptr) {
            Section& s = sections_[*current];
            s.entries.push_back(i);
            s.byKey.insert(line.folded, i);
        }
    }
}

const IniDocument::Section* IniDocument::find(const QString& section) const {
    const auto it = sections_.constFind(section.toLower());
    return it == sections_.cend() ? nullptr : &*it;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Section* s = find(section);
    if (s == nullptr)
        return std::nullopt;
    const auto it = s->byKey.constFind(key.toLower());
    if (it == s->byKey.cend())
        return std::nullopt;
    return lines_[*it].value;
}

SettingPairs IniDocument::pairs(const QString& section) const {
    SettingPairs out;
    const Section* s = find(section);
    if (s == nullptr)
        return out;
    out.reserve(s->byKey.size());
    for (const int i : s->entries) {
        // A key written twice counts once, with the value that is read.
        const Line& line = lines_[i];
        const int last = s->byKey.value(line.folded);
        if (last == i)
            out.append({line.name, line.value});
    }
    return out;
}

bool IniDocument::set(const QString& section, const QString& key, const QString& value) {
    const Section* s = find(section);
    const int at = s == nullptr ? -1 : s->byKey.value(key.toLower(), -1);
    if (at < 0) {
        insertEntry(section, key, value);
        return true;
    }
    Line& line = lines_[at];
    if (line.value == value)
        return false;
    const QByteArray raw =
        line.raw.first(line.valueFrom) + escapeValue(value) + line.raw.sliced(line.valueTo);
    line = parseLine(raw);
    index();
    return true;
}

void IniDocument::insertEntry(const QString& section, const QString& key, const QString& value) {
    const QByteArray entry = escapeName(key) + '=' + escapeValue(value) + '\n';
    if (!lines_.empty() && !lines_.back().raw.endsWith('\n'))
        lines_.back().raw += '\n';
    const Section* s = find(section);
    if (s == nullptr) {
        if (!lines_.empty() && !trimmed(lines_.back().raw).isEmpty())
            lines_.push_back(parseLine("\n"));
        lines_.push_back(parseLine('[' + escapeName(section) + "]\n"));
        lines_.push_back(parseLine(entry));
    } else {
        // After the section's last key, so blank lines and comments before the next section
        // stay where they are.
        const int after = std::max(s->headers.back(), s->entries.empty() ? -1 : s->entries.back());
        lines_.insert(lines_.begin() + after + 1, parseLine(entry));
    }
    index();
}

bool IniDocument::remove(const QString& section, const QString& key) {
    const Section* s = find(section);
    if (s == nullptr)
        return false;
    const QString folded = key.toLower();
    QSet<int> gone;
    for (const int i : s->entries) {
        if (lines_[i].folded == folded)
            gone.insert(i);
    }
    if (gone.isEmpty())
        return false;
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (!gone.contains(i))
            kept.push_back(std::move(lines_[i]));
    }
    lines_ = std::move(kept);
    index();
    return true;
}

bool IniDocument::removeSection(const QString& section) {
    const Section* s = find(section);
    if (s == nullptr)
        return false;
    const QString folded = section.toLower();
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    bool inside = false;
    for (Line& line : lines_) {
        if (line.kind == Kind::Header)
            inside = line.folded == folded;
        if (!inside)
            kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
    index();
    return true;
}

QByteArray IniDocument::bytes() const {
    QByteArray out;
    qsizetype size = 0;
    for (const Line& line : lines_)
        size += line.raw.size();
    out.reserve(size);
    for (const Line& line : lines_)
        out += line.raw;
    return out;
}

} // namespace platform
