/*
 * Holds an INI text as a list of lines that point into the original bytes, so lines that are not
 * changed are written back exactly as they were. parse() cuts the text into lines and index()
 * groups them by lower-case section name; names and values are decoded when they are asked for.
 * Changed and new lines keep their bytes in edits_. Sections refer to lines by number, so whatever
 * adds or removes a line must end with index(). The escaping helpers and ValueReader are the two
 * directions of QSettings' notation.
 */
#include "linux/inidocument.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <set>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The -1 for any other character also serves as the test whether a character is a hex digit at
// all.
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

// Latin-1 has a character for each byte, so bytes that are not UTF-8 still give a text.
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

// The '\r' counts as blank here so that lines ending in CRLF read like those ending in LF.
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
    // The '%' goes first, or the one in a fresh "%2F" would be escaped again; layerDecode turns it
    // back last for the same reason. With escapeName on top, the name "a/b" becomes "a%2Fb" here
    // and "a%252Fb" in the file.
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
        // A blank becomes "%20", U+00E9 "%E9" and U+20AC "%U20AC". Half a surrogate pair also
        // takes the four-digit form.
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
        // A bare backslash is how QSettings separates groups in a key, and it shows them with '/'.
        // One that belongs to a name of ours is stored as an escape and does not reach this
        // branch.
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('U');
            const qsizetype from = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = false;
            // When the name ends too soon or the digits give no number, the '%' stays as a plain
            // character.
            const ushort code =
                from + digits <= text.size() ? text.mid(from, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(code);
                // Stops on the last digit, since the loop's own step moves past it.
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
    // A leading '@' marks QSettings' special values, such as "@Invalid()". The second '@' makes it
    // plain text, and ValueReader::read() takes it off again.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool quote = false;
    bool hexFollows = false; // a hex digit after \x.. would join that escape
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Unquoted, a ';' would start a comment in valueEnd() and a ',' would split the value into
        // list items.
        quote = quote || c == ';' || c == ',' || c == '=';
        // U+0001 followed by "b" must not become "\x1b", which reads as one character; it is
        // written "\x1\x62". The flag stays set, because a further hex digit would join the new
        // escape just the same.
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
            // The reader takes further octal digits after "\0", so a digit that follows needs an
            // escape too.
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
    // The reader trims bare blanks at both ends. Testing for the space is enough, as a tab has
    // already become "\t".
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// The text of a value as QSettings reads it. A list ("a, b") reads as the items joined by
// ", ", which is how a list written by QSettings was always shown.
class ValueReader {
  public:
    ValueReader(QByteArrayView raw, bool utf8) : raw_(raw), utf8_(utf8) {}

    // Every branch moves i_ forward, so the loop ends. The last item has no comma behind it and is
    // closed after the loop; an empty value thus gives one empty item and an empty text.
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
        // Text that really is "@Invalid()" is stored as "@@Invalid()" and comes back whole; the
        // single '@' form is QSettings' mark for no value.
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
        // What the item holds so far is now out of reach of the trimming in endItem().
        keepFrom_ = item_.size();
    }
    void escape() {
        ++i_;
        // A backslash at the very end is dropped. So is one before a letter that names no escape,
        // together with that letter.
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
        // The first octal digit is already consumed and is passed on as the start value: "\101"
        // goes 1, 8, 65 and gives "A".
        if (c == 'x')
            number(16, 0);
        else if (c >= '0' && c <= '7')
            number(8, c - '0');
        keepFrom_ = item_.size();
    }
    // Takes as many digits as follow and keeps the low 16 bits: "\x12345" gives U+2345. A "\x"
    // without a digit adds nothing, while an octal escape has had its first digit already.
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
        // Blanks after a closing quote are dropped but text after it still joins the item, so "a"
        // in quotes followed by a blank and b reads as "ab".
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
        // Bare trailing blanks go, so "a , b" gives the items "a" and "b". An item with quotes in
        // it keeps its blanks, as does one whose blanks came from an escape.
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
        // The first byte is taken unseen, which lets a comma inside quotes pass as text. Cutting
        // at these ASCII bytes cannot split a character, since UTF-8 does not use them within a
        // longer sequence.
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
        // The escaped character is passed over, so \" does not close a quote and \; starts no
        // comment. In a quote left open, a ';' belongs to the value up to the line's end.
        if (c == '\\')
            ++i;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ';' && !inQuotes)
            return i;
    }
    return line.size();
}

