#pragma once
// Documents that ask much of the text layout, each with what reading it must come to: the test
// reads and lays out each one, the benchmark times it.
#include <QByteArray>
#include <QList>

struct DemandingDocument {
    const char *name;
    QByteArray rtf;
    bool readWhole;
    // Characters of text kept, when cut: at least, and at most (-1: no more than the whole).
    int leastKept;
    int mostKept = -1;
};

inline QList<DemandingDocument> demandingDocumentTable()
{
    const auto repeated = [](const QByteArray &piece, int times) { return piece.repeated(times); };
    const QByteArray sentence = "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do.";
    QByteArray styles = "{\\rtf1{\\fonttbl";
    const char *families[] = {"Times New Roman", "Arial", "Courier New", "Century Gothic"};
    for (int font = 0; font < 4; ++font)
        styles += "{\\f" + QByteArray::number(font) + "\\fnil " + families[font] + ";}";
    styles += "}";
    for (int font = 0; font < 4; ++font) {
        for (int halfPoints = 16; halfPoints < 80; halfPoints += 2) {
            for (const char *weight : {"\\b0", "\\b"})
                styles += "\\f" + QByteArray::number(font) + "\\fs" +
                          QByteArray::number(halfPoints) + weight + " Styl\\par ";
        }
    }
    QByteArray sizes = "{\\rtf1";
    for (int halfPoints = 1; halfPoints <= 3276; ++halfPoints)
        sizes += "\\fs" + QByteArray::number(halfPoints) + "x";
    QByteArray fonts = "{\\rtf1{\\fonttbl";
    for (int font = 0; font < 2000; ++font)
        fonts +=
            "{\\f" + QByteArray::number(font) + "\\fnil Font" + QByteArray::number(font) + ";}";
    fonts += "}";
    for (int font = 0; font < 2000; ++font)
        fonts += "\\f" + QByteArray::number(font) + " x";

    return {
        // What a long document asks: 1 MB of prose; 256 styles of 4 families, 32 sizes, 2 weights.
        {"1 MB of 12-point prose",
         "{\\rtf1\\fs24 " + repeated(sentence + "\\par ", 1024 * 1024 / sentence.size()) + "}",
         true, 0},
        {"256 styles", styles + "}", true, 0},
        {"a long paragraph", "{\\rtf1\\fs24 " + repeated(sentence + " ", 10000) + "}", true, 0},
        // What stalls or overflows the layout.
        {"tall line breaks", "{\\rtf1\\fs3276" + repeated("\\\n", 3300), false, 0},
        {"tall wrapped words", "{\\rtf1\\fs3276 " + repeated("x ", 3400) + "}", false, 1000},
        {"tall line separators", "{\\rtf1\\fs3276 " + repeated("\\u8232 ?", 3400) + "}", false,
         1000},
        {"wide tabs", "{\\rtf1\\deftab31680 " + repeated("\\tab ", 16300) + "x}", false, 4000},
        {"a line of tabs at the default distance", "{\\rtf1 " + repeated("\t", 800000) + "}", false,
         100000},
        {"tabs widened at the end", "{\\rtf1 " + repeated("\\tab ", 16300) + "x\\deftab31680}",
         false, 16301},
        {"wide indented text", "{\\rtf1\\li31680\\fs3276 " + repeated("x", 16300) + "}", false,
         1000},
        // Counted at the indent it has until its mark, the paragraph fits; at the indent the mark
        // gives it, where each line holds a single word, it does not: it is left out whole.
        {"indent widened at the paragraph's end",
         "{\\rtf1\\fs200 " + repeated(". ", 30000) + "\\li31680\\par}", false, 0, 0},
        // Each new font costs the layout a face.
        {"thousands of font sizes", sizes + "}", false, 250},
        {"thousands of font families", fonts + "}", false, 250},
    };
}
