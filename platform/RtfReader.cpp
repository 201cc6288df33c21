/*
 * Reads rich text markup in a single pass and builds a QTextDocument from it. Braces push and pop
 * a stack of groups, a backslash goes to controlWord(), and other bytes go to textByte(), which
 * sends them to the font table, the colour table or the text, as the group's destination says.
 * Text gathers in m_pending while its format stays the same, and flush() inserts it. What is added
 * is counted against m_budget, and m_tooLarge ends the reading when the bounds are reached. Each
 * return from read() passes through finish(), which closes the edit block that the constructor
 * opened.
 */
#include "platform/RtfReader.h"

#include "platform/Colors.h"
#include "platform/LayoutBudget.h"
#include "platform/Rgb.h"
#include "platform/Twips.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Deep enough for any document a word processor writes, shallow enough to bound the memory.
constexpr std::size_t maxDepth = 256;
// A longer word is still read to its end, but it is not applied.
constexpr qsizetype maxWordLength = 32;
// The widest page and the largest size a word processor of the time offers.
constexpr int maxTwips = 31680;
constexpr int maxHalfPoints = 3276;
// Sizes are in half points, so this is 12 points.
constexpr int defaultHalfPoints = 24;
// Twips are twentieths of a point: 720 of them make 36 points, half an inch.
constexpr int defaultTabTwips = 720;
constexpr int defaultRaiseHalfPoints = 6;
// Qt's text layout loads a face for every font a document names, each family, size, weight and
// script apart, at about half a millisecond each. Reading stops where a document names more.
constexpr qsizetype maxFonts = 256;
// Text waiting to be inserted is counted against the layout's bounds this much at a time, so
// reading stops close to where the document outgrows them.
constexpr qsizetype countedPiece = 1024;

// clang-format off
// Code page 1250 (Central European), bytes 0x80 to 0xFF.
constexpr char16_t centralEuropean[] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Code page 1252 (Western), bytes 0x80 to 0xFF.
constexpr char16_t western[] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// The symbol font's characters 0x20 to 0xFF as Unicode: Greek letters, arrows, mathematics.
constexpr char16_t symbol[] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    0xFFFD, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0xFFFD,
};
// clang-format on

static_assert(std::size(centralEuropean) == 128 && std::size(western) == 128);
// The table starts at 0x20, so 256 - 32 = 224 entries let decodeByte look up every byte up to
// 0xFF, which reads entry 223.
static_assert(std::size(symbol) == 224);

enum class CodePage { Western, CentralEuropean, Symbol };

// A font entry without a charset holds -1 and so falls to Western, like any number not listed
// here.
CodePage codePageOf(int charset)
{
    switch (charset) {
    case 2:
        return CodePage::Symbol;
    case 238:
        return CodePage::CentralEuropean;
    default:
        return CodePage::Western;
    }
}

// The symbol table replaces the ASCII range too, so it is tried first. The other two tables cover
// only the upper half: byte 0xE8 reads entry 0x68.
char16_t decodeByte(uchar byte, CodePage page)
{
    if (page == CodePage::Symbol)
        return byte >= 0x20 ? symbol[byte - 0x20] : byte;
    if (byte < 0x80)
        return byte;
    return page == CodePage::CentralEuropean ? centralEuropean[byte - 0x80] : western[byte - 0x80];
}

// One font of the document, filled in piece by piece while the font table is read. Once nameDone
// is set, further bytes no longer reach the name.
struct FontEntry {
    QString name;
    QString altName;
    int charset = -1;
    QFont::StyleHint hint = QFont::AnyStyle;
    bool nameDone = false;

    // The main name comes before the alternative, so Qt tries it first. Blank and repeated names
    // are left out, and the list may be empty.
    QStringList families() const
    {
        QStringList list;
        for (const QString &family : {name.trimmed(), altName.trimmed()}) {
            if (!family.isEmpty() && !list.contains(family))
                list.append(family);
        }
        return list;
    }
};

// Says what textByte and apply do with a group's content. Nested groups inherit it, so Skip covers
// everything down to the closing brace.
enum class Destination { Text, FontTable, FontAltName, ColourTable, Skip };
enum class Script { Normal, Super, Sub };

// The character state that a group saves and restores. apply compares it before and after a word
// to see whether the format has to be built again.
struct CharProps {
    int font = -1; // the document's default font
    int halfPoints = defaultHalfPoints;
    bool bold = false;
    int colour = 0;
    Script script = Script::Normal;
    int raiseHalfPoints = 0; // lowered when negative