// Where a line's parts lie: what kind of line it is, its name as written, and its value.
struct LineParts {
    int kind = 0; // IniDocument's Kind: 0 for any other line, kHeader, kEntry
    QByteArrayView name;
    // Both offsets count from the first byte of the untrimmed line, and valueTo lies one past the
    // value. set() cuts the line at them.
    qsizetype valueFrom = 0;
    qsizetype valueTo = 0;
};

// lineAt() casts these numbers straight to IniDocument::Kind, so the two must stay in step.
constexpr int kHeader = 1;
constexpr int kEntry = 2;

LineParts partsOf(QByteArrayView raw) {
    LineParts out;
    QByteArrayView body = raw;
    if (body.endsWith('\n'))
        body.chop(1);
    const QByteArrayView text = trimmed(body);
    if (text.isEmpty() || text.front() == ';' || text.front() == '#')
        return out;
    if (text.front() == '[') {
        // The last bracket closes the name, so "[a]b]" names the section "a]b". Without one the
        // line is no header.
        const qsizetype close = text.lastIndexOf(']');
        if (close < 0)
            return out;
        out.kind = kHeader;
        out.name = trimmed(text.sliced(1, close - 1));
        return out;
    }
    const qsizetype equals = body.indexOf('=');
    const QByteArrayView key = equals < 0 ? QByteArrayView() : trimmed(body.first(equals));
    // A line without '=' or without a name before it is of the other kind: no lookup finds it, but
    // bytes() still writes it.
    if (key.isEmpty())
        return out;
    out.kind = kEntry;
    out.name = key;
    qsizetype from = equals + 1;
    while (from < body.size() && isBlank(body[from]))
        ++from;
    // For "k = v ; c" the value starts at 4, the ';' stands at 6, and dropping the blank before it
    // sets the end to 5.
    qsizetype to = valueEnd(body, from);
    while (to > from && (isBlank(body[to - 1]) || body[to - 1] == '\r'))
        --to;
    out.valueFrom = from;
    out.valueTo = to;
    return out;
}

QString nameText(QByteArrayView name) {
    return unescapeName(name, isUtf8(name));
}

// The seed is fixed so that a name hashes the same for a line and for a lookup. Different names
// can share a hash, so a match must be confirmed by comparing the names.
quint32 hashOf(const QString& folded) {
    return static_cast<quint32>(qHash(folded, 0));
}

} // namespace

// For an unedited line `at` is an offset into text_, for an edited one an index into edits_. The
// hash is taken from the decoded, lower-case name, so different spellings of one key get the same
// hash.
IniDocument::Line IniDocument::lineAt(quint32 at, QByteArrayView raw, bool edited) {
    const LineParts parts = partsOf(raw);
    Line line;
    line.at = at;
    line.size = static_cast<quint32>(raw.size());
    line.kind = static_cast<Kind>(parts.kind);
    line.edited = edited;
    line.valueFrom = static_cast<quint32>(parts.valueFrom);
    line.valueTo = static_cast<quint32>(parts.valueTo);
    if (line.kind != Kind::Other)
        line.hash = hashOf(nameText(parts.name).toLower());
    return line;
}

// The view borrows its bytes from text_ or edits_; callers that build a changed line copy them
// first.
QByteArrayView IniDocument::raw(const Line& line) const {
    if (line.edited)
        return edits_[line.at];
    return QByteArrayView(text_).sliced(line.at, line.size);
}

// The name is decoded from the line's bytes at each call, so lookups compare hashes first and come
// here only for lines that match.
QString IniDocument::nameOf(int i) const {
    return nameText(partsOf(raw(lines_[i])).name);
}

QString IniDocument::foldedOf(int i) const {
    return nameOf(i).toLower();
}

QString IniDocument::valueOf(int i) const {
    const Line& line = lines_[i];
    const QByteArrayView value = raw(line).sliced(line.valueFrom, line.valueTo - line.valueFrom);
    return ValueReader(value, isUtf8(value)).read();
}