    friend bool operator==(const CharProps &, const CharProps &) = default;
};

struct ParaProps {
    int leftIndentTwips = 0;
};

// Everything that braces scope: an opening brace copies the group around it, and a closing brace
// drops the copy, which brings the old values back. The defaults here are those of the outermost
// group.
struct Group {
    Destination destination = Destination::Text;
    CharProps chars;
    ParaProps para;
    int unicodeSkip = 1;
    // Set by \* and used up by the next control word, which names the optional destination.
    bool starred = false;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Qt raises text by a share of its font's ascent plus descent, not of its size.
qreal raisePercent(QFont font, qreal sizePoints, qreal raisePoints)
{
    // A large pixel size keeps hinting from rounding the metrics.
    constexpr int emPixels = 1000;
    // The result is a percentage. If ascent and descent make 1.2 em, a 10 point font is 12 points
    // high and a raise of 3 points gives 25. A size of zero gives a height of zero and returns 0
    // instead of dividing by it.
    font.setPixelSize(emPixels);
    const QFontMetricsF metrics(font);
    const qreal height = (metrics.ascent() + metrics.descent()) / emPixels * sizePoints;
    return height > 0 ? raisePoints / height * 100 : 0;
}

// Reads one document once. It keeps a reference to the bytes, so they must outlive it, as they do
// within readRtf.
class Reader {
public:
    Reader(const QByteArray &rtf, QTextDocument *into);
    RtfReading read();

private:
    // Needs an open group. read() ensures one, since the text must start with a brace and the last
    // group is never popped.
    Group &group() { return m_groups.back(); }
    bool controlWord();
    void apply(QByteArrayView word, bool hasParam, int param);
    void applyInFontTable(QByteArrayView word, int param);
    void textByte(uchar byte);
    void appendChar(char16_t c);
    bool fitsFont(const QTextCharFormat &format);
    void countPending();
    void flush();
    void paragraph();
    bool endParagraph(const QTextCharFormat &format);
    void setTabStop(int twips);
    qreal indent() const;
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    CodePage codePage() const;
    RtfReading finish(bool wellFormed);

    const QByteArray &m_rtf;
    qsizetype m_pos = 0;
    QTextDocument *m_doc;
    QTextCursor m_cursor;
    // The document's own undo setting, put back by finish().
    bool m_undo;
    std::vector<Group> m_groups;
    int m_skip = 0; // characters still to pass over after a Unicode character

    QHash<int, FontEntry> m_fonts;
    // The number of the font entry being filled; -1 until \f opens one.
    int m_fontEntry = -1;
    int m_defaultFont = 0;
    // Indexed by the number \cf gives; an entry without a value leaves the text in the default
    // colour.
    std::vector<std::optional<QColor>> m_colours;
    Rgb m_colourParts;
    bool m_colourGiven = false;

    // Text read but not yet inserted, all of it in m_pendingFormat.
    QString m_pending;
    qsizetype m_pendingCounted = 0; // of m_pending, counted against the layout's bounds
    QTextCharFormat m_pendingFormat;
    // Set when the group's properties may no longer match m_pendingFormat; appendChar then builds
    // the format anew.
    bool m_formatStale = true;
    int m_paragraphStart = 0; // in the document