// The line keeps its number, so the sections stay valid as long as its name and kind do. Bytes it
// had in edits_ before are left there, because other lines refer to that list by position.
void IniDocument::edit(int i, QByteArray raw) {
    edits_.push_back(std::move(raw));
    lines_[i] = lineAt(static_cast<quint32>(edits_.size() - 1), edits_.back(), true);
}

void IniDocument::append(QByteArray raw) {
    edits_.push_back(std::move(raw));
    lines_.push_back(lineAt(static_cast<quint32>(edits_.size() - 1), edits_.back(), true));
}

IniDocument IniDocument::parse(const QByteArray& bytes) {
    IniDocument doc;
    doc.text_ = bytes; // shared, not copied
    // One more than the line feeds for a last line that has none, and one for the byte order mark.
    doc.lines_.reserve(static_cast<std::size_t>(bytes.count('\n')) + 2);
    // The mark becomes a line of its own. Left in front of the first header, it would hide the '['
    // from partsOf(); as a separate line it is still written back by bytes().
    qsizetype from = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (from > 0)
        doc.lines_.push_back(lineAt(0, bytes.first(3), false));
    while (from < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', from);
        const qsizetype to = nl < 0 ? bytes.size() : nl + 1;
        doc.lines_.push_back(lineAt(static_cast<quint32>(from),
                                    QByteArrayView(bytes).sliced(from, to - from), false));
        from = to;
    }
    doc.index();
    return doc;
}

// Rebuilds everything, so a pointer from find() must not be used after it. Headers of the same
// name, whatever their case, share one section.
void IniDocument::index() {
    sections_.clear();
    Section* current = nullptr; // keys above the first section belong to none
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Header) {
            current = &sections_[foldedOf(i)];
            current->headers.push_back(i);
        } else if (line.kind == Kind::Entry && current != nullptr) {
            current->entries.push_back(i);
        }
    }
}

const IniDocument::Section* IniDocument::find(const QString& section) const {
    const auto it = sections_.find(section.toLower());
    return it == sections_.end() ? nullptr : &it->second;
}

const std::vector<std::pair<quint32, int>>& IniDocument::byHash(const Section& s) const {
    // Built at the first lookup that needs it and discarded when index() rebuilds the sections.
    // Pairs sort by hash and then by line number, which lastOf() and pairs() both rely on.
    if (s.byHash.empty()) {
        s.byHash.reserve(s.entries.size());
        for (const int i : s.entries)
            s.byHash.emplace_back(lines_[i].hash, i);
        std::sort(s.byHash.begin(), s.byHash.end());
    }
    return s.byHash;
}

int IniDocument::lastOf(const Section& s, const QString& folded) const {
    // A short section is searched from its end; a long one (a reminder store) by the hash.
    constexpr std::size_t kShort = 32;
    const quint32 hash = hashOf(folded);
    if (s.entries.size() <= kShort) {
        for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
            if (lines_[*it].hash == hash && foldedOf(*it) == folded)
                return *it;
        }
        return -1;
    }
    const auto& index = byHash(s);
    // The smallest and largest int as line numbers enclose all the lines with this hash.
    const auto from = std::lower_bound(index.begin(), index.end(),
                                       std::pair{hash, std::numeric_limits<int>::min()});
    const auto to =
        std::upper_bound(from, index.end(), std::pair{hash, std::numeric_limits<int>::max()});
    // Going backwards meets the highest line number first, so the last of several equal keys wins,
    // as in the short search.
    for (auto it = to; it != from;) {
        --it;
        if (foldedOf(it->second) == folded)
            return it->second;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Section* s = find(section);
    const int at = s == nullptr ? -1 : lastOf(*s, key.toLower());
    // Only a missing key gives nullopt; a key with nothing after its '=' gives an empty text.
    if (at < 0)
        return std::nullopt;
    return valueOf(at);
}