    LayoutBudget m_budget;
    QSet<QString> m_fontsUsed;
    bool m_tooLarge = false;
};

Reader::Reader(const QByteArray &rtf, QTextDocument *into)
    : m_rtf(rtf), m_doc(into), m_undo(into->isUndoRedoEnabled()),
      m_budget(into->documentMargin(), qreal(defaultTabTwips) / twipsPerPixel)
{
    // Undo is off while the document is built, so the old content and each insertion are not
    // recorded. The tab stop set here equals the distance m_budget starts with, and the two have
    // to stay in step. The edit block holds the changes together until finish() ends it.
    m_doc->setUndoRedoEnabled(false);
    m_doc->clear();
    setTabStop(defaultTabTwips);
    m_cursor = QTextCursor(m_doc);
    m_cursor.beginEditBlock();
}

RtfReading Reader::read()
{
    while (m_pos < m_rtf.size() && QChar::isSpace(uchar(m_rtf[m_pos])))
        ++m_pos;
    const QByteArrayView start = QByteArrayView(m_rtf).sliced(m_pos);
    // The sixth character must not carry the word on: "{\rtf1" is accepted, while "{\rtfx" is
    // another word and is refused.
    if (!start.startsWith("{\\rtf") || (start.size() > 5 && isLetter(start[5])))
        return finish(false);

    while (m_pos < m_rtf.size()) {
        // What was read so far was well formed; the rest is not read.
        if (m_tooLarge)
            return finish(true);
        const char c = m_rtf[m_pos];
        if (c == '{') {
            ++m_pos;
            // Replacement characters do not reach across a brace, so a count left over ends here.
            m_skip = 0;
            if (m_groups.size() >= maxDepth)
                return finish(false);
            // The new group inherits all properties, but a pending \* belongs to the group it was
            // written in.
            m_groups.push_back(m_groups.empty() ? Group{} : m_groups.back());
            group().starred = false;
        } else if (c == '}') {
            ++m_pos;
            m_skip = 0;
            // The outermost group stays on the stack, so that finish() can still read its format
            // and indent.
            if (m_groups.size() == 1) {
                // What follows the document's last brace is not part of it.
                return finish(true);
            }
            m_groups.pop_back();
            // The outer group's properties apply again, and the next character must not be added
            // in the inner format.
            m_formatStale = true;
        } else if (c == '\\') {
            if (!controlWord())
                return finish(false);
        } else {
            ++m_pos;
            // Writers break long lines; the breaks are not text.
            if (c != '\r' && c != '\n')
                textByte(uchar(c));
        }
    }
    // The bytes ended before the last brace. What was read stays in the document.
    return finish(false);
}

// Reads one construct from the backslash at m_pos and leaves m_pos behind it. False means that the
// bytes ended too soon; unknown words and symbols are passed over and count as success.
bool Reader::controlWord()
{
    ++m_pos;
    if (m_pos >= m_rtf.size())
        return false;
    const char c = m_rtf[m_pos];
    if (isLetter(c)) {
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && isLetter(m_rtf[m_pos]))
            ++m_pos;
        const QByteArrayView word = QByteArrayView(m_rtf).sliced(start, m_pos - start);
        bool negative = false;
        // A minus belongs to the word only when a digit follows; otherwise it is left to be read
        // as text.
        if (m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-' && isDigit(m_rtf[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        bool hasParam = false;
        qint64 value = 0;
        while (m_pos < m_rtf.size() && isDigit(m_rtf[m_pos])) {
            hasParam = true;
            // Capped at each digit, so neither the 64-bit product nor the later cast to int can
            // overflow, however many digits there are.
            value = std::min<qint64>(value * 10 + (m_rtf[m_pos] - '0'),
                                     std::numeric_limits<int>::max());
            ++m_pos;
        }
        // One space only ends the word and is not text; a second one would be.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos;
        // A whole control word, with its number, counts as one replacement character and is not
        // applied.
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (word.size() <= maxWordLength)
            apply(word, hasParam, int(negative ? -value : value));
        return true;
    }

    ++m_pos;
    // Handled before the skip count below, because textByte does its own counting and would
    // otherwise see the escape counted twice. For example, \'e8 gives 14 * 16 + 8 = 232, a single
    // byte.
    if (c == '\'') {
        if (m_pos + 2 > m_rtf.size()) {
            m_pos = m_rtf.size();
            return false;
        }
        const int high = hexValue(m_rtf[m_pos]);
        const int low = hexValue(m_rtf[m_pos + 1]);
        // Not an escape after all: what follows is read as it stands.
        if (high < 0 || low < 0)
            return true;
        m_pos += 2;
        textByte(uchar(high * 16 + low));
        return true;
    }
    if (m_skip > 0) {
        --m_skip;
        return true;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        textByte(uchar(c));
        break;
    case '*':
        group().starred = true;
        break;
    // A backslash before a line break means the same as \par. For a pair \r\n the \r ends the
    // paragraph and read() then passes over the \n.
    case '\r':
    case '\n':
        if (group().destination == Destination::Text)
            paragraph();
        break;
    default:
        break;
    }
    return true;
}

// Where a word stands decides what it can do: the destination is looked at first, and the
// character and paragraph words further down act only in running text.
void Reader::apply(QByteArrayView word, bool hasParam, int param)
{
    Group &g = group();
    if (g.starred) {
        // Cleared at once, so that only the word directly after \* is judged by it.
        g.starred = false;
        // An optional destination this reader does not know is passed over whole.
        if (!(word == "falt" && g.destination == Destination::FontTable)) {
            g.destination = Destination::Skip;
            return;
        }
    }
    switch (g.destination) {
    case Destination::Skip:
    case Destination::FontAltName:
        return;
    case Destination::FontTable:
        if (word == "falt")
            g.destination = Destination::FontAltName;
        else
            applyInFontTable(word, param);
        return;
    case Destination::ColourTable:
        if (word == "red" || word == "green" || word == "blue") {
            const Rgb c = m_colourParts;
            // Each word replaces one component and keeps the other two, so they may come in any
            // order before the semicolon that textByte waits for.
            m_colourParts = word == "red"     ? rgb(param, c.green, c.blue)
                            : word == "green" ? rgb(c.red, param, c.blue)
                                              : rgb(c.red, c.green, param);
            m_colourGiven = true;
        }
        return;
    case Destination::Text:
        break;
    }

    CharProps &chars = g.chars;
    const CharProps before = chars;
    const auto halfPoints = [&](int fallback) {
        return hasParam ? std::clamp(param, 0, maxHalfPoints) : fallback;
    };
    if (word == "par") {
        paragraph();
    } else if (word == "tab") {
        appendChar(u'\t');
    } else if (word == "u") {
        const int code = param < 0 ? param + 0x10000 : param;
        if (code >= 0 && code <= 0xFFFF)
            appendChar(char16_t(code));
        // Set even when the code was out of range, since the replacement characters follow in
        // either case.
        m_skip = g.unicodeSkip;
    } else if (word == "uc") {
        g.unicodeSkip = std::max(param, 0);
    } else if (word == "plain") {
        // Resets the characters alone and leaves the indent, just as \pard resets the paragraph
        // and leaves the characters.
        chars = CharProps{};
    } else if (word == "pard") {
        g.para = ParaProps{};
    } else if (word == "f") {
        chars.font = param;
    } else if (word == "fs") {
        // A size that is missing, zero or negative falls back to 12 points.
        chars.halfPoints = param > 0 ? std::min(param, maxHalfPoints) : defaultHalfPoints;
    } else if (word == "b") {
        // Plain \b and \b1 turn bold on, \b0 turns it off.
        chars.bold = !hasParam || param != 0;
    } else if (word == "cf") {
        chars.colour = param;
    } else if (word == "super") {
        chars.script = Script::Super;
    } else if (word == "sub") {
        chars.script = Script::Sub;
    } else if (word == "nosupersub") {
        chars.script = Script::Normal;
    } else if (word == "up") {
        chars.raiseHalfPoints = halfPoints(defaultRaiseHalfPoints);
    } else if (word == "dn") {
        chars.raiseHalfPoints = -halfPoints(defaultRaiseHalfPoints);
    } else if (word == "li") {
        g.para.leftIndentTwips = std::clamp(param, -maxTwips, maxTwips);
    } else if (word == "deff") {
        m_defaultFont = param;
        // Characters with font -1 look up the default font, and the comparison at the end of this
        // method would not notice that it changed.
        m_formatStale = true;
    } else if (word == "deftab") {
        if (param > 0) {
            const int twips = std::min(param, maxTwips);
            // A wider tab also widens paragraphs already read, so the budget is asked first and
            // the document changes only if all of it still fits.
            if (m_budget.setTabDistance(qreal(twips) / twipsPerPixel, indent()))
                setTabStop(twips);
            else
                m_tooLarge = true;
        }
    } else if (word == "fonttbl") {
        g.destination = Destination::FontTable;
        m_fontEntry = -1;
    } else if (word == "colortbl") {
        g.destination = Destination::ColourTable;
        m_colours.clear();
        m_colourParts = Rgb{};
        m_colourGiven = false;
    } else if (word == "info" || word == "stylesheet" || word == "pict" || word == "object") {
        // Braces inside are still counted, so the skipped part ends at this group's own closing
        // brace.
        g.destination = Destination::Skip;
    }
    // Every other word, \deflang among them, changes nothing that the view shows.
    if (chars != before)
        m_formatStale = true;
}

void Reader::applyInFontTable(QByteArrayView word, int param)
{
    // \f starts an empty entry, replacing one of the same number; the words after it fill that
    // entry.
    if (word == "f") {
        m_fontEntry = param;
        m_fonts.insert(param, FontEntry{});
        return;
    }
    // Words that come before the first \f have no entry to go to and are dropped.
    const auto entry = m_fonts.find(m_fontEntry);
    if (entry == m_fonts.end())
        return;
    if (word == "fcharset")
        entry->charset = param;
    else if (word == "froman")
        entry->hint = QFont::Serif;
    else if (word == "fswiss")
        entry->hint = QFont::SansSerif;
    else if (word == "fnil")
        entry->hint = QFont::AnyStyle;
}

void Reader::textByte(uchar byte)
{
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    Group &g = group();
    switch (g.destination) {
    case Destination::Text:
        // The code page follows the current font, so the same byte can give different characters
        // after another \f.
        appendChar(decodeByte(byte, codePage()));
        return;
    case Destination::FontTable: {
        const auto entry = m_fonts.find(m_fontEntry);
        if (entry == m_fonts.end() || entry->nameDone)
            return;
        // The semicolon closes the name. Names are decoded as Western whatever charset the entry
        // has.
        if (byte == ';')
            entry->nameDone = true;
        else
            entry->name.append(QChar(decodeByte(byte, CodePage::Western)));
        return;
    }
    case Destination::FontAltName: {
        // The alternative name joins the entry whose \f was read last; its semicolons are left
        // out.
        const auto entry = m_fonts.find(m_fontEntry);
        if (entry != m_fonts.end() && byte != ';')
            entry->altName.append(QChar(decodeByte(byte, CodePage::Western)));
        return;
    }
    case Destination::ColourTable:
        // A semicolon closes an entry even if no component was given, which keeps the numbering
        // right: ";\red255\green0\blue0;" makes entry 0 empty and entry 1 red.
        if (byte == ';') {
            m_colours.push_back(m_colourGiven ? std::optional(toQColor(m_colourParts))
                                              : std::nullopt);
            m_colourParts = Rgb{};
            m_colourGiven = false;
        }
        return;
    case Destination::Skip:
        return;
    }
}

// Every character of running text comes through here. The format is built only when a character
// needs it, so a row of control words with no text between them costs one format at most.
void Reader::appendChar(char16_t c)
{
    // Paragraphs come from \par alone: QTextCursor would split a block at these.
    if ((c < 0x20 && c != u'\t') || c == 0x7F || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 ||
        c == 0xFFFC)
        return;
    if (m_tooLarge)
        return;
    if (m_formatStale) {
        QTextCharFormat format = charFormat();
        if (format != m_pendingFormat) {
            // The pending text still belongs to the old format, so it has to go in before
            // m_pendingFormat changes.
            flush();
            if (!fitsFont(format))
                return;
            m_pendingFormat = std::move(format);
        }
        m_formatStale = false;
    }
    m_pending.append(QChar(c));
    if (m_pending.size() - m_pendingCounted >= countedPiece)
        countPending();
}

// Notes the face and tells whether the document is still within maxFonts distinct ones: the 256th
// is accepted, the 257th sets m_tooLarge. A face already seen adds nothing.
bool Reader::fitsFont(const QTextCharFormat &format)
{
    // Qt sets raised and lowered script in a smaller face of its own.
    m_fontsUsed.insert(format.font().key() + QString::number(format.verticalAlignment()));
    m_tooLarge = m_tooLarge || m_fontsUsed.size() > maxFonts;
    return !m_tooLarge;
}

// Text past what the layout can take is not kept.
void Reader::countPending()
{
    // Only the part not counted yet is measured, as the budget already holds the rest. With 1024
    // units counted and 200 of the next 500 fitting, the text is cut to 1224.
    const qsizetype length = m_pending.size() - m_pendingCounted;
    const qsizetype fitting =
        m_budget.addText(m_pending, m_pendingCounted, length, m_pendingFormat, indent());
    if (fitting < length) {
        m_pending.truncate(m_pendingCounted + fitting);
        m_tooLarge = true;
    }
    m_pendingCounted = m_pending.size();
}

void Reader::flush()
{
    // Counting comes first, so text that does not fit is cut off before it can be inserted.
    countPending();
    if (!m_pending.isEmpty())
        m_cursor.insertText(m_pending, m_pendingFormat);
    m_pending.clear();
    m_pendingCounted = 0;
}

void Reader::paragraph()
{
    // The pending text has to be in the document before the paragraph is closed, both for the
    // budget and for the removal in endParagraph.
    flush();
    // The paragraph mark carries the character format, so an empty line has the height of its text.
    const QTextCharFormat format = charFormat();
    if (m_tooLarge || !fitsFont(format) || !endParagraph(format))
        return;
    // Both formats go to the paragraph just read, before insertBlock() opens the next one. The new
    // block takes them over until its own end sets them again.
    m_cursor.setBlockFormat(blockFormat());
    m_cursor.setBlockCharFormat(format);
    m_cursor.insertBlock();
    m_paragraphStart = m_cursor.position();
}

// A paragraph that would take the document past the layout's bounds only as a whole (its mark
// taller, or its indent wider, than its text was counted with) is left out whole.
bool Reader::endParagraph(const QTextCharFormat &format)
{
    if (m_budget.endParagraph(format, indent()))
        return true;
    // A second cursor selects from the paragraph's start to the end of the text, so m_cursor is
    // left without a selection and earlier paragraphs remain.
    QTextCursor paragraph = m_cursor;
    paragraph.setPosition(m_paragraphStart, QTextCursor::KeepAnchor);
    paragraph.removeSelectedText();
    m_tooLarge = true;
    return false;
}

void Reader::setTabStop(int twips)
{
    QTextOption option = m_doc->defaultTextOption();
    option.setTabStopDistance(qreal(twips) / twipsPerPixel);
    m_doc->setDefaultTextOption(option);
}

qreal Reader::indent() const
{
    // No group is open when finish() runs on bytes that were refused at the start.
    return m_groups.empty() ? 0 : qreal(m_groups.back().para.leftIndentTwips) / twipsPerPixel;
}

CodePage Reader::codePage() const
{
    const CharProps &chars = m_groups.back().chars;
    // A negative font number means the document's default; a number missing from the font table
    // reads as Western.
    const auto entry = m_fonts.constFind(chars.font < 0 ? m_defaultFont : chars.font);
    return entry == m_fonts.constEnd() ? CodePage::Western : codePageOf(entry->charset);
}

QTextCharFormat Reader::charFormat() const
{
    const CharProps chars = m_groups.empty() ? CharProps{} : m_groups.back().chars;
    QTextCharFormat format;
    const auto entry = m_fonts.constFind(chars.font < 0 ? m_defaultFont : chars.font);
    if (entry != m_fonts.constEnd()) {
        const QStringList families = entry->families();
        if (!families.isEmpty())
            format.setFontFamilies(families);
        format.setFontStyleHint(entry->hint);
    }
    const qreal points = chars.halfPoints / 2.0;
    format.setFontPointSize(points);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    // \cf may name a number outside the table or an empty entry; neither sets a colour.
    if (chars.colour >= 0 && std::size_t(chars.colour) < m_colours.size() &&
        m_colours[std::size_t(chars.colour)])
        format.setForeground(*m_colours[std::size_t(chars.colour)]);
    if (chars.script == Script::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chars.script == Script::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // This comes after family, size and weight, because the percentage is worked out from the font
    // they make up.
    if (chars.raiseHalfPoints != 0)
        format.setBaselineOffset(raisePercent(format.font(), points, chars.raiseHalfPoints / 2.0));
    return format;
}

QTextBlockFormat Reader::blockFormat() const
{
    QTextBlockFormat format;
    if (!m_groups.empty())
        format.setLeftMargin(indent());
    return format;
}

// Closes the last paragraph, which may have no \par after it, and applies its formats. The edit
// block ends before the undo setting returns, and m_tooLarge is read last because flush() and
// endParagraph() can both still set it.
RtfReading Reader::finish(bool wellFormed)
{
    flush();
    const QTextCharFormat format = charFormat();
    endParagraph(format);
    m_cursor.setBlockFormat(blockFormat());
    m_cursor.setBlockCharFormat(format);
    m_cursor.endEditBlock();
    m_doc->setUndoRedoEnabled(m_undo);
    return RtfReading{.wellFormed = wellFormed, .cut = m_tooLarge, .stoppedAt = m_pos};
}

} // namespace

// The previous content of `into` is discarded, even when the bytes turn out not to be rich text.
RtfReading readRtf(const QByteArray &rtf, QTextDocument *into)
{
    return Reader(rtf, into).read();
}

} // namespace platform