SettingPairs IniDocument::pairs(const QString& section) const {
    SettingPairs out;
    const Section* s = find(section);
    if (s == nullptr)
        return out;
    // A key written twice counts once, with the value that is read: the last. Lines of the
    // same hash are compared by name, and only those.
    const auto& index = byHash(*s);
    std::set<int> shadowed;
    for (auto from = index.begin(); from != index.end();) {
        auto to = from + 1;
        while (to != index.end() && to->first == from->first)
            ++to;
        for (auto a = from; to - from > 1 && a != to; ++a) {
            const QString folded = foldedOf(a->second);
            if (std::any_of(a + 1, to, [&](const auto& b) { return foldedOf(b.second) == folded; }))
                shadowed.insert(a->second);
        }
        from = to;
    }
    out.reserve(static_cast<qsizetype>(s->entries.size() - shadowed.size()));
    // Walking the entries rather than the hash index gives the pairs in the order of the file.
    for (const int i : s->entries) {
        if (!shadowed.contains(i))
            out.append({nameOf(i), valueOf(i)});
    }
    return out;
}

bool IniDocument::set(const QString& section, const QString& key, const QString& value) {
    const Section* s = find(section);
    const int at = s == nullptr ? -1 : lastOf(*s, key.toLower());
    if (at < 0) {
        insertEntry(section, key, value);
        return true;
    }
    // The decoded texts are compared, so a value that is written differently but reads the same is
    // left as it stands. False tells the caller that nothing changed.
    if (valueOf(at) == value)
        return false;
    const Line& line = lines_[at];
    const QByteArrayView old = raw(line);
    // Only the value is replaced: "k = v ; c" set to "w" becomes "k = w ; c", with the key's
    // spelling, the blanks and the comment kept.
    QByteArray changed = old.first(line.valueFrom).toByteArray();
    changed += escapeValue(value);
    changed += old.sliced(line.valueTo);
    edit(at, std::move(changed));
    return true;
}

void IniDocument::insertEntry(const QString& section, const QString& key, const QString& value) {
    QByteArray entry = escapeName(key) + '=' + escapeValue(value) + '\n';
    // Without a line feed at its end, the last line would run together with the text added after
    // it.
    if (!lines_.empty() && !raw(lines_.back()).endsWith('\n'))
        edit(static_cast<int>(lines_.size()) - 1, raw(lines_.back()).toByteArray() + '\n');
    const Section* s = find(section);
    if (s == nullptr) {
        if (!lines_.empty() && !trimmed(raw(lines_.back())).isEmpty())
            append("\n");
        append('[' + escapeName(section) + "]\n");
        append(std::move(entry));
    } else {
        // After the section's last key, so blank lines and comments before the next section
        // stay where they are.
        const int after = std::max(s->headers.back(), s->entries.empty() ? -1 : s->entries.back());
        edits_.push_back(std::move(entry));
        lines_.insert(lines_.begin() + after + 1,
                      lineAt(static_cast<quint32>(edits_.size() - 1), edits_.back(), true));
    }
    // The insertion has shifted the numbers of the lines behind it, and `s` is not used beyond
    // this point.
    index();
}

bool IniDocument::remove(const QString& section, const QString& key) {
    const Section* s = find(section);
    if (s == nullptr)
        return false;
    const QString folded = key.toLower();
    const quint32 hash = hashOf(folded);
    std::vector<bool> gone(lines_.size(), false);
    bool any = false;
    // Every line with the key goes, not just the last: an earlier one left behind would become the
    // value that is read.
    for (const int i : s->entries) {
        if (lines_[i].hash == hash && foldedOf(i) == folded)
            any = gone[static_cast<std::size_t>(i)] = true;
    }
    if (!any)
        return false;
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!gone[i])
            kept.push_back(lines_[i]);
    }
    lines_ = std::move(kept);
    index();
    return true;
}

bool IniDocument::removeSection(const QString& section) {
    if (find(section) == nullptr)
        return false;
    const QString folded = section.toLower();
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    bool inside = false;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        // Decided anew at each header, so all blocks of this name go, with their comments and
        // blank lines. Lines above the first header stay, since `inside` starts out false.
        if (lines_[i].kind == Kind::Header)
            inside = foldedOf(i) == folded;
        if (!inside)
            kept.push_back(lines_[i]);
    }
    lines_ = std::move(kept);
    index();
    return true;
}

QByteArray IniDocument::bytes() const {
    QByteArray out;
    qsizetype size = 0;
    // lineAt() sets the size for edited lines too, so the sum is the exact length of the result.
    for (const Line& line : lines_)
        size += line.size;
    out.reserve(size);
    for (const Line& line : lines_)
        out += raw(line);
    return out;
}

} // namespace platform
